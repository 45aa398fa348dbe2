#pragma once

#include "game/look.h"
#include "game/module1.h"

#include <span>

namespace tarnuk {

/// Colours a row of letters, the board's slots or the design chooser's samples, in the style now chosen.
void applyLetterStyle(std::span<Label> letters, const Module1& shared);

} // namespace tarnuk
