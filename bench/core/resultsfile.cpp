/*
 * Turns the recorded rows into text in print zones, encodes it, and writes it through a save file
 * that takes the target's place only at commit(). Facts about the target are gathered before
 * writing; a step that fails marks itself in them, and saveFailureReason() picks the sentence the
 * caller shows. An empty string stands for success throughout.
 */
#include "resultsfile.h"

#include "numberformat.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cmath>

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

// The step keeps its default, Opening; callers that fail elsewhere set it after this call.
SaveFailure targetFacts(const QString &path, qint64 bytes)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    SaveFailure facts;
    facts.exists = file.exists();
    facts.isFolder = file.isDir();
    facts.isRegularFile = file.isFile();
    facts.folderExists = folder.isDir();
    // The folder counts even for an existing file, because the save file is created beside the
    // target and then renamed.
    facts.writable = folder.isWritable() && (!facts.exists || file.isWritable());
    facts.bytes = bytes;
    const QStorageInfo storage(file.absolutePath());
    facts.bytesFree = storage.isValid() ? storage.bytesAvailable() : -1;
    return facts;
}

// The first match wins, so the order matters: a folder also exists without being a regular file,
// and would be called a device if that test came first.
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
    if (!failure.writable)
        return QStringLiteral("нет права на запись");
    // A margin for the file system's own blocks.
    if (failure.step == Step::Writing && failure.bytesFree >= 0
        && failure.bytesFree < failure.bytes + 4096)
        return QStringLiteral("на диске не хватает места");
    if (failure.step == Step::Writing)
        return QStringLiteral("файл не удаётся записать");
    return QStringLiteral("файл не удаётся открыть для записи");
}

QString writeResultsFile(const QString &path, const QString &text)
{
    const std::optional<QByteArray> bytes = toWindows1251(text);
    // Without encoded bytes the size is given as 0, which the encoding reason does not use.
    SaveFailure facts = targetFacts(path, bytes ? bytes->size() : 0);
    if (!bytes) {
        facts.step = SaveFailure::Step::Encoding;
        return saveFailureReason(facts);
    }
    // A save file would rename its new file over a device or a pipe, even /dev/full as root.
    if (facts.exists && !facts.isRegularFile)
        return saveFailureReason(facts);

    QSaveFile file(path);
    // Unbuffered, so a short write shows here: Qt's buffered flush can lose the error and
    // let commit() replace the old file with a partial one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        facts.step = SaveFailure::Step::Opening;
        return saveFailureReason(facts);
    }
    // commit() runs only after a complete write. On failure the save file is destroyed
    // uncommitted, which drops the new data and leaves the old file in place.
    if (file.write(*bytes) != bytes->size() || !file.commit()) {
        // Asked again, since the free space or the folder may have changed since the first look.
        facts = targetFacts(path, bytes->size());
        facts.step = SaveFailure::Step::Writing;
        return saveFailureReason(facts);
    }
    return QString();
}
