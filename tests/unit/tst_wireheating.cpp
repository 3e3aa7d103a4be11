#include "localecases.h"
#include "wireheating.h"

#include <QLocale>
#include <QTest>

// The wire furnace's schedule, tick by tick, as the timer would run it.
class tst_WireHeating : public LocaleCases
{
    Q_OBJECT
private Q_SLOTS:

    void fullSchedule();
    void tickAtEachThreshold_data();
    void tickAtEachThreshold();
    void oneMoreStepAfterTheStop();
    void topOfTheSixteenBitRange();
};

void tst_WireHeating::fullSchedule()
{
    // Switched on at 20 degrees before anything read Text2, so temperature is still 0.
    QString temperatureText = QStringLiteral("20");
    qint16 temperature = 0;
    int interval = 1500;
    int elapsed = interval; // the first tick, one interval after switch-on
    QStringList shown;
    QList<int> times; // ms after switch-on at which each temperature appears
    int ticks = 0;
    for (bool running = true; running; ) {
        const WireTick tick = wireHeatingStep(temperatureText, temperature, interval);
        ++ticks;
        temperatureText = tick.temperatureText;
        temperature = tick.temperature;
        interval = tick.interval;
        shown.append(temperatureText);
        times.append(elapsed);
        running = !tick.stop;
        elapsed += interval;
        QVERIFY(ticks <= 100);
    }
    QCOMPARE(ticks, 40);
    QCOMPARE(shown.first(), QStringLiteral("25"));
    QCOMPARE(shown.last(), QStringLiteral("220"));
    QCOMPARE(int(temperature), 220);
    QCOMPARE(interval, 2500);
    QCOMPARE(times.at(shown.indexOf(QStringLiteral("105"))), 25500);
    QCOMPARE(times.at(shown.indexOf(QStringLiteral("155"))), 43200);
    QCOMPARE(times.at(shown.indexOf(QStringLiteral("205"))), 63000);
    QCOMPARE(times.last(), 70000);
}

void tst_WireHeating::tickAtEachThreshold_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("stop");
    QTest::newRow("100 keeps 1500")       << 100 << 1500 << false;
    QTest::newRow("105 sets 1800")        << 105 << 1800 << false;
    QTest::newRow("150 keeps 1800")       << 150 << 1800 << false;
    QTest::newRow("155 sets 2000")        << 155 << 2000 << false;
    QTest::newRow("200 keeps 2000")       << 200 << 2000 << false;
    QTest::newRow("205 sets 2500")        << 205 << 2500 << false;
    QTest::newRow("210 does not stop")    << 210 << 2500 << false;
    QTest::newRow("215 stops after step") << 215 << 2500 << true;
}

void tst_WireHeating::tickAtEachThreshold()
{
    QFETCH(int, before);
    QFETCH(int, interval);
    QFETCH(bool, stop);
    // The interval the previous tick left.
    const int current = before <= 105 ? 1500 : before <= 155 ? 1800 : before <= 205 ? 2000 : 2500;
    const WireTick tick = wireHeatingStep(QString::number(before), qint16(before), current);
    QCOMPARE(tick.interval, interval);
    QCOMPARE(tick.stop, stop);
    QCOMPARE(tick.temperatureText, QString::number(before + 5));
    QCOMPARE(int(tick.temperature), before + 5);
}

void tst_WireHeating::oneMoreStepAfterTheStop()
{
    QString temperatureText = QStringLiteral("220");
    qint16 temperature = 220;
    for (int expected : {225, 230, 235}) {
        const WireTick tick = wireHeatingStep(temperatureText, temperature, 2500);
        QVERIFY(tick.stop);
        QCOMPARE(tick.interval, 2500);
        QCOMPARE(tick.temperatureText, QString::number(expected));
        temperatureText = tick.temperatureText;
        temperature = tick.temperature;
    }
}

void tst_WireHeating::topOfTheSixteenBitRange()
{
    // Thousands of renewed switch-ons later: the temperature stops at the last step a 16-bit
    // temperature can hold, and what is shown and what is read back never part.
    WireTick tick = wireHeatingStep(QStringLiteral("32760"), 32760, 2500);
    QCOMPARE(tick.temperatureText, QStringLiteral("32765"));
    QCOMPARE(int(tick.temperature), 32765);
    tick = wireHeatingStep(tick.temperatureText, tick.temperature, 2500);
    QCOMPARE(tick.temperatureText, QStringLiteral("32765"));
    QCOMPARE(int(tick.temperature), 32765);
    QVERIFY(tick.stop);
}

QTEST_GUILESS_MAIN(tst_WireHeating)
#include "tst_wireheating.moc"
