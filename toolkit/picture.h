#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>

#include <optional>

namespace toolkit {

/// A default-constructed picture is the empty one, which draws nothing.
using Picture = QImage;

/// The content of a file that the program carries inside.
QByteArray builtInBytes(QStringView name);

/// The carried picture `name`.png; on a high-density screen its sharper twin `name`@2x.png, if it has one.
Picture builtInPicture(QStringView name);

/// Whether reading the file yields something, and promptly. Pipes, devices and kernel files could block for ever.
bool isPlainFileWithContent(const QString& path);

/// Reads pictures from disk. It keeps the last one, because a large photograph takes a noticeable time to decode.
class PictureLoader {
public:
    /// The picture, upright; the empty picture for the empty path; nothing if the path names no usable picture.
    std::optional<Picture> load(const QString& path);

private:
    struct Version {
        QString path;
        qint64 size = 0;
        QDateTime contentChanged;
        QDateTime metadataChanged;

        bool operator==(const Version&) const = default;
    };

    Version version_;
    Picture picture_;
};

} // namespace toolkit
