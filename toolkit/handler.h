#pragma once

#include <functional>

namespace toolkit {

/// What a window does about an event. Empty when it does nothing.
using Handler = std::function<void()>;

inline void fire(const Handler& handler)
{
    if (handler)
        handler();
}

} // namespace toolkit
