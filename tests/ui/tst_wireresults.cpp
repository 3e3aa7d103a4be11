/*
 * Follows measurements from the ohmmeter into the table, the plot and the saved file, and checks
 * the ways out of the program. A click on Command2 copies the current temperature and reading into
 * state.results and shows them in the grid; Command3 plots those rows, and Command1 or the menu
 * writes them. ScriptedDialogs supplies answers and file names and counts messages, save dialogs
 * and requests to end, so no real dialog opens. Saving and leaving expect both devices to be off,
 * which is why recordRows() switches them off again at the end.
 */
#include "benchdriver.h"
#include "benchtimer.h"
#include "flexgrid.h"
#include "localecases.h"
#include "plotsurface.h"
#include "runstate.h"
#include "scripteddialogs.h"
#include "scriptedrandom.h"
#include "wireform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

// The wire bench's results: recording rows into the grid, the plot, the save and exit actions
// with their messages, and the help and about windows.
class tst_WireResults : public LocaleCases
{
    Q_OBJECT
private Q_SLOTS:

    void recordHeaderWithTheOhmmeterOff();
    void recordRows();
    void recordRounding_data();
    void recordRounding();
    void fullTable();
    void plot();
    void guard_data();
    void guard();
    void nothingToSave();
    void saveButtonPaths_data();
    void saveButtonPaths();
    void menuSaveWritesWithoutAsking();
    void failedWriteKeepsEverything();
    void exitAndCloseBox();
    void helpWindow();
    void aboutBox();
};

namespace {

// The members are built before the constructor's body runs, so state and dialogs are ready when
// the form is made. The variant code is set first because the form reads it while loading.
struct Bench : BenchDriver
{
    explicit Bench(int code = 0)
    {
        state.variantCode = qint16(code);
        form = std::make_unique<WireForm>(state, dialogs);
        window = form.get();
        form->show();
    }

    // Rows recorded with the ohmmeter on, a tick between each.
    void recordRows(int count)
    {
        click("Image2");
        QTest::mouseClick(furnace(), Qt::LeftButton);
        for (int i = 0; i < count; ++i) {
            click("Command2");
            tick();
        }
        click("Image3");
        QTest::mouseClick(furnace(), Qt::LeftButton);
    }

    ScriptedRandom random;
    RunState state{WireForm::tableCapacity, random};
    ScriptedDialogs dialogs;
    std::unique_ptr<WireForm> form;
};

QString local(const QString &text)
{
    return localNumber(text);
}

// A file that cannot be opened gives an empty array, so the callers' counts of lines fail instead
// of passing unnoticed. It is opened without text mode to keep each "\r\n" as written.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

void tst_WireResults::recordHeaderWithTheOhmmeterOff()
{
    Bench bench;
    QVERIFY(bench.cell(0, 1).isEmpty()); // blank before the first click
    // The second click shows that writing the headings again adds nothing.
    for (int i = 0; i < 2; ++i) {
        bench.click("Command2");
        QCOMPARE(bench.cell(0, 1), QStringLiteral("T, oC"));
        QCOMPARE(bench.cell(0, 2), QStringLiteral("R, Ом"));
        QCOMPARE(bench.state.results.rowCount(), 0);
        // The grid's count includes the header row and one blank row at the bottom, so it is the
        // number of records plus 2.
        QCOMPARE(bench.gridRows(), 2);
        QVERIFY(bench.cell(1, 0).isEmpty());
    }
    QVERIFY(bench.dialogs.shown.isEmpty());
}

void tst_WireResults::recordRows()
{
    Bench bench;
    bench.click("Image2"); // 20 degrees, no scatter: 6.0994 ohms
    bench.click("Command2");
    QCOMPARE(bench.cell(1, 0), QStringLiteral(" № 1"));
    QCOMPARE(bench.cell(1, 1), QStringLiteral("20"));
    QCOMPARE(bench.cell(1, 2), local(QStringLiteral("6.10")));
    // Records are numbered from 0 and grid rows from 1, below the header: record 0 is grid row 1.
    QCOMPARE(int(bench.state.results.temperature(0)), 20);
    // The table keeps the rounded value that the student saw, 6.1, and not the 6.0994 behind it,
    // so the plot and the file agree with the grid.
    QCOMPARE(bench.state.results.resistance(0), 6.1);
    QCOMPARE(bench.state.results.rowCount(), 1);
    QCOMPARE(bench.gridRows(), 3);
    QVERIFY(bench.cell(2, 0).isEmpty() && bench.cell(2, 1).isEmpty() && bench.cell(2, 2).isEmpty());

    bench.click("Command2"); // no tick between: an identical row
    QCOMPARE(bench.cell(2, 0), QStringLiteral(" № 2"));
    QCOMPARE(bench.cell(2, 1), QStringLiteral("20"));
    QCOMPARE(bench.cell(2, 2), local(QStringLiteral("6.10")));

    QTest::mouseClick(bench.furnace(), Qt::LeftButton);
    bench.tick();
    bench.click("Command2");
    QCOMPARE(bench.cell(3, 1), QStringLiteral("25"));
    QCOMPARE(bench.cell(0, 1), QStringLiteral("T, oC")); // the header stays as written

    bench.click("Image3"); // off: a click changes nothing at all
    bench.click("Command2");
    QCOMPARE(bench.state.results.rowCount(), 3);
    QCOMPARE(bench.gridRows(), 5);
    QVERIFY(bench.cell(4, 0).isEmpty());
    QVERIFY(bench.dialogs.shown.isEmpty());
}

void tst_WireResults::recordRounding_data()
{
    QTest::addColumn<double>("reading");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("cell");
    QTest::newRow("four digits, no grouping") << 8988.5412 << 8988.54 << QStringLiteral("8988.54");
    QTest::newRow("leading zero")             << 0.527     << 0.53    << QStringLiteral("0.53");
    // 6.125 has an exact binary form, so it is a true tie and rounds to the even digit, 6.12;
    // rounding half up would give 6.13.
    QTest::newRow("exact tie to even")        << 6.125     << 6.12    << QStringLiteral("6.12");
}

void tst_WireResults::recordRounding()
{
    QFETCH(double, reading);
    QFETCH(double, stored);
    QFETCH(QString, cell);
    Bench bench;
    bench.click("Image2");
    // Set after the switch-on, which would overwrite it with a fresh reading. Recording takes the
    // number from the state, not from the display's text.
    bench.state.currentReading = reading;
    bench.click("Command2");
    QCOMPARE(bench.state.results.resistance(0), stored);
    QCOMPARE(bench.cell(1, 2), local(cell));
}

void tst_WireResults::fullTable()
{
    Bench bench;
    bench.click("Image2");
    // No ticks in between: the limit depends on the number of rows, not on their content.
    for (int i = 0; i < 101; ++i)
        bench.click("Command2");
    QCOMPARE(bench.state.results.rowCount(), 101);
    QCOMPARE(bench.cell(101, 0), QStringLiteral(" № 101"));
    QCOMPARE(bench.gridRows(), 103);
    bench.click("Command2"); // the 102nd records nothing and leaves the grid as it is
    QCOMPARE(bench.state.results.rowCount(), 101);
    QCOMPARE(bench.gridRows(), 103);
    QVERIFY(bench.cell(102, 0).isEmpty());
    QVERIFY(bench.dialogs.shown.isEmpty());
    // The newest row is kept in view, and the grid shows whole rows: none cut at the top.
    QTableWidget *grid = bench.grid();
    // The widget does not count the header row or the fixed column, so item(100, 1) is the
    // resistance in grid row 101, the last record.
    const QRect last = grid->visualItemRect(grid->item(100, 1));
    QVERIFY(grid->viewport()->rect().intersects(last));
    // The blank row below the last record. Its lower edge must meet the bottom of the view while
    // the topmost row starts at 0, which works out only if the view's height is a whole number of
    // rows.
    const int spare = grid->rowCount() - 1;
    QCOMPARE(grid->rowViewportPosition(spare) + grid->rowHeight(spare), grid->viewport()->height());
    QCOMPARE(grid->rowViewportPosition(grid->rowAt(0)), 0);
}

void tst_WireResults::plot()
{
    Bench bench;
    auto *picture = bench.find<PlotSurface>("Picture1");
    bench.click("Command3"); // no rows: nothing drawn
    QVERIFY(picture->drawing().lines.empty());
    bench.click("Image2");
    bench.click("Command2");
    bench.click("Command3"); // one row: still nothing
    QVERIFY(picture->drawing().lines.empty());

    // Two equal temperatures leave no span to spread the points over, so the two axes are drawn
    // and no circles.
    bench.click("Command2"); // two rows at 20 degrees: the axes only, and no message
    bench.click("Command3");
    QCOMPARE(picture->drawing().lines.size(), size_t(2));
    QVERIFY(picture->drawing().circles.empty());
    QVERIFY(bench.dialogs.shown.isEmpty());

    QTest::mouseClick(bench.furnace(), Qt::LeftButton);
    bench.tick();
    bench.click("Command2");
    bench.click("Command3"); // every row, first on the vertical axis, last at the right end
    const PlotDrawing &drawing = picture->drawing();
    QCOMPARE(drawing.circles.size(), size_t(3));
    // Coordinates are in twips inside the picture. The lowest temperature, 20, falls on the
    // vertical axis at x = 100, and the highest, 25, at the right end.
    QCOMPARE(drawing.circles.front().x(), 100);
    QCOMPARE(drawing.circles.back(), QPoint(3655, 100));

    // The drawing stays when the window is covered and uncovered: it is painted from memory.
    const QImage shown = picture->grab().toImage();
    picture->repaint();
    QCOMPARE(picture->grab().toImage(), shown);
    // The vertical axis, 100 twips in: a dark pixel in that column half-way down.
    const int axis = picture->contentsRect().left() + 100 / 15;
    QVERIFY(shown.pixelColor(axis, 60).lightness() < 100 || shown.pixelColor(axis + 1, 60).lightness() < 100);
}

void tst_WireResults::guard_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("furnace on") << QStringLiteral("furnace");
    QTest::newRow("ohmmeter on") << QStringLiteral("ohmmeter");
    // Heating has stopped by itself here, but the switch is still on, so the warning must depend
    // on the switch and not on the timer.
    QTest::newRow("furnace stopped hot at 220") << QStringLiteral("hot");
}

void tst_WireResults::guard()
{
    QFETCH(QString, state);
    // Four ways out, one rule. A new bench for each keeps the counts of messages and endings
    // separate.
    for (const char *action : {"Command1", "mnusave", "mnuend", "close box"}) {
        Bench bench;
        bench.recordRows(3);
        if (state == u"ohmmeter") {
            bench.click("Image2");
        } else {
            QTest::mouseClick(bench.furnace(), Qt::LeftButton);
            if (state == u"hot") {
                // From the 35 degrees that recordRows(3) leaves, this takes 37 ticks to reach 220.
                while (bench.find<BenchTimer>("Timer1")->isActive())
                    bench.tick();
                QCOMPARE(bench.find<QLineEdit>("Text2")->text(), QStringLiteral("220"));
            }
        }
        if (qstrcmp(action, "Command1") == 0)
            bench.click(action);
        else if (qstrcmp(action, "close box") == 0)
            bench.form->close();
        else
            bench.menu(action);
        QCOMPARE(bench.dialogs.texts(), QStringList{QStringLiteral("Выключите приборы!")});
        QCOMPARE(bench.dialogs.shown.first().caption, QStringLiteral("Внимание!"));
        QCOMPARE(bench.dialogs.shown.first().icon, Dialogs::Icon::Exclamation);
        QCOMPARE(bench.dialogs.ends, 0);
        QCOMPARE(bench.dialogs.saveDialogs, 0);
        QCOMPARE(bench.state.results.rowCount(), 3);
        // For the close box this shows that the close request was refused; for the others, that
        // the bench simply goes on.
        QVERIFY2(bench.form->isVisible(), action);
    }
}

void tst_WireResults::nothingToSave()
{
    // Saving needs at least two rows, so both 0 and 1 must be turned down.
    for (int rows : {0, 1}) {
        Bench button;
        // Skipping the call for 0 leaves that bench untouched, without a single switch having been
        // used.
        if (rows)
            button.recordRows(rows);
        button.click("Command1"); // the save button then ends the program, no file
        QCOMPARE(button.dialogs.texts(), QStringList{QStringLiteral("Сохранять нечего!")});
        QCOMPARE(button.dialogs.ends, 1);
        QCOMPARE(button.dialogs.saveDialogs, 0);

        Bench menu;
        if (rows)
            menu.recordRows(rows);
        menu.menu("mnusave"); // the menu item lets the bench go on
        QCOMPARE(menu.dialogs.texts(), QStringList{QStringLiteral("Сохранять нечего!")});
        QCOMPARE(menu.dialogs.ends, 0);
        QCOMPARE(menu.dialogs.saveDialogs, 0);
    }
}

void tst_WireResults::saveButtonPaths_data()
{
    QTest::addColumn<Dialogs::Answer>("answer");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<int>("ends");
    QTest::addColumn<bool>("written");
    QTest::newRow("yes and a name")   << Dialogs::Answer::Yes << false << 1 << true;
    QTest::newRow("no")               << Dialogs::Answer::No  << false << 1 << false;
    // Cancelling the file dialog is not the same as answering no: it neither writes nor ends, and
    // the student is back at the bench.
    QTest::newRow("dialog cancelled") << Dialogs::Answer::Yes << true  << 0 << false;
}

void tst_WireResults::saveButtonPaths()
{
    QFETCH(Dialogs::Answer, answer);
    QFETCH(bool, cancel);
    QFETCH(int, ends);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lab1")); // no extension is added
    Bench bench;
    bench.recordRows(2);
    bench.dialogs.answers = {answer};
    // Without a scripted name the save dialog counts as cancelled.
    if (!cancel)
        bench.dialogs.fileNames = {path};
    bench.click("Command1");

    QCOMPARE(bench.dialogs.shown.size(), 1);
    const ScriptedDialogs::Shown &question = bench.dialogs.shown.first();
    QCOMPARE(question.text, QStringLiteral("Сохранить результаты?"));
    QCOMPARE(question.caption, QStringLiteral("Внимание!"));
    QCOMPARE(question.icon, Dialogs::Icon::Question);
    QCOMPARE(question.buttons, Dialogs::Buttons::YesNo);
    QCOMPARE(bench.dialogs.saveDialogs, answer == Dialogs::Answer::Yes ? 1 : 0);
    QCOMPARE(bench.dialogs.ends, ends);
    QCOMPARE(QFileInfo::exists(path), written);
    // Counting the files in the folder also catches one written under another name, such as with
    // an extension added.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), written ? 1 : 0);
    if (written) {
        const QByteArray bytes = readAll(path);
        // One heading line and two rows, each ended by "\r\n".
        QCOMPARE(bytes.count("\r\n"), 3);
        QVERIFY(bytes.startsWith(QByteArray::fromHex("D22CEED1")));
        QVERIFY(bytes.contains(QByteArray(" 20 ") + QByteArray(10, ' ') + local(QStringLiteral("6.10")).toLatin1() + "\r\n"));
    } else {
        // Holds for the answer no as well: an end was requested there, but the scripted dialogs
        // merely count it, so window and rows are still there to look at.
        QVERIFY(bench.form->isVisible());
        QCOMPARE(bench.state.results.rowCount(), 2);
    }
}

void tst_WireResults::menuSaveWritesWithoutAsking()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lab.txt"));
    Bench bench;
    bench.recordRows(2);
    bench.dialogs.fileNames = {path};
    bench.menu("mnusave");
    QVERIFY(bench.dialogs.shown.isEmpty());
    QCOMPARE(bench.dialogs.ends, 1);
    QCOMPARE(readAll(path).count("\r\n"), 3);
}

void tst_WireResults::failedWriteKeepsEverything()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("no/such/lab.txt"));
    const QString good = dir.filePath(QStringLiteral("lab.txt"));
    // Both ways of saving run through the same failure, each with its own bench and the same two
    // paths.
    for (const char *action : {"Command1", "mnusave"}) {
        Bench bench;
        bench.recordRows(3);
        bench.dialogs.fileNames = {missing};
        if (qstrcmp(action, "Command1") == 0)
            bench.click(action);
        else
            bench.menu(action);
        // The last message is the one to read, because the button asks its question before the
        // file is tried and the menu item does not.
        const QString warning = bench.dialogs.shown.last().text;
        QVERIFY2(warning.contains(QDir::toNativeSeparators(missing)), qPrintable(warning));
        QVERIFY2(warning.contains(QStringLiteral("такой папки нет")), qPrintable(warning));
        QCOMPARE(bench.dialogs.shown.last().caption, QStringLiteral("Внимание!"));
        QCOMPARE(bench.dialogs.shown.last().icon, Dialogs::Icon::Exclamation);
        // The end must follow a successful write only; otherwise the student would lose the rows
        // along with the program.
        QCOMPARE(bench.dialogs.ends, 0);
        QCOMPARE(bench.state.results.rowCount(), 3);
        QCOMPARE(bench.gridRows(), 5);
        QVERIFY(!bench.furnace()->isChecked());

        // The student saves again, elsewhere, and the program ends with the file written.
        bench.dialogs.fileNames = {good};
        if (qstrcmp(action, "Command1") == 0)
            bench.click(action);
        else
            bench.menu(action);
        QCOMPARE(bench.dialogs.ends, 1);
        QCOMPARE(readAll(good).count("\r\n"), 4);
        // Without this the second round could find the first round's file and pass without having
        // written anything.
        QFile::remove(good);
    }
}

void tst_WireResults::exitAndCloseBox()
{
    Bench exit;
    // Leaving through the menu drops unsaved rows without asking, unlike the save button, which
    // puts a question first.
    exit.recordRows(3); // unsaved rows: no question
    exit.menu("mnuend");
    QVERIFY(exit.dialogs.shown.isEmpty());
    QCOMPARE(exit.dialogs.ends, 1);
    QCOMPARE(exit.dialogs.saveDialogs, 0);

    Bench closing;
    closing.form->close();
    QVERIFY(closing.dialogs.shown.isEmpty());
    QCOMPARE(closing.dialogs.ends, 1);
}

void tst_WireResults::helpWindow()
{
    Bench bench;
    bench.menu("mnuhelp1");
    // Returns null unless exactly one such window exists, so comparing its result with help checks
    // both that there is no second window and that it is still the same one.
    auto findHelp = [] {
        QWidget *found = nullptr;
        int count = 0;
        for (QWidget *w : qApp->topLevelWidgets()) {
            if (w->objectName() == u"help1") {
                found = w;
                ++count;
            }
        }
        return count == 1 ? found : nullptr;
    };
    QWidget *help = findHelp();
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->windowTitle(), QStringLiteral("Справка по работе"));
    QCOMPARE(help->geometry(), QRect(16, 23, 1004, 417));
    QVERIFY(!help->parentWidget());
    auto *text = help->findChild<QLabel *>(QStringLiteral("Image1"));
    QCOMPARE(text->geometry(), QRect(8, 8, 971, 356));
    QVERIFY(text->text().contains(QStringLiteral("омметр")));
    QVERIFY(text->text().contains(QStringLiteral("220&nbsp;°C")));
    // A temperature never breaks from its unit at the end of a line.
    QVERIFY(text->text().contains(QStringLiteral("20&nbsp;°C")));
    // The units must be joined to their number by a no-break space; a digit followed by a plain
    // space could be split at the end of a line.
    QVERIFY(!text->text().contains(QRegularExpression(QStringLiteral("\\d (°C|градус)"))));
    QVERIFY(text->heightForWidth(text->width()) <= text->height()); // the text fits its area
    auto *close = help->findChild<QAbstractButton *>(QStringLiteral("Command2"));
    QCOMPARE(close->text(), QStringLiteral("Закрыть"));
    QCOMPARE(close->geometry(), QRect(912, 384, 73, 25));

    bench.menu("mnuhelp1"); // twice: still one window
    QCOMPARE(findHelp(), help);
    // Two ways to close with different results: the button hides the window and the next call
    // shows the same one, while the window's own close box destroys it and the next call builds
    // another.
    QTest::mouseClick(close, Qt::LeftButton); // hides, keeps it
    QVERIFY(!help->isVisible());
    bench.menu("mnuhelp1");
    QCOMPARE(findHelp(), help);
    QVERIFY(help->isVisible());

    // The bench goes on working while the help is open.
    bench.click("Image2");
    bench.click("Command2");
    QCOMPARE(bench.state.results.rowCount(), 1);

    // QPointer turns null when the window is destroyed. That may happen only once events are
    // processed, so the check below keeps trying; help must not be used after this.
    QPointer<QWidget> closed = help;
    help->close(); // the close box destroys it
    QTRY_VERIFY(!closed);
    bench.menu("mnuhelp1");
    QVERIFY(findHelp() && findHelp()->isVisible());
}

void tst_WireResults::aboutBox()
{
    Bench bench;
    bench.menu("mnumy");
    QWidget *about = nullptr;
    for (QWidget *w : qApp->topLevelWidgets()) {
        if (w->objectName() == u"help4")
            about = w;
    }
    QVERIFY(about && about->isVisible());
    QCOMPARE(about->windowTitle(), QStringLiteral("О программе"));
    QCOMPARE(about->size(), QSize(414, 82));
    auto *label = about->findChild<QLabel *>(QStringLiteral("Label1"));
    QCOMPARE(label->geometry(), QRect(32, 24, 353, 33));
    QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
    // A label that still showed its own name would mean that the text was not filled in.
    QVERIFY(label->text() != u"Label1");
    QVERIFY(label->text().contains(QStringLiteral("2026")));
    QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width());
    const QString text = label->text();
    bench.menu("mnumy");
    // Opening the box again must neither append to the text nor, as the count below shows, create
    // a second box.
    QCOMPARE(label->text(), text);
    int boxes = 0;
    for (QWidget *w : qApp->topLevelWidgets())
        boxes += w->objectName() == u"help4" ? 1 : 0;
    QCOMPARE(boxes, 1);
}

QTEST_MAIN(tst_WireResults)
#include "tst_wireresults.moc"
