/*
 * Shows the dielectric bench's window with scripted draws and dialogs and compares its widgets
 * with tables written out here. Places are listed in twips and go through px before they meet a
 * widget's geometry in pixels, while stacking is read from the order of Qt's child lists. Tests of
 * the bench build a window of their own, so no test depends on what another did. The last two
 * tests start from the PasswordWindow instead, which gets the DielForm from a factory they hand
 * it.
 */
#include "benchtimer.h"
#include "dielform.h"
#include "dielstate.h"
#include "drawncontrols.h"
#include "imagecontrol.h"
#include "passwordwindow.h"
#include "scripteddialogs.h"
#include "scriptedrandom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

// The bench window of the dielectric bench as the student first sees it: a borderless window at
// a fixed place, every control where the layout puts it, its texts, tooltips, menus, fonts,
// stacking and Tab order; and the start-up window's few differences from the wire bench's.
class tst_DielForm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest pairs slots by name: geometry_data fills a table and geometry then runs once for each
    // of its rows. Renaming one of a pair without the other leaves QFETCH with no data to fetch.
    void geometry_data();
    void geometry();
    void lines_data();
    void lines();
    void labelsSizedToText_data();
    void labelsSizedToText();
    void window();
    void startState();
    void dimensionBoxesTakeNoInput();
    void tooltips_data();
    void tooltips();
    void pictures();
    void stacking();
    void clickableWhereShown_data();
    void clickableWhereShown();
    void tabOrder();
    void menus();
    void fonts();
    void startupWindow();
    void startupOpensTheBench();
};

namespace {

// The order of the members matters: state is built from random, and form from state and dialogs.
// Destruction runs the other way, so the form goes first, while what it was given still exists.
struct Bench
{
    ScriptedRandom random;
    DielRunState state{random};
    ScriptedDialogs dialogs;
    DielForm form{state, dialogs};

    // Shown at once because isVisible is true only when the window around a control is shown as
    // well; the checks of the start state rest on this.
    Bench() { form.show(); }

    // Searches at any depth, so controls inside the frames are found by name alone. A missing name
    // and a control of another type both end the program here, which lets callers use the result
    // without a null check.
    template<typename T = QWidget>
    T *find(const QString &name)
    {
        T *w = form.findChild<T *>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
};

// Twips to logical pixels. Every measure is a whole number of pixels but Text1's height of 380
// twips, which comes out at 25.
int px(int twips)
{
    // A twip is 1/1440 inch, so at 96 pixels an inch 15 twips make one pixel: 720 twips give 48.
    return qRound(twips / 15.0);
}

QRect pxRect(const QRect &twips)
{
    // Rounds the width and height themselves rather than the right and bottom edges. Text1's 480,
    // 4920, 2535, 380 twips become 32, 328, 169, 25 pixels.
    return QRect(px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height()));
}

// Keeps the order of the children, not of the wanted list, and skips timers and widgets that were
// not asked for. A wanted control that is missing makes the result shorter, so the caller's
// comparison fails.
QStringList names(const QObjectList &children, const QStringList &wanted)
{
    QStringList found; // bottom to top, as Qt paints siblings
    for (QObject *child : children) {
        if (auto *w = qobject_cast<QWidget *>(child); w && wanted.contains(w->objectName()))
            found.append(w->objectName());
    }
    return found;
}

// Takes its list by value, so the caller's own list keeps its order.
QStringList reversed(QStringList list)
{
    std::reverse(list.begin(), list.end());
    return list;
}

} // namespace

void tst_DielForm::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("twips"); // left, top, width, height in the container
    // Image2 and Image3 share one rectangle, and so do Image8 and Image9: each pair shows two
    // states of one thing in the same spot, so if one of a pair is moved its partner's row must
    // follow.
    const struct { const char *name; const char *container; int l, t, w, h; } table[] = {
        // The teraohmmeter: a narrower panel carrying three labels, the right terminal nearer.
        {"Image1", "client", 720, 840, 3450, 795},   {"Label2", "client", 720, 840, 1455, 945},
        {"Label3", "client", 2400, 840, 855, 735},   {"Label9", "client", 3240, 840, 1095, 735},
        {"Shape1", "client", 720, 2040, 225, 300},   {"Shape2", "client", 1200, 2040, 225, 300},
        {"Shape4", "client", 600, 1920, 975, 495},   {"Image2", "client", 5400, 1560, 405, 825},
        {"Image3", "client", 5400, 1560, 405, 825},  {"Image6", "client", 480, 600, 4815, 1935},
        // The furnace, kept from the shell.
        {"Image4", "client", 6960, 2280, 2445, 3495}, {"Image5", "client", 8040, 2280, 255, 855},
        {"Image7", "client", 6960, 3240, 2415, 2535}, {"Image9", "client", 7320, 5400, 330, 330},
        {"Image8", "client", 7320, 5400, 330, 330},  {"Check1", "client", 8880, 5400, 255, 315},
        {"Frame1", "client", 6840, 360, 2295, 1335}, {"Text2", "Frame1", 360, 360, 975, 735},
        {"Label6", "Frame1", 1440, 240, 375, 495},   {"Label1", "Frame1", 1800, 450, 375, 495},
        // The plate's dimensions: Combo1 on the window, over the frame; Combo2 in it.
        {"Frame2", "client", 3360, 3360, 3375, 2175}, {"Combo1", "client", 5640, 3960, 975, 315},
        {"Combo2", "Frame2", 2280, 1080, 975, 315},
        // The sample, its material named on the window over the frame.
        {"Frame3", "client", 240, 3360, 2895, 2175}, {"Image10", "Frame3", 480, 600, 2100, 570},
        {"Text1", "client", 480, 4920, 2535, 380},
        // The results and the actions.
        {"MSFlexGrid1", "client", 360, 6120, 3285, 1935}, {"Command2", "client", 3960, 6360, 1455, 375},
        {"Command3", "client", 3960, 6960, 1455, 375}, {"Command1", "client", 3960, 7560, 1455, 375},
        {"Picture1", "client", 5640, 6000, 3855, 2055},
    };
    for (const auto &row : table) {
        // The row bears the control's name, so a failure tells at once which control is out of
        // place.
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << QString::fromLatin1(row.container)
                                << QRect(row.l, row.t, row.w, row.h);
    }
}

void tst_DielForm::geometry()
{
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, twips);
    Bench bench;
    QWidget *control = bench.find(name);
    // The parent is compared first because geometry counts from the parent's corner: the same
    // numbers in another container would be another place on the screen.
    QCOMPARE(control->parentWidget()->objectName(), container);
    QCOMPARE(control->geometry(), pxRect(twips));
}

void tst_DielForm::lines_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QLine>("twips");
    QTest::addColumn<int>("width"); // px
    // The direction of a line counts, since QLine compares its first and second points in order.
    // Line2 is listed from the bottom up, 360, 2640 to 360, 480, and would fail with its ends
    // swapped.
    const struct { const char *name; const char *container; int x1, y1, x2, y2, width; } table[] = {
        {"Line1", "client", 360, 480, 6120, 480, 3},    {"Line2", "client", 360, 2640, 360, 480, 3},
        {"Line3", "client", 360, 2640, 6120, 2640, 3},  {"Line4", "client", 6120, 480, 6120, 2640, 3},
        {"Line11", "client", 480, 600, 6000, 600, 2},   {"Line13", "client", 480, 600, 480, 2520, 2},
        {"Line12", "client", 6000, 2520, 6000, 600, 2}, {"Line14", "client", 6000, 2520, 480, 2520, 2},
        {"Line8", "client", 840, 2160, 840, 3120, 4},   {"Line9", "client", 840, 3120, 7680, 3120, 4},
        {"Line10", "client", 7680, 3120, 7680, 3240, 4},
        // The second wire leaves the nearer right terminal.
        {"Line5", "client", 1320, 2160, 1320, 2880, 4}, {"Line6", "client", 1320, 2880, 7920, 2880, 4},
        {"Line7", "client", 7920, 2880, 7920, 3120, 4},
        {"Line15", "Frame3", 840, 1200, 1920, 1200, 1},
    };
    for (const auto &row : table) {
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << QString::fromLatin1(row.container)
                                << QLine(row.x1, row.y1, row.x2, row.y2) << row.width;
    }
}

void tst_DielForm::lines()
{
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QLine, twips);
    QFETCH(int, width);
    Bench bench;
    auto *line = bench.find<LineControl>(name);
    QCOMPARE(line->parentWidget()->objectName(), container);
    // The end points are in the container's pixels, not the widget's own: Line5 runs from 88, 144
    // to 88, 192. The width is listed in pixels already and must not go through px.
    QCOMPARE(line->line(), QLine(px(twips.x1()), px(twips.y1()), px(twips.x2()), px(twips.y2())));
    QCOMPARE(line->lineWidth(), width);
}

void tst_DielForm::labelsSizedToText_data()
{
    // These rows give only a corner and a text; the size follows from the font and cannot be
    // listed as a number.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QPoint>("twips");
    QTest::addColumn<QString>("text");
    QTest::newRow("Label8") << QStringLiteral("Label8") << QStringLiteral("client") << QPoint(2280, 2040) << QStringLiteral("Тераомметр");
    QTest::newRow("Label7") << QStringLiteral("Label7") << QStringLiteral("client") << QPoint(480, 5760) << QStringLiteral("Таблица результатов");
    QTest::newRow("Label4") << QStringLiteral("Label4") << QStringLiteral("Frame2") << QPoint(195, 720) << QStringLiteral("Площадь электрода, мм2");
    QTest::newRow("Label5") << QStringLiteral("Label5") << QStringLiteral("Frame2") << QPoint(195, 1200) << QStringLiteral("Толщина диэлектрика, мм");
}

void tst_DielForm::labelsSizedToText()
{
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QPoint, twips);
    QFETCH(QString, text);
    Bench bench;
    auto *label = bench.find<QLabel>(name);
    QCOMPARE(label->parentWidget()->objectName(), container);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->pos(), QPoint(px(twips.x()), px(twips.y())));
    // Holds only if the label was sized for the text and font it has now; changing either
    // afterwards without sizing it again would break the match.
    QCOMPARE(label->size(), label->sizeHint());
}

void tst_DielForm::window()
{
    Bench bench;
    // The position on the screen is asked for further down, and it is settled only once the window
    // system has really shown the window.
    QVERIFY(QTest::qWaitForWindowExposed(&bench.form));
    QCOMPARE(bench.form.objectName(), QStringLiteral("Form1"));
    QCOMPARE(bench.form.windowTitle(), QStringLiteral("Электропроводность твердых диэлектриков"));

    // No border, no title-bar buttons, no taskbar entry.
    const Qt::WindowFlags flags = bench.form.windowFlags();
    // Compared as a whole value after masking, because Qt::Tool is made of the bits of other
    // window types: a plain bit test would also accept a popup or a dialog.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(flags & Qt::FramelessWindowHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    // A fixed size with the whole client area below the menu bar, at a fixed place: the client
    // area's corner 105, 840 twips from the screen's.
    QWidget *client = bench.find(QStringLiteral("client"));
    QCOMPARE(client->size(), QSize(661, 549));
    // Equal minimum, maximum and current sizes are what make the window impossible to resize.
    QCOMPARE(bench.form.minimumSize(), bench.form.size());
    QCOMPARE(bench.form.maximumSize(), bench.form.size());
    // 105 / 15 = 7 and 840 / 15 = 56. The point is the client area's corner, so the window's own
    // top edge lies higher by the room the menu bar takes.
    QCOMPARE(client->mapToGlobal(QPoint(0, 0)), QPoint(7, 56));
    QVERIFY(client->geometry().top() >= bench.form.menuBar()->geometry().bottom());
}

void tst_DielForm::startState()
{
    Bench bench;
    struct Text { const char *name; const char *text; };
    for (const Text &t : {Text{"Label8", "Тераомметр"}, Text{"Label7", "Таблица результатов"},
                          Text{"Label6", "o"}, Text{"Label1", "C"}, Text{"Label2", ""},
                          Text{"Label3", ""}, Text{"Label9", ""}}) {
        // The names are plain ASCII, but the texts hold Cyrillic letters in UTF-8, so the two need
        // different conversions; fromLatin1 would garble the texts.
        QCOMPARE(bench.find<QLabel>(QString::fromLatin1(t.name))->text(), QString::fromUtf8(t.text));
    }
    for (const Text &t : {Text{"Frame1", "Температура"}, Text{"Frame2", "Размеры образца"},
                          Text{"Frame3", "Форма и материал образца"}}) {
        QCOMPARE(bench.find<QGroupBox>(QString::fromLatin1(t.name))->title(), QString::fromUtf8(t.text));
    }
    for (const Text &t : {Text{"Command1", "Сохранить"}, Text{"Command2", "запись"},
                          Text{"Command3", "график"}}) {
        QCOMPARE(bench.find<QAbstractButton>(QString::fromLatin1(t.name))->text(), QString::fromUtf8(t.text));
    }

    // The switch is off and the dark lamp lies over the lit one; the furnace is off.
    QVERIFY(bench.find(QStringLiteral("Image2"))->isVisible());
    QVERIFY(!bench.find(QStringLiteral("Image3"))->isVisible());
    // The lit lamp counts as visible although it is covered, since isVisible takes no account of
    // what lies on top. Which lamp the student sees is decided by the stacking order, where Image9
    // comes above Image8.
    QVERIFY(bench.find(QStringLiteral("Image8"))->isVisible());
    QVERIFY(bench.find(QStringLiteral("Image9"))->isVisible());
    QVERIFY(!bench.find<QAbstractButton>(QStringLiteral("Check1"))->isChecked());
    auto *timer = bench.find<BenchTimer>(QStringLiteral("Timer1"));
    // Enabled and active are separate states: the furnace switch sets the first, while the second
    // says whether a tick is due. A finished furnace is enabled but not active, so both are
    // checked here.
    QVERIFY(!timer->isEnabled());
    QVERIFY(!timer->isActive());
    QCOMPARE(timer->interval(), 1000);

    // The material's name shows, centred and greyed; the temperature cannot be changed.
    auto *materialBox = bench.find<QLineEdit>(QStringLiteral("Text1"));
    QVERIFY(materialBox->isVisible());
    QVERIFY(!materialBox->isEnabled());
    QVERIFY(materialBox->alignment() & Qt::AlignHCenter);
    // Bench sets no variant code; steatite is the material that the experiment's test expects for
    // code 0.
    QCOMPARE(materialBox->text(), QStringLiteral("стеатит"));
    auto *temperatureBox = bench.find<QLineEdit>(QStringLiteral("Text2"));
    QVERIFY(!temperatureBox->isEnabled());
    QVERIFY(!temperatureBox->hasFrame());
    QVERIFY(temperatureBox->alignment() & Qt::AlignRight);

    // Combo boxes, greyed for good; the area's box has a white ground.
    for (const char *name : {"Combo1", "Combo2"}) {
        auto *box = bench.find<QComboBox>(QString::fromLatin1(name));
        QVERIFY2(box->isVisible() && !box->isEnabled(), name);
    }
    // Asks for the Disabled group because the box is greyed: a white ground set only for the
    // active group would not be the one painted.
    QCOMPARE(bench.find(QStringLiteral("Combo1"))->palette().color(QPalette::Disabled, QPalette::Base),
             QColor(Qt::white));

    // The wire bench's dimension boxes do not exist here.
    QVERIFY(!bench.form.findChild<QWidget *>(QStringLiteral("Tx1")));
    QVERIFY(!bench.form.findChild<QWidget *>(QStringLiteral("Tx2")));

    // The grid: a blank header row and one blank row, three columns counting the fixed one.
    auto *grid = bench.find<QTableWidget>(QStringLiteral("MSFlexGrid1"));
    // rowCount leaves out the header row and columnCount the fixed column, so one is added to
    // each: 1 + 1 rows and 2 + 1 columns.
    QCOMPARE(grid->rowCount() + 1, 2);
    QCOMPARE(grid->columnCount() + 1, 3);
}

// Tries the ways a combo box opens or changes: a click, typed digits and Alt+Down, the key for its
// list. The keys are sent straight to the box, focused or not, so it is its disabled state that
// has to drop them.
void tst_DielForm::dimensionBoxesTakeNoInput()
{
    Bench bench;
    QVERIFY(QTest::qWaitForWindowExposed(&bench.form));
    for (const char *name : {"Combo1", "Combo2"}) {
        auto *box = bench.find<QComboBox>(QString::fromLatin1(name));
        const QString before = box->currentText();
        QTest::mouseClick(box, Qt::LeftButton);
        // An opened list would be the application's active popup, so having none proves that the
        // click did nothing.
        QVERIFY2(!QApplication::activePopupWidget(), name);
        QTest::keyClicks(box, QStringLiteral("12"));
        QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
        QVERIFY2(!QApplication::activePopupWidget(), name);
        QCOMPARE(box->currentText(), before);
        QVERIFY(!box->hasFocus());
    }
}

void tst_DielForm::tooltips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tooltip");
    // Over the instrument's face the tooltip still names an ohmmeter.
    QTest::newRow("Image6") << QStringLiteral("Image6") << QStringLiteral("Омметр");
    QTest::newRow("Image2") << QStringLiteral("Image2") << QStringLiteral("Включение прибора");
    QTest::newRow("Image3") << QStringLiteral("Image3") << QStringLiteral("Выключение прибора");
    QTest::newRow("Image5") << QStringLiteral("Image5") << QStringLiteral("Термометр");
    QTest::newRow("Image7") << QStringLiteral("Image7") << QStringLiteral("Печь");
    QTest::newRow("Image9") << QStringLiteral("Image9") << QStringLiteral("Сигнальная лампа");
    // The lit lamp must have no tooltip, unlike the dark one that shares its place; the empty text
    // is the expected value, not a gap in the table.
    QTest::newRow("Image8") << QStringLiteral("Image8") << QString();
    QTest::newRow("Check1") << QStringLiteral("Check1") << QStringLiteral("Включение печи");
    QTest::newRow("Image10") << QStringLiteral("Image10") << QString();
}

void tst_DielForm::tooltips()
{
    QFETCH(QString, name);
    QFETCH(QString, tooltip);
    Bench bench;
    QCOMPARE(bench.find(name)->toolTip(), tooltip);
}

void tst_DielForm::pictures()
{
    Bench bench;
    const struct { const char *name; const char *picture; } shell[] = {
        {"Image1", ":/pictures/display.svg"},  {"Image2", ":/pictures/switch-off.svg"},
        {"Image3", ":/pictures/switch-on.svg"}, {"Image4", ":/pictures/furnace.svg"},
        {"Image8", ":/pictures/lamp-lit.svg"},  {"Image9", ":/pictures/lamp-dark.svg"},
        {"Image10", ":/pictures/sample.svg"},
    };
    // Compares only the resource names, which would match even if a picture failed to load; that
    // is why the sample is also drawn and examined below.
    for (const auto &p : shell)
        QCOMPARE(bench.find<ImageControl>(QString::fromLatin1(p.name))->picture(), QString::fromLatin1(p.picture));

    // The sample picture draws: black outlines and a white plate, stretched over the control.
    auto *sample = bench.find<ImageControl>(QStringLiteral("Image10"));
    // The control is 140 by 38 pixels, or 5320 in all at a device pixel ratio of 1, of which just
    // over 50 must be dark and just over 50 white.
    const QImage image = sample->grab().toImage();
    int dark = 0;
    int white = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The alpha test matters: a fully transparent pixel reads as black, so without it a
            // picture that drew nothing could pass for dark outlines. The greys of smoothed edges
            // fall between the two limits and count as neither.
            if (c.alpha() > 200 && c.lightness() < 60)
                ++dark;
            if (c.alpha() > 200 && c.lightness() > 245)
                ++white;
        }
    }
    QVERIFY2(dark > 50 && white > 50, qPrintable(QStringLiteral("%1 dark, %2 white").arg(dark).arg(white)));
}

void tst_DielForm::stacking()
{
    Bench bench;
    // Top to bottom; windowed controls lie above all drawn ones.
    const QStringList window = {
        QStringLiteral("Check1"), QStringLiteral("Combo1"), QStringLiteral("Frame2"),
        QStringLiteral("Command3"), QStringLiteral("Picture1"), QStringLiteral("Text1"),
        QStringLiteral("Frame1"), QStringLiteral("MSFlexGrid1"), QStringLiteral("Command2"),
        QStringLiteral("Command1"), QStringLiteral("Frame3"), QStringLiteral("Label9"),
        QStringLiteral("Line5"), QStringLiteral("Line8"), QStringLiteral("Line14"),
        QStringLiteral("Line13"), QStringLiteral("Line12"), QStringLiteral("Line11"),
        QStringLiteral("Label8"), QStringLiteral("Label7"), QStringLiteral("Image9"),
        QStringLiteral("Image8"), QStringLiteral("Image7"), QStringLiteral("Image6"),
        QStringLiteral("Image5"), QStringLiteral("Line10"), QStringLiteral("Line9"),
        QStringLiteral("Line7"), QStringLiteral("Line6"), QStringLiteral("Image4"),
        QStringLiteral("Shape4"), QStringLiteral("Image2"), QStringLiteral("Label3"),
        QStringLiteral("Label2"), QStringLiteral("Line1"), QStringLiteral("Line2"),
        QStringLiteral("Line3"), QStringLiteral("Line4"), QStringLiteral("Image1"),
        QStringLiteral("Shape1"), QStringLiteral("Shape2"), QStringLiteral("Image3")};
    // Qt lists siblings from the bottom up, hence the reversal. The order decides what can be
    // seen: Combo1 must come above Frame2 and Text1 above Frame3, as each lies within the frame's
    // area without being its child.
    QCOMPARE(reversed(names(bench.find(QStringLiteral("client"))->children(), window)), window);

    // Stacking is an order among siblings only, so each frame's contents need a list of their own;
    // they move up or down together with their frame.
    const struct { const char *frame; QStringList inside; } frames[] = {
        {"Frame2", {QStringLiteral("Combo2"), QStringLiteral("Label5"), QStringLiteral("Label4")}},
        {"Frame1", {QStringLiteral("Text2"), QStringLiteral("Label6"), QStringLiteral("Label1")}},
        {"Frame3", {QStringLiteral("Line15"), QStringLiteral("Image10")}},
    };
    for (const auto &f : frames)
        QCOMPARE(reversed(names(bench.find(QString::fromLatin1(f.frame))->children(), f.inside)), f.inside);
}

void tst_DielForm::clickableWhereShown_data()
{
    // What a student clicks must be the topmost control under the mouse: nothing the layout
    // puts over it may take the click.
    QTest::addColumn<QString>("name");
    // Image3 is left out because it is hidden at the start and childAt passes over hidden widgets;
    // Image2 stands for the place they share.
    for (const char *name : {"Image2", "Image10", "Check1", "Command1", "Command2", "Command3",
                             "Picture1", "MSFlexGrid1"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_DielForm::clickableWhereShown()
{
    QFETCH(QString, name);
    Bench bench;
    QWidget *control = bench.find(name);
    // Pulls the tested corners two pixels in from the edges, so a neighbour that merely touches
    // the border does not count as covering the control.
    const QRect inside = control->rect().adjusted(2, 2, -2, -2);
    for (const QPoint p : {inside.center(), inside.topLeft(), inside.bottomRight()}) {
        QWidget *hit = bench.form.childAt(control->mapTo(&bench.form, p));
        // childAt returns the deepest widget at the point, which for the grid is a part inside the
        // table rather than the table itself, so descendants are accepted too. Finding no widget
        // at all fails and is reported as "nothing".
        QVERIFY2(hit == control || control->isAncestorOf(hit),
                 qPrintable(hit ? hit->objectName() : QStringLiteral("nothing")));
    }
}

void tst_DielForm::tabOrder()
{
    Bench bench;
    // Only the active window has a focus widget, so the window must be active before a key press
    // can move the focus.
    QApplication::setActiveWindow(&bench.form);
    QVERIFY(QTest::qWaitForWindowActive(&bench.form));
    // Retries for a while, because the focus may arrive a little after the window becomes active.
    QTRY_COMPARE(QApplication::focusWidget(), bench.find(QStringLiteral("Command1")));
    // Starts after Command1, which has the focus first, and ends with it again, so six presses
    // prove that the chain closes. The greyed boxes are absent since Tab skips disabled controls.
    const QStringList chain = {QStringLiteral("Command2"), QStringLiteral("MSFlexGrid1"),
                               QStringLiteral("Picture1"), QStringLiteral("Command3"),
                               QStringLiteral("Check1"), QStringLiteral("Command1")};
    auto focused = [] {
        QWidget *w = QApplication::focusWidget();
        return w ? w->objectName() : QStringLiteral("nothing");
    };
    for (const QString &next : chain) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focused(), next);
    }
    // And back again with Shift+Tab.
    const QStringList back = reversed(chain).mid(1) << QStringLiteral("Command1");
    // Reversing the chain puts Command1 first, but the focus is already there, so it is cut off
    // and added at the end: Check1, Command3, Picture1, MSFlexGrid1, Command2, Command1.
    for (const QString &previous : back) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(focused(), previous);
    }
}

void tst_DielForm::menus()
{
    Bench bench;
    const QList<QAction *> top = bench.form.menuBar()->actions();
    // Has to come before the loop, which reads entries 0 and 1 without checking that they exist.
    QCOMPARE(top.size(), 2);
    // English menu titles, Russian items.
    const struct { const char *menu; const char *title; QStringList items; } expected[] = {
        {"nafi1", "File", {QStringLiteral("nafi11|Сохранить результаты"), QStringLiteral("nafiend|Выход")}},
        {"nafi2", "Help", {QStringLiteral("nafi21|Справка"), QStringLiteral("nafi22|О программе")}},
    };
    for (int i = 0; i < 2; ++i) {
        QMenu *menu = top.at(i)->menu();
        // An action's menu is null when it is a plain item, so this stops the test before the
        // pointer is used.
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QString::fromLatin1(expected[i].menu));
        QCOMPARE(menu->title(), QString::fromUtf8(expected[i].title));
        QCOMPARE(top.at(i)->text(), QString::fromUtf8(expected[i].title));
        QStringList items;
        for (QAction *a : menu->actions()) {
            // Joins name and text so that the single comparison below covers both, along with the
            // order and number of the items.
            items.append(a->objectName() + u'|' + a->text());
            // An & in the text would mark a letter for use with Alt; the items must have neither
            // that nor a shortcut.
            QVERIFY(a->isEnabled() && a->shortcut().isEmpty() && !a->text().contains(u'&'));
        }
        QCOMPARE(items, expected[i].items);
    }
}

void tst_DielForm::fonts()
{
    Bench bench;
    const struct { const char *name; qreal points; } display[] = {
        {"Label2", 36}, {"Label3", 36}, {"Label9", 36}, {"Text2", 29.25}, {"Label6", 20.25},
        {"Label1", 24}};
    for (const auto &d : display) {
        const QFont font = bench.find(QString::fromLatin1(d.name))->font();
        // At most the designed size: where the face found is too large for a box (URW Gothic
        // for the temperature, the exponent's and the "C"'s heights) the display takes the
        // largest size that fits, which the display fit test checks.
        QVERIFY2(font.pointSizeF() <= d.points, d.name);
        QVERIFY2(font.bold(), d.name);
        // families gives the names asked for, not the face the system found, so this holds even
        // where Century Gothic is not installed. value(0) yields an empty text instead of failing
        // when the list is empty.
        QCOMPARE(font.families().value(0), QStringLiteral("Century Gothic"));
    }
    const QFont instrument = bench.find(QStringLiteral("Label8"))->font();
    // Unlike the display's fonts, this one must have exactly its designed size, since its label
    // grows to fit the text.
    QCOMPARE(instrument.pointSizeF(), 13.5);
    QCOMPARE(instrument.families().value(0), QStringLiteral("MS Sans Serif"));

    // The widest display and temperature fit their labels, whichever face was found.
    const struct { const char *name; const char *widest; } fits[] = {
        {"Label2", "8.8"}, {"Label3", "E+"}, {"Label9", "14"}};
    for (const auto &f : fits) {
        auto *label = bench.find<QLabel>(QString::fromLatin1(f.name));
        // The limits come from the layout: Label2 is 1455 / 15 = 97 pixels wide, Label3 57 and
        // Label9 73.
        const int width = QFontMetrics(label->font()).horizontalAdvance(QString::fromLatin1(f.widest));
        QVERIFY2(width <= label->width(), qPrintable(QStringLiteral("%1: %2 px in %3").arg(QString::fromLatin1(f.name)).arg(width).arg(label->width())));
    }
    auto *temperatureBox = bench.find<QLineEdit>(QStringLiteral("Text2"));
    // 500 is the highest end temperature in the experiment's heating rows, and the box offers 975
    // / 15 = 65 pixels for it.
    const int degrees = QFontMetrics(temperatureBox->font()).horizontalAdvance(QStringLiteral("500"));
    QVERIFY2(degrees <= temperatureBox->width(), qPrintable(QString::number(degrees)));
    QVERIFY(bench.find<QLabel>(QStringLiteral("Label2"))->alignment() & Qt::AlignRight);

    // The degree sign and the C in grey; the furnace switch with a black face.
    for (const char *name : {"Label6", "Label1"})
        QCOMPARE(bench.find(QString::fromLatin1(name))->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    QCOMPARE(bench.find(QStringLiteral("Check1"))->palette().color(QPalette::Button), QColor(Qt::black));

    // The labels of the dimensions end before their boxes begin.
    auto *area = bench.find(QStringLiteral("Label4"));
    // Label4 lies in Frame2 but Combo1 on the client area, so both are mapped to the window before
    // they are compared. The mapped point is the first pixel past the label, so it may equal the
    // box's left edge.
    QVERIFY(area->mapTo(&bench.form, QPoint(area->width(), 0)).x()
            <= bench.find(QStringLiteral("Combo1"))->mapTo(&bench.form, QPoint(0, 0)).x());
    // These two share Frame2 and compare directly. right() is the label's last pixel, hence the
    // strict comparison.
    QVERIFY(bench.find(QStringLiteral("Label5"))->geometry().right()
            < bench.find(QStringLiteral("Combo2"))->geometry().left());
}

void tst_DielForm::startupWindow()
{
    ScriptedRandom random;
    DielRunState state(random);
    ScriptedDialogs dialogs;
    // The factory's lambda holds state and dialogs by reference, so they must outlive the password
    // window; declaring it after them ensures this.
    PasswordWindow password(dielPasswordLayout(), state, dialogs,
                            [&] { return std::make_unique<DielForm>(state, dialogs); });
    password.show();
    QVERIFY(QTest::qWaitForWindowExposed(&password));

    QCOMPARE(password.windowTitle(), QStringLiteral("Электропроводность твердых диэлектриков"));
    QCOMPARE(password.size(), QSize(317, 84));
    // Placed by the window system, as any new window: not centred on the screen.
    QVERIFY(!password.testAttribute(Qt::WA_Moved));
    // The place a new window gets depends on the platform, so a plain window of the same size
    // serves as the measure. The comparison needs a platform that puts both at the same point
    // instead of stepping each new window aside.
    QWidget newWindow;
    newWindow.resize(password.size());
    newWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&newWindow));
    QCOMPARE(password.pos(), newWindow.pos());
    const Qt::WindowFlags flags = password.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    auto *label = password.findChild<QLabel *>(QStringLiteral("Label1"));
    QCOMPARE(label->text(), QStringLiteral("Введите Ваш код варианта"));
    // The start-up window's places are in twips too: the label comes out at 24, 8 with a size of
    // 281 by 25 pixels.
    QCOMPARE(label->geometry(), pxRect(QRect(360, 120, 4215, 375)));
    auto *entry = password.findChild<QLineEdit *>(QStringLiteral("Text1"));
    QCOMPARE(entry->geometry(), pxRect(QRect(240, 600, 1935, 495)));
    auto *ready = password.findChild<QPushButton *>(QStringLiteral("Command1"));
    QCOMPARE(ready->text(), QStringLiteral("Готово"));
    QCOMPARE(ready->geometry(), pxRect(QRect(2640, 600, 1815, 495)));
    QVERIFY(ready->isDefault());
    // Asks the window which child takes the keys once it is active, so the window need not be
    // active for this check.
    QCOMPARE(password.focusWidget(), entry);
}

void tst_DielForm::startupOpensTheBench()
{
    ScriptedRandom random;
    DielRunState state(random);
    ScriptedDialogs dialogs;
    PasswordWindow password(dielPasswordLayout(), state, dialogs,
                            [&] { return std::make_unique<DielForm>(state, dialogs); });
    password.show();
    auto *entry = password.findChild<QLineEdit *>(QStringLiteral("Text1"));

    // 100 is the first number past the largest code, 99, so it tests the edge of the range. The
    // refusal must show exactly one message and create no bench.
    entry->setText(QStringLiteral("100"));
    QTest::keyClick(entry, Qt::Key_Return);
    QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Неправильный номер!")});
    QVERIFY(!password.bench());

    // setText replaces the whole entry, so it makes no difference whether the refused number was
    // left standing.
    entry->setText(QStringLiteral("57"));
    QTest::keyClick(entry, Qt::Key_Return);
    // The cast gives both sides the same type, which QCOMPARE requires; the variant code is stored
    // in a narrower integer.
    QCOMPARE(int(state.variantCode), 57);
    QVERIFY(!password.isVisible());
    QWidget *bench = password.bench();
    QVERIFY(bench && bench->isVisible());
    // The name proves that the code reached the new form: the experiment's test expects this same
    // material for code 57, while code 0 would show steatite.
    QCOMPARE(bench->findChild<QLineEdit *>(QStringLiteral("Text1"))->text(),
             QStringLiteral("керамика конденсаторная"));
    // The scripted end action only counts, so a start-up window that ended the program on giving
    // way to the bench would show up here as 1.
    QCOMPARE(dialogs.ends, 0);
}

// Supplies a main function with the QApplication that widgets need. The moc file is included after
// it because the Q_OBJECT class is declared in this source file, not in a header.
QTEST_MAIN(tst_DielForm)
#include "tst_dielform.moc"
