#include "phrase/ring.h"

namespace tarnuk {
namespace {

int ringPosition(const Module1& shared)
{
    return shared.RandomTheme ? 0 : shared.ThemeIndex;
}

/// 0 to count - 1, all equally likely. In double precision the product is exact, and so never reaches count.
int pick(int count, const toolkit::Chance& chance)
{
    return static_cast<int>(count * static_cast<double>(chance()));
}

} // namespace

void turnRing(Module1& shared, Turn turn)
{
    constexpr int positions = themeCount + 1;
    // Adding positions keeps the sum from going negative: Left from 0 gives (0 - 1 + 16) % 16 =
    // 15, and Right from 15 gives 32 % 16 = 0.
    shared.ThemeIndex = (ringPosition(shared) + static_cast<int>(turn) + positions) % positions;
    shared.RandomTheme = shared.ThemeIndex == 0;
}

QString ringLabel(const Module1& shared)
{
    return ringPosition(shared) == 0 ? "????" : themeName(shared.ThemeIndex);
}

QString drawPhrase(Module1& shared, Variant variant, const toolkit::Chance& chance)
{
    if (ringPosition(shared) == 0) {
        const int theme = pick(themeCount, chance);
        // pick gives 0 to 14; turning 0 into 15 yields the themes 1 to 15, still equally likely.
        shared.ThemeIndex = theme == 0 ? themeCount : theme;
        // Without this the drawn index would become the ring's position, and ringLabel below would
        // give the theme away.
        shared.RandomTheme = true;
    }
    shared.WordIndex = pick(phrasesPerTheme, chance);
    shared.ThemeName = ringLabel(shared);
    shared.ThemeFromDraw = true;
    shared.ThemeUpdated = true;
    return cataloguePhrase(variant, shared.ThemeIndex, shared.WordIndex);
}

void acceptDrawnTheme(Module1& shared)
{
    shared.AutoConfirmTheme = true;
    shared.PhraseTheme = shared.ThemeName;
    if (shared.PhraseTheme == shared.LastDrawnTheme)
        shared.AutoWord = true;
    shared.LastDrawnTheme = shared.PhraseTheme;
}

} // namespace tarnuk
