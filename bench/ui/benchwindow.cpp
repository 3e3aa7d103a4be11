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

#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <iterator>

namespace {

struct LineSpec
{
    const char *name;
    int x1, y1, x2, y2;
    int width; // px
    int colour; // scheme entry
};

// The instrument's case and panel, and the two wires to the furnace.
const LineSpec shellLines[] = {
    {"Line1", 360, 480, 6120, 480, 3, 5},     {"Line2", 360, 2640, 360, 480, 3, 5},
    {"Line3", 360, 2640, 6120, 2640, 3, 8},   {"Line4", 6120, 480, 6120, 2640, 3, 8},
    {"Line11", 480, 600, 6000, 600, 2, 8},    {"Line13", 480, 600, 480, 2520, 2, 8},
    {"Line12", 6000, 2520, 6000, 600, 2, 5},  {"Line14", 6000, 2520, 480, 2520, 2, 5},
    {"Line8", 840, 2160, 840, 3120, 4, 1},    {"Line9", 840, 3120, 7680, 3120, 4, 1},
    {"Line10", 7680, 3120, 7680, 3240, 4, 1}, {"Line5", 1560, 2160, 1560, 2880, 4, 1},
    {"Line6", 1560, 2880, 7920, 2880, 4, 1},  {"Line7", 7920, 2880, 7920, 3120, 4, 1},
};

QString name(const char *n)
{
    return QString::fromLatin1(n);
}

// A control that a layout or stacking table names. A name that matches none is a mistake in the
// table, and a window laid out without it would look right in every other respect.
QWidget *controlNamed(QWidget *root, const char *n)
{
    QWidget *control = root->findChild<QWidget *>(name(n));
    require(control, qPrintable(QStringLiteral("The bench window has no control named ") + name(n)));
    return control;
}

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
      MSFlexGrid1(new QTableWidget(clientArea)),
      grid(MSFlexGrid1),
      Timer1(new BenchTimer(this, layout.timerInterval)),
      temperatureHeader(layout.temperatureHeader), resistanceHeader(layout.resistanceHeader),
      aboutText(layout.aboutText), helpLayout(layout.help)
{
    setObjectName(QStringLiteral("Form1"));
    // A sizable window with a minimise button and a close box, no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(layout.caption);
    setCentralWidget(clientArea);
    clientArea->setObjectName(QStringLiteral("client"));
    QPalette shellPalette = palette();
    shellPalette.setColor(QPalette::Window, look::scheme(10));
    shellPalette.setColor(QPalette::Button, look::scheme(10));
    setPalette(shellPalette);
    setFont(look::windowText());
    Timer1->setObjectName(QStringLiteral("Timer1"));

    // The pictures and the tooltip areas: the instrument's display panel and switch, the
    // furnace, the areas over its thermometer and body, and the lamp, dark and lit.
    struct PictureSpec
    {
        ImageControl *BenchWindow::*control;
        const char *name;
        const char *picture; // a resource; none for an area that only carries a tooltip
        int left, top, width, height;
        const char16_t *tooltip;
        bool border = false;
    };
    const PictureSpec pictures[] = {
        {&BenchWindow::Image1, "Image1", "display.svg", 720, 840, 4290, 795, nullptr, true},
        {&BenchWindow::Image2, "Image2", "switch-off.svg", 5400, 1560, 405, 825, u"Включение прибора"},
        {&BenchWindow::Image3, "Image3", "switch-on.svg", 5400, 1560, 405, 825, u"Выключение прибора"},
        {&BenchWindow::Image6, "Image6", nullptr, 480, 600, 4815, 1935, u"Омметр"},
        {&BenchWindow::Image4, "Image4", "furnace.svg", 6960, 2280, 2445, 3495, nullptr},
        {&BenchWindow::Image5, "Image5", nullptr, 8040, 2280, 255, 855, u"Термометр"},
        {&BenchWindow::Image7, "Image7", nullptr, 6960, 3240, 2415, 2535, u"Печь"},
        {&BenchWindow::Image9, "Image9", "lamp-dark.svg", 7320, 5400, 330, 330, u"Сигнальная лампа"},
        {&BenchWindow::Image8, "Image8", "lamp-lit.svg", 7320, 5400, 330, 330, nullptr},
    };
    for (const PictureSpec &p : pictures) {
        const QString picture = p.picture ? QStringLiteral(":/pictures/") + name(p.picture) : QString();
        auto *image = named(new ImageControl(clientArea, picture, p.border), p.name);
        place(image, p.left, p.top, p.width, p.height);
        if (p.tooltip)
            image->setToolTip(QString::fromUtf16(p.tooltip));
        this->*p.control = image;
    }
    Image3->hide(); // the instrument starts off

    // The ohmmeter's face.

    Label2 = named(new QLabel(clientArea), "Label2");
    place(Label2, 720, 720, 2955, 945);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label2->setFont(look::gothic(layout.readingPoints));
    Label3 = named(new QLabel(clientArea), "Label3");
    place(Label3, 3840, 960, 1095, 735);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3->setFont(look::gothic(layout.unitPoints));
    Label8 = addLabel(clientArea, "Label8", layout.instrumentName, 2400, 2040);
    Label8->setFont(look::sans(13.5));
    Label8->adjustSize();
    Shape1 = named(new ShapeControl(clientArea, ShapeControl::Kind::Circle, 3, look::scheme(8)), "Shape1");
    place(Shape1, 720, 2040, 225, 300);
    Shape2 = named(new ShapeControl(clientArea, ShapeControl::Kind::Circle, 3, look::scheme(8)), "Shape2");
    place(Shape2, 1440, 2040, 225, 300);
    Shape4 = named(new ShapeControl(clientArea, ShapeControl::Kind::RoundedRectangle, 1, look::scheme(8)), "Shape4");
    place(Shape4, 600, 1920, 1215, 495);

    for (const LinePlace &moved : layout.lines) {
        require(std::any_of(std::begin(shellLines), std::end(shellLines),
                            [&](const LineSpec &l) { return qstrcmp(moved.name, l.name) == 0; }),
                qPrintable(QStringLiteral("The bench window has no line named ") + name(moved.name)));
    }
    for (LineSpec l : shellLines) {
        for (const LinePlace &moved : layout.lines) {
            if (qstrcmp(moved.name, l.name) == 0) {
                l.x1 = moved.x1, l.y1 = moved.y1, l.x2 = moved.x2, l.y2 = moved.y2;
            }
        }
        auto *line = new LineControl(clientArea, l.x1, l.y1, l.x2, l.y2, l.width, look::scheme(l.colour));
        line->setObjectName(name(l.name));
    }

    Check1 = named(new PushCheck(clientArea), "Check1");
    place(Check1, 8880, 5400, 255, 315);
    Check1->setToolTip(QStringLiteral("Включение печи"));
    QPalette face = Check1->palette();
    face.setColor(QPalette::Button, look::scheme(7));
    Check1->setPalette(face);

    // The temperature: a disabled box with the raised "o" and the "C" beside it.
    Frame1 = addFrame("Frame1", layout.temperatureCaption, 6840, 360, 2295, 1335);
    Text2 = named(new QLineEdit(Frame1), "Text2");
    place(Text2, 360, 360, 975, 735);
    Text2->setText(QStringLiteral("20"));
    Text2->setFrame(false);
    Text2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text2->setFont(look::gothic(layout.temperaturePoints));
    Text2->setEnabled(false);
    QPalette temperature = Text2->palette();
    temperature.setColor(QPalette::Base, look::scheme(10));
    temperature.setColor(QPalette::Disabled, QPalette::Text, look::scheme(17));
    Text2->setPalette(temperature);
    QPalette grey = palette();
    grey.setColor(QPalette::WindowText, look::scheme(17));
    Label6 = named(new QLabel(QStringLiteral("o"), Frame1), "Label6");
    place(Label6, 1440, 240, 375, 615);
    Label6->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label6->setFont(look::gothic(layout.degreePoints));
    Label6->setPalette(grey);
    Label1 = named(new QLabel(QStringLiteral("C"), Frame1), "Label1");
    place(Label1, 1800, 360, 375, 615);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setFont(look::gothic(layout.celsiusPoints));
    Label1->setPalette(grey);

    // The results and the actions.
    Label7 = addLabel(clientArea, "Label7", QStringLiteral("Таблица результатов"), 480, 5760);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    place(MSFlexGrid1, 360, 6120, 2715, 1935);
    MSFlexGrid1->setFocusPolicy(Qt::NoFocus);
    Command2 = named(new QPushButton(QStringLiteral("запись"), clientArea), "Command2");
    place(Command2, 3960, 6360, 1455, 375);
    Command3 = named(new QPushButton(QStringLiteral("график"), clientArea), "Command3");
    place(Command3, 3960, 6960, 1455, 375);
    Command1 = named(new QPushButton(layout.saveCaption, clientArea), "Command1");
    place(Command1, 3960, 7560, 1455, 375);
    Picture1 = named(new PlotSurface(clientArea), "Picture1");
    place(Picture1, 5640, 6000, 3855, 2055);
    Text1 = named(new QLineEdit(clientArea), "Text1");
    place(Text1, 3960, 6000, 1455, 285);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setEnabled(false);
    Text1->setFocusPolicy(Qt::NoFocus);
    Text1->setVisible(layout.materialVisible);

    for (QPushButton *button : {Command1, Command2, Command3})
        button->setAutoDefault(false);

    applyPlaces(layout);
    sizeGridRows();
    look::fitWidest(Label2, layout.readingTexts);
    look::fitWidest(Label3, layout.unitTexts);
    look::fitWidest(Text2, layout.temperatureTexts);
    look::fitWidest(Label6, {QStringLiteral("o")});
    look::fitWidest(Label1, {QStringLiteral("C")});

    connect(Check1, &PushCheck::clicked, this, &BenchWindow::check1Click);
    connect(Command2, &QPushButton::clicked, this, &BenchWindow::command2Click);
    connect(Command3, &QPushButton::clicked, this, &BenchWindow::command3Click);
    connect(Command1, &QPushButton::clicked, this, &BenchWindow::command1Click);
    connect(Image2, &ImageControl::clicked, this, [this] { image2Click(); });
    connect(Image3, &ImageControl::clicked, this, [this] { image3Click(); });
    connect(Timer1, &BenchTimer::timeout, this, [this] { timer1Tick(); });
}

// The help and about windows have no owner; they go with the bench.
BenchWindow::~BenchWindow()
{
    delete help1;
    delete help4;
}

bool BenchWindow::instrumentOn() const
{
    return Image3->isVisibleTo(clientArea) && !Image2->isVisibleTo(clientArea);
}

bool BenchWindow::furnaceOn() const
{
    return Check1->isChecked();
}

void BenchWindow::check1Click()
{
    if (Check1->isChecked()) {
        Image8->show();
        Image9->hide();
        Timer1->setEnabled(true);
    } else {
        Image9->show();
        Image8->hide();
        Timer1->setEnabled(false);
    }
}

void BenchWindow::command2Click()
{
    ResultsTable &table = run.results;
    if (table.nrec() == 0) {
        grid.setRow(0);
        grid.setCol(1);
        grid.setText(temperatureHeader);
        grid.setCol(2);
        grid.setText(resistanceHeader);
    }
    if (Image2->isVisibleTo(clientArea))
        return;
    // A full table records nothing, and the grid stays as it is.
    if (table.isFull())
        return;
    const int n = table.nrec();
    grid.setRow(n + 1);
    grid.setCol(0);
    grid.setText(QStringLiteral(" № ") + QString::number(n + 1));
    const Row row = recordedRow();
    table.append(row.temperature, row.resistance);
    grid.setCol(1);
    grid.setText(QString::number(row.temperature));
    grid.setCol(2);
    grid.setText(row.cell);
    grid.addItem();
}

void BenchWindow::command3Click()
{
    const ResultsTable &table = run.results;
    if (table.nrec() < 2)
        return;
    a = table.temperature(0);
    b = table.temperature(table.nrec() - 1);
    gr(a, b);
}

void BenchWindow::gr(qint16 first, double)
{
    Picture1->setDrawing(plotDrawing(run.results, first, 3855, 2055));
}

bool BenchWindow::instrumentsGuard()
{
    if (furnaceOn() || instrumentOn()) {
        dialogs.warn(this, QStringLiteral("Выключите приборы!"));
        return false;
    }
    return true;
}

void BenchWindow::command1Click()
{
    saveAsking(fixed2Item);
}

void BenchWindow::saveAsking(const ResistanceItem &item)
{
    if (!instrumentsGuard())
        return;
    if (run.results.nrec() < 2) {
        dialogs.warn(this, QStringLiteral("Сохранять нечего!"));
        dialogs.end();
        return;
    }
    if (!dialogs.ask(this, QStringLiteral("Сохранить результаты?"))) {
        dialogs.end();
        return;
    }
    writeResults(item);
}

void BenchWindow::writeResults(const ResistanceItem &item)
{
    const QString path = dialogs.saveFileName(this);
    if (path.isEmpty())
        return;
    const QString why = writeResultsFile(path, resultsText(run.results, item));
    if (!why.isEmpty()) {
        dialogs.warn(this, QStringLiteral("Не удалось записать файл «%1»: %2. Результаты не "
                                          "потеряны: сохраните их в другой файл.")
                                   .arg(QDir::toNativeSeparators(path), why));
        return;
    }
    dialogs.end();
}

void BenchWindow::showHelp()
{
    if (!help1)
        help1 = new HelpWindow(helpLayout);
    help1->show();
    help1->raise();
}

void BenchWindow::showAbout()
{
    if (!help4)
        help4 = new AboutWindow;
    help4->show();
    help4->raise();
    help4->Label1->setText(aboutText);
}

void BenchWindow::closeEvent(QCloseEvent *event)
{
    // The program never goes on without its bench window; formClose() decides how it ends.
    event->ignore();
    formClose();
}

void BenchWindow::formClose()
{
    dialogs.end();
}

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

QMenu *BenchWindow::addMenu(const char *n, const QString &title)
{
    QMenu *menu = menuBar()->addMenu(title);
    menu->setObjectName(name(n));
    return menu;
}

void BenchWindow::finishLayout(const std::vector<const char *> &topToBottom, const std::vector<QWidget *> &tabChain)
{
    stack(topToBottom);
    setTabChain(tabChain);
    // The client area keeps its size below the menu bar; resizing later moves nothing.
    resize(twSize(9915, 8235) + QSize(0, menuBar()->sizeHint().height()));
}

void BenchWindow::stack(const std::vector<const char *> &topToBottom)
{
    for (auto it = topToBottom.crbegin(); it != topToBottom.crend(); ++it)
        controlNamed(clientArea, *it)->raise();
}

void BenchWindow::setTabChain(const std::vector<QWidget *> &chain)
{
    for (size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    if (!chain.empty())
        chain.front()->setFocus();
}

void BenchWindow::applyPlaces(const BenchLayout &layout)
{
    for (const Place &p : layout.places) {
        QWidget *w = controlNamed(clientArea, p.name);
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
    const QFontMetrics metrics(MSFlexGrid1->font());
    MSFlexGrid1->verticalHeader()->setFixedWidth(
            metrics.horizontalAdvance(QStringLiteral(" № ") + QString::number(run.results.capacity())) + 12);
    MSFlexGrid1->setColumnWidth(0, metrics.horizontalAdvance(QStringLiteral("T, oC")) + 16);
    MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // Whole rows below the header: scrolled to its newest row, the grid aligns the last row with
    // its bottom, and a part row left over would show cut at the top. The rows take the height
    // that no whole row fills, the header the few pixels that remain.
    const int shortestRow = metrics.height() + 4;
    const int shortestHeader = metrics.height() + 6;
    const int inside = MSFlexGrid1->height() - 2 * MSFlexGrid1->frameWidth();
    const int rows = std::max(1, (inside - shortestHeader) / shortestRow);
    const int row = (inside - shortestHeader) / rows;
    MSFlexGrid1->verticalHeader()->setMinimumSectionSize(row);
    MSFlexGrid1->verticalHeader()->setDefaultSectionSize(row);
    MSFlexGrid1->horizontalHeader()->setFixedHeight(inside - rows * row);
}
