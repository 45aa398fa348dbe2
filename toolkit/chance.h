#pragma once

#include <functional>

namespace toolkit {

/// Gives values spread evenly over [0, 1).
using Chance = std::function<float()>;

/// A generator that stirs the clock into its state before every value.
Chance clockStirredChance();

} // namespace toolkit
