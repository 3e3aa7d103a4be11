/*
 * Checks what saving a results table writes, byte for byte, and what happens when saving fails.
 * Small helpers build a table, turn it into text with resultsText or into bytes with
 * encodeResultsFile, and read a file back. writeResultsFile takes the text and returns an empty
 * string on success or the reason for the failure. Most of the failure tests provoke real errors
 * in a temporary folder, and several check that what stood at the path before is still there;
 * saveFailureReason is tested apart, from bare facts with no file involved.
 */
#include "localecases.h"
#include "numberformat.h"
#include "resultsfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// The results file as the teacher's tools read it: its bytes, and how writing it fails.
class tst_ResultsFile : public LocaleCases
{
    Q_OBJECT
private Q_SLOTS:

    void twoRowExample();
    void items_data();
    void items();
    void fullTable();
    void replacesALongerFile();
    void failures_data();
    void failures();
    void fullDiskKeepsTheOldFile();
    void neverReplacesAPipe();
    void refusesWhatTheCodePageLacks();
    void failureReasons_data();
    void failureReasons();
};

// Lets SaveFailure be the type of a test data column. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(SaveFailure)

namespace {

ResultsTable table(std::initializer_list<std::pair<int, double>> rows, int capacity = 101)
{
    ResultsTable t(capacity);
    for (const auto &[temperature, ohms] : rows)
        t.append(qint16(temperature), ohms);
    return t;
}

// The save button's file for a table.
QByteArray bytesOf(const ResultsTable &t)
{
    // A table that cannot be encoded gives a readable marker, so the comparison in the test fails
    // with a clear text instead of reading an empty optional.
    return encodeResultsFile(t, fixed2Item).value_or(QByteArray("<not encodable>"));
}

QString textOf(const ResultsTable &t)
{
    return resultsText(t, fixed2Item);
}

const QByteArray oldResults = "old results\r\n";

// A file an earlier save left at the path.
bool writeOldResults(const QString &path)
{
    QFile old(path);
    // The write may only reach QFile's buffer; the destructor flushes and closes the file on
    // return, so it is complete on disk before the caller goes on.
    return old.open(QIODevice::WriteOnly) && old.write(oldResults) == oldResults.size();
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // The marker tells a file that is gone from one that is there but empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

void tst_ResultsFile::twoRowExample()
{
    const char separator = expectedSeparator().toLatin1();
    QByteArray expected;
    // The heading is given as bytes so that the check does not depend on the encoding of this
    // source. Four bytes and ten blanks make 14, the offset at which the second column starts in
    // the rows too.
    expected += QByteArray::fromHex("D22CEED1") + QByteArray(10, ' ') + QByteArray::fromHex("522CCEEC") + "\r\n";
    expected += QByteArray(" 20 ") + QByteArray(10, ' ') + "6" + separator + "10\r\n";
    expected += QByteArray(" 25 ") + QByteArray(10, ' ') + "6" + separator + "23\r\n";
    QCOMPARE(bytesOf(table({{20, 6.1}, {25, 6.23}})), expected);
}

void tst_ResultsFile::items_data()
{
    QTest::addColumn<int>("temperature");
    QTest::addColumn<double>("ohms");
    QTest::addColumn<QByteArray>("row"); // the resistance item with a point
    // Padding fills the temperature field to 14 characters: three digits leave ten blanks and two
    // digits leave eleven, so the resistance starts at the same offset in both.
    QTest::newRow("three-digit temperature") << 215 << 11.32 << QByteArray(" 215          11.32\r\n");
    QTest::newRow("leading zero") << 20 << 0.17 << QByteArray(" 20           0.17\r\n");
    QTest::newRow("no grouping") << 100 << 1234.5 << QByteArray(" 100          1234.50\r\n");
    // A value this large must still be written out in full with two decimals, not in exponent
    // form.
    QTest::newRow("large whole ohms") << 50 << 4.7e11 << QByteArray(" 50           470000000000.00\r\n");
}

void tst_ResultsFile::items()
{
    QFETCH(int, temperature);
    QFETCH(double, ohms);
    QFETCH(QByteArray, row);
    row.replace('.', expectedSeparator().toLatin1());
    const QByteArray bytes = bytesOf(table({{temperature, ohms}}));
    QVERIFY(bytes.endsWith(row));
    // The first line break ends the heading, so heading length plus row length must equal the
    // whole size. This rules out extra lines that endsWith alone would let through.
    QCOMPARE(bytes.indexOf("\r\n") + 2 + row.size(), bytes.size());
}

void tst_ResultsFile::fullTable()
{
    ResultsTable t(101);
    for (int i = 0; i < 101; ++i)
        QVERIFY(t.append(qint16(20 + 5 * i), 6.1 + i));
    QVERIFY(t.isFull());
    // The table holds 101 rows, so the next one is refused and must not show up in the count of
    // lines below: 101 rows and the heading make 102.
    QVERIFY(!t.append(1000, 1.0));
    const QByteArray bytes = bytesOf(t);
    QCOMPARE(bytes.count("\r\n"), 102);
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count('\n'), 102); // no bare line feeds
    for (const QByteArray &line : bytes.split('\n')) {
        // Splitting after the final line feed leaves an empty last piece, which has no character
        // 14 to look at. On the other lines the second column must start exactly there, with a
        // blank just before it.
        if (!line.isEmpty())
            QVERIFY2(line.at(14) != ' ' && line.mid(0, 14).endsWith(' '), line.constData());
    }
}

void tst_ResultsFile::replacesALongerFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("results")); // no extension added
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // The new file is only 60 bytes long, so anything left over from these 5000 would show up in
    // the comparison.
    old.write(QByteArray(5000, 'x'));
    old.close();
    const ResultsTable rows = table({{20, 6.1}, {25, 6.23}});
    const QByteArray bytes = bytesOf(rows);
    QCOMPARE(writeResultsFile(path, textOf(rows)), QString());
    QCOMPARE(readAll(path), bytes);
    // The listing proves that no temporary or backup file stays behind and that the name is used
    // as given.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("results")});
}

void tst_ResultsFile::failures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder that does not exist") << QStringLiteral("missing") << QStringLiteral("такой папки нет");
    QTest::newRow("a folder's name")            << QStringLiteral("folder")  << QStringLiteral("это папка, а не файл");
    // The reason is left empty because it depends on who runs the test; failures fills it in for
    // an ordinary user and otherwise only asks for some reason.
    QTest::newRow("read-only folder")           << QStringLiteral("readonly") << QString();
}

void tst_ResultsFile::failures()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QString path;
    if (kind == u"missing") {
        path = dir.filePath(QStringLiteral("no/such/folder/results.txt"));
    } else if (kind == u"folder") {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        path = dir.filePath(QStringLiteral("sub"));
    } else if (geteuid() == 0) {
        // Permissions do not stop root; the kernel's own file system does.
        path = QStringLiteral("/sys/results.txt");
    } else {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ro")));
        path = dir.filePath(QStringLiteral("ro/results.txt"));
        // Read and execute let the path be looked up, while the missing write permission stops a
        // new entry from being made in the folder.
        QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("ro")),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        reason = QStringLiteral("нет права на запись");
    }
    const QString why = writeResultsFile(path, textOf(table({{20, 6.1}, {25, 6.2}})));
    QVERIFY(!why.isEmpty());
    if (!reason.isEmpty())
        QCOMPARE(why, reason);
    // For the folder case the path does exist, so the check asks for a regular file rather than
    // for existence.
    QVERIFY(!QFileInfo(path).isFile());
}

void tst_ResultsFile::fullDiskKeepsTheOldFile()
{
    // A file-size limit stands in for a full disk: writing beyond it fails as a full disk does.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("results.txt"));
    QVERIFY(writeOldResults(path));

    ResultsTable big(101);
    for (int i = 0; i < 101; ++i)
        big.append(qint16(20 + 5 * i), 1000 + i);
    const QString text = textOf(big);
    const QByteArray bytes = bytesOf(big);
    // The limit set below is 512 bytes, so a text of this size is sure to run into it.
    QVERIFY(bytes.size() > 1024);

    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. When it is ignored, the write beyond the limit returns
    // an error that writeResultsFile can report.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be set again
    // without special rights.
    small.rlim_cur = 512;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString why = writeResultsFile(path, text);
    // Limit and signal handler are put back before any check, because a failing QVERIFY returns at
    // once and would leave both in force for the tests that follow.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    QVERIFY(!why.isEmpty());
    QCOMPARE(readAll(path), oldResults);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("results.txt")});
}

void tst_ResultsFile::neverReplacesAPipe()
{
    // A device or a pipe picked in the dialog is refused: a save file would put a plain file in
    // its place, and for root even /dev/full. A pipe shows it without harming the machine.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pipe"));
    QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // Nothing reads from the pipe, so a plain blocking open for writing would hang here; the
    // refusal has to come before that.
    const QString why = writeResultsFile(path, textOf(table({{20, 6.1}, {25, 6.2}})));
    QCOMPARE(why, QStringLiteral("это не обычный файл, а устройство или канал"));
    struct stat status{};
    QCOMPARE(stat(QFile::encodeName(path).constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
    // QDir::System is needed for the listing to include a pipe. A single entry also shows that no
    // temporary file was left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), QStringList{QStringLiteral("pipe")});
}

void tst_ResultsFile::refusesWhatTheCodePageLacks()
{
    // An Arabic-Indic digit has no byte in Windows-1251: the encoder alone would write 0x1A.
    const QString text = resultsText(table({{20, 6.1}}), [](double) { return QStringLiteral("٦,١٠"); });
    QVERIFY(!toWindows1251(text));
    // The same table with the usual number format does encode, so the refusal above comes from the
    // digits and not from the heading.
    QVERIFY(toWindows1251(textOf(table({{20, 6.1}}))));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lab.txt"));
    QVERIFY(writeOldResults(path));
    QCOMPARE(writeResultsFile(path, text), QStringLiteral("в результатах есть знаки, которых нет в кодировке Windows-1251"));
    QCOMPARE(readAll(path), oldResults);
}

void tst_ResultsFile::failureReasons_data()
{
    // The facts of a failed save and what the student is told; every reason, whoever runs this.
    using Step = SaveFailure::Step;
    QTest::addColumn<SaveFailure>("failure");
    QTest::addColumn<QString>("reason");
    const SaveFailure newFile; // a new file in a folder that takes it
    SaveFailure s;
    // Each case starts again from newFile, so no flag set for one row carries over into the next.
    s = newFile; s.step = Step::Encoding;
    QTest::newRow("text not encodable") << s << QStringLiteral("в результатах есть знаки, которых нет в кодировке Windows-1251");
    s = newFile; s.exists = true; s.isFolder = true;
    QTest::newRow("a folder") << s << QStringLiteral("это папка, а не файл");
    s = newFile; s.exists = true;
    QTest::newRow("a device or a pipe") << s << QStringLiteral("это не обычный файл, а устройство или канал");
    // Both facts are false here, and the missing folder must win over the missing permission as
    // the reason.
    s = newFile; s.folderExists = false; s.writable = false;
    QTest::newRow("no such folder") << s << QStringLiteral("такой папки нет");
    s = newFile; s.writable = false;
    QTest::newRow("folder without permission") << s << QStringLiteral("нет права на запись");
    s = newFile; s.exists = true; s.isRegularFile = true; s.writable = false;
    QTest::newRow("read-only file") << s << QStringLiteral("нет права на запись");
    // The 6000 free bytes exceed the 5000 to be written and the disk still counts as full, so the
    // decision keeps some room in reserve.
    s = newFile; s.step = Step::Writing; s.bytes = 5000; s.bytesFree = 6000;
    QTest::newRow("disk full") << s << QStringLiteral("на диске не хватает места");
    s = newFile; s.step = Step::Writing; s.bytes = 5000; s.bytesFree = 1 << 30;
    QTest::newRow("write failed, room enough") << s << QStringLiteral("файл не удаётся записать");
    // The free space keeps its starting value, which stands for unknown and must not be taken for
    // a full disk.
    s = newFile; s.step = Step::Writing; s.bytes = 5000;
    QTest::newRow("write failed, room unknown") << s << QStringLiteral("файл не удаётся записать");
    s = newFile;
    QTest::newRow("open failed otherwise") << s << QStringLiteral("файл не удаётся открыть для записи");
}

void tst_ResultsFile::failureReasons()
{
    QFETCH(SaveFailure, failure);
    QFETCH(QString, reason);
    QCOMPARE(saveFailureReason(failure), reason);
}

QTEST_GUILESS_MAIN(tst_ResultsFile)
#include "tst_resultsfile.moc"
