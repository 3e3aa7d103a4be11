#include "resultsfile.h"

#include "numberformat.h"

#include <QDir>

#include <cmath>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <QStringEncoder>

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

QString whyNotOpened(const QString &path)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (file.isDir())
        return QStringLiteral("это папка, а не файл");
    if (!folder.exists())
        return QStringLiteral("такой папки нет");
    if (!folder.isWritable() || (file.exists() && !file.isWritable()))
        return QStringLiteral("нет права на запись");
    return QStringLiteral("файл не удаётся открыть для записи");
}

QString whyNotWritten(const QString &path, qint64 size)
{
    const QStorageInfo storage(QFileInfo(path).absolutePath());
    if (storage.isValid() && storage.bytesAvailable() < size + 4096)
        return QStringLiteral("на диске не хватает места");
    return QStringLiteral("файл не удаётся записать");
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

QByteArray encodeResultsFile(const ResultsTable &table, const ResistanceItem &resistanceItem)
{
    QString text = line(QStringLiteral("Т,оС"), QStringLiteral("R,Ом"));
    for (int i = 0; i < table.nrec(); ++i)
        text += line(numberItem(table.temperature(i)), resistanceItem(table.resistance(i)));
    QStringEncoder encoder("windows-1251");
    return encoder.encode(text);
}

QString writeResultsFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Unbuffered, so a short write shows here: Qt's buffered flush can lose the error and
    // let commit() replace the old file with a partial one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return whyNotOpened(path);
    if (file.write(bytes) != bytes.size() || !file.commit())
        return whyNotWritten(path, bytes.size());
    return QString();
}
