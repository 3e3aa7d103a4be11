#include "wireform.h"

#include "benchtimer.h"
#include "look.h"
#include "numberformat.h"
#include "plotsurface.h"
#include "pushcheck.h"
#include "rounding.h"
#include "runstate.h"
#include "wireheating.h"
#include "wiremodel.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

BenchLayout wireLayout()
{
    BenchLayout layout;
    layout.caption = QStringLiteral("Исследование металлов и сплавов");
    layout.instrumentName = QStringLiteral("Омметр");
    layout.temperatureCaption = QStringLiteral("Температура в печи");
    layout.saveCaption = QStringLiteral("сохранить");
    layout.unitText = QStringLiteral("Ом");
    layout.timerInterval = 1500;
    layout.readingPoints = 39.75;
    layout.unitPoints = 30;
    layout.temperaturePoints = 24;
    layout.degreePoints = 24;
    layout.celsiusPoints = 24;
    layout.materialVisible = false;
    // Readings up to 9369 ohms, four digits before the separator; every temperature of three
    // digits, which the furnace passes only after 155 renewed switch-ons past its end.
    layout.readingTexts = look::eachDigit(QStringLiteral("####") + decimalSeparator() + QStringLiteral("##"));
    layout.temperatureTexts = look::temperaturesUpTo(995);
    // Latin T, o, C and R, a blank after each comma.
    layout.temperatureHeader = QStringLiteral("T, oC");
    layout.resistanceHeader = QStringLiteral("R, Ом");
    layout.aboutText = QStringLiteral("Разработка: авторы программы, 2026 год.");
    layout.help.clientOrigin = QPoint(240, 345);
    layout.help.client = QSize(15060, 6255);
    layout.help.instructionsArea = QRect(120, 120, 14565, 5340);
    layout.help.closeName = "Command2";
    layout.help.closeButton = QRect(13680, 5760, 1095, 375);
    // The menu's save asks nothing, and with nothing to save the bench goes on.
    layout.menus = {"mnufile", QStringLiteral("Файл"), "mnusave", "mnuend",
                    "mnuhelp", QStringLiteral("Помощь"),
                    "mnuhelp1", QStringLiteral("Справка по работе"), "mnumy",
                    fixed2Item, SaveStyle::AtOnce};
    layout.help.instructions = QStringLiteral(
        "<p>При запуске программы на экране отображается Ваш вариант задания: размеры "
        "металлической проволоки, материал которой пока неизвестен.</p>"
        "<ol>"
        "<li>Включите измерительный прибор (омметр) кнопкой ВКЛ. Прибор покажет сопротивление "
        "проволоки при температуре 20&nbsp;°C.</li>"
        "<li>Запишите это значение в таблицу результатов кнопкой ЗАПИСЬ.</li>"
        "<li>Включите печь чёрной квадратной кнопкой. Температура начнёт повышаться. "
        "Записывайте показания прибора через каждые 5&nbsp;градусов. В процессе работы можно "
        "наблюдать график зависимости R от T, нажимая кнопку ГРАФИК.</li>"
        "<li>Продолжайте измерения, пока печь не нагреется до 220&nbsp;°C. Затем выключите печь и "
        "омметр и сохраните результаты из таблицы кнопкой СОХРАНИТЬ в файл с расширением txt, "
        "dat или prn или без расширения.</li>"
        "<li>Закройте программу.</li>"
        "</ol>");
    return layout;
}

QLineEdit *dimensionBox(QWidget *container, const char *name)
{
    auto *box = new QLineEdit(container);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true); // locked against typing
    return box;
}

} // namespace

PasswordLayout wirePasswordLayout()
{
    PasswordLayout layout;
    layout.caption = QStringLiteral("Исследование металлов и сплавов");
    layout.clientOrigin = QPoint(4620, 4515);
    layout.prompt = QRect(240, 120, 4335, 375);
    layout.codeBox = QRect(360, 600, 1815, 495);
    return layout;
}

WireForm::WireForm(RunState &state, Dialogs &d)
    : BenchWindow(wireLayout(), state, d)
{
    // The wire's dimensions. The length's box belongs to the window and lies over the frame
    // beside its label.
    QGroupBox *dimensions = addFrame("Frame2", QStringLiteral("Размеры проволоки"), 360, 3360, 3615, 1815);
    addLabel(dimensions, "Label4", QStringLiteral("Диаметр, мм"), 360, 480);
    diameterBox = dimensionBox(dimensions, "Tx1");
    place(diameterBox, 1800, 360, 975, 315);
    addLabel(dimensions, "Label5", QStringLiteral("Длина, см"), 360, 1080);
    lengthBox = dimensionBox(client(), "Tx2");
    place(lengthBox, 2160, 4440, 975, 315);

    finishLayout({{"Tx2"}, {"Frame2", "Tx1", "Label5", "Label4"}, {}},
                 {saveButton, recordButton, plotBox, plotButton, furnaceSwitch, diameterBox, lengthBox});

    loadVariant();
}

// The variant's metal and dimensions. The metal goes only into the hidden material box; the
// instructions introduce the wire as of a material not yet known.
void WireForm::loadVariant()
{
    const WireVariant variant = wireVariant(run.variantCode);
    resistivity = variant.resistivity;
    temperatureCoefficient = variant.temperatureCoefficient;
    materialBox->setText(variant.metal);
    diameterBox->setText(shortestText(variant.diameter));
    lengthBox->setText(QString::number(variant.length));
}

double WireForm::measuredResistance()
{
    return wireResistance(resistivity, temperatureCoefficient, length, diameter, temperature,
                          run.random.next());
}

// The ohmmeter takes the dimensions for good: they are the variant's.
void WireForm::takeSample()
{
    diameter = readLocaleNumber(diameterBox->text());
    length = readLocaleNumber(lengthBox->text());
    diameterBox->setEnabled(false);
    lengthBox->setEnabled(false);
    temperature = toInt16(readLocaleNumber(temperatureBox->text()));
}

void WireForm::showNewReading()
{
    run.currentReading = measuredResistance();
    readingLabel->setText(formatFixed2(run.currentReading));
}

void WireForm::stepFurnace()
{
    const WireTick tick = wireHeatingStep(temperatureBox->text(), temperature, heatingTimer->interval());
    heatingTimer->setInterval(tick.interval);
    if (tick.stop)
        heatingTimer->setEnabled(false);
    temperatureBox->setText(tick.temperatureText);
    temperature = tick.temperature;
}

BenchWindow::Row WireForm::recordedRow()
{
    temperature = toInt16(readLocaleNumber(temperatureBox->text()));
    const double stored = roundHalfEven2(run.currentReading);
    return {temperature, stored, formatFixed2(stored)};
}

// The exit item and the close box end the program only with both switches off.
void WireForm::exitProgram()
{
    if (instrumentsOff())
        BenchWindow::exitProgram();
}
