#include "application.h"
#include "dielform.h"
#include "runstate.h"
#include "scripteddialogs.h"
#include "scriptedrandom.h"
#include "wireform.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

// A bench ends only through its end action: closing its help or about window, or anything but
// the bench window, must leave the program running, whichever bench it is.
class tst_Lifetime : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void closingSideWindowsKeepsRunning_data();
    void closingSideWindowsKeepsRunning();
};

void tst_Lifetime::initTestCase()
{
    setUpApplication(*qApp);
}

void tst_Lifetime::closingSideWindowsKeepsRunning_data()
{
    QTest::addColumn<bool>("dielectric");
    QTest::addColumn<QString>("item"); // the menu item that opens the side window
    QTest::newRow("wire bench, help")       << false << QStringLiteral("mnuhelp1");
    QTest::newRow("wire bench, about")      << false << QStringLiteral("mnumy");
    QTest::newRow("dielectric bench, help") << true  << QStringLiteral("nafi21");
    QTest::newRow("dielectric bench, about") << true << QStringLiteral("nafi22");
}

void tst_Lifetime::closingSideWindowsKeepsRunning()
{
    QFETCH(bool, dielectric);
    QFETCH(QString, item);
    ScriptedRandom random;
    ScriptedDialogs dialogs;
    RunState wireRun(WireForm::tableCapacity, random);
    DielRunState dielRun(random);
    std::unique_ptr<BenchWindow> form;
    if (dielectric)
        form = std::make_unique<DielForm>(dielRun, dialogs);
    else
        form = std::make_unique<WireForm>(wireRun, dialogs);
    form->show();
    form->menuBar()->findChild<QAction *>(item)->trigger();
    QWidget *side = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w != form.get() && !qobject_cast<QMenu *>(w))
            side = w;
    }
    QVERIFY(side);

    // Close it inside a running event loop, where a last-window-closed quit would end exec().
    bool stillRunning = false;
    QTimer::singleShot(0, side, [side] { side->close(); });
    QTimer::singleShot(300, qApp, [&] {
        stillRunning = true;
        QCoreApplication::exit(0);
    });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(stillRunning);
    QVERIFY(form->isVisible());
    QCOMPARE(dialogs.ends, 0);
}

QTEST_MAIN(tst_Lifetime)
#include "tst_lifetime.moc"
