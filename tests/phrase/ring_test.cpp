#include "game/phrase_text.h"
#include "phrase/ring.h"
#include "tests/support/user.h"

#include <cmath>
#include <set>

namespace tarnuk {
namespace {

TEST(Catalogue, EveryEntryCanBePlayedAndTheVariantsDifferInThree)
{
    QStringList soloOnly;
    for (int theme = 1; theme <= themeCount; ++theme) {
        for (int index = 0; index < phrasesPerTheme; ++index) {
            const QString phrase = cataloguePhrase(Variant::Writing, theme, index);
            EXPECT_TRUE(isPhraseText(phrase) && !phrase.isEmpty() && phrase.size() <= maxPhraseLength)
                << theme << ", " << index;
            if (const QString solo = cataloguePhrase(Variant::Solo, theme, index); solo != phrase)
                soloOnly << phrase + " > " + solo;
        }
    }
    EXPECT_EQ(soloOnly.join(", "), "POZOLE ROJO > POZOLE, AZOTEA > SOTEA, ABSCISA Y ORDENADA > ABSISA Y ORDENADA");
}

TEST(Ring, ItWrapsThroughTheHiddenThemeWhateverWasDrawnThere)
{
    Module1 shared;
    shared.ThemeIndex = 1;
    QStringList labels;
    for (const Turn turn : {Turn::Left, Turn::Left, Turn::Right, Turn::Right, Turn::Right}) {
        turnRing(shared, turn);
        drawPhrase(shared, Variant::Writing, [] { return 0.5F; });
        labels << shared.ThemeName;
    }
    EXPECT_EQ(labels.join('|'), "????|ELEMENTO DE MATEMÁTICAS|????|COMIDA MEXICANA|ESTADO MEXICANO");
}

TEST(Ring, TheExtremesOfChanceStayInTheCatalogue)
{
    Module1 shared;
    shared.RandomTheme = true;
    EXPECT_EQ(drawPhrase(shared, Variant::Solo, [] { return 0.F; }), "PROBABILIDAD");
    EXPECT_EQ(drawPhrase(shared, Variant::Solo, [] { return std::nextafter(1.F, 0.F); }), "PIERNAS");
}

TEST(Ring, RealChanceReachesEveryEntry)
{
    Module1 shared;
    shared.RandomTheme = true;
    const toolkit::Chance chance = toolkit::clockStirredChance();
    std::set<std::pair<int, int>> drawn;
    for (int i = 0; i < 12000; ++i) { // a fair generator misses an entry about once in 10^15 runs
        drawPhrase(shared, Variant::Solo, chance);
        drawn.emplace(shared.ThemeIndex, shared.WordIndex);
    }
    EXPECT_EQ(drawn.size(), themeCount * phrasesPerTheme);
}

} // namespace
} // namespace tarnuk
