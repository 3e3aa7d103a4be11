/*
 * Exercises bringToFront() on two bare widgets, then the menu items that open a bench's help and
 * about windows. The first test puts a window into a starting state, calls the function with an
 * explicit way and compares the hide and show events counted meanwhile with the row's numbers. The
 * second chooses an item twice, with the bench activated in between, and looks the window up among
 * the application's top-level widgets. Activation may arrive late, so the focus is waited for, not
 * read once.
 */
#include "benchdriver.h"
#include "bothbenches.h"
#include "windowfront.h"

#include <QApplication>
#include <QTest>

// Help and about come to the front, with the focus, each time their item is chosen: raised and
// activated where the platform lets a program do that, mapped anew where it does not (Wayland),
// and left alone when they already have the focus.
class tst_WindowFront : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bringToFront_data();
    void bringToFront();
    void chosenAgain_data();
    void chosenAgain();
};

namespace {

// How the window stands just before the call: shown without the focus, shown with it, or not
// shown.
enum class Before { Behind, Active, Hidden };

// Counts the hide and show events a window receives.
class MapCounter : public QObject
{
public:
    explicit MapCounter(QWidget *window) { window->installEventFilter(this); }
    int hides = 0;
    int shows = 0;

protected:
    // Returning false lets each event go on to the window, so counting does not change its
    // behaviour.
    bool eventFilter(QObject *, QEvent *event) override
    {
        hides += event->type() == QEvent::Hide ? 1 : 0;
        shows += event->type() == QEvent::Show ? 1 : 0;
        return false;
    }
};

// Null when no window has the name, the last match when several do. Hidden windows are listed too,
// so callers check visibility themselves.
QWidget *topLevel(const QString &name, int *count)
{
    QWidget *found = nullptr;
    *count = 0;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name) {
            found = w;
            ++*count;
        }
    }
    return found;
}

} // namespace

void tst_WindowFront::bringToFront_data()
{
    QTest::addColumn<FrontWay>("way");
    QTest::addColumn<Before>("before");
    QTest::addColumn<int>("hides");
    QTest::addColumn<int>("shows");
    QTest::newRow("remap, behind another window") << FrontWay::Remap << Before::Behind << 1 << 1;
    QTest::newRow("remap, already active")        << FrontWay::Remap << Before::Active << 0 << 0;
    // A hidden window has nothing to unmap, so even a remap shows it without a hide.
    QTest::newRow("remap, hidden")                << FrontWay::Remap << Before::Hidden << 0 << 1;
    QTest::newRow("raise, behind another window") << FrontWay::Raise << Before::Behind << 0 << 0;
    QTest::newRow("raise, already active")        << FrontWay::Raise << Before::Active << 0 << 0;
    QTest::newRow("raise, hidden")                << FrontWay::Raise << Before::Hidden << 0 << 1;
}

void tst_WindowFront::bringToFront()
{
    QFETCH(FrontWay, way);
    QFETCH(Before, before);
    QFETCH(int, hides);
    QFETCH(int, shows);
    QWidget other;
    QWidget window;
    other.show();
    window.show();
    QWidget *active = before == Before::Active ? &window : &other;
    active->activateWindow();
    // The Active rows depend on this wait: without the focus, a remap would hide and show the
    // window, 1 and 1 instead of 0 and 0.
    QTRY_VERIFY(active->isActiveWindow());
    if (before == Before::Hidden)
        window.hide();
    // Attached after the hide() above, which must not count: the Hidden rows expect no hide.
    const MapCounter counter(&window);

    ::bringToFront(&window, way);

    QCOMPARE(counter.hides, hides);
    QCOMPARE(counter.shows, shows);
    QVERIFY(window.isVisible());
    QTRY_VERIFY(window.isActiveWindow());
}

void tst_WindowFront::chosenAgain_data()
{
    QTest::addColumn<bool>("dielectric");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::newRow("wire bench, help")        << false << QStringLiteral("mnuhelp1") << QStringLiteral("help1");
    QTest::newRow("wire bench, about")       << false << QStringLiteral("mnumy")    << QStringLiteral("help4");
    QTest::newRow("dielectric bench, help")  << true  << QStringLiteral("nafi21")   << QStringLiteral("help1");
    QTest::newRow("dielectric bench, about") << true  << QStringLiteral("nafi22")   << QStringLiteral("help4");
}

// Chosen again after a click on the bench: the same window, in front with the focus.
void tst_WindowFront::chosenAgain()
{
    QFETCH(bool, dielectric);
    QFETCH(QString, item);
    QFETCH(QString, window);
    BothBenches benches;
    BenchDriver bench;
    bench.window = benches.bench(dielectric);
    bench.window->show();
    bench.menu(item.toLatin1().constData());
    int count = 0;
    QWidget *shown = topLevel(window, &count);
    QVERIFY(shown);
    QTRY_VERIFY(shown->isActiveWindow());

    // The bench has to take the focus first, or the second choice would find the window already
    // active and prove nothing.
    bench.window->activateWindow();
    QTRY_VERIFY(bench.window->isActiveWindow());
    bench.menu(item.toLatin1().constData());

    // This call also refreshes the count for the next check: a second window of the same name
    // would make it 2.
    QCOMPARE(topLevel(window, &count), shown);
    QCOMPARE(count, 1);
    QVERIFY(shown->isVisible());
    QTRY_VERIFY(shown->isActiveWindow());
}

QTEST_MAIN(tst_WindowFront)
#include "tst_windowfront.moc"
