#include "benchdriver.h"
#include "benchtimer.h"
#include "dielform.h"
#include "dielstate.h"
#include "flexgrid.h"
#include "imagecontrol.h"
#include "localecases.h"
#include "plotsurface.h"
#include "scripteddialogs.h"
#include "scriptedrandom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

// The dielectric bench's results: recording the display into the grid, the plot, both save
// actions with every answer the student can give, the menu exit, the sample picture, and the
// help and about windows.
class tst_DielResults : public LocaleCases
{
    Q_OBJECT
private Q_SLOTS:

    void recordHeaderWithTheInstrumentOff();
    void recordRows();
    void recordStoresTheShownNumber_data();
    void recordStoresTheShownNumber();
    void fullTable();
    void plot();
    void guard_data();
    void guard();
    void nothingToSave_data();
    void nothingToSave();
    void savePaths_data();
    void savePaths();
    void bothSavesByteExact();
    void unwritableName_data();
    void unwritableName();
    void exitEndsAtOnce();
    void samplePictureClicksChangeNothing();
    void helpWindow();
    void aboutBox();
};

namespace {

// Code 4: glass laminate from 20 degrees on 120 mm^2 and 0.7 mm. Every draw is 0.5, so scale is 1.5
// and readings carry no scatter: at 20 degrees 99 000 * 1.5 * 1000 * 0.7 / 120 = 866 250 MOhm,
// shown as 8.6 E+ 11.
struct Bench : BenchDriver
{
    explicit Bench(int code = 4)
    {
        state.variantCode = qint16(code);
        form = std::make_unique<DielForm>(state, dialogs);
        window = form.get();
        form->show();
    }

    // The save button or the menu save.
    void save(const QString &action)
    {
        if (action == u"Command1")
            click("Command1");
        else
            menu("nafi11");
    }
    // Puts a reading on the display of the instrument, which must be on.
    void show(const QString &mantissa, const QString &exponent)
    {
        find<QLabel>("Label2")->setText(mantissa);
        find<QLabel>("Label9")->setText(exponent);
    }
    // Identical rows at the start temperature, with the instrument on; both switches off after.
    void recordRows(int count)
    {
        click("Image2");
        for (int i = 0; i < count; ++i)
            click("Command2");
        click("Image3");
    }

    ScriptedRandom random;
    DielRunState state{random};
    ScriptedDialogs dialogs;
    std::unique_ptr<DielForm> form;
};

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray local(QByteArray text)
{
    return text.replace('.', expectedSeparator().toLatin1());
}

// An item and the blanks up to the next print zone, 14 columns on.
QByteArray zoned(const QByteArray &item)
{
    return item + QByteArray(14 - item.size(), ' ');
}

// Cyrillic "Т,оС" and Latin R with Cyrillic "Ом", in Windows-1251.
const QByteArray header = zoned(QByteArray::fromHex("D22CEED1")) + QByteArray::fromHex("522CCEEC") + "\r\n";

QWidget *topLevel(const char *name, int *count = nullptr)
{
    QWidget *found = nullptr;
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name)) {
            found = w;
            ++n;
        }
    }
    if (count)
        *count = n;
    return found;
}

} // namespace

void tst_DielResults::recordHeaderWithTheInstrumentOff()
{
    Bench bench;
    QVERIFY(bench.cell(0, 1).isEmpty()); // blank before the first click
    for (int i = 0; i < 2; ++i) {
        bench.click("Command2");
        // Latin T, o, C and R, Cyrillic "Ом", no blanks.
        QCOMPARE(bench.cell(0, 1), QStringLiteral("T,oC"));
        QCOMPARE(bench.cell(0, 2), QStringLiteral("R,Ом"));
        QCOMPARE(bench.state.results.rowCount(), 0);
        QCOMPARE(bench.gridRows(), 2);
        QVERIFY(bench.cell(1, 0).isEmpty() && bench.cell(1, 1).isEmpty() && bench.cell(1, 2).isEmpty());
    }
    QVERIFY(bench.dialogs.shown.isEmpty());
}

void tst_DielResults::recordRows()
{
    Bench bench;
    bench.click("Image2");
    bench.click("Command2");
    QCOMPARE(bench.cell(0, 1), QStringLiteral("T,oC"));
    QCOMPARE(bench.cell(1, 0), QStringLiteral(" № 1"));
    QCOMPARE(bench.cell(1, 1), QStringLiteral("20"));
    QCOMPARE(bench.cell(1, 2), QStringLiteral("8.6E+11"));
    QCOMPARE(int(bench.state.results.temperature(0)), 20);
    // The row holds what the display shows, not the 866 250 MOhm behind it.
    QVERIFY(bench.state.results.resistance(0) == 860000000000.0);
    QVERIFY(bench.state.currentReading == 866250 || bench.state.currentReading == 866249); // or just short of it
    QCOMPARE(bench.state.results.rowCount(), 1);
    QCOMPARE(bench.gridRows(), 3);
    QVERIFY(bench.cell(2, 0).isEmpty() && bench.cell(2, 1).isEmpty() && bench.cell(2, 2).isEmpty());

    bench.click("Command2"); // no tick and no new switch-on between: an identical row
    QCOMPARE(bench.cell(2, 0), QStringLiteral(" № 2"));
    QCOMPARE(bench.cell(2, 1), QStringLiteral("20"));
    QCOMPARE(bench.cell(2, 2), QStringLiteral("8.6E+11"));
    QVERIFY(bench.state.results.resistance(1) == bench.state.results.resistance(0));

    bench.switchFurnace();
    bench.tick();
    bench.click("Command2");
    QCOMPARE(bench.cell(3, 0), QStringLiteral(" № 3"));
    QCOMPARE(bench.cell(3, 1), QStringLiteral("25"));
    QCOMPARE(int(bench.state.results.temperature(2)), 25);

    bench.click("Image3"); // off: a click changes nothing at all
    bench.click("Command2");
    QCOMPARE(bench.state.results.rowCount(), 3);
    QCOMPARE(bench.gridRows(), 5);
    QVERIFY(bench.cell(4, 0).isEmpty() && bench.cell(4, 2).isEmpty());
    QVERIFY(bench.dialogs.shown.isEmpty());
}

void tst_DielResults::recordStoresTheShownNumber_data()
{
    QTest::addColumn<QString>("mantissa");
    QTest::addColumn<QString>("exponent");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<double>("stored"); // ohms, exactly
    QTest::newRow("smallest reading")    << QStringLiteral("1.0") << QStringLiteral("07") << QStringLiteral("1.0E+07") << 10000000.0;
    QTest::newRow("leading zero exponent") << QStringLiteral("1.2") << QStringLiteral("09") << QStringLiteral("1.2E+09") << 1200000000.0;
    QTest::newRow("two-digit exponent")  << QStringLiteral("4.7") << QStringLiteral("11") << QStringLiteral("4.7E+11") << 470000000000.0;
    QTest::newRow("largest reading")     << QStringLiteral("7.0") << QStringLiteral("14") << QStringLiteral("7.0E+14") << 700000000000000.0;
    // 1.1 * 1e8 in doubles is one unit in the last place above 110 000 000.
    QTest::newRow("read as one number, not mantissa times a power")
        << QStringLiteral("1.1") << QStringLiteral("08") << QStringLiteral("1.1E+08") << 110000000.0;
}

void tst_DielResults::recordStoresTheShownNumber()
{
    QFETCH(QString, mantissa);
    QFETCH(QString, exponent);
    QFETCH(QString, cell);
    QFETCH(double, stored);
    Bench bench;
    bench.click("Image2");
    bench.show(mantissa, exponent);
    bench.click("Command2");
    QCOMPARE(bench.cell(1, 2), cell); // with its point, whatever the locale
    const double value = bench.state.results.resistance(0);
    QVERIFY2(value == stored, qPrintable(QString::number(value, 'g', 17)));
    // The text shows whole in its column, as the header does in its own.
    const QFontMetrics metrics(bench.grid()->font());
    QVERIFY(metrics.horizontalAdvance(cell) < bench.grid()->columnWidth(1));
    QVERIFY(metrics.horizontalAdvance(bench.cell(0, 1)) < bench.grid()->columnWidth(0));
}

void tst_DielResults::fullTable()
{
    QTemporaryDir dir;
    for (const QString &action : {QStringLiteral("Command1"), QStringLiteral("nafi11")}) {
        Bench bench;
        bench.click("Image2");
        for (int i = 0; i < 201; ++i)
            bench.click("Command2");
        QCOMPARE(bench.state.results.rowCount(), 201);
        QCOMPARE(bench.cell(201, 0), QStringLiteral(" № 201"));
        QCOMPARE(bench.cell(201, 1), QStringLiteral("20"));
        QCOMPARE(bench.cell(201, 2), QStringLiteral("8.6E+11"));
        QCOMPARE(bench.gridRows(), 203);
        QVERIFY(QFontMetrics(bench.grid()->font()).horizontalAdvance(bench.cell(201, 0))
                < bench.grid()->verticalHeader()->width());

        bench.click("Command2"); // the 202nd records nothing and leaves the grid as it is
        QCOMPARE(bench.state.results.rowCount(), 201);
        QCOMPARE(bench.gridRows(), 203);
        QVERIFY(bench.cell(202, 0).isEmpty());
        QVERIFY(bench.dialogs.shown.isEmpty());

        // All 201 rows are saved: a header and 201 row lines.
        bench.click("Image3");
        const QString path = dir.filePath(action);
        bench.dialogs.fileNames = {path};
        bench.save(action);
        QCOMPARE(bench.dialogs.ends, 1);
        const QByteArray bytes = readAll(path);
        QCOMPARE(bytes.count("\r\n"), 202);
        QVERIFY(bytes.endsWith("\r\n"));
    }
}

void tst_DielResults::plot()
{
    Bench bench;
    auto *picture = bench.find<PlotSurface>("Picture1");
    bench.click("Image2");
    bench.show(QStringLiteral("7.0"), QStringLiteral("14"));
    bench.click("Command2");
    bench.click("Command3"); // one row: nothing drawn
    QVERIFY(picture->drawing().lines.empty());

    bench.switchFurnace();
    bench.tick();
    bench.show(QStringLiteral("1.0"), QStringLiteral("07"));
    bench.click("Command2");
    bench.tick();
    bench.show(QStringLiteral("1.2"), QStringLiteral("09"));
    bench.click("Command2");
    bench.click("Command3");

    // 20, 25 and 30 degrees over 3555 twips: 355.5 twips a degree. Resistances are scaled
    // linearly, so the two low ones lie on the horizontal axis, at 1855.
    const PlotDrawing &drawing = picture->drawing();
    QCOMPARE(drawing.lines.size(), size_t(2));
    QCOMPARE(drawing.circles.size(), size_t(3));
    QCOMPARE(drawing.circles.at(0).x(), 100);
    QVERIFY2(drawing.circles.at(0).y() == 100 || drawing.circles.at(0).y() == 101,
             qPrintable(QString::number(drawing.circles.at(0).y()))); // rounding down may cost a twip
    QCOMPARE(drawing.circles.at(1), QPoint(1877, 1855));
    QCOMPARE(drawing.circles.at(2), QPoint(3655, 1855));
    QVERIFY(bench.dialogs.shown.isEmpty());
}

void tst_DielResults::guard_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("state");
    for (const char *action : {"Command1", "nafi11"}) {
        for (const char *state : {"furnace heating", "instrument on", "furnace finished, switch set"}) {
            QTest::addRow("%s, %s", action, state) << QString::fromLatin1(action) << QString::fromLatin1(state);
        }
    }
}

void tst_DielResults::guard()
{
    QFETCH(QString, action);
    QFETCH(QString, state);
    Bench bench(1); // paper laminate: 18 ticks to its end at 110 degrees
    bench.recordRows(3);
    if (state == u"instrument on") {
        bench.click("Image2");
    } else {
        bench.switchFurnace();
        if (state.startsWith(u"furnace finished")) {
            while (bench.timer()->isActive())
                bench.tick();
            QCOMPARE(bench.temperature(), QStringLiteral("110"));
        }
    }
    bench.save(action);
    QCOMPARE(bench.dialogs.texts(), QStringList{QStringLiteral("Выключите приборы!")});
    QCOMPARE(bench.dialogs.shown.first().caption, QStringLiteral("Внимание!"));
    QCOMPARE(bench.dialogs.shown.first().icon, Dialogs::Icon::Exclamation);
    QCOMPARE(bench.dialogs.shown.first().buttons, Dialogs::Buttons::Ok);
    QCOMPARE(bench.dialogs.ends, 0);
    QCOMPARE(bench.dialogs.saveDialogs, 0);
    QCOMPARE(bench.state.results.rowCount(), 3);
    QCOMPARE(bench.gridRows(), 5);
    QVERIFY(bench.form->isVisible());

    // Both switches off, the same action goes on to the question.
    if (state == u"instrument on")
        bench.click("Image3");
    else
        bench.switchFurnace();
    bench.dialogs.answers = {Dialogs::Answer::No};
    bench.save(action);
    QCOMPARE(bench.dialogs.texts().last(), QStringLiteral("Сохранить результаты?"));
    QCOMPARE(bench.dialogs.ends, 1);
}

void tst_DielResults::nothingToSave_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("rows");
    for (const char *action : {"Command1", "nafi11"}) {
        QTest::addRow("%s, no row", action) << QString::fromLatin1(action) << 0;
        QTest::addRow("%s, one row", action) << QString::fromLatin1(action) << 1;
    }
}

void tst_DielResults::nothingToSave()
{
    QFETCH(QString, action);
    QFETCH(int, rows);
    Bench bench;
    if (rows)
        bench.recordRows(rows);
    bench.save(action);
    // The message, then the program ends: the menu save too, unlike the wire bench's.
    QCOMPARE(bench.dialogs.texts(), QStringList{QStringLiteral("Сохранять нечего!")});
    QCOMPARE(bench.dialogs.shown.first().caption, QStringLiteral("Внимание!"));
    QCOMPARE(bench.dialogs.shown.first().icon, Dialogs::Icon::Exclamation);
    QCOMPARE(bench.dialogs.ends, 1);
    QCOMPARE(bench.dialogs.saveDialogs, 0);
}

void tst_DielResults::savePaths_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<Dialogs::Answer>("answer");
    QTest::addColumn<bool>("cancel");
    for (const char *action : {"Command1", "nafi11"}) {
        const QString a = QString::fromLatin1(action);
        QTest::addRow("%s, yes and a name", action) << a << Dialogs::Answer::Yes << false;
        QTest::addRow("%s, no", action)             << a << Dialogs::Answer::No  << false;
        QTest::addRow("%s, dialog cancelled", action) << a << Dialogs::Answer::Yes << true;
    }
}

void tst_DielResults::savePaths()
{
    QFETCH(QString, action);
    QFETCH(Dialogs::Answer, answer);
    QFETCH(bool, cancel);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lab1")); // no extension is added
    Bench bench;
    bench.recordRows(2);
    bench.dialogs.answers = {answer};
    if (!cancel)
        bench.dialogs.fileNames = {path};
    bench.save(action);

    QCOMPARE(bench.dialogs.shown.size(), 1);
    const ScriptedDialogs::Shown &question = bench.dialogs.shown.first();
    QCOMPARE(question.text, QStringLiteral("Сохранить результаты?"));
    QCOMPARE(question.caption, QStringLiteral("Внимание!"));
    QCOMPARE(question.icon, Dialogs::Icon::Question);
    QCOMPARE(question.buttons, Dialogs::Buttons::YesNo);
    QCOMPARE(bench.dialogs.saveDialogs, answer == Dialogs::Answer::Yes ? 1 : 0);

    if (answer == Dialogs::Answer::No) {
        QCOMPARE(bench.dialogs.ends, 1);
        QVERIFY(QDir(dir.path()).isEmpty());
    } else if (cancel) {
        // Back to the bench with nothing lost; the student can save after all.
        QCOMPARE(bench.dialogs.ends, 0);
        QVERIFY(QDir(dir.path()).isEmpty());
        QVERIFY(bench.form->isVisible());
        QCOMPARE(bench.state.results.rowCount(), 2);
        QCOMPARE(bench.gridRows(), 4);
        bench.dialogs.fileNames = {path};
        bench.save(action);
        QCOMPARE(bench.dialogs.saveDialogs, 2);
        QCOMPARE(bench.dialogs.ends, 1);
        QCOMPARE(readAll(path).count("\r\n"), 3);
    } else {
        QCOMPARE(bench.dialogs.ends, 1);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("lab1")});
        QCOMPARE(readAll(path).count("\r\n"), 3);
    }
}

void tst_DielResults::bothSavesByteExact()
{
    // One table, 20 degrees with 4.7E+11 and 150 degrees with 1.2E+09, saved by each action
    // over an older, longer file that must leave no trace.
    QTemporaryDir dir;
    QByteArray files[2];
    const QString actions[2] = {QStringLiteral("Command1"), QStringLiteral("nafi11")};
    for (int i = 0; i < 2; ++i) {
        const QString path = dir.filePath(actions[i] + QStringLiteral(".txt"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(5000, 'x') + "\r\n");
        old.close();

        Bench bench;
        bench.click("Image2");
        bench.show(QStringLiteral("4.7"), QStringLiteral("11"));
        bench.click("Command2");
        bench.switchFurnace();
        for (int t = 0; t < 26; ++t)
            bench.tick();
        QCOMPARE(bench.temperature(), QStringLiteral("150"));
        bench.show(QStringLiteral("1.2"), QStringLiteral("09"));
        bench.click("Command2");
        bench.switchFurnace();
        bench.click("Image3");

        bench.dialogs.answers = {Dialogs::Answer::Yes};
        bench.dialogs.fileNames = {path};
        bench.save(actions[i]);
        QCOMPARE(bench.dialogs.texts(), QStringList{QStringLiteral("Сохранить результаты?")});
        QCOMPARE(bench.dialogs.ends, 1);
        files[i] = readAll(path);
    }
    // The save button: "###0.00" in the locale. The menu save: the whole number between blanks.
    const QByteArray button = header
            + zoned(" 20 ") + local("470000000000.00") + "\r\n"
            + zoned(" 150 ") + local("1200000000.00") + "\r\n";
    const QByteArray menu = header
            + zoned(" 20 ") + " 470000000000 \r\n"
            + zoned(" 150 ") + " 1200000000 \r\n";
    QCOMPARE(files[0], button);
    QCOMPARE(files[1], menu);
}

void tst_DielResults::unwritableName_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("name"); // in the temporary folder
    QTest::addColumn<QString>("reason");
    for (const char *action : {"Command1", "nafi11"}) {
        const QString a = QString::fromLatin1(action);
        QTest::addRow("%s, a folder that does not exist", action)
            << a << QStringLiteral("no/such/lab.txt") << QStringLiteral("такой папки нет");
        QTest::addRow("%s, a name that is a folder", action)
            << a << QStringLiteral("folder") << QStringLiteral("это папка, а не файл");
    }
}

void tst_DielResults::unwritableName()
{
    QFETCH(QString, action);
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    const QString bad = dir.filePath(name);
    const QString good = dir.filePath(QStringLiteral("lab.txt"));
    Bench bench;
    bench.recordRows(3);
    bench.dialogs.fileNames = {bad};
    bench.save(action);

    // A message naming the file and why, and back to the bench with everything kept.
    QCOMPARE(bench.dialogs.shown.size(), 2);
    const ScriptedDialogs::Shown &warning = bench.dialogs.shown.last();
    QVERIFY2(warning.text.contains(QDir::toNativeSeparators(bad)), qPrintable(warning.text));
    QVERIFY2(warning.text.contains(reason), qPrintable(warning.text));
    QCOMPARE(warning.caption, QStringLiteral("Внимание!"));
    QCOMPARE(warning.icon, Dialogs::Icon::Exclamation);
    QCOMPARE(bench.dialogs.ends, 0);
    QVERIFY(bench.form->isVisible());
    QCOMPARE(bench.state.results.rowCount(), 3);
    QCOMPARE(bench.gridRows(), 5);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("folder")});
    QVERIFY(QDir(dir.filePath(QStringLiteral("folder"))).isEmpty());

    // The student saves again, elsewhere, and the program ends with the file written.
    bench.dialogs.fileNames = {good};
    bench.save(action);
    QCOMPARE(bench.dialogs.ends, 1);
    QCOMPARE(readAll(good).count("\r\n"), 4);
}

void tst_DielResults::exitEndsAtOnce()
{
    // With the furnace heating, the instrument on and unsaved rows: no guard, no question.
    Bench bench;
    bench.click("Image2");
    bench.click("Command2");
    bench.click("Command2");
    bench.switchFurnace();
    bench.tick();
    QVERIFY(bench.timer()->isActive());
    bench.menu("nafiend");
    QVERIFY(bench.dialogs.shown.isEmpty());
    QCOMPARE(bench.dialogs.ends, 1);
    QCOMPARE(bench.dialogs.saveDialogs, 0);
}

void tst_DielResults::samplePictureClicksChangeNothing()
{
    Bench bench;
    auto *sample = bench.find<ImageControl>("Image10");
    auto snapshot = [&bench] {
        QStringList s;
        for (const char *name : {"Label2", "Label3", "Label9"})
            s << bench.find<QLabel>(name)->text();
        for (const char *name : {"Image2", "Image3", "Image8", "Image9", "Image10"})
            s << QString::number(bench.find(name)->isVisible());
        s << bench.temperature() << QString::number(bench.furnace()->isChecked())
          << QString::number(bench.timer()->isEnabled()) << QString::number(bench.timer()->isActive())
          << QString::number(bench.timer()->interval()) << QString::number(bench.state.results.rowCount())
          << QString::number(bench.gridRows()) << QString::number(bench.dialogs.shown.size())
          << QString::number(bench.dialogs.ends) << QString::number(bench.random.drawn);
        return s;
    };
    QStringList before = snapshot();
    QTest::mouseClick(sample, Qt::LeftButton); // at start
    QCOMPARE(snapshot(), before);

    bench.click("Image2");
    bench.click("Command2");
    bench.switchFurnace();
    bench.tick();
    before = snapshot();
    for (int i = 0; i < 3; ++i) // heating, instrument on, a row recorded
        QTest::mouseClick(sample, Qt::LeftButton);
    QCOMPARE(snapshot(), before);
}

void tst_DielResults::helpWindow()
{
    Bench bench;
    QVERIFY(!topLevel("help1")); // none until asked for
    bench.menu("nafi21");
    int count = 0;
    QWidget *help = topLevel("help1", &count);
    QCOMPARE(count, 1);
    QVERIFY(help->isVisible());
    QVERIFY(!help->parentWidget());
    QCOMPARE(help->windowTitle(), QStringLiteral("Справка по работе"));
    QCOMPARE(help->size(), QSize(982, 414));           // 14730 x 6210 twips inside
    QVERIFY(!help->testAttribute(Qt::WA_Moved));        // placed by the window system
    auto *text = help->findChild<QLabel *>(QStringLiteral("Image1"));
    QCOMPARE(text->geometry(), QRect(8, 8, 967, 354));
    QVERIFY(text->text().contains(QStringLiteral("тераомметр")));
    // A temperature never breaks from its unit at the end of a line.
    QVERIFY(text->text().contains(QStringLiteral("10&nbsp;градусов")));
    QVERIFY(!text->text().contains(QRegularExpression(QStringLiteral("\\d (°C|градус)"))));
    QVERIFY(text->heightForWidth(text->width()) <= text->height()); // the text fits its area
    QVERIFY(!help->findChild<QWidget *>(QStringLiteral("Command2")));
    auto *close = help->findChild<QAbstractButton *>(QStringLiteral("Command1"));
    QVERIFY(close);
    QCOMPARE(close->text(), QStringLiteral("Закрыть"));
    QCOMPARE(close->geometry(), QRect(856, 376, 113, 33)); // 12840, 5640, 1695 x 495 twips

    bench.menu("nafi21"); // twice: still one window
    QCOMPARE(topLevel("help1", &count), help);
    QCOMPARE(count, 1);
    QTest::mouseClick(close, Qt::LeftButton); // hides, keeps it
    QVERIFY(!help->isVisible());
    bench.menu("nafi21");
    QCOMPARE(topLevel("help1"), help);
    QVERIFY(help->isVisible());

    // The bench goes on while the help is open.
    bench.click("Image2");
    bench.click("Command2");
    bench.switchFurnace();
    bench.tick();
    QCOMPARE(bench.state.results.rowCount(), 1);
    QCOMPARE(bench.temperature(), QStringLiteral("25"));

    QPointer<QWidget> closed = help;
    help->close(); // the close box destroys it
    QTRY_VERIFY(!closed);
    bench.menu("nafi21");
    QVERIFY(topLevel("help1") && topLevel("help1")->isVisible());
    QCOMPARE(bench.dialogs.ends, 0);
}

void tst_DielResults::aboutBox()
{
    Bench bench;
    bench.menu("nafi22");
    QWidget *about = topLevel("help4");
    QVERIFY(about && about->isVisible());
    QVERIFY(!about->parentWidget());
    QCOMPARE(about->windowTitle(), QStringLiteral("О программе"));
    QCOMPARE(about->size(), QSize(414, 82));
    auto *label = about->findChild<QLabel *>(QStringLiteral("Label1"));
    QCOMPARE(label->geometry(), QRect(32, 24, 353, 33));
    QVERIFY(label->text() != u"Label1");
    QVERIFY(label->text().contains(QStringLiteral("2026")));
    QVERIFY(!label->text().contains(u'\n'));
    QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width());

    const QString text = label->text();
    bench.menu("nafi22"); // again: the same box, the same text
    int count = 0;
    QCOMPARE(topLevel("help4", &count), about);
    QCOMPARE(count, 1);
    QCOMPARE(label->text(), text);
}

QTEST_MAIN(tst_DielResults)
#include "tst_dielresults.moc"
