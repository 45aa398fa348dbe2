#pragma once

#include "toolkit/control.h"

namespace toolkit {

// Shapes and lines take no mouse input. Their border widths are in pixels, spread evenly about the edge.

struct ShapeDesign {
    Place place{};
    QColor fill = transparent;
    QColor border = systemText;
    int width = 1;
    bool circle = false; ///< the largest circle that fits, in place of the rectangle
    bool visible = true;
};

class Shape final : public Element {
public:
    Shape(Form* form, const ShapeDesign& design) : Element(form, design.visible), design_(design) {}

    void setTop(Twips top) { change(design_.place.top, top); }
    void setFillColor(const QColor& color) { change(design_.fill, color); }
    void setBorderColor(const QColor& color) { change(design_.border, color); }

    QRect bounds() const override;

private:
    void paint(QPainter& painter) const override;

    ShapeDesign design_;
};

struct LineDesign {
    Point from{};
    Point to{};
    QColor color = systemText;
    int width = 1;
    bool visible = true;
};

class Line final : public Element {
public:
    Line(Form* form, const LineDesign& design) : Element(form, design.visible), design_(design) {}

    void setEnds(Point from, Point to);
    void setBorderColor(const QColor& color) { change(design_.color, color); }

    QRect bounds() const override;

private:
    void paint(QPainter& painter) const override;

    LineDesign design_;
};

} // namespace toolkit
