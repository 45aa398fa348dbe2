#include "game/board.h"

namespace tarnuk {
namespace {

/// Controls that look like one and light up together.
using Unit = std::vector<Control*>;

/// Any colour but `from` is left alone, which is how the colours of a win or a loss survive the mouse.
void recolor(const Unit& unit, const QColor& from, const QColor& to)
{
    if (unit.front()->backColor() == from)
        for (Control* control : unit)
            control->setBackColor(to);
}

} // namespace

void frmTarnuk::wireHover()
{
    const std::vector<Button*> gameButtons{&ui->cmdGame, &ui->cmdNewGame, &ui->cmdImitacion};
    const std::vector<Unit> units{
        {&ui->cmdOk},
        {&ui->cmdMore, &ui->cmdMore2},
        {&ui->lblPlayer, &ui->lblPlayer2},
        {&ui->lblShape, &ui->txtTheme},
    };

    for (Button* button : gameButtons)
        button->onMouseMove = [button] { button->setBackColor(RestBlue); };
    for (const Unit& unit : units)
        for (Control* control : unit)
            control->onMouseMove = [unit] { recolor(unit, RestBlue, HoverGreen); };

    ui->onMouseMove = [gameButtons, units] {
        for (Button* button : gameButtons)
            button->setBackColor(white);
        for (const Unit& unit : units)
            recolor(unit, HoverGreen, RestBlue);
    };
}

} // namespace tarnuk
