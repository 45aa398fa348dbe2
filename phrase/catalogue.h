#pragma once

#include <QString>

namespace tarnuk {

inline constexpr int themeCount = 15;
inline constexpr int phrasesPerTheme = 20;

/// The two phrase dialogs spell three entries differently.
enum class Variant { Writing, Solo };

/// Themes count from 1.
QString themeName(int theme);

/// Themes count from 1, their phrases from 0.
QString cataloguePhrase(Variant variant, int theme, int index);

} // namespace tarnuk
