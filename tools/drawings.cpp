/*
 * Paints the game's small pictures in code. One emblem, laid out on a square of 40 units, serves
 * both the logo, drawn at that size without smoothing, and the icons, scaled and smoothed. The
 * round arrow and the triangles are outlines that a shared helper fills with one colour at the
 * wanted pixel density, while the help icon is spelled out pixel by pixel.
 */
#include "game/look.h"
#include "tools/assets.h"

#include <QPainter>
#include <QPainterPath>

namespace assets {
namespace {

using namespace tarnuk;

/// The gallows with a cheerful figure, on a square of 40 units.
void drawEmblem(QPainter& painter)
{
    const QColor wood(96, 48, 0);
    painter.fillRect(0, 0, 40, 40, QColor(200, 228, 255));
    painter.fillRect(0, 35, 40, 5, HoverGreen);
    painter.fillRect(7, 4, 3, 31, wood);
    painter.fillRect(7, 4, 22, 3, wood);
    painter.fillRect(4, 33, 9, 2, wood);
    painter.setPen(QPen(wood, 2));
    painter.drawLine(QLineF(9, 13, 16, 6));
    painter.fillRect(25, 7, 1, 3, QColor(160, 140, 0));
    painter.fillRect(21, 31, 9, 4, RestRed);

    // A smoothed line runs between the pixels unless it is moved onto their centres.
    if (painter.testRenderHint(QPainter::Antialiasing))
        painter.translate(0.5, 0.5);
    // The shift above stays on the painter, so the filled areas, which belong on whole pixels,
    // come first, and the callers draw nothing more with it.
    painter.setPen(QPen(navy, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(white);
    painter.drawEllipse(20, 9, 10, 10);
    painter.drawLine(25, 19, 25, 27);
    for (const int side : {-1, 1}) {
        // Mirrored about x = 25: for sides -1 and 1 the arms end at 21 and 29, the legs at 22 and
        // 28.
        painter.drawLine(25, 24, 25 + 4 * side, 20);            // arm
        painter.drawLine(25, 27, 25 + 3 * side, 30);            // leg
        painter.drawLine(25 + 2 * side, 12, 25 + 2 * side, 13); // eye
        painter.drawLine(25 + side, 17, 25 + 2 * side, 16);     // corner of the smile
    }
    painter.drawLine(24, 17, 26, 17);
}

QImage silhouette(QSize size, int scale, const QPainterPath& outline, const QColor& color)
{
    QImage image = canvas(size, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline, color);
    return image;
}

} // namespace

/// Not smoothed, so that it stays crisp when it is blown up.
QImage logo()
{
    QImage image = canvas({40, 40}, 1);
    QPainter painter(&image);
    drawEmblem(painter);
    return image;
}

QImage icon(int side)
{
    QImage emblem = canvas({side, side}, 1);
    QPainter emblemPainter(&emblem);
    emblemPainter.setRenderHint(QPainter::Antialiasing);
    emblemPainter.scale(side / 40.0, side / 40.0);
    drawEmblem(emblemPainter);
    // Painting has to be finished before the emblem serves as a brush, which lets the rounded
    // rectangle cut off its corners.
    emblemPainter.end();

    QImage image = canvas({side, side}, 1);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen straddles the outline, so the rectangle is inset by half the rim to keep all of it
    // in the picture. A side of 256 has a rim of 12.8, an inset of 6.4 and corners of radius 38.4.
    const double rim = side / 20.0;
    painter.setPen(QPen(RestBlue, rim));
    painter.setBrush(emblem);
    painter.drawRoundedRect(QRectF(rim / 2, rim / 2, side - rim, side - rim), 3 * rim, 3 * rim);
    return image;
}

QImage helpIcon()
{
    // clang-format off
    static const char* const pixels[] = {
        "16 16 4 1", "  c None", "o c #806000", ". c #ffe040", "# c #202040",
        "   oooooooooo   ",
        " oo..........oo ",
        " o....####....o ",
        "o....##..##....o",
        "o........##....o",
        "o.......##.....o",
        "o......##......o",
        "o......##......o",
        "o..............o",
        "o......##......o",
        " o.....##.....o ",
        " oo..........oo ",
        "   o...oooooo   ",
        "   o..o         ",
        "  o.oo          ",
        "  oo            ",
    };
    // clang-format on
    return QImage(pixels);
}

QImage drawAgain(int scale)
{
    const QRectF circle(14, 11, 17, 17);
    QPainterPath arc;
    arc.arcMoveTo(circle, 10);
    // Angles run anticlockwise from three o'clock, so this goes clockwise from 10 to -275 degrees,
    // which is the same as 85. That leaves a gap at the upper right, and the head sits where the
    // arc ends.
    arc.arcTo(circle, 10, -285);
    QPainterPath head;
    head.addPolygon(QPolygonF({{22.5, 6}, {29.5, 11.5}, {22.5, 16.5}}));
    const QPainterPath shaft = QPainterPathStroker(QPen(black, 3.2, Qt::SolidLine, Qt::FlatCap)).createStroke(arc);
    return silhouette({45, 37}, scale, shaft.united(head), RestBlue);
}

QImage triangle(int scale, bool pointsRight)
{
    // The tip is at 11 - base: pointing right, the base is at 1 and the tip at 10; pointing left,
    // they swap.
    const double base = pointsRight ? 1 : 10;
    QPainterPath outline;
    outline.addPolygon(QPolygonF({{base, 0.5}, {11 - base, 6.5}, {base, 12.5}}));
    return silhouette({11, 13}, scale, outline, black);
}

} // namespace assets
