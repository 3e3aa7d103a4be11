#include "benchdriver.h"
#include "bothbenches.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Closing a bench window, by its close box, Alt+F4 or the window manager, throws no table away
// unasked. With rows enough to save, a close goes the save button's way: the instruments guard,
// then the question, which the student may also dismiss and so go back to the bench. With fewer
// rows each bench ends as its exit item does.
class tst_Closing : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void answers_data();
    void answers();
    void guardFirst_data();
    void guardFirst();
    void fewRowsEndAsTheExitItem_data();
    void fewRowsEndAsTheExitItem();
};

namespace {

struct Bench : BenchDriver
{
    explicit Bench(bool dielectric)
    {
        window = benches.bench(dielectric);
        window->show();
    }

    ScriptedDialogs &dialogs() { return benches.dialogs; }
    const ResultsTable &results() { return (window == &benches.diel ? benches.dielRun : benches.wireRun).results; }

    // Rows recorded at the start temperature, the instrument switched off again.
    void recordRows(int rows)
    {
        click("Image2");
        for (int i = 0; i < rows; ++i)
            click("Command2");
        click("Image3");
    }

    BothBenches benches;
};

} // namespace

void tst_Closing::answers_data()
{
    QTest::addColumn<bool>("dielectric");
    QTest::addColumn<Dialogs::Answer>("answer");
    QTest::addColumn<bool>("fileChosen");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<bool>("written");
    const struct
    {
        const char *name;
        Dialogs::Answer answer;
        bool fileChosen, ends, written;
    } cases[] = {
        {"dismissed", Dialogs::Answer::Dismissed, false, false, false},
        {"no", Dialogs::Answer::No, false, true, false},
        {"yes", Dialogs::Answer::Yes, true, true, true},
        {"yes, dialog cancelled", Dialogs::Answer::Yes, false, false, false},
    };
    for (bool dielectric : {false, true}) {
        for (const auto &c : cases)
            QTest::addRow("%s, %s", dielectric ? "dielbench" : "wirebench", c.name)
                    << dielectric << c.answer << c.fileChosen << c.ends << c.written;
    }
}

void tst_Closing::answers()
{
    QFETCH(bool, dielectric);
    QFETCH(Dialogs::Answer, answer);
    QFETCH(bool, fileChosen);
    QFETCH(bool, ends);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("results.txt"));
    Bench bench(dielectric);
    bench.recordRows(2);
    bench.dialogs().answers = {answer};
    if (fileChosen)
        bench.dialogs().fileNames = {path};

    bench.window->close();

    QCOMPARE(bench.dialogs().texts(), QStringList{QStringLiteral("Сохранить результаты?")});
    const ScriptedDialogs::Shown &question = bench.dialogs().shown.first();
    QCOMPARE(question.caption, QStringLiteral("Внимание!"));
    QCOMPARE(question.icon, Dialogs::Icon::Question);
    QCOMPARE(question.buttons, Dialogs::Buttons::YesNoDismissable);
    QCOMPARE(bench.dialogs().ends, ends ? 1 : 0);
    QCOMPARE(bench.dialogs().saveDialogs, answer == Dialogs::Answer::Yes ? 1 : 0);
    QCOMPARE(QFile::exists(path), written);
    if (written) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The save button's file: the header and both rows, two decimals in each resistance.
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0), QByteArray("\xD2,\xEE\xD1          R,\xCE\xEC\r"));
        const QRegularExpression row(QStringLiteral("^ \\d+ +\\d+[.,]\\d\\d\r$"));
        QVERIFY2(row.match(QString::fromLatin1(lines.at(1))).hasMatch(), lines.at(1).constData());
        QVERIFY2(row.match(QString::fromLatin1(lines.at(2))).hasMatch(), lines.at(2).constData());
        QCOMPARE(lines.at(3), QByteArray());
    }
    if (!ends) {
        // Back at the bench with everything as it was.
        QVERIFY(bench.window->isVisible());
        QCOMPARE(bench.results().rowCount(), 2);
        QCOMPARE(bench.gridRows(), 4);
    }
}

void tst_Closing::guardFirst_data()
{
    QTest::addColumn<bool>("dielectric");
    QTest::newRow("wirebench") << false;
    QTest::newRow("dielbench") << true;
}

void tst_Closing::guardFirst()
{
    QFETCH(bool, dielectric);
    Bench bench(dielectric);
    bench.click("Image2");
    bench.click("Command2");
    bench.click("Command2");
    bench.switchFurnace();
    bench.tick();

    bench.window->close();

    QCOMPARE(bench.dialogs().texts(), QStringList{QStringLiteral("Выключите приборы!")});
    QCOMPARE(bench.dialogs().ends, 0);
    QVERIFY(bench.window->isVisible());
    QVERIFY(bench.timer()->isActive()); // the furnace heats on
    QCOMPARE(bench.results().rowCount(), 2);
}

void tst_Closing::fewRowsEndAsTheExitItem_data()
{
    QTest::addColumn<bool>("dielectric");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("furnaceOn");
    QTest::addColumn<bool>("ends");
    for (int rows : {0, 1}) {
        // The wire bench's exit item wants both switches off; the dielectric bench's ends at once.
        QTest::addRow("wirebench, %d rows, switches off", rows) << false << rows << false << true;
        QTest::addRow("wirebench, %d rows, furnace on", rows) << false << rows << true << false;
        QTest::addRow("dielbench, %d rows, furnace on", rows) << true << rows << true << true;
    }
}

void tst_Closing::fewRowsEndAsTheExitItem()
{
    QFETCH(bool, dielectric);
    QFETCH(int, rows);
    QFETCH(bool, furnaceOn);
    QFETCH(bool, ends);
    Bench bench(dielectric);
    bench.recordRows(rows);
    if (furnaceOn)
        bench.switchFurnace();

    bench.window->close();

    QCOMPARE(bench.dialogs().texts(), ends ? QStringList() : QStringList{QStringLiteral("Выключите приборы!")});
    QCOMPARE(bench.dialogs().ends, ends ? 1 : 0);
    QCOMPARE(bench.dialogs().saveDialogs, 0);
}

QTEST_MAIN(tst_Closing)
#include "tst_closing.moc"
