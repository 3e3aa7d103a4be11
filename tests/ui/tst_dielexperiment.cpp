#include "benchdriver.h"
#include "benchtimer.h"
#include "dielform.h"
#include "dielstate.h"
#include "localecases.h"
#include "scripteddialogs.h"
#include "scriptedrandom.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

// The dielectric bench's experiment through its window: the variant applied at load, the
// teraohmmeter's switch and display, and the furnace heating tick by tick up to the material's
// end temperature, where it stops for good.
class tst_DielExperiment : public LocaleCases
{
    Q_OBJECT
private Q_SLOTS:

    void loadShowsTheVariant_data();
    void loadShowsTheVariant();
    void scaleFactorFromTheLoadDraw_data();
    void scaleFactorFromTheLoadDraw();
    void teraohmmeterOnAndOff();
    void heatingSchedule_data();
    void heatingSchedule();
    void pauseAndResume();
    void readingFollowsOnlyWhileOn();
    void noTickAfterTheEnd();
};

namespace {

// Draws are scripted; once the script runs dry every draw is 0.5: scale = 1.5 at load and no
// scatter in the readings.
struct Bench : BenchDriver
{
    explicit Bench(int code, QList<double> draws = {})
    {
        random.draws = std::move(draws);
        state.variantCode = qint16(code);
        form = std::make_unique<DielForm>(state, dialogs);
        window = form.get();
        form->show();
    }

    // The display's three labels, joined with blanks so that a misplaced part shows.
    QString display()
    {
        return QStringList{find<QLabel>("Label2")->text(), find<QLabel>("Label3")->text(),
                           find<QLabel>("Label9")->text()}.join(u' ');
    }

    ScriptedRandom random;
    DielRunState state{random};
    ScriptedDialogs dialogs;
    std::unique_ptr<DielForm> form;
};

QString local(const QString &text)
{
    return localNumber(text);
}

} // namespace

void tst_DielExperiment::loadShowsTheVariant_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("thickness"); // with a point; the locale's separator replaces it
    QTest::newRow("code 0, steatite")          << 0  << QStringLiteral("стеатит")                 << QStringLiteral("50") << QStringLiteral("48")  << QStringLiteral("0.7");
    QTest::newRow("code 1, paper laminate")    << 1  << QStringLiteral("гетинакс")                << QStringLiteral("20") << QStringLiteral("65")  << QStringLiteral("0.9");
    QTest::newRow("code 2, capacitor ceramic") << 2  << QStringLiteral("керамика конденсаторная") << QStringLiteral("20") << QStringLiteral("82")  << QStringLiteral("1.1");
    QTest::newRow("code 3, muscovite mica")    << 3  << QStringLiteral("слюда мусковит")          << QStringLiteral("20") << QStringLiteral("98")  << QStringLiteral("1.3");
    QTest::newRow("code 4, glass laminate")    << 4  << QStringLiteral("стеклотекстолит")         << QStringLiteral("20") << QStringLiteral("120") << QStringLiteral("0.7");
    QTest::newRow("code 57")                   << 57 << QStringLiteral("керамика конденсаторная") << QStringLiteral("20") << QStringLiteral("65")  << QStringLiteral("0.9");
    QTest::newRow("code 99")                   << 99 << QStringLiteral("стеклотекстолит")         << QStringLiteral("20") << QStringLiteral("65")  << QStringLiteral("1.3");
}

void tst_DielExperiment::loadShowsTheVariant()
{
    QFETCH(int, code);
    QFETCH(QString, material);
    QFETCH(QString, start);
    QFETCH(QString, area);
    QFETCH(QString, thickness);
    Bench bench(code);
    QCOMPARE(bench.find<QLineEdit>("Text1")->text(), material);
    QCOMPARE(bench.temperature(), start);
    QCOMPARE(bench.find<QComboBox>("Combo1")->currentText(), area);
    QCOMPARE(bench.find<QComboBox>("Combo2")->currentText(), local(thickness));
    // Loading the variant seeds the run's generator and draws scale, once each; nothing else.
    QCOMPARE(bench.random.reseeds, 1);
    QCOMPARE(bench.random.drawn, 1);
    QCOMPARE(bench.display(), QStringLiteral("  "));
    QVERIFY(!bench.form->instrumentOn());
    QVERIFY(!bench.form->furnaceOn());
    QCOMPARE(bench.state.results.rowCount(), 0);
}

void tst_DielExperiment::scaleFactorFromTheLoadDraw_data()
{
    // Code 0: steatite at 50 degrees, 10^7 MOhm*m times scale, on 48 mm^2 and 0.7 mm, so the
    // plate has 10^7 * scale * 1000 * 0.7 / 48 MOhm; the reading's draw of 0.5 adds no scatter.
    QTest::addColumn<double>("draw");
    QTest::addColumn<QString>("display");
    QTest::newRow("draw 0, scale 0.5: 72 916 666 MOhm")      << 0.0  << QStringLiteral("7.2 E+ 13");
    QTest::newRow("draw 0.25, scale 1: 145 833 333 MOhm")    << 0.25 << QStringLiteral("1.4 E+ 14");
    QTest::newRow("draw 0.5, scale 1.5: 218 750 000 MOhm")   << 0.5  << QStringLiteral("2.1 E+ 14");
    QTest::newRow("largest draw, scale below 2.5: 364 583 333 MOhm")
        << 1.0 - 1.0 / 16777216.0 << QStringLiteral("3.6 E+ 14");
}

void tst_DielExperiment::scaleFactorFromTheLoadDraw()
{
    QFETCH(double, draw);
    QFETCH(QString, display);
    Bench bench(0, {draw, 0.5});
    bench.click("Image2");
    QCOMPARE(bench.display(), display);
    QCOMPARE(bench.random.drawn, 2);
}

void tst_DielExperiment::teraohmmeterOnAndOff()
{
    // Code 0, scale 1.5, 50 degrees, no scatter: 218 750 000 MOhm, shown as
    // 2.1 E+ 14 with a point whatever the locale.
    Bench bench(0, {0.5, 0.5, 1.0 - 1.0 / 16777216.0});
    bench.click("Image2");
    QVERIFY(!bench.find("Image2")->isVisible());
    QVERIFY(bench.find("Image3")->isVisible());
    QVERIFY(bench.form->instrumentOn());
    QCOMPARE(bench.display(), QStringLiteral("2.1 E+ 14"));
    QVERIFY2(bench.state.currentReading == 218750000 || bench.state.currentReading == 218749999,
             qPrintable(QString::number(bench.state.currentReading, 'f', 3)));
    QCOMPARE(bench.state.modelTemperature, 50.0);
    QVERIFY(!bench.find("Combo1")->isEnabled() && !bench.find("Combo2")->isEnabled());

    bench.click("Image3");
    QVERIFY(bench.find("Image2")->isVisible());
    QVERIFY(!bench.find("Image3")->isVisible());
    QVERIFY(!bench.form->instrumentOn());
    QCOMPARE(bench.display(), QStringLiteral("  "));
    QVERIFY(bench.state.currentReading >= 218749999); // the last reading and its temperature stay
    QCOMPARE(bench.state.modelTemperature, 50.0);
    QVERIFY(!bench.find("Combo1")->isEnabled() && !bench.find("Combo2")->isEnabled());
    QVERIFY(!bench.timer()->isEnabled()); // the furnace is left alone

    // On again at the same temperature: a fresh scatter, here the largest, +4 %.
    bench.click("Image2");
    QCOMPARE(bench.display(), QStringLiteral("2.2 E+ 14"));
    QCOMPARE(bench.random.drawn, 3);
    QCOMPARE(bench.random.reseeds, 1); // switching on never reseeds
}

void tst_DielExperiment::heatingSchedule_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("tem0");
    QTest::addColumn<int>("temk");
    QTest::addColumn<int>("ticks");
    QTest::newRow("steatite, 50 to 500")                         << 0 << 50 << 500 << 90;
    QTest::newRow("paper laminate, stops at 110 below its table") << 1 << 20 << 110 << 18;
    QTest::newRow("capacitor ceramic, stops at 210 below its table") << 2 << 20 << 210 << 38;
    QTest::newRow("muscovite mica, 20 to 450")                   << 3 << 20 << 450 << 86;
    QTest::newRow("glass laminate, 20 to 250")                   << 4 << 20 << 250 << 46;
}

void tst_DielExperiment::heatingSchedule()
{
    QFETCH(int, code);
    QFETCH(int, tem0);
    QFETCH(int, temk);
    QFETCH(int, ticks);
    Bench bench(code);
    QCOMPARE(bench.temperature(), QString::number(tem0));
    bench.switchFurnace();
    QVERIFY(bench.timer()->isEnabled() && bench.timer()->isActive());
    QCOMPARE(bench.timer()->interval(), 1000);

    QStringList shown;
    QList<int> intervals;
    while (bench.timer()->isActive() && shown.size() < 1000) {
        bench.form->heatingTick();
        shown.append(bench.temperature());
        intervals.append(bench.timer()->interval());
    }
    QCOMPARE(shown.size(), ticks);
    for (int i = 0; i < ticks; ++i)
        QCOMPARE(shown.at(i), QString::number(tem0 + 5 * (i + 1)));
    QCOMPARE(shown.last(), QString::number(temk));
    // One second a step; the tick that reaches the end sets the interval to 0.
    QCOMPARE(intervals.count(1000), ticks - 1);
    QCOMPARE(intervals.last(), 0);
    QCOMPARE(bench.random.reseeds, 1 + ticks); // the load, then every tick
    QCOMPARE(bench.state.modelTemperature, double(temk));

    // Finished: the switch stays set, the lamp lit and the timer enabled, but no tick is due.
    QVERIFY(bench.form->furnaceOn());
    QVERIFY(bench.find("Image8")->isVisible() && !bench.find("Image9")->isVisible());
    QVERIFY(bench.timer()->isEnabled());
    QVERIFY(!bench.timer()->isActive());

    // And it stays finished whatever the switch does.
    bench.switchFurnace();
    QVERIFY(!bench.timer()->isEnabled() && !bench.timer()->isActive());
    QVERIFY(bench.find("Image9")->isVisible() && !bench.find("Image8")->isVisible());
    bench.switchFurnace();
    QVERIFY(bench.timer()->isEnabled());
    QVERIFY(!bench.timer()->isActive());
    QCOMPARE(bench.timer()->interval(), 0);
    QVERIFY(bench.find("Image8")->isVisible() && !bench.find("Image9")->isVisible());
    QCOMPARE(bench.temperature(), QString::number(temk));
}

void tst_DielExperiment::pauseAndResume()
{
    Bench bench(1);
    bench.switchFurnace();
    for (int i = 0; i < 5; ++i)
        bench.form->heatingTick();
    QCOMPARE(bench.temperature(), QStringLiteral("45"));

    bench.switchFurnace();
    QVERIFY(!bench.furnace()->isChecked());
    QVERIFY(!bench.timer()->isEnabled() && !bench.timer()->isActive());
    QVERIFY(bench.find("Image9")->isVisible() && !bench.find("Image8")->isVisible());
    QCOMPARE(bench.temperature(), QStringLiteral("45")); // the furnace never cools

    bench.switchFurnace();
    QVERIFY(bench.timer()->isEnabled() && bench.timer()->isActive());
    QCOMPARE(bench.timer()->interval(), 1000);
    bench.form->heatingTick();
    QCOMPARE(bench.temperature(), QStringLiteral("50"));
    QCOMPARE(bench.heatUntilStopped(), 12); // 50 to 110 as if never paused
    QCOMPARE(bench.temperature(), QStringLiteral("110"));
}

void tst_DielExperiment::readingFollowsOnlyWhileOn()
{
    // Steatite with scale 1.5 on 48 mm^2 and 0.7 mm, no scatter: its table's nodes give
    // 120 000 * 1.5 * 1000 * 0.7 / 48 = 2 625 000 MOhm at 100 degrees,
    // 20 000 * 1.5 * 1000 * 0.7 / 48 = 437 500 MOhm at 120 and 140 * 1.5 * 1000 * 0.7 / 48 =
    // 3 062 MOhm at 500.
    Bench bench(0);
    bench.switchFurnace();
    for (int i = 0; i < 10; ++i)
        bench.form->heatingTick();
    QCOMPARE(bench.temperature(), QStringLiteral("100"));
    QCOMPARE(bench.state.modelTemperature, 100.0); // the model's temperature advances all the same
    QCOMPARE(bench.display(), QStringLiteral("  "));
    QCOMPARE(bench.random.drawn, 1); // only the load's

    bench.click("Image2"); // at the temperature reached
    QCOMPARE(bench.display(), QStringLiteral("2.6 E+ 12"));
    QCOMPARE(bench.random.drawn, 2);

    // Each tick takes one reading, at the new temperature.
    for (int i = 1; i <= 4; ++i) {
        bench.form->heatingTick();
        QCOMPARE(bench.random.drawn, 2 + i);
    }
    QCOMPARE(bench.temperature(), QStringLiteral("120"));
    QCOMPARE(bench.display(), QStringLiteral("4.3 E+ 11"));

    bench.click("Image3");
    bench.form->heatingTick();
    QCOMPARE(bench.display(), QStringLiteral("  "));
    QCOMPARE(bench.random.drawn, 6);

    // Also the tick that reaches the end takes its reading.
    bench.click("Image2");
    QCOMPARE(bench.heatUntilStopped(), 75);
    QCOMPARE(bench.temperature(), QStringLiteral("500"));
    QCOMPARE(bench.random.drawn, 7 + 75);
    QCOMPARE(bench.display(), QStringLiteral("3.0 E+ 09"));
}

void tst_DielExperiment::noTickAfterTheEnd()
{
    QFETCH_GLOBAL(QLocale, locale);
    if (locale.language() != QLocale::Russian)
        QSKIP("one real-time check is enough");
    Bench bench(1);
    bench.click("Image2");
    QSignalSpy ticks(bench.timer(), &BenchTimer::timeout);
    QElapsedTimer clock;
    bench.switchFurnace();
    clock.start();
    // Never early; late only by what a loaded machine may take. The benchmark times the schedule
    // precisely.
    QVERIFY(ticks.wait(6000));
    const qint64 ms = clock.elapsed();
    QVERIFY2(ms >= 950 && ms <= 5000, qPrintable(QString::number(ms)));
    QCOMPARE(bench.temperature(), QStringLiteral("25"));

    QCOMPARE(bench.heatUntilStopped(), 17);
    QCOMPARE(bench.temperature(), QStringLiteral("110"));
    const QString display = bench.display();

    // Set again after the end: the lamp lights, the timer is enabled, and for over a second
    // nothing ticks.
    bench.switchFurnace();
    bench.switchFurnace();
    QVERIFY(bench.find("Image8")->isVisible());
    QVERIFY(bench.timer()->isEnabled());
    ticks.clear();
    QVERIFY(!ticks.wait(1200));
    QCOMPARE(ticks.size(), 0);
    QCOMPARE(bench.temperature(), QStringLiteral("110"));
    QCOMPARE(bench.display(), display);
    QVERIFY(!bench.timer()->isActive()); // no timer left running to spin the processor
}

QTEST_MAIN(tst_DielExperiment)
#include "tst_dielexperiment.moc"
