/*
 * Drives a wire bench through clicks and direct calls of heatingTick(), so forty heating steps
 * take no real waiting; only the last test lets the timer fire by itself. Each test builds its own
 * Bench, whose window works on a RunState that draws from a scripted or a seeded generator. Checks
 * then read the window's controls, the state's unrounded reading and the generator's counts of
 * draws and reseeds. Expected numbers are written with a point and converted to the locale under
 * test before they are compared with shown text.
 */
#include "benchdriver.h"
#include "benchtimer.h"
#include "imagecontrol.h"
#include "localecases.h"
#include "runstate.h"
#include "scripteddialogs.h"
#include "scriptedrandom.h"
#include "wireform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

// The wire bench's experiment through its window: the variant applied at load, the ohmmeter's
// switch and reading, and the furnace heating tick by tick.
class tst_WireExperiment : public LocaleCases
{
    Q_OBJECT
private Q_SLOTS:

    void loadShowsTheDimensions_data();
    void loadShowsTheDimensions();
    void metalIsShownNowhere();
    void ohmmeterOnAndOff();
    void readingRangeOfCodeZero_data();
    void readingRangeOfCodeZero();
    void readingsBeforeTheFirstTickRepeat();
    void furnaceSwitch();
    void heatingSchedule();
    void readingFollowsOnlyWhileOn();
    void pauseAndResume();
    void renewedSwitchOnAfterTheStop();
    void firstRealTick();
};

namespace {

// A wire bench with all it depends on, shown as soon as it is built. The order of the members
// matters: random exists before the state that draws from it, and form, declared last, is
// destroyed first, while state and dialogs still live.
struct Bench : BenchDriver
{
    // A generator passed in stays the caller's and must outlive the bench; without one the bench
    // uses its own scripted random, whose counters the tests read.
    explicit Bench(int code, RandomSource *generator = nullptr)
        : state(WireForm::tableCapacity, generator ? *generator : random)
    {
        // Set before the window is built, because loading applies the variant.
        state.variantCode = qint16(code);
        form = std::make_unique<WireForm>(state, dialogs);
        window = form.get();
        form->show();
    }

    QString reading() { return find<QLabel>("Label2")->text(); }

    ScriptedRandom random;
    RunState state;
    ScriptedDialogs dialogs;
    std::unique_ptr<WireForm> form;
};

double readingValue(QString text)
{
    return text.replace(expectedSeparator(), u'.').toDouble();
}

} // namespace

void tst_WireExperiment::loadShowsTheDimensions_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("diameter"); // with a point; the locale's separator replaces it
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("metal");
    QTest::newRow("code 0")  << 0  << QStringLiteral("0.05") << QStringLiteral("70")  << QStringLiteral("медь");
    QTest::newRow("code 37") << 37 << QStringLiteral("0.1")  << QStringLiteral("100") << QStringLiteral("свинец");
    QTest::newRow("code 58") << 58 << QStringLiteral("0.1")  << QStringLiteral("150") << QStringLiteral("константан");
    QTest::newRow("code 99") << 99 << QStringLiteral("0.08") << QStringLiteral("180") << QStringLiteral("молибден");
    // Code 20 shares length and metal with code 0 and differs in the diameter alone.
    QTest::newRow("code 20") << 20 << QStringLiteral("0.3")  << QStringLiteral("70")  << QStringLiteral("медь");
}

void tst_WireExperiment::loadShowsTheDimensions()
{
    QFETCH(int, code);
    QFETCH(QString, diameter);
    QFETCH(QString, length);
    QFETCH(QString, metal);
    Bench bench(code);
    diameter = localNumber(diameter);
    QCOMPARE(bench.find<QLineEdit>("Tx1")->text(), diameter);
    QCOMPARE(bench.find<QLineEdit>("Tx2")->text(), length);
    QCOMPARE(bench.find<QLineEdit>("Text1")->text(), metal);
    QCOMPARE(bench.temperature(), QStringLiteral("20"));
    QCOMPARE(bench.random.drawn, 0); // loading draws nothing
    QCOMPARE(bench.random.reseeds, 0);
}

void tst_WireExperiment::metalIsShownNowhere()
{
    Bench bench(58);
    // Switched on so that the reading and its unit are among the texts searched.
    bench.click("Image2");
    const QString metal = QStringLiteral("константан");
    QVERIFY(!bench.form->windowTitle().contains(metal));
    for (QWidget *w : bench.form->findChildren<QWidget *>()) {
        // Text1 does hold the metal's name, as loadShowsTheDimensions() checks, so what counts
        // here is that no visible widget shows it.
        if (!w->isVisible())
            continue;
        QString shown = w->toolTip();
        if (auto *label = qobject_cast<QLabel *>(w))
            shown += label->text();
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            shown += edit->text();
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            shown += button->text();
        QVERIFY2(!shown.contains(metal), qPrintable(w->objectName()));
    }
    // Actions are not widgets, so the loop above does not reach the menu texts.
    for (QAction *a : bench.form->menuBar()->findChildren<QAction *>())
        QVERIFY(!a->text().contains(metal));
}

void tst_WireExperiment::ohmmeterOnAndOff()
{
    Bench bench(0);
    // One draw for each switch-on below: 0.5 gives the middle of the scatter, 6.0994 shown as
    // 6.10, and 0.0 its lower end, shown as 6.06.
    bench.random.draws = {0.5, 0.0};
    QVERIFY(bench.reading().isEmpty());

    bench.click("Image2");
    QVERIFY(!bench.find("Image2")->isVisible());
    QVERIFY(bench.find("Image3")->isVisible());
    QVERIFY(bench.form->instrumentOn());
    QCOMPARE(bench.find<QLabel>("Label3")->text(), QStringLiteral("Ом"));
    QCOMPARE(bench.reading(), localNumber(QStringLiteral("6.10")));
    QCOMPARE(bench.state.currentReading, 6.0993630573248405);
    QVERIFY(!bench.find("Tx1")->isEnabled());
    QVERIFY(!bench.find("Tx2")->isEnabled());

    bench.click("Image3");
    QVERIFY(bench.find("Image2")->isVisible());
    QVERIFY(!bench.find("Image3")->isVisible());
    QVERIFY(!bench.form->instrumentOn());
    QVERIFY(bench.reading().isEmpty());
    QVERIFY(bench.find<QLabel>("Label3")->text().isEmpty());
    QCOMPARE(bench.state.currentReading, 6.0993630573248405); // the last reading stays
    QVERIFY(!bench.find("Tx1")->isEnabled());        // the dimensions stay locked

    bench.click("Image2"); // a fresh reading replaces it
    QCOMPARE(bench.reading(), localNumber(QStringLiteral("6.06")));
    QVERIFY(!bench.find("Tx2")->isEnabled());
    // Two switch-ons, two draws: switching off takes none.
    QCOMPARE(bench.random.drawn, 2);
}

void tst_WireExperiment::readingRangeOfCodeZero_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("at 20 degrees")  << 0  << 6.06  << 6.14;
    // 40 ticks of 5 degrees lead from 20 to 220. The band stays about as wide as at 20 degrees,
    // 0.07 against 0.08; a scatter proportional to the resistance would have widened it to about
    // 0.15.
    QTest::newRow("at 220 degrees") << 40 << 11.31 << 11.38;
}

void tst_WireExperiment::readingRangeOfCodeZero()
{
    QFETCH(int, ticks);
    QFETCH(double, low);
    QFETCH(double, high);
    // Each tick reseeds from a clock of its own, so a failing reading can be reproduced.
    TimeSeededRandom generator([seconds = 36000.0]() mutable { return seconds += 1.5; });
    Bench bench(0, &generator);
    QTest::mouseClick(bench.find<QAbstractButton>("Check1"), Qt::LeftButton);
    for (int i = 0; i < ticks; ++i)
        bench.form->heatingTick();
    // Many switch-ons, each drawing a fresh scatter; the extreme draws by script too.
    for (int i = 0; i < 200; ++i) {
        bench.click("Image2");
        const double value = readingValue(bench.reading());
        QVERIFY2(value >= low && value <= high, qPrintable(bench.reading()));
        bench.click("Image3");
    }
    ScriptedRandom extremes;
    // The lowest draw and one just below 1, 1 - 2^-24. Both are still unused after the ticks,
    // because a tick draws only while the ohmmeter is on.
    extremes.draws = {0.0, 1.0 - 1.0 / 16777216.0};
    Bench scripted(0, &extremes);
    // The furnace switch is not clicked here: heatingTick() raises the temperature by itself when
    // called directly.
    for (int i = 0; i < ticks; ++i)
        scripted.form->heatingTick();
    scripted.click("Image2");
    QCOMPARE(readingValue(scripted.reading()), low);
    scripted.click("Image3");
    scripted.click("Image2");
    QCOMPARE(readingValue(scripted.reading()), high);
}

void tst_WireExperiment::readingsBeforeTheFirstTickRepeat()
{
    // Until the furnace first ticks, every run draws from the same start-up state.
    QStringList first;
    QStringList second;
    for (QStringList *readings : {&first, &second}) {
        // A new generator for each pass; a shared one would carry on its sequence and give the
        // second pass other readings.
        TimeSeededRandom generator([] { return 0.0; });
        Bench bench(7, &generator);
        for (int i = 0; i < 3; ++i) {
            bench.click("Image2");
            readings->append(bench.reading());
            bench.click("Image3");
        }
    }
    QCOMPARE(first, second);
}

void tst_WireExperiment::furnaceSwitch()
{
    Bench bench(0);
    auto *check = bench.find<QAbstractButton>("Check1");
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(check->isChecked());
    QVERIFY(bench.form->furnaceOn());
    QVERIFY(bench.find("Image8")->isVisible());
    QVERIFY(!bench.find("Image9")->isVisible());
    QVERIFY(bench.timer()->isEnabled() && bench.timer()->isActive());
    QCOMPARE(bench.timer()->interval(), 1500);

    check->setFocus();
    QTest::keyClick(check, Qt::Key_Space); // Space toggles it too
    QVERIFY(!check->isChecked());
    QVERIFY(!bench.find("Image8")->isVisible());
    QVERIFY(bench.find("Image9")->isVisible());
    QVERIFY(!bench.timer()->isEnabled() && !bench.timer()->isActive());
    // Switching on does not heat by itself; the first step comes with the first tick, and none has
    // run here.
    QCOMPARE(bench.temperature(), QStringLiteral("20"));
}

void tst_WireExperiment::heatingSchedule()
{
    Bench bench(0);
    QTest::mouseClick(bench.find<QAbstractButton>("Check1"), Qt::LeftButton);
    QList<int> intervals;
    QStringList shown;
    int ticks = 0;
    // The bound ends the loop if the timer never stops; the check for 40 ticks then fails instead
    // of the test hanging.
    while (bench.timer()->isActive() && ticks < 1000) {
        bench.form->heatingTick();
        ++ticks;
        // Read after the tick, so each entry is the wait before the next one.
        intervals.append(bench.timer()->interval());
        shown.append(bench.temperature());
    }
    QCOMPARE(ticks, 40);
    QCOMPARE(shown.first(), QStringLiteral("25"));
    QCOMPARE(shown.last(), QStringLiteral("220"));
    QCOMPARE(bench.random.reseeds, 40); // every tick reseeds
    // 1500 is the wait before the first tick. The last entry is left out because no tick follows
    // it: the four counts below make 71000 ms, plus 1500, minus the final 2500, is 70000.
    int total = 1500;
    for (int i = 0; i < ticks - 1; ++i)
        total += intervals.at(i);
    QCOMPARE(total, 70000); // the last step, 70 s after switch-on
    QCOMPARE(intervals.count(1500), 17);
    QCOMPARE(intervals.count(1800), 10);
    QCOMPARE(intervals.count(2000), 10);
    QCOMPARE(intervals.count(2500), 3);
    // Stopped hot: the switch and the lamp stay on.
    QVERIFY(bench.form->furnaceOn());
    QVERIFY(bench.find("Image8")->isVisible());
    QVERIFY(!bench.timer()->isEnabled());
}

void tst_WireExperiment::readingFollowsOnlyWhileOn()
{
    Bench bench(0);
    QTest::mouseClick(bench.find<QAbstractButton>("Check1"), Qt::LeftButton);
    for (int i = 0; i < 5; ++i)
        bench.form->heatingTick();
    QVERIFY(bench.reading().isEmpty());
    // Five ticks with the ohmmeter off have drawn nothing.
    QCOMPARE(bench.random.drawn, 0);
    QCOMPARE(bench.temperature(), QStringLiteral("45"));

    bench.click("Image2"); // at the temperature shown now
    // The value at 20 degrees times the factor for the 25 degrees above it: 6.0994 * 1.1075 is
    // about 6.755, with no scatter in it.
    QCOMPARE(bench.state.currentReading, 6.099363057324841 * (1 + 0.0043 * 25));
    QString previous = bench.reading();
    int ticks = 5;
    while (bench.timer()->isActive()) {
        // The same draw for every tick leaves the temperature as the only cause of a change. A
        // step of 5 degrees adds 6.0994 * 0.0043 * 5, about 0.13, which two decimals show.
        bench.random.draws = {0.5};
        bench.form->heatingTick();
        ++ticks;
        QVERIFY2(bench.reading() != previous, qPrintable(bench.temperature()));
        previous = bench.reading();
    }
    QCOMPARE(ticks, 40);
    // One draw for the switch-on at 45 degrees and one for each of the remaining 40 - 5 ticks.
    QCOMPARE(bench.random.drawn, 1 + 35);
    QCOMPARE(bench.reading(), localNumber(QStringLiteral("11.34")));
}

void tst_WireExperiment::pauseAndResume()
{
    Bench bench(0);
    auto *check = bench.find<QAbstractButton>("Check1");
    QTest::mouseClick(check, Qt::LeftButton);
    // From 20 in steps of 5 the display meets 150 exactly, at tick 26; a step that jumped over it
    // would keep this loop running.
    while (bench.temperature() != QStringLiteral("150"))
        bench.form->heatingTick();
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(!bench.timer()->isActive());
    QCOMPARE(bench.temperature(), QStringLiteral("150"));
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(bench.timer()->isActive());
    QCOMPARE(bench.timer()->interval(), 1800); // the interval carries over the pause
    bench.form->heatingTick();
    QCOMPARE(bench.temperature(), QStringLiteral("155"));
}

// The stop at 220 is not a hard ceiling: each time the furnace is switched off and on again it
// heats one more step, to 225 and then 230, and stops again.
void tst_WireExperiment::renewedSwitchOnAfterTheStop()
{
    Bench bench(0);
    auto *check = bench.find<QAbstractButton>("Check1");
    QTest::mouseClick(check, Qt::LeftButton);
    bench.heatUntilStopped();
    QCOMPARE(bench.temperature(), QStringLiteral("220"));
    for (const char *expected : {"225", "230"}) {
        // The switch is still on after the stop, so the first click turns it off and only the
        // second restarts the timer.
        QTest::mouseClick(check, Qt::LeftButton); // off
        QTest::mouseClick(check, Qt::LeftButton); // on again
        QVERIFY(bench.timer()->isActive());
        QCOMPARE(bench.timer()->interval(), 2500);
        QCOMPARE(bench.heatUntilStopped(), 1);
        QCOMPARE(bench.temperature(), QString::fromLatin1(expected));
        QVERIFY(bench.find("Image8")->isVisible());
    }
}

void tst_WireExperiment::firstRealTick()
{
    QFETCH_GLOBAL(QLocale, locale);
    if (locale.language() != QLocale::Russian)
        QSKIP("one real-time check is enough");
    Bench bench(0);
    // Connected before the switch is clicked, so that the first timeout cannot be missed.
    QSignalSpy ticks(bench.timer(), &BenchTimer::timeout);
    QElapsedTimer clock;
    QTest::mouseClick(bench.find<QAbstractButton>("Check1"), Qt::LeftButton);
    clock.start();
    // Never early; late only by what a loaded machine may take. The benchmark times the schedule
    // precisely.
    QVERIFY(ticks.wait(6000));
    const qint64 ms = clock.elapsed();
    // The clock starts only after the click that started the timer, so a full 1500 ms interval can
    // measure a little shorter; the lower bound leaves 50 ms for that.
    QVERIFY2(ms >= 1450 && ms <= 5000, qPrintable(QString::number(ms)));
    QCOMPARE(bench.temperature(), QStringLiteral("25"));
}

QTEST_MAIN(tst_WireExperiment)
#include "tst_wireexperiment.moc"
