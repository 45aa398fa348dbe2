#include "game/letter_style.h"

namespace tarnuk {
namespace {

constexpr std::array LetterColorCycle{red, QColor(255, 128, 0), QColor(255, 255, 0), green, blue};

QColor cellColor(size_t index, const Module1& shared)
{
    // Only Normal can do without its cells: the others would lose their colours, or be white on white.
    switch (shared.LetterStyle) {
    case Style::Colores:
        return LetterColorCycle[index % LetterColorCycle.size()];
    case Style::Nerolume:
        return black;
    case Style::Normal:
        break;
    }
    return shared.TransparentLetters ? transparent : white;
}

} // namespace

void applyLetterStyle(std::span<Label> letters, const Module1& shared)
{
    for (size_t index = 0; index < letters.size(); ++index) {
        letters[index].setBackColor(cellColor(index, shared));
        letters[index].setForeColor(shared.LetterStyle == Style::Nerolume ? white : black);
    }
}

} // namespace tarnuk
