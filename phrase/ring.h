#pragma once

#include "game/module1.h"
#include "phrase/catalogue.h"
#include "toolkit/chance.h"

namespace tarnuk {

// The theme ring has sixteen positions: the fifteen themes and "????", where every draw also picks a theme and keeps
// it hidden. Its state is in Module1, so both phrase dialogs turn the same ring.

enum class Turn { Left = -1, Right = 1 };

void turnRing(Module1& shared, Turn turn);

/// The theme's name, or "????".
QString ringLabel(const Module1& shared);

/// Draws a phrase at the ring's position and tells the board its theme.
QString drawPhrase(Module1& shared, Variant variant, const toolkit::Chance& chance);

/// The same theme accepted twice in a row switches "Palabra automática" on.
void acceptDrawnTheme(Module1& shared);

} // namespace tarnuk
