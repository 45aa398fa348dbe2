#pragma once

#include <QImage>

#include <map>

namespace assets {

/// WAVE images, by name.
std::map<QString, QByteArray> sounds();

// `scale` is 1 for an ordinary screen and 2 for a high-density one.

QImage logo();
QImage icon(int side);
QImage helpIcon();
QImage drawAgain(int scale);
QImage triangle(int scale, bool pointsRight);
QImage helpPicture(int scale);
QImage screenshot();

/// An empty picture that is drawn on in ordinary pixels, whatever its scale.
inline QImage canvas(QSize size, int scale, const QColor& ground = Qt::transparent)
{
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(ground);
    return image;
}

} // namespace assets
