// The heating schedule on the real clock: one bench window, headless, its furnace switched on
// at the start temperature and left on; the wall time of every tick of Timer1 until the furnace
// stops, against the time the schedule gives it.
//   schedule wirebench   the metal wire, code 0: 40 ticks, the last 70 s after switch-on
//   schedule dielbench   the dielectric, code 0 (steatite): 90 ticks, the last at 90 s
// Prints one line a tick, then one "summary" line that benchmarks/run.sh reads.
#include "benchtimer.h"
#include "dialogs.h"
#include "dielform.h"
#include "runstate.h"
#include "wireform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Nothing modal may come up while the furnace heats; if something does, it is reported and
// answered at once so that the clock is not held up.
class QuietDialogs : public Dialogs
{
public:
    Answer message(QWidget *, const QString &text, const QString &, Icon, Buttons buttons) override
    {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
        return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
    QString saveFileName(QWidget *) override { return {}; }
    void end() override { QCoreApplication::exit(1); }
};

// The heating schedule the benches promise, written out here rather than taken from their code:
// the first tick one interval after switch-on, then runs of ticks each followed by the same gap.
struct Run
{
    int ticks;
    int gapMs; // after each tick of the run; 0 after the last tick of all
};

struct PlannedTick
{
    qint64 ms;         // from switch-on
    bool afterRestart; // its gap was begun by the switch or by a tick that set a new interval
};

struct Schedule
{
    const char *bench;
    int startTemperature; // degrees Celsius, shown at switch-on
    int firstMs;
    std::vector<Run> runs;

    std::vector<PlannedTick> ticks() const
    {
        std::vector<PlannedTick> planned;
        qint64 t = firstMs;
        bool restart = true;
        int previousGap = firstMs;
        for (const Run &run : runs) {
            for (int i = 0; i < run.ticks; ++i) {
                planned.push_back({t, restart});
                // The first tick of a run with a new gap sets that interval, which counts anew.
                restart = i == 0 && run.gapMs != previousGap;
                t += run.gapMs;
            }
            previousGap = run.gapMs;
        }
        return planned;
    }
};

const Schedule wireSchedule{"wirebench", 20, 1500,
                            {{17, 1500}, {10, 1800}, {10, 2000}, {2, 2500}, {1, 0}}};
const Schedule dielSchedule{"dielbench", 50, 1000, {{89, 1000}, {1, 0}}};

struct Tick
{
    qint64 arrivedNs; // from switch-on, when the timer's event reached the bench
    qint64 ns;        // from switch-on, once the tick's handler has run
    QString shown;
};

// Notes when each timer event arrives, before the bench's handler runs, so that the handler's
// own time can be told apart from the event loop's lateness.
class ArrivalClock : public QObject
{
public:
    ArrivalClock(QObject *parent, const QElapsedTimer &switchedOn)
        : QObject(parent), clock(switchedOn)
    {
    }
    qint64 last = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer)
            last = clock.nsecsElapsed();
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer &clock;
};

double mean(const std::vector<double> &values)
{
    double sum = 0;
    for (double v : values)
        sum += v;
    return values.empty() ? 0 : sum / double(values.size());
}

int report(const Schedule &schedule, const std::vector<Tick> &ticks, bool stopped)
{
    const std::vector<PlannedTick> planned = schedule.ticks();
    std::printf("%4s %6s %10s %10s %8s %8s %10s\n", "tick", "shown", "planned s", "measured s",
                "off ms", "gap off", "handler ms");
    // A gap's error is the drift of one period; the gaps begun by a restart carry the event
    // loop's lateness at the restart on top, so they are kept apart.
    std::vector<double> steadyGaps, restartGaps;
    double largest = 0, handler = 0, previousOff = 0;
    bool textsRight = true;
    for (size_t i = 0; i < ticks.size(); ++i) {
        const QString expected = QString::number(schedule.startTemperature + 5 * int(i + 1));
        textsRight = textsRight && ticks[i].shown == expected;
        const double handlerMs = double(ticks[i].ns - ticks[i].arrivedNs) / 1e6;
        handler = std::fmax(handler, handlerMs);
        if (i >= planned.size()) {
            std::printf("%4zu %6s %10s %10.4f %8s %8s %10.3f\n", i + 1, qPrintable(ticks[i].shown),
                        "-", double(ticks[i].ns) / 1e9, "-", "-", handlerMs);
            continue;
        }
        const double off = double(ticks[i].ns) / 1e6 - double(planned[i].ms);
        const double gapOff = off - previousOff;
        previousOff = off;
        (planned[i].afterRestart ? restartGaps : steadyGaps).push_back(gapOff);
        largest = std::fmax(largest, std::fabs(off));
        std::printf("%4zu %6s %10.3f %10.4f %8.3f %8.3f %10.3f%s\n", i + 1,
                    qPrintable(ticks[i].shown), double(planned[i].ms) / 1e3,
                    double(ticks[i].ns) / 1e9, off, gapOff, handlerMs,
                    planned[i].afterRestart ? "  after a restart" : "");
    }
    const bool complete = stopped && ticks.size() == planned.size() && textsRight;
    if (!stopped)
        std::printf("the furnace did not stop\n");
    if (ticks.size() != planned.size())
        std::printf("%zu ticks, the schedule has %zu\n", ticks.size(), planned.size());
    if (!textsRight)
        std::printf("the temperatures shown are not the schedule's\n");
    const double last = ticks.empty() ? 0 : double(ticks.back().ns) / 1e9;
    std::printf("summary %s ticks=%zu planned=%zu last_s=%.4f planned_last_s=%.3f max_off_ms=%.3f "
                "drift_ms_per_tick=%.4f restarts=%zu lag_per_restart_ms=%.3f max_handler_ms=%.3f "
                "complete=%s\n",
                schedule.bench, ticks.size(), planned.size(), last,
                double(planned.back().ms) / 1e3, largest, mean(steadyGaps), restartGaps.size(),
                mean(restartGaps), handler, complete ? "yes" : "no");
    return complete ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // The bench window is real but nobody needs to see it.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString which = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (which != QLatin1String("wirebench") && which != QLatin1String("dielbench")) {
        std::fprintf(stderr, "usage: schedule wirebench|dielbench\n");
        return 2;
    }
    const bool wire = which == QLatin1String("wirebench");
    const Schedule &schedule = wire ? wireSchedule : dielSchedule;

    // The run and the window as main() makes them once the start-up window has taken code 0.
    // The run outlives the window, as in main().
    TimeSeededRandom random;
    QuietDialogs dialogs;
    std::optional<RunState> wireRun;
    std::optional<DielRunState> dielRun;
    std::unique_ptr<BenchWindow> form;
    if (wire) {
        wireRun.emplace(WireForm::tableCapacity, random);
        wireRun->variantCode = 0;
        form = std::make_unique<WireForm>(*wireRun, dialogs);
    } else {
        dielRun.emplace(random);
        dielRun->variantCode = 0;
        form = std::make_unique<DielForm>(*dielRun, dialogs);
    }
    form->show();

    auto *furnaceSwitch = form->findChild<QAbstractButton *>(QStringLiteral("Check1"));
    auto *heatingTimer = form->findChild<BenchTimer *>(QStringLiteral("Timer1"));
    auto *temperatureBox = form->findChild<QLineEdit *>(QStringLiteral("Text2"));
    if (!furnaceSwitch || !heatingTimer || !temperatureBox) {
        std::fprintf(stderr, "the bench window lacks Check1, Timer1 or Text2\n");
        return 2;
    }
    if (temperatureBox->text() != QString::number(schedule.startTemperature)) {
        std::fprintf(stderr, "the furnace starts at %s, not at %d\n", qPrintable(temperatureBox->text()),
                     schedule.startTemperature);
        return 2;
    }

    std::vector<Tick> ticks;
    bool stopped = false;
    QElapsedTimer clock;
    auto *arrival = new ArrivalClock(&app, clock);
    if (auto *inside = heatingTimer->findChild<QTimer *>())
        inside->installEventFilter(arrival);
    else
        std::fprintf(stderr, "Timer1 has no QTimer inside: the handler times are meaningless\n");
    // Connected after the window's own handler, so each entry is taken once the tick has shown
    // its temperature.
    QObject::connect(heatingTimer, &BenchTimer::timeout, &app, [&] {
        ticks.push_back({arrival->last, clock.nsecsElapsed(), temperatureBox->text()});
        if (!heatingTimer->isActive()) {
            stopped = true;
            // Not quit(): that closes the windows first, and the bench refuses to close while
            // its furnace switch is set.
            QCoreApplication::exit(0);
        }
    });
    const qint64 plannedEnd = schedule.ticks().back().ms;
    // Switch on once the window has settled, so its first paint is not counted.
    QTimer::singleShot(500, form.get(), [&] {
        clock.start();
        furnaceSwitch->click();
        // Give up well past the schedule's end if the furnace never stops.
        QTimer::singleShot(int(plannedEnd) + 5000, &app, [] { QCoreApplication::exit(0); });
    });
    app.exec();
    return report(schedule, ticks, stopped);
}
