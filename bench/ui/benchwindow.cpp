#include "benchwindow.h"

#include "benchtimer.h"
#include "check.h"
#include "dialogs.h"
#include "drawncontrols.h"
#include "imagecontrol.h"
#include "look.h"
#include "plotsurface.h"
#include "pushcheck.h"
#include "runstate.h"
#include "twips.h"
#include "windowfront.h"

#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <iterator>

namespace {

struct LineEntry
{
    const char *name;
    int x1, y1, x2, y2;
    int width; // px
    int colour; // scheme entry
};

// The instrument's case and panel, and the two wires to the furnace.
const LineEntry shellLines[] = {
    {"Line1", 360, 480, 6120, 480, 3, 5},     {"Line2", 360, 2640, 360, 480, 3, 5},
    {"Line3", 360, 2640, 6120, 2640, 3, 8},   {"Line4", 6120, 480, 6120, 2640, 3, 8},
    {"Line11", 480, 600, 6000, 600, 2, 8},    {"Line13", 480, 600, 480, 2520, 2, 8},
    {"Line12", 6000, 2520, 6000, 600, 2, 5},  {"Line14", 6000, 2520, 480, 2520, 2, 5},
    {"Line8", 840, 2160, 840, 3120, 4, 1},    {"Line9", 840, 3120, 7680, 3120, 4, 1},
    {"Line10", 7680, 3120, 7680, 3240, 4, 1}, {"Line5", 1560, 2160, 1560, 2880, 4, 1},
    {"Line6", 1560, 2880, 7920, 2880, 4, 1},  {"Line7", 7920, 2880, 7920, 3120, 4, 1},
};

// The fewest rows a save takes: one point makes no curve.
constexpr int fewestSavedRows = 2;

QString name(const char *n)
{
    return QString::fromLatin1(n);
}

// A control that a layout or stacking table names. A name that matches none is a mistake in the
// table, and a window laid out without it would look right in every other respect.
QWidget *controlNamed(QWidget *root, const char *n)
{
    // The search goes through all descendants, so the controls inside Frame1 are found from the
    // client area too. Names must therefore be unique across the whole window, not just within one
    // container.
    QWidget *control = root->findChild<QWidget *>(name(n));
    require(control, qPrintable(QStringLiteral("The bench window has no control named ") + name(n)));
    return control;
}

// Returns the widget with its own type, so that creating, naming and storing a control fit in one
// expression.
template<typename W>
W *named(W *widget, const char *n)
{
    widget->setObjectName(name(n));
    return widget;
}

} // namespace

BenchWindow::BenchWindow(const BenchLayout &layout, RunState &state, Dialogs &d)
    : run(state), dialogs(d),
      clientArea(new QWidget(this)),
      resultsView(new QTableWidget(clientArea)),
      heatingTimer(new BenchTimer(this, layout.timerInterval)),
      resultsGrid(resultsView),
      unitText(layout.unitText), temperatureHeader(layout.temperatureHeader),
      resistanceHeader(layout.resistanceHeader), aboutText(layout.aboutText),
      helpLayout(layout.help)
{
    setObjectName(QStringLiteral("Form1"));
    // A sizable window with a minimise button and a close box, no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(layout.caption);
    setCentralWidget(clientArea);
    clientArea->setObjectName(QStringLiteral("client"));
    // The benches' own scheme whole, on the bench's background, entry 10: no text of the
    // desktop's stands on it.
    QPalette shellPalette = look::palette();
    shellPalette.setColor(QPalette::Window, look::scheme(10));
    shellPalette.setColor(QPalette::Button, look::scheme(10));
    look::giveOwnLook(this, shellPalette);
    heatingTimer->setObjectName(QStringLiteral("Timer1"));

    // The pictures and the tooltip areas: the instrument's display panel and switch, the
    // furnace, the areas over its thermometer and body, and the lamp, dark and lit.
    struct PictureEntry
    {
        ImageControl *BenchWindow::*control; // none for a picture nothing refers to later
        const char *name;
        const char *picture; // a resource; none for an area that only carries a tooltip
        int left, top, width, height;
        const char16_t *tooltip;
        bool border = false;
    };
    const PictureEntry pictures[] = {
        {nullptr, "Image1", "display.svg", 720, 840, 4290, 795, nullptr, true},
        {&BenchWindow::switchOffPicture, "Image2", "switch-off.svg", 5400, 1560, 405, 825, u"Включение прибора"},
        {&BenchWindow::switchOnPicture, "Image3", "switch-on.svg", 5400, 1560, 405, 825, u"Выключение прибора"},
        {nullptr, "Image6", nullptr, 480, 600, 4815, 1935, u"Омметр"},
        {nullptr, "Image4", "furnace.svg", 6960, 2280, 2445, 3495, nullptr},
        {nullptr, "Image5", nullptr, 8040, 2280, 255, 855, u"Термометр"},
        {nullptr, "Image7", nullptr, 6960, 3240, 2415, 2535, u"Печь"},
        {&BenchWindow::lampDark, "Image9", "lamp-dark.svg", 7320, 5400, 330, 330, u"Сигнальная лампа"},
        {&BenchWindow::lampLit, "Image8", "lamp-lit.svg", 7320, 5400, 330, 330, nullptr},
    };
    for (const PictureEntry &p : pictures) {
        const QString picture = p.picture ? QStringLiteral(":/pictures/") + name(p.picture) : QString();
        auto *image = named(new ImageControl(clientArea, picture, p.border), p.name);
        place(image, p.left, p.top, p.width, p.height);
        if (p.tooltip)
            image->setToolTip(QString::fromUtf16(p.tooltip));
        if (p.control)
            this->*p.control = image;
    }
    switchOnPicture->hide(); // the instrument starts off

    // The instrument's face: the reading and its unit, the instrument's name and its terminals.
    readingLabel = named(new QLabel(clientArea), "Label2");
    place(readingLabel, 720, 720, 2955, 945);
    readingLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    readingLabel->setFont(look::gothic(layout.readingPoints));
    unitLabel = named(new QLabel(clientArea), "Label3");
    place(unitLabel, 3840, 960, 1095, 735);
    unitLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    unitLabel->setFont(look::gothic(layout.unitPoints));
    displayLabels = {readingLabel, unitLabel};
    QLabel *instrumentName = addLabel(clientArea, "Label8", layout.instrumentName, 2400, 2040);
    instrumentName->setFont(look::sans(13.5));
    instrumentName->adjustSize();
    struct ShapeEntry
    {
        const char *name;
        ShapeControl::Kind kind;
        int border; // px
        int left, top, width, height;
    };
    const ShapeEntry terminals[] = {
        {"Shape1", ShapeControl::Kind::Circle, 3, 720, 2040, 225, 300},
        {"Shape2", ShapeControl::Kind::Circle, 3, 1440, 2040, 225, 300},
        {"Shape4", ShapeControl::Kind::RoundedRectangle, 1, 600, 1920, 1215, 495},
    };
    for (const ShapeEntry &s : terminals) {
        auto *shape = named(new ShapeControl(clientArea, s.kind, s.border, look::scheme(8)), s.name);
        place(shape, s.left, s.top, s.width, s.height);
    }

    for (const LinePlace &moved : layout.lines) {
        require(std::any_of(std::begin(shellLines), std::end(shellLines),
                            [&](const LineEntry &l) { return qstrcmp(moved.name, l.name) == 0; }),
                qPrintable(QStringLiteral("The bench window has no line named ") + name(moved.name)));
    }
    for (LineEntry l : shellLines) {
        for (const LinePlace &moved : layout.lines) {
            if (qstrcmp(moved.name, l.name) == 0) {
                l.x1 = moved.x1, l.y1 = moved.y1, l.x2 = moved.x2, l.y2 = moved.y2;
            }
        }
        auto *line = new LineControl(clientArea, l.x1, l.y1, l.x2, l.y2, l.width, look::scheme(l.colour));
        line->setObjectName(name(l.name));
    }

    furnaceSwitch = named(new PushCheck(clientArea), "Check1");
    place(furnaceSwitch, 8880, 5400, 255, 315);
    furnaceSwitch->setToolTip(QStringLiteral("Включение печи"));
    QPalette face = furnaceSwitch->palette();
    face.setColor(QPalette::Button, look::scheme(7));
    furnaceSwitch->setPalette(face);

    // The temperature: a disabled box with the raised "o" and the "C" beside it.
    QGroupBox *temperatureFrame = addFrame("Frame1", layout.temperatureCaption, 6840, 360, 2295, 1335);
    temperatureBox = named(new QLineEdit(temperatureFrame), "Text2");
    place(temperatureBox, 360, 360, 975, 735);
    temperatureBox->setText(QStringLiteral("20"));
    temperatureBox->setFrame(false);
    temperatureBox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    temperatureBox->setFont(look::gothic(layout.temperaturePoints));
    temperatureBox->setEnabled(false);
    QPalette temperature = temperatureBox->palette();
    temperature.setColor(QPalette::Base, look::scheme(10));
    temperature.setColor(QPalette::Disabled, QPalette::Text, look::scheme(17));
    temperatureBox->setPalette(temperature);
    QPalette grey = palette();
    grey.setColor(QPalette::WindowText, look::scheme(17));
    auto *degreeSign = named(new QLabel(QStringLiteral("o"), temperatureFrame), "Label6");
    place(degreeSign, 1440, 240, 375, 615);
    degreeSign->setAlignment(Qt::AlignRight | Qt::AlignTop);
    degreeSign->setFont(look::gothic(layout.degreePoints));
    degreeSign->setPalette(grey);
    auto *celsiusSign = named(new QLabel(QStringLiteral("C"), temperatureFrame), "Label1");
    place(celsiusSign, 1800, 360, 375, 615);
    celsiusSign->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    celsiusSign->setFont(look::gothic(layout.celsiusPoints));
    celsiusSign->setPalette(grey);

    // The results and the actions.
    addLabel(clientArea, "Label7", QStringLiteral("Таблица результатов"), 480, 5760);
    resultsView->setObjectName(QStringLiteral("MSFlexGrid1"));
    place(resultsView, 360, 6120, 2715, 1935);
    resultsView->setFocusPolicy(Qt::NoFocus);
    recordButton = named(new QPushButton(QStringLiteral("запись"), clientArea), "Command2");
    place(recordButton, 3960, 6360, 1455, 375);
    plotButton = named(new QPushButton(QStringLiteral("график"), clientArea), "Command3");
    place(plotButton, 3960, 6960, 1455, 375);
    saveButton = named(new QPushButton(layout.saveCaption, clientArea), "Command1");
    place(saveButton, 3960, 7560, 1455, 375);
    plotBox = named(new PlotSurface(clientArea), "Picture1");
    place(plotBox, 5640, 6000, 3855, 2055);
    materialBox = named(new QLineEdit(clientArea), "Text1");
    place(materialBox, 3960, 6000, 1455, 285);
    materialBox->setAlignment(Qt::AlignCenter);
    materialBox->setEnabled(false);
    materialBox->setFocusPolicy(Qt::NoFocus);
    materialBox->setVisible(layout.materialVisible);

    for (QPushButton *button : {saveButton, recordButton, plotButton})
        button->setAutoDefault(false);

    addMenus(layout.menus);

    applyPlaces(layout);
    sizeGridRows();
    look::fitWidest(readingLabel, layout.readingTexts);
    look::fitWidest(unitLabel, {unitText});
    look::fitWidest(temperatureBox, layout.temperatureTexts);
    look::fitWidest(degreeSign, {QStringLiteral("o")});
    look::fitWidest(celsiusSign, {QStringLiteral("C")});

    connect(furnaceSwitch, &PushCheck::clicked, this, &BenchWindow::switchFurnace);
    connect(recordButton, &QPushButton::clicked, this, &BenchWindow::recordRow);
    connect(plotButton, &QPushButton::clicked, this, &BenchWindow::drawPlot);
    connect(saveButton, &QPushButton::clicked, this, [this] { saveAsButton(false); });
    connect(switchOffPicture, &ImageControl::clicked, this, &BenchWindow::switchInstrumentOn);
    connect(switchOnPicture, &ImageControl::clicked, this, &BenchWindow::switchInstrumentOff);
    connect(heatingTimer, &BenchTimer::timeout, this, &BenchWindow::heatingTick);
}

// The help and about windows have no owner; they go with the bench.
BenchWindow::~BenchWindow()
{
    // Either may never have been opened; deleting a null pointer does nothing.
    delete helpWindow;
    delete aboutWindow;
}

bool BenchWindow::instrumentOn() const
{
    // isVisible() would be false whenever the bench window itself is not on screen. isVisibleTo()
    // asks only whether the picture would show along with the client area, so the answer holds
    // before the window is first shown.
    return switchOnPicture->isVisibleTo(clientArea) && !switchOffPicture->isVisibleTo(clientArea);
}

bool BenchWindow::furnaceOn() const
{
    return furnaceSwitch->isChecked();
}

// The instrument takes the sample and the temperature shown, and reads at once.
void BenchWindow::switchInstrumentOn()
{
    // Swapping the pictures is what turns the instrument on, so it comes first: whatever asks
    // instrumentOn() during the calls below already gets true.
    switchOffPicture->hide();
    switchOnPicture->show();
    takeSample();
    unitLabel->setText(unitText);
    showNewReading();
}

// A blank display; the last reading stays in the run's state.
void BenchWindow::switchInstrumentOff()
{
    switchOnPicture->hide();
    switchOffPicture->show();
    for (QLabel *label : displayLabels)
        label->clear();
}

// Lamp and timer are both set from the switch's state, not toggled, so they cannot drift apart
// from it. Enabling the timer starts a full interval, so the first heating step comes one interval
// after switching on.
void BenchWindow::switchFurnace()
{
    const bool on = furnaceSwitch->isChecked();
    lampLit->setVisible(on);
    lampDark->setVisible(!on);
    heatingTimer->setEnabled(on);
}

void BenchWindow::heatingTick()
{
    // Comes before the step, so that the draws made during this tick start from the present time
    // of day.
    run.random.reseed();
    // The furnace goes on stepping while the instrument is off; only the display waits for it.
    stepFurnace();
    if (instrumentOn())
        showNewReading();
}

void BenchWindow::recordRow()
{
    ResultsTable &table = run.results;
    // The headers are written on the first press even if the instrument is off and no row follows.
    // Until a row is stored, further presses write the same texts again.
    if (table.rowCount() == 0) {
        resultsGrid.setRow(0);
        resultsGrid.setCol(1);
        resultsGrid.setText(temperatureHeader);
        resultsGrid.setCol(2);
        resultsGrid.setText(resistanceHeader);
    }
    if (!instrumentOn())
        return;
    // A full table records nothing, and the grid stays as it is.
    if (table.isFull())
        return;
    // Grid row 0 holds the headers, so table row n goes to grid row n + 1: with two rows stored,
    // the third lands in grid row 3 and is labelled 3.
    const int n = table.rowCount();
    resultsGrid.setRow(n + 1);
    resultsGrid.setCol(0);
    resultsGrid.setText(QStringLiteral(" № ") + QString::number(n + 1));
    const Row row = recordedRow();
    // The result needs no test, as a full table has already returned above. The table gets the
    // numbers and the grid the row's ready-made cell text.
    table.append(row.temperature, row.resistance);
    resultsGrid.setCol(1);
    resultsGrid.setText(QString::number(row.temperature));
    resultsGrid.setCol(2);
    resultsGrid.setText(row.cell);
    resultsGrid.addItem();
}

// The whole table, from the first recorded temperature on; nothing with fewer than two rows.
void BenchWindow::drawPlot()
{
    const ResultsTable &table = run.results;
    if (table.rowCount() < 2)
        return;
    // The size repeats the one Picture1 is placed with in the constructor, so the two must change
    // together. With it the vertical axis runs from 100 to 1855 twips and the horizontal one from
    // 100 to 3555.
    plotBox->setDrawing(plotDrawing(table, table.temperature(0), 3855, 2055));
}

// Shows the warning itself, so a caller has only to give up on false.
bool BenchWindow::instrumentsOff()
{
    if (furnaceOn() || instrumentOn()) {
        dialogs.warn(this, QStringLiteral("Выключите приборы!"));
        return false;
    }
    return true;
}

void BenchWindow::saveAsButton(bool dismissable)
{
    saveResults(fixed2Item, SaveStyle::AskFirst, dismissable);
}

void BenchWindow::saveResults(const ResistanceItem &item, SaveStyle style, bool dismissable)
{
    if (!instrumentsOff())
        return;
    const bool asking = style == SaveStyle::AskFirst;
    if (run.results.rowCount() < fewestSavedRows) {
        dialogs.warn(this, QStringLiteral("Сохранять нечего!"));
        if (asking)
            dialogs.end();
        return;
    }
    if (asking) {
        const QString question = QStringLiteral("Сохранить результаты?");
        const Dialogs::Answer answer =
                dismissable ? dialogs.askDismissable(this, question) : dialogs.ask(this, question);
        if (answer == Dialogs::Answer::Dismissed)
            return; // the bench stays as it was
        if (answer != Dialogs::Answer::Yes) {
            dialogs.end();
            return;
        }
    }
    writeResults(item);
}

void BenchWindow::writeResults(const ResistanceItem &item)
{
    const QString path = dialogs.saveFileName(this);
    // No name was chosen: the bench stays open in both styles, and the student can save again.
    if (path.isEmpty())
        return;
    const QString why = writeResultsFile(path, resultsText(run.results, item));
    if (!why.isEmpty()) {
        // Both values go into one arg() call, which fills the places in a single pass; chained
        // calls would also replace a "%2" that happened to stand in the file's path.
        dialogs.warn(this, QStringLiteral("Не удалось записать файл «%1»: %2. Результаты не "
                                          "потеряны: сохраните их в другой файл.")
                                   .arg(QDir::toNativeSeparators(path), why));
        return;
    }
    // Reached only after the complete file is in place.
    dialogs.end();
}

void BenchWindow::showHelp()
{
    if (!helpWindow)
        helpWindow = new HelpWindow(helpLayout);
    bringToFront(helpWindow);
}

void BenchWindow::showAbout()
{
    if (!aboutWindow)
        aboutWindow = new AboutWindow;
    aboutWindow->text->setText(aboutText);
    bringToFront(aboutWindow);
}

void BenchWindow::closeEvent(QCloseEvent *event)
{
    // The program never goes on without its bench window, but a close, however it comes, throws
    // no table away unasked. With rows enough to save it goes the save button's way, where a
    // dismissed question leaves the bench as it was; with fewer, exitProgram() decides.
    event->ignore();
    if (run.results.rowCount() < fewestSavedRows) {
        exitProgram();
        return;
    }
    saveAsButton(true);
}

// Shared by the menu item and the window's close box. Unlike saving, it does not ask for the
// instruments to be switched off first, and unsaved rows bring no question.
void BenchWindow::exitProgram()
{
    dialogs.end();
}

// Converts twips to a pixel rectangle, relative to the control's parent.
void BenchWindow::place(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(twRect(left, top, width, height));
}

QLabel *BenchWindow::addLabel(QWidget *container, const char *n, const QString &text, int left,
                              int top)
{
    auto *label = named(new QLabel(text, container), n);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->move(twPoint(left, top));
    label->adjustSize(); // sized to its text
    return label;
}

QGroupBox *BenchWindow::addFrame(const char *n, const QString &caption, int left, int top,
                                 int width, int height)
{
    auto *frame = named(new QGroupBox(caption, clientArea), n);
    place(frame, left, top, width, height);
    return frame;
}

void BenchWindow::addMenus(const MenuLayout &menus)
{
    const auto addMenu = [this](const char *n, const QString &title) {
        QMenu *menu = menuBar()->addMenu(title);
        menu->setObjectName(name(n));
        return menu;
    };
    const auto addItem = [this](QMenu *menu, const char *n, const QString &text, auto handler) {
        QAction *action = menu->addAction(text);
        action->setObjectName(name(n));
        connect(action, &QAction::triggered, this, handler);
    };
    QMenu *fileMenu = addMenu(menus.fileMenu, menus.fileTitle);
    addItem(fileMenu, menus.saveItem, QStringLiteral("Сохранить результаты"),
            [this, format = menus.saveFormat, style = menus.saveStyle] { saveResults(format, style, false); });
    addItem(fileMenu, menus.exitItem, QStringLiteral("Выход"), [this] { exitProgram(); });
    QMenu *helpMenu = addMenu(menus.helpMenu, menus.helpTitle);
    addItem(helpMenu, menus.helpItem, menus.helpText, [this] { showHelp(); });
    addItem(helpMenu, menus.aboutItem, QStringLiteral("О программе"), [this] { showAbout(); });
}

// Every name in the stacking lists must belong to an existing control by now, or controlNamed()
// stops the program.
void BenchWindow::finishLayout(const OwnStacking &own, const std::vector<QWidget *> &tabChain)
{
    stack(own);
    setTabChain(tabChain);
    // The client area keeps its size below the menu bar; resizing later moves nothing.
    resize(twSize(9915, 8235) + QSize(0, menuBar()->sizeHint().height()));
}

void BenchWindow::stack(const OwnStacking &own)
{
    // Top to bottom: windowed controls above drawn ones, each kind from top to bottom of the
    // window, a frame's own controls after it.
    std::vector<const char *> order = own.aboveFurnaceSwitch;
    // The furnace switch has a fixed place between the window's own two groups, so a bench can put
    // controls on either side of it.
    order.push_back("Check1");
    order.insert(order.end(), own.belowFurnaceSwitch.begin(), own.belowFurnaceSwitch.end());
    for (const char *n : {"Command3", "Picture1", "Text1", "Frame1", "Text2", "Label6", "Label1",
                          "MSFlexGrid1", "Command2", "Command1"})
        order.push_back(n);
    order.insert(order.end(), own.belowButtons.begin(), own.belowButtons.end());
    // The areas that only carry tooltips must lie above what they cover: Image5 and Image7 come
    // before the furnace picture, Image4. The dark lamp, Image9, comes before the lit Image8, and
    // so covers it until the furnace switch is first used.
    for (const char *n : {"Line5", "Line8", "Line14", "Line13", "Line12", "Line11", "Label8",
                          "Label7", "Image9", "Image8", "Image7", "Image6", "Image5", "Line10",
                          "Line9", "Line7", "Line6", "Image4", "Shape4", "Image2", "Label3",
                          "Label2", "Line1", "Line2", "Line3", "Line4", "Image1", "Shape1",
                          "Shape2", "Image3"})
        order.push_back(n);
    // raise() puts a control above all its siblings, so the list is walked from its end: for A, B,
    // C the calls go C, B, A and leave A on top. Controls inside Frame1 are reordered only among
    // themselves, and a control missing from the list sinks below its listed siblings.
    for (auto it = order.crbegin(); it != order.crend(); ++it)
        controlNamed(clientArea, *it)->raise();
}

void BenchWindow::setTabChain(const std::vector<QWidget *> &chain)
{
    // Links neighbours from front to back, A to B and then B to C, as setTabOrder() expects. An
    // empty chain or a single control makes no link.
    for (size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    if (!chain.empty())
        chain.front()->setFocus();
}

void BenchWindow::applyPlaces(const BenchLayout &layout)
{
    for (const Place &p : layout.places) {
        QWidget *w = controlNamed(clientArea, p.name);
        // Zero for both sizes means that only the position is given and the control takes the size
        // of its contents. If just one of them is zero, the rectangle is used as it stands.
        if (p.width == 0 && p.height == 0) {
            w->move(twPoint(p.left, p.top));
            w->adjustSize();
        } else {
            place(w, p.left, p.top, p.width, p.height);
        }
    }
}

void BenchWindow::sizeGridRows()
{
    // Fixed widths, so the columns never shift as rows come; the row label column fits the
    // widest label of a full table.
    const QFontMetrics metrics(resultsView->font());
    // The capacity is the highest row number a label can show, so its width serves for every row.
    resultsView->verticalHeader()->setFixedWidth(
            metrics.horizontalAdvance(QStringLiteral(" № ") + QString::number(run.results.capacity())) + 12);
    resultsView->setColumnWidth(0, metrics.horizontalAdvance(QStringLiteral("T, oC")) + 16);
    resultsView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // Whole rows below the header: scrolled to its newest row, the grid aligns the last row with
    // its bottom, and a part row left over would show cut at the top. The rows take the height
    // that no whole row fills, the header the few pixels that remain.
    const int shortestRow = metrics.height() + 4;
    const int shortestHeader = metrics.height() + 6;
    const int inside = resultsView->height() - 2 * resultsView->frameWidth();
    // With a text height of 16 and 130 pixels inside, the shortest row is 20 and the shortest
    // header 22: 108 / 20 gives 5 rows, 108 / 5 makes each 21 high, and the header gets 130 - 105
    // = 25. The lower limit of 1 prevents a division by zero when the grid is too low for a single
    // row.
    const int rows = std::max(1, (inside - shortestHeader) / shortestRow);
    const int row = (inside - shortestHeader) / rows;
    // The minimum is set along with the default, so that a larger minimum from the style does not
    // make the rows taller than calculated.
    resultsView->verticalHeader()->setMinimumSectionSize(row);
    resultsView->verticalHeader()->setDefaultSectionSize(row);
    resultsView->horizontalHeader()->setFixedHeight(inside - rows * row);
}
