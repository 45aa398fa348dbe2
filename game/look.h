#pragma once

#include "toolkit/toolkit.h"

namespace tarnuk {

// Every window is written in the toolkit's words.
using namespace toolkit;
using namespace std::chrono_literals;

inline constexpr QColor RestBlue{27, 84, 227};
inline constexpr QColor RestRed{207, 75, 51};
inline constexpr QColor HoverGreen{96, 186, 37};

inline constexpr QColor red{255, 0, 0};
inline constexpr QColor green{0, 255, 0};
inline constexpr QColor blue{0, 0, 255};
inline constexpr QColor navy{0, 0, 64};
inline constexpr QColor linkBlue{0, 0, 192};

/// Makes a button turn HoverGreen when the mouse moves over it.
inline void greenUnderMouse(Control& button)
{
    button.onMouseMove = [&button] { button.setBackColor(HoverGreen); };
}

} // namespace tarnuk
