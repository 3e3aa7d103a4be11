#include "dielform.h"

#include "benchtimer.h"
#include "dialogs.h"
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
#include <QMenuBar>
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
    layout.timerInterval = 1000;
    layout.readingPoints = 36;
    layout.unitPoints = 36;
    layout.temperaturePoints = 29.25;
    layout.degreePoints = 20.25;
    layout.celsiusPoints = 24;
    layout.materialVisible = true;
    // A mantissa d.d, the mark, and temperatures up to the hottest end of any material.
    layout.readingTexts = look::eachDigit(QStringLiteral("#.#"));
    layout.unitTexts = {QStringLiteral("E+")};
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
    layout.help.picture = QRect(120, 120, 14505, 5310);
    layout.help.closeName = "Command1";
    layout.help.closeButton = QRect(12840, 5640, 1695, 495);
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

StartupLayout dielStartup()
{
    StartupLayout layout;
    layout.caption = QStringLiteral("Электропроводность твердых диэлектриков");
    layout.label1 = QRect(360, 120, 4215, 375);
    layout.text1 = QRect(240, 600, 1935, 495);
    return layout;
}

DielForm::DielForm(DielRunState &state, Dialogs &d)
    : BenchWindow(dielLayout(), state, d), diel(state)
{
    // No border and no taskbar entry; the window cannot be resized.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);

    // The plate's dimensions. Combo1 belongs to the window and lies over the frame.
    Frame2 = addFrame("Frame2", QStringLiteral("Размеры образца"), 3360, 3360, 3375, 2175);
    Label4 = addLabel(Frame2, "Label4", QStringLiteral("Площадь электрода, мм2"), 195, 720);
    Combo1 = dimensionBox(client(), "Combo1");
    place(Combo1, 5640, 3960, 975, 315);
    QPalette white = Combo1->palette();
    white.setColor(QPalette::Base, Qt::white);
    Combo1->setPalette(white);
    Label5 = addLabel(Frame2, "Label5", QStringLiteral("Толщина диэлектрика, мм"), 195, 1200);
    Combo2 = dimensionBox(Frame2, "Combo2");
    place(Combo2, 2280, 1080, 975, 315);

    // The sample: the plate between its electrodes, its material named below it.
    Frame3 = addFrame("Frame3", QStringLiteral("Форма и материал образца"), 240, 3360, 2895, 2175);
    Image10 = new ImageControl(Frame3, QStringLiteral(":/pictures/sample.svg"));
    Image10->setObjectName(QStringLiteral("Image10"));
    place(Image10, 480, 600, 2100, 570);
    auto *line15 = new LineControl(Frame3, 840, 1200, 1920, 1200, 1, look::scheme(8));
    line15->setObjectName(QStringLiteral("Line15"));

    // The reading's exponent, the third label of the display.
    Label9 = new QLabel(client());
    Label9->setObjectName(QStringLiteral("Label9"));
    place(Label9, 3240, 840, 1095, 735);
    Label9->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label9->setFont(look::gothic(36));
    look::fitWidest(Label9, {QStringLiteral("07"), QStringLiteral("08"), QStringLiteral("09"),
                             QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"),
                             QStringLiteral("13"), QStringLiteral("14")});

    QMenu *nafi1 = addMenu("nafi1", QStringLiteral("File"));
    addItem(nafi1, "nafi11", QStringLiteral("Сохранить результаты"), [this] { nafi11Click(); });
    addItem(nafi1, "nafiend", QStringLiteral("Выход"), [this] { nafiendClick(); });
    QMenu *nafi2 = addMenu("nafi2", QStringLiteral("Help"));
    addItem(nafi2, "nafi21", QStringLiteral("Справка"), [this] { showHelp(); });
    addItem(nafi2, "nafi22", QStringLiteral("О программе"), [this] { showAbout(); });

    connect(Image10, &ImageControl::clicked, this, &DielForm::image10Click);

    // The grid takes the focus in the Tab order here; Tab must then leave it for the plot box
    // instead of stepping from cell to cell.
    MSFlexGrid1->setFocusPolicy(Qt::StrongFocus);
    MSFlexGrid1->setTabKeyNavigation(false);
    // Stacking: windowed controls, then drawn ones, each from top to bottom; a frame's own
    // controls follow it.
    finishLayout({"Check1", "Combo1", "Frame2", "Combo2", "Label5", "Label4", "Command3",
                  "Picture1", "Text1", "Frame1", "Text2", "Label6", "Label1", "MSFlexGrid1",
                  "Command2", "Command1", "Frame3", "Line15", "Image10", "Label9", "Line5",
                  "Line8", "Line14", "Line13", "Line12", "Line11", "Label8", "Label7", "Image9",
                  "Image8", "Image7", "Image6", "Image5", "Line10", "Line9", "Line7", "Line6",
                  "Image4", "Shape4", "Image2", "Label3", "Label2", "Line1", "Line2", "Line3",
                  "Line4", "Image1", "Shape1", "Shape2", "Image3"},
                 {Command1, Command2, MSFlexGrid1, Picture1, Command3, Check1});
    setFixedSize(size());

    load();
}

void DielForm::showEvent(QShowEvent *event)
{
    // A fixed place: the client area's corner at 105, 840 twips on the screen. The window has no
    // border to move it by, so on a smaller screen it moves itself just onto it.
    move(twPoint(105, 840) - client()->pos());
    keepOnScreen(this);
    BenchWindow::showEvent(event);
}

// The Load handler: the run's scale factor, the material table, the plate and the start
// temperature. This is the run's first seeding.
void DielForm::load()
{
    run.random.reseed();
    kk = scaleFactor(run.random.next());
    const DielVariant variant = loadMaterial(run.kodvar, kk, diel.material);
    tem0 = variant.tem0;
    temk = variant.temk;
    const DielLoadTexts texts = loadTexts(variant);
    Text1->setText(texts.text1);
    Text2->setText(texts.text2);
    Combo1->setEditText(texts.combo1);
    Combo2->setEditText(texts.combo2);
}

void DielForm::readingUpdate()
{
    spline(diel.material, run.tcur, diel.work);
    const TeraReading reading = ::readingUpdate(diel.work.rsp, dlina, Se, run.random.next());
    run.rcur = reading.rcur;
    znak = reading.znak;
    z1 = reading.z1;
    z23 = reading.z23;
    Label2->setText(reading.label2);
    Label9->setText(reading.label9);
}

// The teraohmmeter on: the plate's dimensions, the temperature shown, and a reading.
void DielForm::image2Click()
{
    Image2->hide();
    Image3->show();
    Se = readLocaleNumber(Combo1->currentText());
    dlina = readLocaleNumber(Combo2->currentText());
    Label3->setText(QStringLiteral("E+"));
    Combo1->setEnabled(false);
    Combo2->setEnabled(false);
    tem = readLocaleNumber(Text2->text());
    run.tcur = tem;
    readingUpdate();
}

void DielForm::image3Click()
{
    Image3->hide();
    Image2->show();
    Label2->clear();
    Label3->clear();
    Label9->clear();
}

// One step of 5 degrees a second up to the material's end temperature; there the interval
// becomes 0, which stops the furnace for the rest of the run, whatever its switch says.
void DielForm::timer1Tick()
{
    run.random.reseed();
    Timer1->setInterval(1000);
    const DielTick tick = dielHeatingStep(Text2->text(), temk);
    tem = tick.tem;
    run.tcur = tick.tcur;
    Text2->setText(tick.text2);
    if (tick.stop)
        Timer1->setInterval(0);
    if (instrumentOn())
        readingUpdate();
}

// The row holds the reading as the display shows it, read back as one number.
BenchWindow::Row DielForm::recordedRow()
{
    const QString shown = Label2->text() + Label3->text() + Label9->text();
    const qint16 temperature = toInt16(readLocaleNumber(Text2->text()));
    tem = temperature;
    return {temperature, readNumericPrefix(shown), shown};
}

// As the save button, but the resistances go out as plain whole numbers.
void DielForm::nafi11Click()
{
    saveAsking(numberItem);
}

void DielForm::nafiendClick()
{
    dialogs.end();
}

void DielForm::image10Click()
{
    Image10->show();
}

// Whatever closes the borderless window ends the program at once, as the exit item does.
void DielForm::formClose()
{
    nafiendClick();
}
