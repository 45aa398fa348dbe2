/*
 * Keeps one path on disk as a quoted line and reads it back. write() builds the whole record
 * before it opens anything, then replaces the file through a temporary one. read() takes the text
 * up to the first CR and drops the quotes by position, without checking that they are quotes.
 */
#include "game/background_file.h"

#include "toolkit/picture.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace tarnuk {
namespace {

// More than any path takes.
constexpr qint64 maxLineBytes = 65536;

std::optional<QByteArray> BackgroundRecord(const QString& path)
{
    // The path must survive the round trip through the file system's encoding. A CR inside it
    // would end the line early for read().
    const QByteArray encoded = QFile::encodeName(path);
    if (encoded.contains('\r') || encoded.contains('\n') || QFile::decodeName(encoded) != path)
        return std::nullopt;
    return '"' + encoded + "\"\r\n";
}

} // namespace

QString BackgroundPathFile::usualLocation()
{
    const QDir programFiles("C:/Program Files");
    // Where drive letters mean nothing this is a relative path, and a folder of that name in the
    // working directory must not be taken.
    if (programFiles.isAbsolute() && programFiles.exists())
        return programFiles.filePath("Tarnuk.txt");
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/tarnuk/Tarnuk.txt";
}

bool BackgroundPathFile::exists() const
{
    return QFileInfo::exists(location_);
}

std::optional<QString> BackgroundPathFile::read() const
{
    QFile file(location_);
    if (!toolkit::isPlainFileWithContent(location_) || !file.open(QIODevice::ReadOnly))
        return std::nullopt;

    const QByteArray start = file.read(maxLineBytes);
    const qsizetype end = start.indexOf('\r');
    if (end < 0 && !file.atEnd())
        return std::nullopt;

    const QString line = QFile::decodeName(end < 0 ? start : start.first(end));
    if (line.isEmpty())
        return QString();
    // One character cannot hold both quotes. Two can: a line of "" gives the empty path.
    if (line.size() == 1)
        return std::nullopt;
    return line.sliced(1, line.size() - 2);
}

bool BackgroundPathFile::write(const QString& picturePath) const
{
    if (exists() && !QFileInfo(location_).isFile()) // a pipe or a device is not ours to replace
        return false;

    const std::optional<QByteArray> record = BackgroundRecord(picturePath);
    QSaveFile file(location_);
    // The flush is not redundant: commit() alone overlooks a full disk, and puts a short file in place.
    return record && QDir().mkpath(QFileInfo(location_).path()) && file.open(QIODevice::WriteOnly) &&
           file.write(*record) == record->size() && file.flush() && file.commit();
}

} // namespace tarnuk
