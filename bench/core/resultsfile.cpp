#include "resultsfile.h"

#include "numberformat.h"

#include "resultsfiletesting.h"

#include <QByteArrayList>
#include <QFile>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>
#include <climits>
#include <cmath>
#include <utility>
#include <variant>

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
    // At least one blank always follows: 4 characters are padded to 14, but 14 characters to 28.
    const int width = (int(item.size()) / zoneWidth + 1) * zoneWidth;
    return item.leftJustified(width, u' ');
}

QString line(const QString &first, const QString &second)
{
    return toNextZone(first) + second + QStringLiteral("\r\n");
}

// Room kept free beyond the text itself, for the file system's own blocks.
constexpr qint64 fileSystemMargin = 4096;

// As many links as the kernel follows on one path; more means a loop.
constexpr int mostLinksOnAPath = 40;

// The temporary file of a replacing save is named after the target: a point and six letters.
constexpr qsizetype temporarySuffixLength = 7;

bool isNoRoom(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

// A descriptor, closed on every way out.
class Descriptor
{
public:
    explicit Descriptor(int descriptor = -1) : fd(descriptor) {}
    Descriptor(Descriptor &&other) noexcept : fd(std::exchange(other.fd, -1)) {}
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        if (this != &other) {
            if (fd >= 0)
                ::close(fd);
            fd = std::exchange(other.fd, -1);
        }
        return *this;
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }

    int get() const { return fd; }
    bool isOpen() const { return fd >= 0; }
    // Closes it now: a file system may tell of a failed write only here; errno says what.
    bool close() { return ::close(std::exchange(fd, -1)) == 0; }

private:
    int fd;
};

// A save's target as the look-up found it: the folder that holds it, its name there, and what
// the name stood for (nothing yet for a new file), both held open for looking only (O_PATH), so
// that whatever is opened or created later is opened in that very folder.
struct Target
{
    Descriptor folder;
    QByteArray name;
    Descriptor file;       // not open for a new file
    struct stat status{};  // the file's, when there is one
};

Descriptor openForLooking(int folder, const char *name)
{
    return Descriptor(openat(folder, name, O_PATH | O_NOFOLLOW | O_CLOEXEC));
}

// The names along a path, without the empty ones and "." that stand for no step.
QByteArrayList stepsOf(const QByteArray &path)
{
    QByteArrayList steps = path.split('/');
    steps.removeIf([](const QByteArray &step) { return step.isEmpty() || step == "."; });
    return steps;
}

// A sticky folder that everyone may write, such as /tmp, lets anyone put a link in it. One that
// is neither the student's nor the folder owner's may have been planted to send the save into a
// file of the student's, so it is not followed: the kernel's rule for such links
// (fs.protected_symlinks), kept here whether or not the machine turns it on.
bool mayFollow(const struct stat &folder, const struct stat &link)
{
    const bool shared = (folder.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
    return !shared || link.st_uid == geteuid() || link.st_uid == folder.st_uid;
}

// The text of a link held open for looking; empty when it cannot be read.
QByteArray linkText(const Descriptor &link)
{
    QByteArray text(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = readlinkat(link.get(), "", text.data(), size_t(text.size()));
    return length > 0 && length < text.size() ? text.left(length) : QByteArray();
}

// Why a name on the way could not be looked up.
SaveFailure lookUpFailure(int error, bool lastName)
{
    SaveFailure failure;
    if (error == EACCES)
        failure.folderWritable = false; // a folder on the way that the student may not enter
    else if (error == ENAMETOOLONG && lastName)
        failure.nameTooLong = true;
    else if (error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG)
        failure.folderExists = false;
    return failure;
}

// Walks the path a name at a time, each looked up in the folder reached so far without letting
// the kernel follow a link: a link is read here and followed only where mayFollow allows, be it
// the file's own name, a link a link leads to, or a folder's name on the way.
std::variant<Target, SaveFailure> lookUp(const QByteArray &path)
{
    const char *const root = "/";
    QByteArrayList steps = stepsOf(path);
    Descriptor folder(open(path.startsWith('/') ? root : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    int linksLeft = mostLinksOnAPath;
    SaveFailure failure;
    while (folder.isOpen()) {
        if (steps.isEmpty()) { // the path ends at a folder
            failure.exists = failure.isFolder = true;
            return failure;
        }
        QByteArray name = steps.takeFirst();
        const bool lastName = steps.isEmpty();
        Descriptor found = openForLooking(folder.get(), name.constData());
        if (!found.isOpen()) {
            const int error = errno;
            if (error == ENOENT && lastName)
                return Target{std::move(folder), std::move(name), Descriptor(), {}};
            return lookUpFailure(error, lastName);
        }
        struct stat status{};
        if (fstat(found.get(), &status) != 0)
            return failure;
        if (S_ISLNK(status.st_mode)) {
            struct stat folderStatus{};
            if (--linksLeft < 0 || fstat(folder.get(), &folderStatus) != 0)
                return failure;
            if (!mayFollow(folderStatus, status)) {
                failure.foreignLink = true;
                return failure;
            }
            const QByteArray target = linkText(found);
            if (target.isEmpty())
                return failure;
            steps = stepsOf(target) + steps;
            if (target.startsWith('/'))
                folder = Descriptor(open(root, O_PATH | O_DIRECTORY | O_CLOEXEC));
            continue;
        }
        if (lastName) {
            if (S_ISREG(status.st_mode))
                return Target{std::move(folder), std::move(name), std::move(found), status};
            // A save file would rename its new file over a device or a pipe, even /dev/full as
            // root; writing one in place would feed it.
            failure.exists = true;
            failure.isFolder = S_ISDIR(status.st_mode);
            return failure;
        }
        if (!S_ISDIR(status.st_mode))
            return lookUpFailure(ENOTDIR, false);
        folder = std::move(found);
    }
    return failure;
}

// Why opening the target, or creating a file in its folder, failed.
SaveFailure openingFailure(int error, bool creating)
{
    SaveFailure failure;
    failure.exists = failure.isRegularFile = !creating;
    (creating ? failure.folderWritable : failure.fileWritable) = error != EACCES && error != EPERM;
    failure.readOnlyDisk = error == EROFS;
    failure.noRoom = isNoRoom(error);
    failure.nameTooLong = error == ENAMETOOLONG;
    failure.folderExists = !(creating && error == ENOENT);
    // The name no longer stands for what was looked at: a link, a pipe, a folder or nothing is
    // there now; or, where there was nothing, something is.
    failure.replacedMeanwhile = creating ? error == EEXIST
                                         : error == ELOOP || error == ENXIO || error == EISDIR || error == ENOENT;
    return failure;
}

// Why writing failed, once the file was open.
QString writingFailure(const Target &target, qint64 bytes, int error)
{
    SaveFailure failure;
    failure.step = SaveFailure::Step::Writing;
    failure.noRoom = isNoRoom(error);
    failure.bytes = bytes;
    struct statvfs disk{};
    if (fstatvfs(target.folder.get(), &disk) == 0)
        failure.bytesFree = qint64(disk.f_bavail) * qint64(disk.f_frsize);
    return saveFailureReason(failure);
}

bool temporaryNameFits(const Target &target)
{
    const long longest = fpathconf(target.folder.get(), _PC_NAME_MAX);
    return target.name.size() + temporarySuffixLength <= (longest > 0 ? qsizetype(longest) : NAME_MAX);
}

// A new file renamed over the old one is ours in every respect: our owner, our group (or a
// group-sticky folder's), one name, no access list, in a folder that must let us create it and
// rename it over the old one. Where the old file was more than that, replacing it would take
// that away from it (its teacher's group, the teacher's ownership or access list, its other
// names), or the folder would refuse; then it is written in place, as text editors do. A sticky
// folder lets only the file's owner or the folder's rename over a file: the owner rule already
// sends another's file there. All of it read from the file opened and the folder held.
bool newFileCanStandIn(const Target &target, const Descriptor &file, const struct stat &status)
{
    struct stat folder{};
    if (!temporaryNameFits(target) || fstat(target.folder.get(), &folder) != 0
        || faccessat(target.folder.get(), ".", W_OK | X_OK, AT_EACCESS) != 0)
        return false;
    const gid_t newFileGroup = (folder.st_mode & S_ISGID) ? folder.st_gid : getegid();
    const bool hasAccessList = fgetxattr(file.get(), "system.posix_acl_access", nullptr, 0) > 0;
    return status.st_nlink == 1 && status.st_uid == geteuid() && status.st_gid == newFileGroup
           && !hasAccessList;
}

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

// Writes the text over the file from its start, unbuffered: room first, then the text in one
// write, then the file cut to the text's length, synced and closed. 0 when it worked; otherwise
// the error (EIO for a write that took less than the whole text).
int writeWhole(Descriptor &file, const QByteArray &bytes)
{
    struct stat status{};
    if (fstat(file.get(), &status) != 0)
        return errno;
    const off_t size = off_t(bytes.size());
    if (const int error = reserveRoom(file.get(), status, size)) {
        // A reservation that failed part-way may have lengthened the file by the part it got.
        struct stat now{};
        if (fstat(file.get(), &now) == 0 && now.st_size != status.st_size) {
            [[maybe_unused]] const int restored = ftruncate(file.get(), status.st_size);
        }
        return error;
    }
    const ssize_t written = pwrite(file.get(), bytes.constData(), size_t(size), 0);
    if (written < 0)
        return errno;
    if (written != ssize_t(size))
        return EIO;
    if (ftruncate(file.get(), size) != 0)
        return errno;
    if (fsync(file.get()) != 0) {
        const int error = errno;
        if (error != EINVAL) // a file system that keeps nothing to sync
            return error;
    }
    return file.close() ? 0 : errno;
}

// Writes over the existing file, which stays the same file with its owner, group, mode, access
// list and other names.
QString writeInPlace(const Target &target, Descriptor file, const QByteArray &bytes)
{
    const int error = writeWhole(file, bytes);
    return error ? writingFailure(target, bytes.size(), error) : QString();
}

// Creates the file under its own name, where a temporary name beside it would not fit. A new
// file is either whole or not there, as a replacing save leaves it.
QString createDirectly(const Target &target, const QByteArray &bytes)
{
    Descriptor file(openat(target.folder.get(), target.name.constData(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666));
    if (!file.isOpen())
        return saveFailureReason(openingFailure(errno, true));
    if (const int error = writeWhole(file, bytes)) {
        unlinkat(target.folder.get(), target.name.constData(), 0);
        return writingFailure(target, bytes.size(), error);
    }
    return QString();
}

QByteArray temporaryName(const QByteArray &name)
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray temporary = name + '.';
    while (temporary.size() < name.size() + temporarySuffixLength)
        temporary += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return temporary;
}

// Writes a complete new file beside the old one, in the folder held, and renames it over the old
// name only when that worked. Made only by this save (O_EXCL), it can be no one else's file. The
// new file takes the old one's permissions (`old`; none for a new name), as a save file does.
QString replaceSafely(const Target &target, const QByteArray &bytes, const struct stat *old)
{
    const int folder = target.folder.get();
    QByteArray temporary;
    Descriptor file;
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        temporary = temporaryName(target.name);
        const int created = openat(folder, temporary.constData(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                                   old ? 0600 : 0666);
        error = created < 0 ? errno : 0;
        file = Descriptor(created);
    }
    if (error)
        return saveFailureReason(openingFailure(error, true));
    if (old && fchmod(file.get(), old->st_mode & 0777) != 0)
        error = errno;
    if (!error)
        error = writeWhole(file, bytes);
    if (!error && renameat(folder, temporary.constData(), folder, target.name.constData()) != 0)
        error = errno;
    if (error) {
        unlinkat(folder, temporary.constData(), 0);
        return writingFailure(target, bytes.size(), error);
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

// The caller supplies the form of the resistance, so different save commands can share the rest of
// the layout.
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

QString saveFailureReason(const SaveFailure &failure)
{
    using Step = SaveFailure::Step;
    if (failure.step == Step::Encoding)
        return QStringLiteral("в результатах есть знаки, которых нет в кодировке Windows-1251");
    if (failure.foreignLink)
        return QStringLiteral("путь к файлу идёт через чужую ссылку в общей папке");
    if (failure.replacedMeanwhile)
        return QStringLiteral("файл заменили другим во время сохранения");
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
    return resultsFileTesting::writeResultsFile(path, text, {});
}

namespace resultsFileTesting {

QString writeResultsFile(const QString &path, const QString &text, const std::function<void()> &beforeOpening)
{
    const std::optional<QByteArray> bytes = toWindows1251(text);
    if (!bytes) {
        SaveFailure failure;
        failure.step = SaveFailure::Step::Encoding;
        return saveFailureReason(failure);
    }
    std::variant<Target, SaveFailure> found = lookUp(QFile::encodeName(path));
    if (const SaveFailure *failure = std::get_if<SaveFailure>(&found))
        return saveFailureReason(*failure);
    const Target &target = std::get<Target>(found);
    if (beforeOpening)
        beforeOpening();

    if (!target.file.isOpen())
        return temporaryNameFits(target) ? replaceSafely(target, *bytes, nullptr) : createDirectly(target, *bytes);
    // Opened by its name in the folder held, but never through a link, without blocking on a pipe,
    // and with no truncating: the old text stays until there is room for the new one. Written
    // only if it is the file looked at.
    Descriptor file(openat(target.folder.get(), target.name.constData(),
                           O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.isOpen())
        return saveFailureReason(openingFailure(errno, false));
    struct stat status{};
    if (fstat(file.get(), &status) != 0 || status.st_dev != target.status.st_dev
        || status.st_ino != target.status.st_ino) {
        SaveFailure failure;
        failure.replacedMeanwhile = true;
        return saveFailureReason(failure);
    }
    if (newFileCanStandIn(target, file, status))
        return replaceSafely(target, *bytes, &status);
    return writeInPlace(target, std::move(file), *bytes);
}

} // namespace resultsFileTesting
