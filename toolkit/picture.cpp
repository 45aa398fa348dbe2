/*
 * Reads pictures from the program's own resources and from disk. A path from disk is first checked
 * to be a plain file, then compared with the version last decoded, and decoded only if the two
 * differ.
 */
#include "toolkit/picture.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QResource>

namespace toolkit {
namespace {

// Room for a 64-megapixel photograph. A header that claims more is refused before anything is allocated.
constexpr int maxPictureMegabytes = 256;

Picture decode(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QImageReader::setAllocationLimit(maxPictureMegabytes);
    // Named one by one: any other decoder that happens to be installed never sees the file.
    for (const char* format : {"jpeg", "bmp"}) {
        // The reader before may have moved the position, so the next format starts again from the
        // first byte.
        file.reset();
        QImageReader reader(&file, format);
        reader.setAutoDetectImageFormat(false);
        // Applies the orientation stored in a photograph.
        reader.setAutoTransform(true);
        if (Picture picture = reader.read(); !picture.isNull())
            return picture;
    }
    return {};
}

} // namespace

QByteArray builtInBytes(QStringView name)
{
    return QResource(":/" + name.toString()).uncompressedData();
}

Picture builtInPicture(QStringView name)
{
    const QString path = ":/pictures/" + name.toString();
    if (qGuiApp->devicePixelRatio() > 1 && QFile::exists(path + "@2x.png"))
        return Picture(path + "@2x.png", "png");
    return Picture(path + ".png", "png");
}

bool isPlainFileWithContent(const QString& path)
{
    if (path.contains(u'\0'))
        return false;
    const QFileInfo info(path);
    // Rejects resource paths, which are not native, and kernel files that report a size of 0.
    return info.isNativePath() && info.isFile() && info.size() > 0;
}

std::optional<Picture> PictureLoader::load(const QString& path)
{
    // Also lets go of the picture that was kept.
    if (path.isEmpty()) {
        *this = {};
        return Picture();
    }
    if (!isPlainFileWithContent(path))
        return std::nullopt;

    const QFileInfo info(path);
    // Taken before decoding, so a file that changes in the meantime differs at the next load and
    // is read again.
    const Version version{info.canonicalFilePath(), info.size(), info.lastModified(), info.metadataChangeTime()};
    if (version != version_) {
        const Picture picture = decode(path);
        // A failure leaves the kept picture and its version paired as they were.
        if (picture.isNull())
            return std::nullopt;
        version_ = version;
        picture_ = picture;
    }
    return picture_;
}

} // namespace toolkit
