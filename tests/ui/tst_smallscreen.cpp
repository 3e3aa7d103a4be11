#include "dielform.h"
#include "dielstate.h"
#include "passwordwindow.h"
#include "runstate.h"
#include "screenplace.h"
#include "scripteddialogs.h"
#include "scriptedrandom.h"
#include "wireform.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

// Windows with a place of their own on screens too small for it: a netbook's 1024 x 600, and a
// 1366 x 768 laptop scaled by 1.5 (911 x 512 logical pixels), smaller than the dielectric bench
// itself. Each window keeps its place where it fits, moves just far enough where it does not,
// and keeps its top-left corner on the screen where it is larger than the screen. This test
// runs once on each of the two screens.
class tst_SmallScreen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void placement_data();
    void placement();
    void windows();
};

void tst_SmallScreen::placement_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("topLeft");
    const QRect netbook(0, 0, 1024, 600);
    QTest::newRow("fits: keeps its place")        << QRect(7, 35, 661, 560)  << netbook << QPoint(7, 35);
    QTest::newRow("5 px below: up by 5")          << QRect(7, 35, 661, 570)  << netbook << QPoint(7, 30);
    QTest::newRow("right of the screen: left")    << QRect(900, 10, 200, 100) << netbook << QPoint(824, 10);
    QTest::newRow("above the screen: down")       << QRect(10, -40, 200, 100) << netbook << QPoint(10, 0);
    QTest::newRow("taller than the screen: top")  << QRect(7, 35, 661, 700)  << netbook << QPoint(7, 0);
    QTest::newRow("wider than the screen: left")  << QRect(16, 23, 1100, 400) << netbook << QPoint(0, 23);
    QTest::newRow("a screen that starts elsewhere") << QRect(0, 0, 300, 200) << QRect(1024, 30, 800, 600) << QPoint(1024, 30);
}

void tst_SmallScreen::placement()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, topLeft);
    QCOMPARE(topLeftOnScreen(frame, available), topLeft);
}

void tst_SmallScreen::windows()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const bool netbook = screen.size() == QSize(1024, 600);
    QVERIFY2(netbook || screen.size() == QSize(911, 512), qPrintable(QStringLiteral("screen %1 x %2").arg(screen.width()).arg(screen.height())));

    ScriptedRandom random;
    ScriptedDialogs dialogs;
    DielRunState dielRun(random);
    DielForm diel(dielRun, dialogs);
    diel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&diel));
    const QRect bench = diel.frameGeometry();
    QWidget *client = diel.findChild<QWidget *>(QStringLiteral("client"));
    QCOMPARE(client->mapToGlobal(QPoint(0, 0)).x(), 7); // 105 twips: it fits across
    if (netbook) {
        // Whole, its bottom on the screen's: 5 px higher than its place.
        QCOMPARE(bench.bottom(), screen.bottom());
        QCOMPARE(client->mapToGlobal(QPoint(0, 0)).y(), 56 - 5);
    } else {
        QCOMPARE(bench.top(), screen.top()); // larger than the screen: its top on it
    }
    QVERIFY(screen.contains(bench.topLeft()));

    // The wire bench's start-up window fits both screens at its place.
    RunState wireRun(WireForm::tableCapacity, random);
    PasswordWindow password(wirePasswordLayout(), wireRun, dialogs, [] { return nullptr; });
    password.show();
    QVERIFY(QTest::qWaitForWindowExposed(&password));
    QCOMPARE(password.geometry().topLeft(), QPoint(308, 301));

    // Its help window, 1004 px inside, fits the netbook at its place; on the laptop it moves to
    // the screen's left edge and keeps its height.
    WireForm wire(wireRun, dialogs);
    wire.menuBar()->findChild<QAction *>(QStringLiteral("mnuhelp1"))->trigger();
    QWidget *help = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == u"help1")
            help = w;
    }
    QVERIFY(help && help->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(help));
    if (netbook) {
        QCOMPARE(help->geometry().topLeft(), QPoint(16, 23));
    } else {
        QCOMPARE(help->frameGeometry().left(), screen.left());
        QCOMPARE(help->geometry().top(), 23);
    }
    QVERIFY(screen.contains(help->frameGeometry().topLeft()));
}

QTEST_MAIN(tst_SmallScreen)
#include "tst_smallscreen.moc"
