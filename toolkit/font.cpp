/*
 * Turns a typeface and a size in points into a QFont to draw with and into the figures that
 * layouts rely on. Both read the same table, indexed by the enum's value. Only the QFont depends
 * on which fonts are installed.
 */
#include "toolkit/font.h"

#include <QFontDatabase>
#include <QStringList>

#include <array>

namespace toolkit {
namespace {

struct Family {
    const char* name;
    QFont::Weight weight;
};

struct Choice {
    Family named;
    Family standIn;
    double ascentPerEm;
    double linePerEm;
};

// In the order of Typeface.
constexpr std::array<Choice, 3> choices{{
    {{"Arial Rounded MT Bold", QFont::Normal}, {"Quicksand", QFont::Bold}, 0.946, 1.157},
    {{"Calibri", QFont::Normal}, {"Carlito", QFont::Normal}, 0.952, 1.221},
    {{"Comic Sans MS", QFont::Bold}, {"Comic Neue", QFont::Bold}, 1.1, 1.394},
}};

// Counts 96 pixels to the inch whatever the screen, so 10.5 points make 14 pixels.
int pixelSize(double points)
{
    return qRound(points * 96 / 72);
}

const Family& installedFamily(Typeface face)
{
    // Looked up once per typeface; a font installed while the program runs goes unnoticed after
    // that.
    static std::array<const Family*, choices.size()> known{};
    const auto index = static_cast<size_t>(face);
    const Choice& choice = choices[index];
    if (!known[index])
        known[index] = QFontDatabase::families().contains(choice.named.name) ? &choice.named : &choice.standIn;
    return *known[index];
}

} // namespace

QFont Font::resolved() const
{
    const Family& family = installedFamily(face);
    QFont font(family.name, -1, family.weight, italic);
    font.setPixelSize(pixelSize(points));
    font.setUnderline(underline);
    return font;
}

int Font::ascent() const
{
    // Calibri at 10.5 points: 14 × 0.952 = 13.3, so 13 pixels.
    return qRound(pixelSize(points) * choices[static_cast<size_t>(face)].ascentPerEm);
}

int Font::lineHeight() const
{
    return qRound(pixelSize(points) * choices[static_cast<size_t>(face)].linePerEm);
}

} // namespace toolkit
