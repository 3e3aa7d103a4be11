#include "localecases.h"
#include "numberformat.h"
#include "resultsfile.h"
#include "resultsfiletesting.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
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
    void writesInPlace_data();
    void writesInPlace();
    void createsAFileOfTheLongestName();
    void linksInASharedFolder_data();
    void linksInASharedFolder();
    void swapBeforeOpening_data();
    void swapBeforeOpening();
    void failures_data();
    void failures();
    void fullDiskKeepsTheOldFile_data();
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
bool writeOldResults(const QString &path, const QByteArray &results = oldResults)
{
    QFile old(path);
    return old.open(QIODevice::WriteOnly) && old.write(results) == results.size();
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // The marker tells a file that is gone from one that is there but empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The largest file a bench writes: 201 rows of twelve-digit ohms, over six kilobytes.
QString longText()
{
    ResultsTable rows(201);
    for (int i = 0; i < 201; ++i)
        rows.append(qint16(20 + i), 4.7e11 + i);
    return textOf(rows);
}

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

struct stat statusOf(const QString &path)
{
    struct stat status{};
    if (stat(native(path).constData(), &status) != 0)
        return {};
    return status;
}

// A time long before any test runs, for a file whose time must not change.
bool makeOld(const QString &path)
{
    const timespec longAgo[2] = {{1000000000, 0}, {1000000000, 0}};
    return utimensat(AT_FDCWD, native(path).constData(), longAgo, AT_SYMLINK_NOFOLLOW) == 0;
}

// Everything in a folder, so that a stray file left beside the results shows.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

qsizetype longestName(const QString &folder)
{
    const long longest = pathconf(native(folder).constData(), _PC_NAME_MAX);
    return longest > 0 ? qsizetype(longest) : 255;
}

bool runsAsRoot()
{
    return geteuid() == 0;
}

// The student a save runs as: the test's own user, or when the test runs as root (as it does
// in CI), nobody. Root may write where no student may.
struct Student
{
    uid_t uid;
    gid_t gid;
};

Student student()
{
    if (!runsAsRoot())
        return {geteuid(), getegid()};
    const passwd *nobody = getpwnam("nobody");
    return nobody ? Student{nobody->pw_uid, nobody->pw_gid} : Student{65534, 65534};
}

// A user who is neither the student nor root; a link keeps only the number of whoever made it.
constexpr uid_t anotherUser = 4242;

// Makes a file or folder the student's own; as the student it already is.
bool giveToStudent(const QString &path)
{
    const Student s = student();
    return !runsAsRoot() || lchown(native(path).constData(), s.uid, s.gid) == 0;
}

// A folder under /tmp that every user can pass through, for files of the student's and of others.
const QString sharedFolderTemplate = QStringLiteral("/tmp/tst_resultsfile-XXXXXX");

bool openToEveryone(const QTemporaryDir &dir)
{
    return dir.isValid() && chmod(native(dir.path()).constData(), 0755) == 0;
}

// Seconds a save may take before the test counts it as hung.
constexpr unsigned saveDeadline = 10;

// The folders a student saves into, in one that every user may pass through: the student's own,
// a hand-in folder that takes no new file from the student once closed, and a sticky one that
// everyone may write, like /tmp (root's, as /tmp is, when the test runs as root).
struct StudentFolders
{
    StudentFolders(const StudentFolders &) = delete;
    StudentFolders &operator=(const StudentFolders &) = delete;
    StudentFolders() = default;
    ~StudentFolders() { chmod(native(handIn).constData(), 0755); } // so that it can be removed

    bool make() const
    {
        return openToEveryone(dir) && QDir().mkdir(own) && QDir().mkdir(handIn) && QDir().mkdir(sticky)
               && giveToStudent(own) && chmod(native(sticky).constData(), 01777) == 0;
    }
    bool closeHandIn() const { return chmod(native(handIn).constData(), runsAsRoot() ? 0755 : 0555) == 0; }
    // What the three hold, so that a stray file left in one shows.
    QList<QStringList> contents() const { return {entries(own), entries(handIn), entries(sticky)}; }

    const QTemporaryDir dir{sharedFolderTemplate};
    const QString own = dir.filePath(QStringLiteral("own"));
    const QString handIn = dir.filePath(QStringLiteral("hand-in"));
    const QString sticky = dir.filePath(QStringLiteral("sticky"));
};

// Saves as the student, in a child process that the alarm ends when the save hangs, and sends
// the reason back through a pipe. As root, the child first gives up root for the student's user
// and groups.
// `beforeOpening` runs in that process, between the look-up and the opening.
QString saveAsStudent(const QString &path, const QString &text, const std::function<void()> &beforeOpening = {})
{
    const Student s = student();
    int ends[2];
    if (pipe(ends) != 0)
        return QStringLiteral("<no pipe>");
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        if (runsAsRoot() && (setgroups(0, nullptr) != 0 || setgid(s.gid) != 0 || setuid(s.uid) != 0))
            _exit(2);
        alarm(saveDeadline);
        const QByteArray why = resultsFileTesting::writeResultsFile(path, text, beforeOpening).toUtf8();
        const bool sent = write(ends[1], why.constData(), size_t(why.size())) == ssize_t(why.size());
        _exit(sent ? 0 : 3);
    }
    close(ends[1]);
    QByteArray why;
    char chunk[256];
    ssize_t got = 0;
    while (child > 0 && (got = read(ends[0], chunk, sizeof chunk)) > 0)
        why.append(chunk, got);
    close(ends[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("<the student's save did not finish>");
    return QString::fromUtf8(why);
}

// An access list as the file system stores it: the owner may read and write, the teacher (root)
// and everyone else may read. errno tells why when it cannot be set.
bool giveAccessList(const QString &path)
{
    struct Entry
    {
        quint16 tag;
        quint16 permissions;
        quint32 id;
    };
    constexpr quint32 noId = 0xffffffff;
    const Entry list[] = {{0x01, 6, noId}, {0x02, 4, 0}, {0x04, 4, noId}, {0x10, 4, noId}, {0x20, 4, noId}};
    QByteArray value;
    const quint32 version = 2;
    value.append(reinterpret_cast<const char *>(&version), sizeof version);
    for (const Entry &entry : list) {
        value.append(reinterpret_cast<const char *>(&entry.tag), sizeof entry.tag);
        value.append(reinterpret_cast<const char *>(&entry.permissions), sizeof entry.permissions);
        value.append(reinterpret_cast<const char *>(&entry.id), sizeof entry.id);
    }
    return setxattr(native(path).constData(), "system.posix_acl_access", value.constData(),
                    size_t(value.size()), 0) == 0;
}

bool hasAccessList(const QString &path)
{
    return getxattr(native(path).constData(), "system.posix_acl_access", nullptr, 0) > 0;
}

// A small file system of its own, mounted in a folder for one test and unmounted after it: the
// way to a disk that is really full or really read-only. It takes root; whyNot says what
// kept it from being mounted.
class ScratchDisk
{
public:
    enum class Kind {
        Memory,    // reserves room on request
        FewInodes, // a memory one with room for a handful of files only
        Ext2,      // cannot reserve room
    };

    ScratchDisk(const QString &folder, Kind kind, unsigned long flags = 0)
        : mountPoint(folder + QStringLiteral("/disk"))
    {
        if (!runsAsRoot()) {
            whyNot = QStringLiteral("mounting a small file system needs root");
            return;
        }
        if (!QDir().mkpath(mountPoint)) {
            whyNot = QStringLiteral("no folder to mount on");
            return;
        }
        if (kind != Kind::Ext2) {
            const char *options = kind == Kind::Memory ? "size=64k,mode=0755" : "size=64k,nr_inodes=8,mode=0755";
            if (mount("tmpfs", native(mountPoint).constData(), "tmpfs", flags, options) != 0)
                whyNot = QStringLiteral("cannot mount a memory file system here: ") + QString::fromLocal8Bit(std::strerror(errno));
        } else {
            const QString image = folder + QStringLiteral("/disk.img");
            QFile file(image);
            if (!file.open(QIODevice::WriteOnly) || !file.resize(1 << 20)) {
                whyNot = QStringLiteral("no room for a disk image");
                return;
            }
            file.close();
            // No blocks kept for root: the disk is full for everyone alike.
            if (QProcess::execute(QStringLiteral("mkfs.ext2"), {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-m"), QStringLiteral("0"), image}) != 0)
                whyNot = QStringLiteral("mkfs.ext2 cannot make a disk image here");
            else if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop"), image, mountPoint}) != 0)
                whyNot = QStringLiteral("cannot mount a disk image here");
        }
        mounted = whyNot.isEmpty();
    }
    ScratchDisk(const ScratchDisk &) = delete;
    ScratchDisk &operator=(const ScratchDisk &) = delete;
    ~ScratchDisk()
    {
        if (mounted && umount2(native(mountPoint).constData(), 0) != 0)
            umount2(native(mountPoint).constData(), MNT_DETACH);
    }

    QString path() const { return mountPoint; }

    // Takes every byte the disk has left, with a file of its own.
    bool fill() const
    {
        const int filler = open(native(mountPoint + QStringLiteral("/filler")).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (filler < 0)
            return false;
        const QByteArray block(4096, 'f');
        for (const size_t chunk : {size_t(4096), size_t(512), size_t(1)}) {
            while (write(filler, block.constData(), chunk) == ssize_t(chunk)) {
            }
        }
        return close(filler) == 0;
    }

    // Takes every inode the disk has left, with empty files of its own.
    bool useUpInodes() const
    {
        for (int i = 0; i < 1000; ++i) {
            const QString name = mountPoint + QStringLiteral("/filler") + QString::number(i);
            const int filler = open(native(name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            if (filler < 0)
                return errno == ENOSPC;
            close(filler);
        }
        return false;
    }

    QString whyNot;

private:
    QString mountPoint;
    bool mounted = false;
};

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
    old.write(QByteArray(5000, 'x'));
    old.close();
    const ino_t oldFile = statusOf(path).st_ino;
    const ResultsTable rows = table({{20, 6.1}, {25, 6.23}});
    const QByteArray bytes = bytesOf(rows);
    QCOMPARE(writeResultsFile(path, textOf(rows)), QString());
    QCOMPARE(readAll(path), bytes);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("results")});
    // One's own file in one's own folder is replaced by a complete new file, never written over.
    QVERIFY(statusOf(path).st_ino != oldFile);
}

void tst_ResultsFile::writesInPlace_data()
{
    // Existing files that a new file renamed over them could not stand in for, or not at all:
    // each is written over in place, and stays the same file with the same owner and group.
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("othersFile"); // the file or its folder is another user's
    QTest::newRow("own file in a hand-in folder")       << QStringLiteral("hand-in")   << false;
    QTest::newRow("link to a file in a hand-in folder") << QStringLiteral("link")      << false;
    QTest::newRow("another's file in a sticky folder")  << QStringLiteral("sticky")    << true;
    QTest::newRow("another's file in one's own folder") << QStringLiteral("another's") << true;
    QTest::newRow("file of the teacher's group")        << QStringLiteral("group")     << true;
    QTest::newRow("file with a second name")            << QStringLiteral("hard link") << false;
    QTest::newRow("file with an access list")           << QStringLiteral("acl")       << false;
    QTest::newRow("name too long for a new file beside it") << QStringLiteral("long name") << false;
}

void tst_ResultsFile::writesInPlace()
{
    QFETCH(QString, layout);
    QFETCH(bool, othersFile);
    if (othersFile && !runsAsRoot())
        QSKIP("another user's file takes root to make");
    StudentFolders folders;
    QVERIFY(folders.make());
    const QString &own = folders.own;
    const QString &handIn = folders.handIn;
    const QString &sticky = folders.sticky;

    QString file = own + QStringLiteral("/results.txt"); // the file written
    QString path = file;                                 // the name the student saves to
    QStringList names;                                   // every other name of the file
    if (layout == u"long name")
        path = file = own + u'/' + QString(longestName(own) - 3, u'r');
    else if (layout == u"hand-in" || layout == u"link")
        path = file = handIn + QStringLiteral("/results.txt");
    else if (layout == u"sticky")
        path = file = sticky + QStringLiteral("/results.txt");
    // An old text longer than the new one: none of it may be left after the new one's end.
    const QByteArray old = oldResults.repeated(1000);
    QVERIFY(writeOldResults(file, old));
    if (layout == u"sticky" || layout == u"another's") {
        QCOMPARE(chmod(native(file).constData(), 0666), 0); // root's, and the student may write it
    } else {
        QVERIFY(giveToStudent(file));
    }
    if (layout == u"link") {
        path = own + QStringLiteral("/results.txt");
        QCOMPARE(symlink(native(file).constData(), native(path).constData()), 0);
        QVERIFY(giveToStudent(path));
        names << path;
    } else if (layout == u"group") {
        // A group the student is not in, as the teacher's is not the student's own.
        QCOMPARE(chown(native(file).constData(), student().uid, 0), 0);
        QCOMPARE(chmod(native(file).constData(), 0664), 0);
    } else if (layout == u"hard link") {
        names << own + QStringLiteral("/copy.txt");
        QCOMPARE(link(native(file).constData(), native(names.last()).constData()), 0);
    } else if (layout == u"acl" && !giveAccessList(file)) {
        QSKIP("this file system keeps no access lists");
    }
    QVERIFY(folders.closeHandIn());
    const struct stat before = statusOf(file);
    const QList<QStringList> entriesBefore = folders.contents();

    const QString text = longText();
    const QByteArray bytes = toWindows1251(text).value_or(QByteArray());
    QVERIFY(bytes.size() < old.size());
    QCOMPARE(saveAsStudent(path, text), QString());
    QCOMPARE(readAll(file), bytes);
    for (const QString &name : std::as_const(names))
        QCOMPARE(readAll(name), bytes);
    const struct stat after = statusOf(file);
    QCOMPARE(quint64(after.st_ino), quint64(before.st_ino));
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(folders.contents(), entriesBefore);
    if (layout == u"link")
        QVERIFY(QFileInfo(path).isSymLink());
    if (layout == u"acl")
        QVERIFY(hasAccessList(file));
}

void tst_ResultsFile::createsAFileOfTheLongestName()
{
    // A save file's name for its new file would be longer than the disk takes.
    QTemporaryDir dir;
    const QString name(longestName(dir.path()), u'r');
    const QString text = textOf(table({{20, 6.1}, {25, 6.2}}));
    QCOMPARE(writeResultsFile(dir.filePath(name), text), QString());
    QCOMPARE(readAll(dir.filePath(name)), toWindows1251(text).value_or(QByteArray()));
    QCOMPARE(entries(dir.path()), QStringList{name});
}

void tst_ResultsFile::linksInASharedFolder_data()
{
    // A link in a sticky folder that everyone may write, like /tmp, leading to a file of the
    // student's: followed when the student or the folder's owner made it; refused when another
    // user may have planted it there to have the save overwrite that file.
    QTest::addColumn<QString>("leadsTo"); // what the link stands for
    QTest::addColumn<QString>("owner");   // who made it
    QTest::addColumn<bool>("followed");
    QTest::newRow("student's link to a hand-in file")      << QStringLiteral("hand-in file") << QStringLiteral("student")      << true;
    QTest::newRow("student's link to a file in own folder") << QStringLiteral("own file")    << QStringLiteral("student")      << true;
    QTest::newRow("student's link for own folder")         << QStringLiteral("own folder")   << QStringLiteral("student")      << true;
    QTest::newRow("folder owner's link to a hand-in file") << QStringLiteral("hand-in file") << QStringLiteral("folder owner") << true;
    QTest::newRow("another's link to a hand-in file")      << QStringLiteral("hand-in file") << QStringLiteral("another")      << false;
    QTest::newRow("another's link to a file in own folder") << QStringLiteral("own file")    << QStringLiteral("another")      << false;
    QTest::newRow("another's link for own folder")         << QStringLiteral("own folder")   << QStringLiteral("another")      << false;
    QTest::newRow("own link to another's link")            << QStringLiteral("own link")     << QStringLiteral("another")      << false;
}

void tst_ResultsFile::linksInASharedFolder()
{
    QFETCH(QString, leadsTo);
    QFETCH(QString, owner);
    QFETCH(bool, followed);
    if (owner != u"student" && !runsAsRoot())
        QSKIP("another user's link takes root to make");
    StudentFolders folders;
    QVERIFY(folders.make());
    const QString &own = folders.own;
    const QString &handIn = folders.handIn;
    const QString &sticky = folders.sticky;

    // The student's file the link leads to, and the link in the sticky folder.
    const QString file = (leadsTo == u"own file" || leadsTo == u"own folder" ? own : handIn) + QStringLiteral("/results.txt");
    const QByteArray old = oldResults.repeated(1000);
    QVERIFY(writeOldResults(file, old));
    QVERIFY(giveToStudent(file));
    QVERIFY(makeOld(file));
    const bool forFolder = leadsTo == u"own folder";
    const QString link = sticky + (forFolder ? QStringLiteral("/folder") : QStringLiteral("/results.txt"));
    QCOMPARE(symlink(native(forFolder ? own : file).constData(), native(link).constData()), 0);
    if (owner == u"student")
        QVERIFY(giveToStudent(link));
    else if (owner == u"another")
        QCOMPARE(lchown(native(link).constData(), anotherUser, anotherUser), 0);
    QString path = forFolder ? link + QStringLiteral("/results.txt") : link; // the name saved to
    if (leadsTo == u"own link") {
        path = own + QStringLiteral("/link.txt");
        QCOMPARE(symlink(native(link).constData(), native(path).constData()), 0);
        QVERIFY(giveToStudent(path));
    }
    QVERIFY(folders.closeHandIn());
    const struct stat before = statusOf(file);
    const QList<QStringList> entriesBefore = folders.contents();

    const QString text = longText();
    const QString why = saveAsStudent(path, text);
    if (followed) {
        QCOMPARE(why, QString());
        QCOMPARE(readAll(file), toWindows1251(text).value_or(QByteArray()));
    } else {
        QCOMPARE(why, QStringLiteral("путь к файлу идёт через чужую ссылку в общей папке"));
        QCOMPARE(readAll(file), old);
        const struct stat after = statusOf(file);
        QCOMPARE(quint64(after.st_ino), quint64(before.st_ino));
        QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    }
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(folders.contents(), entriesBefore);
}

void tst_ResultsFile::swapBeforeOpening_data()
{
    // Between the save's look at the file and its opening, the file's name is made to stand for
    // something else: a link to another file of the student's, or a pipe. The save refuses,
    // neither writing the link's target nor hanging on the pipe, nor putting a file in its place.
    QTest::addColumn<bool>("secondName"); // the file has two names, so it is written in place
    QTest::addColumn<QString>("swappedIn");
    QTest::newRow("replaced file becomes a link")         << false << QStringLiteral("link");
    QTest::newRow("replaced file becomes a pipe")         << false << QStringLiteral("pipe");
    QTest::newRow("file written in place becomes a link") << true  << QStringLiteral("link");
    QTest::newRow("file written in place becomes a pipe") << true  << QStringLiteral("pipe");
}

void tst_ResultsFile::swapBeforeOpening()
{
    QFETCH(bool, secondName);
    QFETCH(QString, swappedIn);
    StudentFolders folders;
    QVERIFY(folders.make());
    const QString &folder = folders.own;
    const QString path = folder + QStringLiteral("/results.txt");
    const QString notes = folder + QStringLiteral("/notes.txt"); // another file of the student's
    for (const QString &file : {path, notes}) {
        QVERIFY(writeOldResults(file));
        QVERIFY(giveToStudent(file));
    }
    QVERIFY(makeOld(notes));
    if (secondName)
        QCOMPARE(link(native(path).constData(), native(folder + QStringLiteral("/copy.txt")).constData()), 0);
    // Run by the saving process itself, as the student: anyone who may write the folder could.
    // Whether it worked shows in the checks after the save.
    const auto swap = [&] {
        const QByteArray name = native(path);
        if (unlink(name.constData()) == 0) {
            [[maybe_unused]] const int made = swappedIn == u"link"
                                                  ? symlink(native(notes).constData(), name.constData())
                                                  : mkfifo(name.constData(), 0666);
        }
    };
    const QStringList entriesBefore = entries(folder);
    const struct stat before = statusOf(notes);

    QCOMPARE(saveAsStudent(path, longText(), swap), QStringLiteral("файл заменили другим во время сохранения"));
    QCOMPARE(readAll(notes), oldResults);
    QCOMPARE(statusOf(notes).st_mtim.tv_sec, before.st_mtim.tv_sec);
    struct stat swapped{};
    QCOMPARE(lstat(native(path).constData(), &swapped), 0);
    QVERIFY(swappedIn == u"link" ? S_ISLNK(swapped.st_mode) : S_ISFIFO(swapped.st_mode));
    QCOMPARE(entries(folder), entriesBefore);
}

void tst_ResultsFile::failures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // empty where the file system decides
    QTest::newRow("folder that does not exist")  << QStringLiteral("missing")  << QStringLiteral("такой папки нет");
    QTest::newRow("a folder's name")             << QStringLiteral("folder")   << QStringLiteral("это папка, а не файл");
    QTest::newRow("name longer than the disk takes") << QStringLiteral("long") << QStringLiteral("слишком длинное имя файла");
    QTest::newRow("read-only folder")            << QStringLiteral("readonly") << QStringLiteral("нет права на запись");
    QTest::newRow("read-only file")              << QStringLiteral("readonly file") << QStringLiteral("нет права на запись");
    QTest::newRow("read-only file in a hand-in folder") << QStringLiteral("readonly hand-in") << QStringLiteral("нет права на запись");
    QTest::newRow("read-only disk")              << QStringLiteral("readonly disk") << QStringLiteral("диск доступен только для чтения");
    QTest::newRow("no inodes left")              << QStringLiteral("no inodes") << QStringLiteral("на диске не хватает места");
    QTest::newRow("no inodes left, the longest name") << QStringLiteral("no inodes, longest name") << QStringLiteral("на диске не хватает места");
    QTest::newRow("kernel's own file system")    << QStringLiteral("sys")      << QString();
}

void tst_ResultsFile::failures()
{
    // Each as the student would meet it; nothing is created and nothing that was there changes.
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir(sharedFolderTemplate);
    QVERIFY(openToEveryone(dir));
    const QString sub = dir.filePath(QStringLiteral("sub"));
    QVERIFY(QDir().mkdir(sub));
    const auto letGo = qScopeGuard([&] { chmod(native(sub).constData(), 0755); });
    std::optional<ScratchDisk> disk;
    QString path = sub + QStringLiteral("/results.txt");
    bool oldFile = false;
    bool studentsFolder = true;
    if (kind == u"missing") {
        path = dir.filePath(QStringLiteral("no/such/folder/results.txt"));
    } else if (kind == u"folder") {
        path = sub;
    } else if (kind == u"long") {
        path = sub + u'/' + QString(longestName(sub) + 1, u'r');
    } else if (kind == u"readonly") {
        studentsFolder = false;
    } else if (kind == u"readonly file" || kind == u"readonly hand-in") {
        oldFile = true;
        studentsFolder = kind == u"readonly file";
        QVERIFY(writeOldResults(path));
        QVERIFY(giveToStudent(path));
        QCOMPARE(chmod(native(path).constData(), 0444), 0);
    } else if (kind == u"readonly disk") {
        disk.emplace(dir.path(), ScratchDisk::Kind::Memory, MS_RDONLY);
        if (!disk->whyNot.isEmpty())
            QSKIP(qPrintable(disk->whyNot));
        path = disk->path() + QStringLiteral("/results.txt");
    } else if (kind.startsWith(u"no inodes")) {
        // A disk with room for the text, but for no new file; the longest name is created
        // directly, any other through a temporary file.
        disk.emplace(dir.path(), ScratchDisk::Kind::FewInodes);
        if (!disk->whyNot.isEmpty())
            QSKIP(qPrintable(disk->whyNot));
        QVERIFY(giveToStudent(disk->path()));
        QVERIFY(disk->useUpInodes());
        const bool longest = kind.endsWith(u"longest name");
        path = disk->path() + u'/' + (longest ? QString(longestName(disk->path()), u'r') : QStringLiteral("results.txt"));
    } else {
        path = QStringLiteral("/sys/results.txt");
    }
    // Not the student's: root's folder, or for the test's own user a folder it made read-only.
    if (studentsFolder)
        QVERIFY(giveToStudent(sub));
    else
        QCOMPARE(chmod(native(sub).constData(), runsAsRoot() ? 0755 : 0555), 0);
    const QString folder = QFileInfo(path).absolutePath();
    const QStringList entriesBefore = entries(folder);
    const QString why = saveAsStudent(path, textOf(table({{20, 6.1}, {25, 6.2}})));
    QVERIFY(!why.isEmpty());
    if (!reason.isEmpty())
        QCOMPARE(why, reason);
    if (oldFile)
        QCOMPARE(readAll(path), oldResults);
    else
        QVERIFY(!QFileInfo(path).isFile());
    QCOMPARE(entries(folder), entriesBefore);
}

void tst_ResultsFile::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("disk");     // what runs out: the size a file may have, or the disk
    QTest::addColumn<bool>("secondName");  // the file has two names, so it is written in place
    QTest::addColumn<QString>("reason");
    const QString cannotWrite = QStringLiteral("файл не удаётся записать");
    const QString diskFull = QStringLiteral("на диске не хватает места");
    QTest::newRow("replaced, file size limit") << QStringLiteral("limit")  << false << cannotWrite;
    QTest::newRow("in place, file size limit") << QStringLiteral("limit")  << true  << cannotWrite;
    QTest::newRow("replaced, full disk")       << QStringLiteral("memory") << false << diskFull;
    QTest::newRow("in place, full disk")       << QStringLiteral("memory") << true  << diskFull;
    QTest::newRow("in place, full disk that cannot reserve room") << QStringLiteral("ext2") << true << diskFull;
    QTest::newRow("replaced, no inodes left")  << QStringLiteral("inodes") << false << diskFull;
}

void tst_ResultsFile::fullDiskKeepsTheOldFile()
{
    // A file-size limit fails a write as a full disk does, for any user; a small file system
    // of its own, filled up, is a full disk indeed.
    QFETCH(QString, disk);
    QFETCH(bool, secondName);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    std::optional<ScratchDisk> scratch;
    QString folder = dir.path();
    if (disk != u"limit") {
        const ScratchDisk::Kind kind = disk == u"ext2"     ? ScratchDisk::Kind::Ext2
                                       : disk == u"inodes" ? ScratchDisk::Kind::FewInodes
                                                           : ScratchDisk::Kind::Memory;
        scratch.emplace(dir.path(), kind);
        if (!scratch->whyNot.isEmpty())
            QSKIP(qPrintable(scratch->whyNot));
        folder = scratch->path();
    }
    const QString path = folder + QStringLiteral("/results.txt");
    const QString copy = folder + QStringLiteral("/copy.txt");
    // More than a page of old text, and a new one pages longer: whatever the disk's block
    // size, a write that starts before there is room changes the old text before it fails.
    const QByteArray old = oldResults.repeated(350);
    QVERIFY(writeOldResults(path, old));
    if (secondName)
        QCOMPARE(link(native(path).constData(), native(copy).constData()), 0);
    const QString text = longText().repeated(2);
    QVERIFY(toWindows1251(text).value_or(QByteArray()).size() > old.size() + 4096);
    if (scratch)
        QVERIFY(disk == u"inodes" ? scratch->useUpInodes() : scratch->fill());
    const QStringList entriesBefore = entries(folder);

    QString why;
    if (disk == u"limit") {
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 512;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        why = writeResultsFile(path, text);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
    } else {
        why = writeResultsFile(path, text);
    }

    QCOMPARE(why, reason);
    QCOMPARE(readAll(path), old);
    if (secondName)
        QCOMPARE(readAll(copy), old);
    QCOMPARE(entries(folder), entriesBefore);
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
    SaveFailure existing = newFile; // a plain file, written in place or replaced
    existing.exists = true;
    existing.isRegularFile = true;
    SaveFailure s;
    s = newFile; s.step = Step::Encoding;
    QTest::newRow("text not encodable") << s << QStringLiteral("в результатах есть знаки, которых нет в кодировке Windows-1251");
    s = newFile; s.foreignLink = true;
    QTest::newRow("another's link in a shared folder") << s << QStringLiteral("путь к файлу идёт через чужую ссылку в общей папке");
    s = existing; s.replacedMeanwhile = true;
    QTest::newRow("file replaced before opening") << s << QStringLiteral("файл заменили другим во время сохранения");
    s = newFile; s.exists = true; s.isFolder = true;
    QTest::newRow("a folder") << s << QStringLiteral("это папка, а не файл");
    s = newFile; s.exists = true;
    QTest::newRow("a device or a pipe") << s << QStringLiteral("это не обычный файл, а устройство или канал");
    s = newFile; s.folderExists = false; s.folderWritable = false;
    QTest::newRow("no such folder") << s << QStringLiteral("такой папки нет");
    s = newFile; s.nameTooLong = true;
    QTest::newRow("name too long") << s << QStringLiteral("слишком длинное имя файла");
    s = newFile; s.readOnlyDisk = true; s.folderWritable = false;
    QTest::newRow("new file on a read-only disk") << s << QStringLiteral("диск доступен только для чтения");
    s = existing; s.readOnlyDisk = true; s.fileWritable = false; s.folderWritable = false;
    QTest::newRow("file on a read-only disk") << s << QStringLiteral("диск доступен только для чтения");
    s = newFile; s.folderWritable = false;
    QTest::newRow("folder without permission") << s << QStringLiteral("нет права на запись");
    s = existing; s.fileWritable = false;
    QTest::newRow("read-only file") << s << QStringLiteral("нет права на запись");
    s = existing; s.fileWritable = false; s.folderWritable = false;
    QTest::newRow("read-only file in a hand-in folder") << s << QStringLiteral("нет права на запись");
    s = existing; s.folderWritable = false;
    QTest::newRow("hand-in file, open failed") << s << QStringLiteral("файл не удаётся открыть для записи");
    s = existing; s.folderWritable = false; s.step = Step::Writing; s.bytes = 5000; s.bytesFree = 1 << 30;
    QTest::newRow("hand-in file, write failed") << s << QStringLiteral("файл не удаётся записать");
    s = existing; s.folderWritable = false; s.step = Step::Writing; s.noRoom = true; s.bytesFree = 1 << 30;
    QTest::newRow("hand-in file, no room") << s << QStringLiteral("на диске не хватает места");
    s = newFile; s.noRoom = true;
    QTest::newRow("no room for a new file") << s << QStringLiteral("на диске не хватает места");
    s = newFile; s.step = Step::Writing; s.bytes = 5000; s.bytesFree = 6000;
    QTest::newRow("disk full") << s << QStringLiteral("на диске не хватает места");
    s = newFile; s.step = Step::Writing; s.bytes = 5000; s.bytesFree = 1 << 30;
    QTest::newRow("write failed, room enough") << s << QStringLiteral("файл не удаётся записать");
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
