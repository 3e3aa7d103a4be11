/*
 * Checks the window by building a fresh one, with scripted dialogs and random source, for each
 * test function and each data row, so no click or resize carries over to another check. Controls
 * are looked up by object name, and the data tables give their positions in twips, which are
 * converted to pixels before comparison. Most checks read widget properties; the stacking check
 * also compares rendered pixels, and the Tab check sends real key presses. The window must be
 * shown before anything is read from it, and must be active before focus is tested.
 */
#include "benchtimer.h"
#include "imagecontrol.h"
#include "runstate.h"
#include "scripteddialogs.h"
#include "scriptedrandom.h"
#include "wireform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>

#include <cstdlib>

// The bench window of the wire bench as the student first sees it: every control where the
// layout puts it, with its texts, tooltips, stacking and Tab order.
class tst_WireForm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs a slot with its `_data` twin by name: the twin fills the table once, then the
    // slot runs for each row. Renaming one without the other breaks the pairing.
    void geometry_data();
    void geometry();
    void labelsSizedToText_data();
    void labelsSizedToText();
    void startState();
    void tooltips_data();
    void tooltips();
    void stacking();
    void tabOrder();
    void menus();
    void fonts();
    void resizingMovesNothing();
    void closeBoxEnds();
};

namespace {

// Members are built in the order written and destroyed in reverse. The form's initialiser uses the
// state and the dialogs, and the state's uses the random source, so the form must stay last.
struct Bench
{
    ScriptedRandom random;
    RunState state{WireForm::tableCapacity, random};
    ScriptedDialogs dialogs;
    WireForm form{state, dialogs};

    // Showing the form here matters to every test: `isVisible()` is false for any child of a
    // window that has not been shown.
    Bench() { form.show(); }

    // The search goes through all descendants, so a control inside a frame is found by name alone.
    // Plain `QWidget` is enough for geometry, tooltip or font; ask for the concrete type to read
    // more. T may also be a non-widget `QObject`, as with the timer.
    template<typename T = QWidget>
    T *find(const QString &name)
    {
        T *w = form.findChild<T *>(name);
        // A missing name, or one whose object is not a T, aborts the whole test program, so
        // callers use the result without a null check.
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
};

// Twips to logical pixels; the layout's measures are all whole pixels.
int px(int twips)
{
    // Without this check the division would silently round: 720 gives 48, but 725 would also give
    // 48 and hide a wrong measure.
    if (twips % 15 != 0)
        qFatal("%d twips is not a whole pixel", twips);
    return twips / 15;
}

} // namespace

void tst_WireForm::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips"); // left, top, width, height in the container
    // Some rectangles repeat on purpose: Image2 with Image3, and Image8 with Image9. Visibility
    // tells the first pair apart, stacking the second.
    const struct { const char *name; int l, t, w, h; } table[] = {
        {"Image1", 720, 840, 4290, 795},    {"Label2", 720, 720, 2955, 945},
        {"Label3", 3840, 960, 1095, 735},   {"Shape1", 720, 2040, 225, 300},
        {"Shape2", 1440, 2040, 225, 300},   {"Shape4", 600, 1920, 1215, 495},
        {"Image2", 5400, 1560, 405, 825},   {"Image3", 5400, 1560, 405, 825},
        {"Image6", 480, 600, 4815, 1935},   {"Image4", 6960, 2280, 2445, 3495},
        {"Image5", 8040, 2280, 255, 855},   {"Image7", 6960, 3240, 2415, 2535},
        {"Image9", 7320, 5400, 330, 330},   {"Image8", 7320, 5400, 330, 330},
        {"Check1", 8880, 5400, 255, 315},   {"Frame1", 6840, 360, 2295, 1335},
        {"Text2", 360, 360, 975, 735},      {"Label6", 1440, 240, 375, 615},
        {"Label1", 1800, 360, 375, 615},    {"Frame2", 360, 3360, 3615, 1815},
        {"Tx1", 1800, 360, 975, 315},       {"Tx2", 2160, 4440, 975, 315},
        {"MSFlexGrid1", 360, 6120, 2715, 1935}, {"Command2", 3960, 6360, 1455, 375},
        {"Command3", 3960, 6960, 1455, 375}, {"Command1", 3960, 7560, 1455, 375},
        {"Picture1", 5640, 6000, 3855, 2055}, {"Text1", 3960, 6000, 1455, 285},
    };
    // The name serves both as the row's label in the test output and as the object name to look
    // up. The rectangle stays in twips until the test converts it.
    for (const auto &row : table)
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << QRect(row.l, row.t, row.w, row.h);
}

void tst_WireForm::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    Bench bench;
    // Width and height are converted rather than the right and bottom edges, because
    // `QRect::right()` is left + width - 1. For Image1 that is 5009, which is not a whole pixel.
    // Its row becomes 48, 56, 286, 53.
    const QRect expected(px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height()));
    QCOMPARE(bench.find(name)->geometry(), expected);
}

// These rows hold only a top-left corner: the size follows the text and the font, so it has no
// fixed number to compare with.
void tst_WireForm::labelsSizedToText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QPoint>("twips");
    QTest::addColumn<QString>("text");
    QTest::newRow("Label8") << QStringLiteral("Label8") << QStringLiteral("client") << QPoint(2400, 2040) << QStringLiteral("Омметр");
    QTest::newRow("Label7") << QStringLiteral("Label7") << QStringLiteral("client") << QPoint(480, 5760) << QStringLiteral("Таблица результатов");
    QTest::newRow("Label4") << QStringLiteral("Label4") << QStringLiteral("Frame2") << QPoint(360, 480) << QStringLiteral("Диаметр, мм");
    QTest::newRow("Label5") << QStringLiteral("Label5") << QStringLiteral("Frame2") << QPoint(360, 1080) << QStringLiteral("Длина, см");
}

void tst_WireForm::labelsSizedToText()
{
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QPoint, twips);
    QFETCH(QString, text);
    Bench bench;
    auto *label = bench.find<QLabel>(name);
    // `pos()` is relative to the parent, so the numbers mean nothing until the parent is known.
    // Label4 at 24, 32 inside Frame2, itself at 24, 224, stands at 48, 256 in the client area.
    QCOMPARE(label->parentWidget()->objectName(), container);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->pos(), QPoint(px(twips.x()), px(twips.y())));
    // Fails if the label was sized before its final text or font was set, since the hint follows
    // both.
    QCOMPARE(label->size(), label->sizeHint());
}

void tst_WireForm::startState()
{
    Bench bench;
    QVERIFY(QTest::qWaitForWindowExposed(&bench.form));
    QCOMPARE(bench.form.windowTitle(), QStringLiteral("Исследование металлов и сплавов"));
    QCOMPARE(bench.find(QStringLiteral("client"))->size(), QSize(661, 549));
    const Qt::WindowFlags flags = bench.form.windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

    // The two images share one rectangle, so exactly one of them may show at the start.
    QVERIFY(bench.find(QStringLiteral("Image2"))->isVisible());
    QVERIFY(!bench.find(QStringLiteral("Image3"))->isVisible());
    // Both lamps count as visible, because `isVisible()` ignores being covered by a sibling. Only
    // the stacking order decides which one is seen.
    QVERIFY(bench.find(QStringLiteral("Image8"))->isVisible());
    QVERIFY(bench.find(QStringLiteral("Image9"))->isVisible());
    QVERIFY(!bench.find<QAbstractButton>(QStringLiteral("Check1"))->isChecked());
    QVERIFY(bench.find<QLabel>(QStringLiteral("Label2"))->text().isEmpty());
    QVERIFY(bench.find<QLabel>(QStringLiteral("Label3"))->text().isEmpty());
    QCOMPARE(bench.find<QLabel>(QStringLiteral("Label8"))->text(), QStringLiteral("Омметр"));
    QCOMPARE(bench.find<QLabel>(QStringLiteral("Label6"))->text(), QStringLiteral("o"));
    QCOMPARE(bench.find<QLabel>(QStringLiteral("Label1"))->text(), QStringLiteral("C"));
    QCOMPARE(bench.find<QGroupBox>(QStringLiteral("Frame1"))->title(), QStringLiteral("Температура в печи"));
    QCOMPARE(bench.find<QGroupBox>(QStringLiteral("Frame2"))->title(), QStringLiteral("Размеры проволоки"));
    QCOMPARE(bench.find<QAbstractButton>(QStringLiteral("Command2"))->text(), QStringLiteral("запись"));
    QCOMPARE(bench.find<QAbstractButton>(QStringLiteral("Command3"))->text(), QStringLiteral("график"));
    QCOMPARE(bench.find<QAbstractButton>(QStringLiteral("Command1"))->text(), QStringLiteral("сохранить"));

    auto *temperatureBox = bench.find<QLineEdit>(QStringLiteral("Text2"));
    QCOMPARE(temperatureBox->text(), QStringLiteral("20"));
    // Disabled, so Tab skips it. Tx1 and Tx2 below are read-only but enabled, which keeps them in
    // the Tab chain.
    QVERIFY(!temperatureBox->isEnabled());
    QVERIFY(!temperatureBox->hasFrame());
    QVERIFY(temperatureBox->alignment() & Qt::AlignRight);
    for (const char *name : {"Tx1", "Tx2"}) {
        auto *box = bench.find<QLineEdit>(QString::fromLatin1(name));
        QVERIFY2(box->isReadOnly(), name);
        QVERIFY2(box->isEnabled(), name);
    }
    auto *materialBox = bench.find<QLineEdit>(QStringLiteral("Text1"));
    QVERIFY(!materialBox->isVisible());
    QVERIFY(!materialBox->isEnabled());
    QVERIFY(materialBox->alignment() & Qt::AlignHCenter);

    auto *timer = bench.find<BenchTimer>(QStringLiteral("Timer1"));
    // The two states are asserted separately, and the interval must already be set while the timer
    // is stopped.
    QVERIFY(!timer->isEnabled());
    QVERIFY(!timer->isActive());
    QCOMPARE(timer->interval(), 1500);

    // The grid: a header row and one blank row, three columns counting the fixed one.
    auto *grid = bench.find<QTableWidget>(QStringLiteral("MSFlexGrid1"));
    // `QTableWidget` leaves headers out of its counts, so one is added for each: the widget itself
    // must report 1 row and 2 columns.
    QCOMPARE(grid->rowCount() + 1, 2);
    QCOMPARE(grid->columnCount() + 1, 3);
}

void tst_WireForm::tooltips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("Image2") << QStringLiteral("Image2") << QStringLiteral("Включение прибора");
    QTest::newRow("Image3") << QStringLiteral("Image3") << QStringLiteral("Выключение прибора");
    QTest::newRow("Image6") << QStringLiteral("Image6") << QStringLiteral("Омметр");
    QTest::newRow("Image5") << QStringLiteral("Image5") << QStringLiteral("Термометр");
    QTest::newRow("Image7") << QStringLiteral("Image7") << QStringLiteral("Печь");
    QTest::newRow("Image9") << QStringLiteral("Image9") << QStringLiteral("Сигнальная лампа");
    // An empty tooltip is expected here: this image lies under Image9, which has the same
    // rectangle and carries the tooltip.
    QTest::newRow("Image8") << QStringLiteral("Image8") << QString();
    QTest::newRow("Check1") << QStringLiteral("Check1") << QStringLiteral("Включение печи");
}

void tst_WireForm::tooltips()
{
    QFETCH(QString, name);
    QFETCH(QString, tooltip);
    Bench bench;
    QCOMPARE(bench.find(name)->toolTip(), tooltip);
}

void tst_WireForm::stacking()
{
    Bench bench;
    // Top to bottom; each name lies above the next one that shares its container.
    const QStringList order = {
        QStringLiteral("Tx2"), QStringLiteral("Check1"), QStringLiteral("Frame2"),
        QStringLiteral("Command3"), QStringLiteral("Picture1"), QStringLiteral("Text1"),
        QStringLiteral("Frame1"), QStringLiteral("MSFlexGrid1"), QStringLiteral("Command2"),
        QStringLiteral("Command1"), QStringLiteral("Line5"), QStringLiteral("Line8"),
        QStringLiteral("Line14"), QStringLiteral("Line13"), QStringLiteral("Line12"),
        QStringLiteral("Line11"), QStringLiteral("Label8"), QStringLiteral("Label7"),
        QStringLiteral("Image9"), QStringLiteral("Image8"), QStringLiteral("Image7"),
        QStringLiteral("Image6"), QStringLiteral("Image5"), QStringLiteral("Line10"),
        QStringLiteral("Line9"), QStringLiteral("Line7"), QStringLiteral("Line6"),
        QStringLiteral("Image4"), QStringLiteral("Shape4"), QStringLiteral("Image2"),
        QStringLiteral("Label3"), QStringLiteral("Label2"), QStringLiteral("Line1"),
        QStringLiteral("Line2"), QStringLiteral("Line3"), QStringLiteral("Line4"),
        QStringLiteral("Image1"), QStringLiteral("Shape1"), QStringLiteral("Shape2"),
        QStringLiteral("Image3")};
    // Qt keeps child widgets in stacking order in `children()`, lowest first, so that list can be
    // read as the painting order.
    QWidget *client = bench.find(QStringLiteral("client"));
    QList<QWidget *> painted; // bottom to top, as Qt paints siblings
    for (QObject *child : client->children()) {
        if (auto *w = qobject_cast<QWidget *>(child); w && order.contains(w->objectName()))
            painted.append(w);
    }
    // Must come before the loop, which indexes `painted` by the length of `order`. A control
    // placed in another container is not among the client's children and shows up here as a short
    // count.
    QCOMPARE(painted.size(), order.size());
    // The two lists run in opposite directions: with 40 names, `order.at(0)`, Tx2, must match
    // `painted.at(39)`.
    for (int i = 0; i < order.size(); ++i)
        QCOMPARE(painted.at(order.size() - 1 - i)->objectName(), order.at(i));

    // What the order settles, as drawn: the dark lamp hides the lit one, and the reading stands
    // over the green panel.
    QWidget *lampDark = bench.find(QStringLiteral("Image9"));
    // The point is in the lamp's own coordinates. Each image compared below is cropped to the
    // lamp's rectangle, so the same point fits all of them.
    const QPoint lampCentre = lampDark->rect().center();
    const QImage lampShown = client->grab(lampDark->geometry()).toImage();
    // Grabbing the client draws its overlapping children as seen, while grabbing one lamp leaves
    // its siblings out.
    QCOMPARE(lampShown.pixelColor(lampCentre), lampDark->grab().toImage().pixelColor(lampCentre));
    // Without this, two lamps of the same centre colour would pass the check above whichever was
    // on top.
    QVERIFY(lampShown.pixelColor(lampCentre)
            != bench.find(QStringLiteral("Image8"))->grab().toImage().pixelColor(lampCentre));

    // The reading label starts empty, so the click has to come before the grab or there would be
    // no digits to find.
    QTest::mouseClick(bench.find(QStringLiteral("Image2")), Qt::LeftButton);
    QWidget *reading = bench.find(QStringLiteral("Label2"));
    QWidget *panel = bench.find(QStringLiteral("Image1"));
    // Both are children of the client, so their rectangles can be intersected directly: 48, 48,
    // 197 x 63 and 48, 56, 286 x 53 share 48, 56, 197 x 53.
    const QRect shared = reading->geometry() & panel->geometry();
    const QImage shown = client->grab(shared).toImage();
    // Moves the shared area into the panel's own coordinates, here to 0, 0, so that pixel (x, y)
    // is the same spot in both images.
    const QImage bare = panel->grab(shared.translated(-panel->pos())).toImage();
    int inked = 0; // pixels where the digits cover the panel
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QColor a = shown.pixelColor(x, y);
            const QColor b = bare.pixelColor(x, y);
            // The three channel differences are summed, so a faint change is ignored: 60 + 60 + 20
            // is not counted, 60 + 60 + 40 is.
            if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 150)
                ++inked;
        }
    }
    QVERIFY2(inked > 200, qPrintable(QString::number(inked)));
}

void tst_WireForm::tabOrder()
{
    Bench bench;
    // `focusWidget()` is null while no window of the application is active, and the key presses
    // below need a receiver.
    QApplication::setActiveWindow(&bench.form);
    QVERIFY(QTest::qWaitForWindowActive(&bench.form));
    // Retried, since focus may arrive only after more events are handled.
    QTRY_COMPARE(QApplication::focusWidget(), bench.find(QStringLiteral("Command1")));
    const QStringList chain = {QStringLiteral("Command2"), QStringLiteral("Picture1"),
                               QStringLiteral("Command3"), QStringLiteral("Check1"),
                               QStringLiteral("Tx1"), QStringLiteral("Tx2"),
                               QStringLiteral("Command1")};
    // Each press goes to whatever has the focus, so every step depends on the one before. The
    // chain ends on the button it started from, which shows that it closes into a loop.
    for (const QString &next : chain) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
}

void tst_WireForm::menus()
{
    Bench bench;
    const QList<QAction *> top = bench.form.menuBar()->actions();
    // Guards the `top.at(i)` calls below, which need two entries.
    QCOMPARE(top.size(), 2);
    // Each item is written as object name, bar, text. A separator, having neither, would appear as
    // a lone bar and fail the comparison.
    const struct { const char *menu; const char *title; QStringList items; } expected[] = {
        {"mnufile", "Файл", {QStringLiteral("mnusave|Сохранить результаты"), QStringLiteral("mnuend|Выход")}},
        {"mnuhelp", "Помощь", {QStringLiteral("mnuhelp1|Справка по работе"), QStringLiteral("mnumy|О программе")}},
    };
    for (int i = 0; i < 2; ++i) {
        QMenu *menu = top.at(i)->menu();
        QCOMPARE(menu->objectName(), QString::fromLatin1(expected[i].menu));
        QCOMPARE(menu->title(), QString::fromUtf8(expected[i].title));
        QStringList items;
        for (QAction *a : menu->actions())
            items.append(a->objectName() + u'|' + a->text());
        QCOMPARE(items, expected[i].items);
        for (QAction *a : menu->actions())
            QVERIFY(a->isEnabled() && a->shortcut().isEmpty() && !a->text().contains(u'&'));
    }
}

void tst_WireForm::fonts()
{
    Bench bench;
    const struct { const char *name; qreal points; } display[] = {
        {"Label2", 39.75}, {"Label3", 30}, {"Text2", 24}, {"Label6", 24}, {"Label1", 24}};
    for (const auto &d : display) {
        const QFont font = bench.find(QString::fromLatin1(d.name))->font();
        // A font set in pixels reports -1 here, so this also checks that the size was given in
        // points.
        QCOMPARE(font.pointSizeF(), d.points);
        QVERIFY2(font.bold(), d.name);
        // This is the family asked for, not the face found, so it passes where the font is not
        // installed. `value(0)` gives an empty string for an empty list.
        QCOMPARE(font.families().value(0), QStringLiteral("Century Gothic"));
    }
    QCOMPARE(bench.find(QStringLiteral("Label8"))->font().pointSizeF(), 13.5);
    // The longest reading and its unit fit the display, whichever face was found.
    auto *reading = bench.find<QLabel>(QStringLiteral("Label2"));
    // The metrics use the face actually found, so a wide substitute fails here. The room is 2955
    // twips, 197 pixels.
    QVERIFY(QFontMetrics(reading->font()).horizontalAdvance(QStringLiteral("9368,88")) <= reading->width());
    auto *temperature = bench.find<QLineEdit>(QStringLiteral("Text2"));
    QVERIFY(QFontMetrics(temperature->font()).horizontalAdvance(QStringLiteral("220")) <= temperature->width());
    auto *unit = bench.find<QLabel>(QStringLiteral("Label3"));
    QVERIFY(QFontMetrics(unit->font()).horizontalAdvance(QStringLiteral("Ом")) <= unit->width());
    // The reading labels are right- and left-aligned as the display wants them.
    QVERIFY(bench.find<QLabel>(QStringLiteral("Label2"))->alignment() & Qt::AlignRight);
    // The furnace switch has a black face.
    QCOMPARE(bench.find(QStringLiteral("Check1"))->palette().color(QPalette::Button), QColor(Qt::black));
}

void tst_WireForm::resizingMovesNothing()
{
    Bench bench;
    QWidget *displayPanel = bench.find(QStringLiteral("Image1"));
    QWidget *picture = bench.find(QStringLiteral("Picture1"));
    const QRect before1 = displayPanel->geometry();
    const QRect beforePicture = picture->geometry();
    // Smaller than the 661 x 549 client area, so a layout that squeezed its contents would show.
    // Picture1, at 376, 400, now lies outside the window and must still keep its place.
    bench.form.resize(300, 200);
    QTRY_COMPARE(bench.form.size(), QSize(300, 200));
    QCOMPARE(displayPanel->geometry(), before1);
    QCOMPARE(picture->geometry(), beforePicture);
    // Growing is tried as well, because a layout may leave controls alone when shrinking and yet
    // stretch them when there is spare room.
    bench.form.resize(1000, 900);
    QTRY_COMPARE(bench.form.size(), QSize(1000, 900));
    QCOMPARE(picture->geometry(), beforePicture);
}

void tst_WireForm::closeBoxEnds()
{
    Bench bench;
    bench.form.close();
    // Exactly one: closing must reach the dialogs' end call, and must not reach it twice.
    QCOMPARE(bench.dialogs.ends, 1);
}

// Widgets need a `QApplication`, which this macro's `main` creates. The moc file is included after
// it because the `Q_OBJECT` class is defined in a source file, not a header.
QTEST_MAIN(tst_WireForm)
#include "tst_wireform.moc"
