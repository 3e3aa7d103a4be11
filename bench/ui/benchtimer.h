#pragma once

#include <QObject>
#include <QTimer>

// The furnace timer as the benches use it: an enabled flag and an interval, set independently.
// Enabling starts a full interval; setting a different interval while it runs starts the count
// anew; an interval of 0 raises no ticks, enabled or not (a bare QTimer would fire
// continuously).
class BenchTimer : public QObject
{
    Q_OBJECT
public:
    BenchTimer(QObject *parent, int intervalMs);

    bool isEnabled() const { return enabled; }
    int interval() const { return ms; }
    bool isActive() const { return timer->isActive(); } // a tick is due

    void setEnabled(bool on);
    void setInterval(int intervalMs);

Q_SIGNALS:
    void timeout();

private:
    void restart();

    QTimer *const timer;
    bool enabled = false;
    int ms;
};
