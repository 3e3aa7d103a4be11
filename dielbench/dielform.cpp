#include "dielform.h"

#include "benchtimer.h"
#include "dielheating.h"
#include "drawncontrols.h"
#include "imagecontrol.h"
#include "look.h"
#include "numberformat.h"
#include "numericprefix.h"
#include "plotsurface.h"
#include "pushcheck.h"
#include "rounding.h"
#include "screenplace.h"
#include "teraohmmeter.h"
#include "twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

BenchLayout dielLayout()
{
    BenchLayout layout;
    layout.caption = QStringLiteral("Электропроводность твердых диэлектриков");
    layout.instrumentName = QStringLiteral("Тераомметр");
    layout.temperatureCaption = QStringLiteral("Температура");
    layout.saveCaption = QStringLiteral("Сохранить");
    layout.unitText = QStringLiteral("E+");
    layout.timerInterval = 1000;
    layout.readingPoints = 36;
    layout.unitPoints = 36;
    layout.temperaturePoints = 29.25;
    layout.degreePoints = 20.25;
    layout.celsiusPoints = 24;
    layout.materialVisible = true;
    // A mantissa d.d, the mark, and temperatures up to the hottest end of any material.
    layout.readingTexts = look::eachDigit(QStringLiteral("#.#"));
    layout.temperatureTexts = look::temperaturesUpTo(500);
    layout.places = {
        {"Image1", 720, 840, 3450, 795},     {"Label2", 720, 840, 1455, 945},
        {"Label3", 2400, 840, 855, 735},     {"Shape2", 1200, 2040, 225, 300},
        {"Shape4", 600, 1920, 975, 495},     {"Label6", 1440, 240, 375, 495},
        {"Label1", 1800, 450, 375, 495},     {"MSFlexGrid1", 360, 6120, 3285, 1935},
        {"Text1", 480, 4920, 2535, 380},     {"Label8", 2280, 2040, 0, 0},
    };
    layout.lines = {{"Line5", 1320, 2160, 1320, 2880}, {"Line6", 1320, 2880, 7920, 2880}};
    // Latin T, o, C and R, and no blanks.
    layout.temperatureHeader = QStringLiteral("T,oC");
    layout.resistanceHeader = QStringLiteral("R,Ом");
    layout.aboutText = QStringLiteral("Разработка - авторы программы, 2026 год");
    layout.help.client = QSize(14730, 6210);
    layout.help.instructionsArea = QRect(120, 120, 14505, 5310);
    layout.help.closeName = "Command1";
    layout.help.closeButton = QRect(12840, 5640, 1695, 495);
    // The menu's save is the save button's, but the resistances go out as plain whole numbers.
    layout.menus = {"nafi1", QStringLiteral("File"), "nafi11", "nafiend",
                    "nafi2", QStringLiteral("Help"),
                    "nafi21", QStringLiteral("Справка"), "nafi22",
                    numberItem, SaveStyle::AskFirst};
    layout.help.instructions = QStringLiteral(
        "<p>При запуске программы на экране отображается Ваш вариант задания: материал "
        "диэлектрика и его линейные размеры.</p>"
        "<ol>"
        "<li>Включите измерительный прибор (тераомметр) кнопкой ВКЛ. Прибор покажет "
        "сопротивление диэлектрика при заданной температуре.</li>"
        "<li>Запишите это значение в таблицу результатов кнопкой ЗАПИСЬ.</li>"
        "<li>Включите печь чёрной квадратной кнопкой. Температура начнёт повышаться. "
        "Записывайте показания прибора через каждые 10&nbsp;градусов. В процессе работы можно "
        "наблюдать график зависимости R от T, нажимая кнопку ГРАФИК.</li>"
        "<li>Продолжайте измерения, пока температура в печи не перестанет расти. Затем "
        "выключите печь и тераомметр и сохраните результаты из таблицы кнопкой СОХРАНИТЬ в "
        "файл с расширением txt, dat или prn или без расширения.</li>"
        "<li>Закройте программу.</li>"
        "</ol>");
    return layout;
}

QComboBox *dimensionBox(QWidget *container, const char *name)
{
    auto *box = new QComboBox(container);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true); // its text is written directly, not chosen from a list
    box->setEnabled(false); // for the whole run
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

} // namespace

PasswordLayout dielPasswordLayout()
{
    PasswordLayout layout;
    layout.caption = QStringLiteral("Электропроводность твердых диэлектриков");
    layout.prompt = QRect(360, 120, 4215, 375);
    layout.codeBox = QRect(240, 600, 1935, 495);
    return layout;
}

DielForm::DielForm(DielRunState &state, Dialogs &d)
    : BenchWindow(dielLayout(), state, d), diel(state)
{
    // No border and no taskbar entry; the window cannot be resized.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);

    // The plate's dimensions. The area's box belongs to the window and lies over the frame.
    QGroupBox *dimensions = addFrame("Frame2", QStringLiteral("Размеры образца"), 3360, 3360, 3375, 2175);
    addLabel(dimensions, "Label4", QStringLiteral("Площадь электрода, мм2"), 195, 720);
    areaBox = dimensionBox(client(), "Combo1");
    place(areaBox, 5640, 3960, 975, 315);
    QPalette white = areaBox->palette();
    white.setColor(QPalette::Base, Qt::white);
    areaBox->setPalette(white);
    addLabel(dimensions, "Label5", QStringLiteral("Толщина диэлектрика, мм"), 195, 1200);
    thicknessBox = dimensionBox(dimensions, "Combo2");
    place(thicknessBox, 2280, 1080, 975, 315);

    // The sample: the plate between its electrodes, its material named below it.
    QGroupBox *sample = addFrame("Frame3", QStringLiteral("Форма и материал образца"), 240, 3360, 2895, 2175);
    auto *samplePicture = new ImageControl(sample, QStringLiteral(":/pictures/sample.svg"));
    samplePicture->setObjectName(QStringLiteral("Image10"));
    place(samplePicture, 480, 600, 2100, 570);
    auto *underline = new LineControl(sample, 840, 1200, 1920, 1200, 1, look::scheme(8));
    underline->setObjectName(QStringLiteral("Line15"));

    // The reading's exponent, the third label of the display.
    exponentLabel = new QLabel(client());
    exponentLabel->setObjectName(QStringLiteral("Label9"));
    place(exponentLabel, 3240, 840, 1095, 735);
    exponentLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    exponentLabel->setFont(look::gothic(36));
    look::fitWidest(exponentLabel, {QStringLiteral("07"), QStringLiteral("08"), QStringLiteral("09"),
                                    QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"),
                                    QStringLiteral("13"), QStringLiteral("14")});
    displayLabels.append(exponentLabel);

    // A click on the sample shows it again, which it always is already.
    connect(samplePicture, &ImageControl::clicked, samplePicture, &QWidget::show);

    // The grid takes the focus in the Tab order here; Tab must then leave it for the plot box
    // instead of stepping from cell to cell.
    resultsView->setFocusPolicy(Qt::StrongFocus);
    resultsView->setTabKeyNavigation(false);
    finishLayout({{},
                  {"Combo1", "Frame2", "Combo2", "Label5", "Label4"},
                  {"Frame3", "Line15", "Image10", "Label9"}},
                 {saveButton, recordButton, resultsView, plotBox, plotButton, furnaceSwitch});
    setFixedSize(size());

    loadVariant();
}

void DielForm::showEvent(QShowEvent *event)
{
    // A fixed place: the client area's corner at 105, 840 twips on the screen. The window has no
    // border to move it by, so on a smaller screen it moves itself just onto it.
    move(twPoint(105, 840) - client()->pos());
    keepOnScreen(this);
    BenchWindow::showEvent(event);
}

// The run's scale factor, the material table, the plate and the start temperature. This is the
// run's first seeding.
void DielForm::loadVariant()
{
    run.random.reseed();
    const double scale = scaleFactor(run.random.next());
    const DielVariant variant = loadMaterial(run.variantCode, scale, diel.material);
    endTemperature = variant.endTemperature;
    const DielVariantTexts texts = variantTexts(variant);
    materialBox->setText(texts.materialText);
    temperatureBox->setText(texts.temperatureText);
    areaBox->setEditText(texts.areaText);
    thicknessBox->setEditText(texts.thicknessText);
}

// The teraohmmeter takes the plate's dimensions, locked for the whole run, and the temperature
// shown.
void DielForm::takeSample()
{
    electrodeArea = readLocaleNumber(areaBox->currentText());
    thickness = readLocaleNumber(thicknessBox->currentText());
    areaBox->setEnabled(false);
    thicknessBox->setEnabled(false);
    run.modelTemperature = readLocaleNumber(temperatureBox->text());
}

void DielForm::showNewReading()
{
    spline(diel.material, run.modelTemperature, diel.work);
    const TeraReading reading = teraohmmeterReading(diel.work.resistivity, thickness, electrodeArea,
                                                    run.random.next());
    run.currentReading = reading.megaohms;
    readingLabel->setText(reading.mantissa);
    exponentLabel->setText(reading.exponent);
}

// One step of 5 degrees a second up to the material's end temperature; there the interval
// becomes 0, which stops the furnace for the rest of the run, whatever its switch says.
void DielForm::stepFurnace()
{
    heatingTimer->setInterval(1000);
    const DielTick tick = dielHeatingStep(temperatureBox->text(), endTemperature);
    run.modelTemperature = tick.modelTemperature;
    temperatureBox->setText(tick.temperatureText);
    if (tick.stop)
        heatingTimer->setInterval(0);
}

// The row holds the reading as the display shows it, read back as one number.
BenchWindow::Row DielForm::recordedRow()
{
    const QString shown = readingLabel->text() + unitLabel->text() + exponentLabel->text();
    const qint16 temperature = toInt16(readLocaleNumber(temperatureBox->text()));
    return {temperature, readNumericPrefix(shown), shown};
}
