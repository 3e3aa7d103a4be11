#include "wireform.h"

#include "benchtimer.h"
#include "dialogs.h"
#include "imagecontrol.h"
#include "look.h"
#include "numberformat.h"
#include "rounding.h"
#include "runstate.h"
#include "wireheating.h"
#include "wiremodel.h"
#include "plotsurface.h"
#include "pushcheck.h"
#include "twips.h"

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
    layout.unitTexts = {QStringLiteral("Ом")};
    layout.temperatureTexts = look::temperaturesUpTo(995);
    // Latin T, o, C and R, a blank after each comma.
    layout.temperatureHeader = QStringLiteral("T, oC");
    layout.resistanceHeader = QStringLiteral("R, Ом");
    layout.aboutText = QStringLiteral("Разработка: авторы программы, 2026 год.");
    layout.help.clientOrigin = QPoint(240, 345);
    layout.help.client = QSize(15060, 6255);
    layout.help.picture = QRect(120, 120, 14565, 5340);
    layout.help.closeName = "Command2";
    layout.help.closeButton = QRect(13680, 5760, 1095, 375);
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

StartupLayout wireStartup()
{
    StartupLayout layout;
    layout.caption = QStringLiteral("Исследование металлов и сплавов");
    layout.clientOrigin = QPoint(4620, 4515);
    layout.label1 = QRect(240, 120, 4335, 375);
    layout.text1 = QRect(360, 600, 1815, 495);
    return layout;
}

WireForm::WireForm(RunState &state, Dialogs &d)
    : BenchWindow(wireLayout(), state, d)
{
    // The wire's dimensions. Tx2 belongs to the window and lies over the frame beside its label.
    Frame2 = addFrame("Frame2", QStringLiteral("Размеры проволоки"), 360, 3360, 3615, 1815);
    Label4 = addLabel(Frame2, "Label4", QStringLiteral("Диаметр, мм"), 360, 480);
    Tx1 = dimensionBox(Frame2, "Tx1");
    place(Tx1, 1800, 360, 975, 315);
    Label5 = addLabel(Frame2, "Label5", QStringLiteral("Длина, см"), 360, 1080);
    Tx2 = dimensionBox(client(), "Tx2");
    place(Tx2, 2160, 4440, 975, 315);

    QMenu *mnufile = addMenu("mnufile", QStringLiteral("Файл"));
    addItem(mnufile, "mnusave", QStringLiteral("Сохранить результаты"), [this] { mnusaveClick(); });
    addItem(mnufile, "mnuend", QStringLiteral("Выход"), [this] { mnuendClick(); });
    QMenu *mnuhelp = addMenu("mnuhelp", QStringLiteral("Помощь"));
    addItem(mnuhelp, "mnuhelp1", QStringLiteral("Справка по работе"), [this] { showHelp(); });
    addItem(mnuhelp, "mnumy", QStringLiteral("О программе"), [this] { showAbout(); });

    // Stacking: windowed controls, then drawn ones, each from top to bottom; a frame's own
    // controls follow it.
    finishLayout({"Tx2", "Check1", "Frame2", "Tx1", "Label5", "Label4", "Command3", "Picture1", "Text1",
                  "Frame1", "Text2", "Label6", "Label1", "MSFlexGrid1", "Command2", "Command1", "Line5",
                  "Line8", "Line14", "Line13", "Line12", "Line11", "Label8", "Label7", "Image9",
                  "Image8", "Image7", "Image6", "Image5", "Line10", "Line9", "Line7", "Line6", "Image4",
                  "Shape4", "Image2", "Label3", "Label2", "Line1", "Line2", "Line3", "Line4", "Image1",
                  "Shape1", "Shape2", "Image3"},
                 {Command1, Command2, Picture1, Command3, Check1, Tx1, Tx2});

    load();
}

// The Load handler: the variant's metal and dimensions. The metal goes only into the hidden
// Text1; the instructions introduce the wire as of a material not yet known.
void WireForm::load()
{
    const WireVariant variant = wireVariant(run.kodvar);
    t0 = variant.t0;
    r0 = variant.r0;
    a0 = variant.a0;
    Text1->setText(t0);
    Tx1->setText(shortestText(variant.diameter));
    Tx2->setText(QString::number(variant.length));
}

double WireForm::func()
{
    return wireResistance(r0, a0, dlina, diam, tem, run.random.next());
}

void WireForm::showReading()
{
    Label2->setText(formatFixed2(run.rcur));
}

// The ohmmeter on: it takes the dimensions, the temperature, and shows a reading.
void WireForm::image2Click()
{
    Image2->hide();
    Image3->show();
    diam = readLocaleNumber(Tx1->text());
    dlina = readLocaleNumber(Tx2->text());
    Label3->setText(QStringLiteral("Ом"));
    // For good: the dimensions are the variant's.
    Tx1->setEnabled(false);
    Tx2->setEnabled(false);
    tem = toInt16(readLocaleNumber(Text2->text()));
    run.rcur = func();
    showReading();
}

// The ohmmeter off: a blank display; the last reading stays in rcur.
void WireForm::image3Click()
{
    Image3->hide();
    Image2->show();
    Label2->clear();
    Label3->clear();
}

void WireForm::timer1Tick()
{
    run.random.reseed();
    const WireTick tick = wireHeatingStep(Text2->text(), tem, Timer1->interval());
    Timer1->setInterval(tick.interval);
    if (tick.stop)
        Timer1->setEnabled(false);
    Text2->setText(tick.text2);
    tem = tick.tem;
    if (instrumentOn()) {
        run.rcur = func();
        showReading();
    }
}

BenchWindow::Row WireForm::recordedRow()
{
    tem = toInt16(readLocaleNumber(Text2->text()));
    const double stored = roundHalfEven2(run.rcur);
    return {tem, stored, formatFixed2(stored)};
}

// Saves without asking; with nothing to save the bench goes on.
void WireForm::mnusaveClick()
{
    if (!instrumentsGuard())
        return;
    if (run.results.nrec() < 2) {
        dialogs.warn(this, QStringLiteral("Сохранять нечего!"));
        return;
    }
    writeResults(fixed2Item);
}

void WireForm::mnuendClick()
{
    if (instrumentsGuard())
        dialogs.end();
}

// The close box behaves as the exit item.
void WireForm::formClose()
{
    mnuendClick();
}
