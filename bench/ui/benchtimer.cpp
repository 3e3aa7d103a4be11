#include "benchtimer.h"

BenchTimer::BenchTimer(QObject *parent, int intervalMs)
    : QObject(parent), timer(new QTimer(this)), ms(intervalMs)
{
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, &BenchTimer::timeout);
}

void BenchTimer::setEnabled(bool on)
{
    if (on == enabled)
        return;
    enabled = on;
    restart();
}

void BenchTimer::setInterval(int intervalMs)
{
    // Setting the interval it already has changes nothing: restarting the count would add the
    // tick handler's own time to every period and let the schedule drift.
    if (intervalMs == ms)
        return;
    ms = intervalMs;
    restart();
}

void BenchTimer::restart()
{
    if (enabled && ms > 0)
        timer->start(ms);
    else
        timer->stop();
}
