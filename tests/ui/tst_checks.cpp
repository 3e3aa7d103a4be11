#include "benchwindow.h"
#include "materials.h"
#include "runstate.h"
#include "scripteddialogs.h"
#include "scriptedrandom.h"
#include "spline.h"
#include "wiremodel.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

// The checks that every build keeps: a layout table that names no control, and a code or a
// table outside what the arrays hold, stop the program with a message that names what broke,
// instead of laying the window out wrongly or reading past an array. Each case runs in a child
// process, since it ends the process it runs in.
class tst_Checks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void stopsWithAMessage_data();
    void stopsWithAMessage();
};

namespace {

// A bench window built on the shell with one table entry of the case's that names no control.
class BrokenBench : public BenchWindow
{
public:
    BrokenBench(const BenchLayout &layout, RunState &state, Dialogs &d, const char *unstacked)
        : BenchWindow(layout, state, d)
    {
        finishLayout({{}, {unstacked}, {}}, {});
    }

protected:
    void takeSample() override {}
    void showNewReading() override {}
    void stepFurnace() override {}
    Row recordedRow() override { return {}; }
};

// Runs the case, which must not return.
void breakCheck(const QByteArray &which)
{
    ScriptedRandom random;
    ScriptedDialogs dialogs;
    RunState run(101, random);
    BenchLayout layout;
    const char *unstacked = "Check1";
    if (which == "place")
        layout.places = {{"Label99", 720, 840, 100, 100}};
    else if (which == "line")
        layout.lines = {{"Line99", 0, 0, 10, 10}};
    else if (which == "stacking")
        unstacked = "Frame99";
    if (which == "place" || which == "line" || which == "stacking") {
        BrokenBench bench(layout, run, dialogs, unstacked);
    } else if (which == "wire code") {
        wireVariant(-1);
    } else if (which == "material code") {
        MaterialTable table;
        loadMaterial(100, 1.0, table);
    } else if (which == "spline table") {
        MaterialTable table;
        table.lastNode = 20; // one more node than the work arrays hold
        SplineWork work;
        spline(table, 20.0, work);
    }
}

} // namespace

void tst_Checks::stopsWithAMessage_data()
{
    QTest::addColumn<QByteArray>("which");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("a place for no control")  << QByteArray("place")         << QByteArray("Label99");
    QTest::newRow("a line that is none")     << QByteArray("line")          << QByteArray("Line99");
    QTest::newRow("stacking no control")     << QByteArray("stacking")      << QByteArray("Frame99");
    QTest::newRow("negative wire code")      << QByteArray("wire code")     << QByteArray("wireVariant");
    QTest::newRow("dielectric code past 99") << QByteArray("material code") << QByteArray("loadMaterial");
    QTest::newRow("spline table too long")   << QByteArray("spline table")  << QByteArray("spline");
}

void tst_Checks::stopsWithAMessage()
{
    QFETCH(QByteArray, which);
    QFETCH(QByteArray, message);
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--break"), QString::fromLatin1(which)});
    QVERIFY(child.waitForFinished(30000));
    const QByteArray printed = child.readAllStandardError();
    QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0, printed.constData());
    QVERIFY2(printed.contains(message), printed.constData());
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--break") == 0) {
        breakCheck(argv[2]);
        return 0; // the check did not stop the program: the parent sees a clean exit
    }
    tst_Checks test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_checks.moc"
