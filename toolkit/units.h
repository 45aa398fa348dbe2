#pragma once

#include <QColor>
#include <QRect>

namespace toolkit {

/// The unit of every layout: 1440 to the inch, 15 to a pixel of an ordinary screen.
using Twips = int;

constexpr int toPixels(Twips length)
{
    return qRound(length / 15.0);
}

struct Point {
    Twips x = 0;
    Twips y = 0;

    constexpr QPoint inPixels() const { return {toPixels(x), toPixels(y)}; }
    bool operator==(const Point&) const = default;
};

struct Place {
    Twips left = 0;
    Twips top = 0;
    Twips width = 0;
    Twips height = 0;

    constexpr QRect inPixels() const { return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)}; }
    bool operator==(const Place&) const = default;
};

inline constexpr QColor black{0, 0, 0};
inline constexpr QColor white{255, 255, 255};
inline constexpr QColor transparent{0, 0, 0, 0};

// The system colours are fixed: a dark desktop theme must not change the look.
inline constexpr QColor systemText = black;
inline constexpr QColor systemFace{240, 240, 240};
inline constexpr QColor systemHighlight{51, 153, 255};
inline constexpr QColor systemWindowFrame{100, 100, 100};
inline constexpr QColor systemInactiveTitle{191, 205, 219};

} // namespace toolkit
