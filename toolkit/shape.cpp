#include "toolkit/shape.h"

#include <QPainter>

namespace toolkit {
namespace {

/// Where the middle of a pen must run, from a pixel's corner, for the pen to cover whole pixels.
QPointF penOffset(int width)
{
    return width % 2 == 1 ? QPointF(0.5, 0.5) : QPointF();
}

/// A thin line covers exactly the pixels between its ends; a thick one is rounded off.
Qt::PenCapStyle capFor(int width)
{
    return width == 1 ? Qt::SquareCap : width == 2 ? Qt::FlatCap : Qt::RoundCap;
}

QRect grown(const QRect& rect, int margin)
{
    return rect.adjusted(-margin, -margin, margin, margin);
}

} // namespace

QRect Shape::bounds() const
{
    return grown(design_.place.inPixels(), design_.width / 2);
}

void Shape::paint(QPainter& painter) const
{
    QRectF edge = design_.place.inPixels().adjusted(0, 0, -1, -1);
    edge.translate(penOffset(design_.width));
    painter.setPen(QPen(design_.border, design_.width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(design_.fill.alpha() > 0 ? QBrush(design_.fill) : QBrush());
    if (design_.circle) {
        const qreal radius = std::min(edge.width(), edge.height()) / 2;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(edge.center(), radius, radius);
    } else {
        painter.drawRect(edge);
    }
}

void Line::setEnds(Point from, Point to)
{
    change(design_.from, from);
    change(design_.to, to);
}

QRect Line::bounds() const
{
    return grown(QRect::span(design_.from.inPixels(), design_.to.inPixels()), design_.width / 2);
}

void Line::paint(QPainter& painter) const
{
    const QLineF line(design_.from.inPixels(), design_.to.inPixels());
    painter.setRenderHint(QPainter::Antialiasing, design_.width > 2 || (line.dx() != 0 && line.dy() != 0));
    painter.setPen(QPen(design_.color, design_.width, Qt::SolidLine, capFor(design_.width)));
    painter.drawLine(line.translated(penOffset(design_.width)));
}

} // namespace toolkit
