/*
 * Paints a caption over its background, clipped to its place. Text on one line may be set smaller
 * to fit, and is then moved so that its baseline stays put.
 */
#include "toolkit/label.h"

#include <QPainter>

namespace toolkit {
namespace {

QFont shrunkToFit(QFont font, const QString& text, int width)
{
    // A font of 20 pixels goes down to 12 at the least; text still too wide then is cut off by the
    // clip in paint.
    const int smallest = font.pixelSize() * 3 / 5;
    while (font.pixelSize() > smallest && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

} // namespace

Label::Label(Form* form, const Design& design, Lines lines)
    : Control(form, design), font_(design.font), align_(design.align), lines_(lines)
{
}

void Label::paint(QPainter& painter) const
{
    const QRect area = bounds();
    painter.fillRect(area, backColor());
    if (caption().isEmpty())
        return;

    const QFont font = lines_ == Wrapped ? font_.resolved() : shrunkToFit(font_.resolved(), caption(), area.width());
    const int flags = (align_ == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::TextDontClip |
                      (lines_ == Wrapped ? Qt::TextWordWrap : Qt::TextSingleLine);
    painter.setClipRect(area);
    painter.setFont(font);
    painter.setPen(ink());
    // If the design's ascent is 13 and the font's is 11, the text moves down by 2.
    painter.drawText(QRectF(area).translated(0, font_.ascent() - QFontMetricsF(font).ascent()), flags, caption());
}

} // namespace toolkit
