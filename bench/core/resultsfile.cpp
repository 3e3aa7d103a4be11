#include "resultsfile.h"

#include "numberformat.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>
#include <climits>
#include <cmath>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

constexpr int zoneWidth = 14;

// Blanks up to the start of the next print zone.
QString toNextZone(const QString &item)
{
    const int width = (int(item.size()) / zoneWidth + 1) * zoneWidth;
    return item.leftJustified(width, u' ');
}

QString line(const QString &first, const QString &second)
{
    return toNextZone(first) + second + QStringLiteral("\r\n");
}

// Room kept free beyond the text itself, for the file system's own blocks.
constexpr qint64 fileSystemMargin = 4096;

// The file a save writes: symbolic links followed the way a save file follows them.
QString finalTarget(const QString &path)
{
    QFileInfo info(path);
    int depth = 128;
    while (--depth > 0 && info.isSymLink())
        info.setFile(info.symLinkTarget());
    return depth > 0 ? info.filePath() : path;
}

QByteArray nativeFolder(const QString &target)
{
    return QFile::encodeName(QFileInfo(target).absolutePath());
}

QByteArray nativeName(const QString &target)
{
    return QFile::encodeName(QFileInfo(target).fileName());
}

// Access for the user the program runs as, the one whose files it makes.
bool mayAccess(const QByteArray &path, int mode)
{
    return faccessat(AT_FDCWD, path.constData(), mode, AT_EACCESS) == 0;
}

// The longest name, in bytes, that the folder's file system takes.
qsizetype longestName(const QByteArray &folder)
{
    const long longest = pathconf(folder.constData(), _PC_NAME_MAX);
    return longest > 0 ? qsizetype(longest) : NAME_MAX;
}

// Qt's save file names its new file after the target: six random letters in place of a run of
// six X's in the name, or after a point added to a name without one.
qsizetype saveFileNameLength(const QByteArray &name)
{
    return name.contains("XXXXXX") ? name.size() : name.size() + 7;
}

bool isNoRoom(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

enum class WriteWay {
    Replace,        // a save file: a new file beside the old one, renamed over it at the end
    WriteInPlace,   // over the existing file, which stays the same file
    CreateDirectly, // a new file under its own name: a save file's name for it would not fit
};

// A save file's new file is ours in every respect: our owner, our group (or a group-sticky
// folder's), one name, no access list, in a folder that must let us create it and rename it over
// the old one. Where the old file was more than that, replacing it would take that away from it
// (its teacher's group, the teacher's ownership or access list, its other names), or the folder
// would refuse; then it is written in place, as text editors do. A sticky folder lets only the
// file's owner or the folder's rename over a file: the owner rule already sends another's file there.
WriteWay wayToWrite(const QString &target)
{
    const QByteArray file = QFile::encodeName(target);
    const QByteArray folder = nativeFolder(target);
    const bool saveFileNameFits = saveFileNameLength(nativeName(target)) <= longestName(folder);
    struct stat fileStatus{};
    if (stat(file.constData(), &fileStatus) != 0)
        return saveFileNameFits ? WriteWay::Replace : WriteWay::CreateDirectly;
    struct stat folderStatus{};
    if (!saveFileNameFits || stat(folder.constData(), &folderStatus) != 0
        || !mayAccess(folder, W_OK | X_OK))
        return WriteWay::WriteInPlace;
    const gid_t newFileGroup = (folderStatus.st_mode & S_ISGID) ? folderStatus.st_gid : getegid();
    const bool hasAccessList = getxattr(file.constData(), "system.posix_acl_access", nullptr, 0) > 0;
    const bool newFileIsTheSame = fileStatus.st_nlink == 1 && fileStatus.st_uid == geteuid()
                                  && fileStatus.st_gid == newFileGroup && !hasAccessList;
    return newFileIsTheSame ? WriteWay::Replace : WriteWay::WriteInPlace;
}

// Closes the descriptor on every way out.
struct OpenFile
{
    int descriptor = -1;
    OpenFile(const OpenFile &) = delete;
    OpenFile &operator=(const OpenFile &) = delete;
    ~OpenFile()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    // Closes it now: a file system may tell of a failed write only here.
    bool close()
    {
        const int result = ::close(descriptor);
        descriptor = -1;
        return result == 0;
    }
};

// Makes sure the file system has room for the file to be `size` bytes long before any byte of it
// changes, so that a full disk leaves the old text whole. 0 when it has; otherwise the error.
int reserveRoom(int descriptor, const struct stat &status, off_t size)
{
    int result = 0;
    do
        result = fallocate(descriptor, 0, 0, size);
    while (result != 0 && errno == EINTR);
    if (result == 0)
        return 0;
    if (errno != EOPNOTSUPP && errno != ENOSYS)
        return errno;
    // A file system that cannot reserve: what the text adds, against the free space.
    const qint64 held = qint64(status.st_blocks) * 512;
    if (size <= held)
        return 0;
    struct statvfs disk{};
    if (fstatvfs(descriptor, &disk) != 0)
        return 0; // unknown: the write itself will tell
    const qint64 bytesFree = qint64(disk.f_bavail) * qint64(disk.f_frsize);
    return bytesFree >= size - held + fileSystemMargin ? 0 : ENOSPC;
}

// Writes over the file (or creates it), unbuffered: room first, then the text from the start,
// then the file cut to the text's length and synced.
QString writeInPlace(const QString &target, const QByteArray &bytes, SaveFailure facts, bool create)
{
    const QByteArray name = QFile::encodeName(target);
    // No truncating on opening: the old text stays until there is room for the new one. Not
    // blocking: a pipe put in the file's place meanwhile cannot hang the bench on opening.
    const int flags = O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC | (create ? O_CREAT | O_EXCL : 0);
    OpenFile file{::open(name.constData(), flags, 0666)};
    if (file.descriptor < 0) {
        facts.noRoom = isNoRoom(errno);
        facts.step = SaveFailure::Step::Opening;
        return saveFailureReason(facts);
    }
    const auto failed = [&](int error) {
        if (create) // a new file is either whole or not there, as a save file leaves it
            unlink(name.constData());
        SaveFailure now = targetFacts(target, bytes.size());
        now.noRoom = isNoRoom(error);
        now.step = SaveFailure::Step::Writing;
        return saveFailureReason(now);
    };
    struct stat status{};
    if (fstat(file.descriptor, &status) != 0)
        return failed(errno);
    if (!S_ISREG(status.st_mode)) {
        facts.exists = true;
        facts.isRegularFile = false;
        return saveFailureReason(facts);
    }
    const off_t size = off_t(bytes.size());
    if (const int error = reserveRoom(file.descriptor, status, size)) {
        // A reservation that failed part-way may have lengthened the file by the part it got.
        struct stat now{};
        if (!create && fstat(file.descriptor, &now) == 0 && now.st_size != status.st_size) {
            [[maybe_unused]] const int restored = ftruncate(file.descriptor, status.st_size);
        }
        return failed(error);
    }
    errno = 0;
    // One write of the whole text: a write that takes less counts as failed.
    if (pwrite(file.descriptor, bytes.constData(), size_t(size), 0) != ssize_t(size))
        return failed(errno);
    if (ftruncate(file.descriptor, size) != 0)
        return failed(errno);
    if (fsync(file.descriptor) != 0 && errno != EINVAL)
        return failed(errno);
    if (!file.close())
        return failed(errno);
    return QString();
}

// Writes a complete new file beside the old one and renames it over it only when that worked.
QString replaceSafely(const QString &path, const QByteArray &bytes, SaveFailure facts)
{
    QSaveFile file(path);
    // Unbuffered, so a short write shows here: Qt's buffered flush can lose the error and
    // let commit() replace the old file with a partial one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        facts.step = SaveFailure::Step::Opening;
        return saveFailureReason(facts);
    }
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        facts = targetFacts(path, bytes.size());
        facts.step = SaveFailure::Step::Writing;
        return saveFailureReason(facts);
    }
    return QString();
}

} // namespace

QString numberItem(double whole)
{
    const QString digits = QString::number(std::abs(whole), 'f', 0);
    return (whole < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits + u' ';
}

QString fixed2Item(double ohms)
{
    return formatFixed2(ohms);
}

QString resultsText(const ResultsTable &table, const ResistanceItem &resistanceItem)
{
    QString text = line(QStringLiteral("Т,оС"), QStringLiteral("R,Ом"));
    for (int i = 0; i < table.rowCount(); ++i)
        text += line(numberItem(table.temperature(i)), resistanceItem(table.resistance(i)));
    return text;
}

std::optional<QByteArray> toWindows1251(const QString &text)
{
    QStringEncoder encoder("windows-1251");
    const QByteArray bytes = encoder.encode(text);
    // A character the code page lacks comes out as a substitute; decoding back shows it.
    QStringDecoder decoder("windows-1251");
    const QString back = decoder.decode(bytes);
    if (encoder.hasError() || decoder.hasError() || back != text)
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> encodeResultsFile(const ResultsTable &table, const ResistanceItem &resistanceItem)
{
    return toWindows1251(resultsText(table, resistanceItem));
}

SaveFailure targetFacts(const QString &path, qint64 bytes)
{
    const QString target = finalTarget(path);
    const QFileInfo file(target);
    const QByteArray folder = nativeFolder(target);
    SaveFailure facts;
    facts.exists = file.exists();
    facts.isFolder = file.isDir();
    facts.isRegularFile = file.isFile();
    facts.folderExists = QFileInfo(file.absolutePath()).isDir();
    facts.nameTooLong = nativeName(target).size() > longestName(folder);
    facts.folderWritable = mayAccess(folder, W_OK | X_OK);
    bool readOnlyDisk = !facts.folderWritable && errno == EROFS;
    if (facts.exists) {
        facts.fileWritable = mayAccess(QFile::encodeName(target), W_OK);
        readOnlyDisk = !facts.fileWritable && errno == EROFS;
    }
    facts.readOnlyDisk = readOnlyDisk;
    facts.bytes = bytes;
    const QStorageInfo storage(file.absolutePath());
    facts.bytesFree = storage.isValid() ? storage.bytesAvailable() : -1;
    return facts;
}

QString saveFailureReason(const SaveFailure &failure)
{
    using Step = SaveFailure::Step;
    if (failure.step == Step::Encoding)
        return QStringLiteral("в результатах есть знаки, которых нет в кодировке Windows-1251");
    if (failure.isFolder)
        return QStringLiteral("это папка, а не файл");
    if (failure.exists && !failure.isRegularFile)
        return QStringLiteral("это не обычный файл, а устройство или канал");
    if (!failure.folderExists)
        return QStringLiteral("такой папки нет");
    if (!failure.exists && failure.nameTooLong)
        return QStringLiteral("слишком длинное имя файла");
    if (failure.readOnlyDisk)
        return QStringLiteral("диск доступен только для чтения");
    // An existing file is written in place where its folder takes no new file; only a file that
    // cannot be written, or a new one that cannot be created, lacks the right.
    if (failure.exists ? !failure.fileWritable : !failure.folderWritable)
        return QStringLiteral("нет права на запись");
    if (failure.noRoom
        || (failure.step == Step::Writing && failure.bytesFree >= 0
            && failure.bytesFree < failure.bytes + fileSystemMargin))
        return QStringLiteral("на диске не хватает места");
    if (failure.step == Step::Writing)
        return QStringLiteral("файл не удаётся записать");
    return QStringLiteral("файл не удаётся открыть для записи");
}

QString writeResultsFile(const QString &path, const QString &text)
{
    const std::optional<QByteArray> bytes = toWindows1251(text);
    SaveFailure facts = targetFacts(path, bytes ? bytes->size() : 0);
    if (!bytes) {
        facts.step = SaveFailure::Step::Encoding;
        return saveFailureReason(facts);
    }
    // A save file would rename its new file over a device or a pipe, even /dev/full as root;
    // writing one in place would feed it.
    if (facts.exists && !facts.isRegularFile)
        return saveFailureReason(facts);

    const QString target = finalTarget(path);
    switch (wayToWrite(target)) {
    case WriteWay::Replace:
        return replaceSafely(path, *bytes, facts);
    case WriteWay::WriteInPlace:
        return writeInPlace(target, *bytes, facts, false);
    case WriteWay::CreateDirectly:
        return writeInPlace(target, *bytes, facts, true);
    }
    return saveFailureReason(facts);
}
