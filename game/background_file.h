#pragma once

#include <QString>

#include <optional>

namespace tarnuk {

/// The one thing kept between runs: the path of the background picture, in quotation marks and followed by CR LF.
/// The empty path stands for a plain background.
class BackgroundPathFile {
public:
    explicit BackgroundPathFile(QString location) : location_(std::move(location)) {}

    static QString usualLocation();

    bool exists() const;

    /// The first line, less its first and last character; nothing if there is no such line to be had.
    std::optional<QString> read() const;

    /// Replaces the file whole, or leaves it as it was and returns false.
    [[nodiscard]] bool write(const QString& picturePath) const;

private:
    QString location_;
};

} // namespace tarnuk
