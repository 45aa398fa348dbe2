/*
 * Turns a click on one of four squares into the player counts of a new game. Loading resets the
 * display options and wires clicks and mouse moves. Moves light a square and change the legend,
 * and the fourth square swaps a label for a number box. A click ends in cmdOk_Click(), which fills
 * the shared state, shows the board and then unloads the menu.
 */
#include "shell/player_menu.h"

#include <QRegularExpression>

#include <cmath>

namespace tarnuk {

std::optional<int> guessersFor(const QString& text)
{
    static const QRegularExpression leadingNumber(R"(^\s*([+-]?[0-9]+(\.[0-9]+)?))");
    const double players = leadingNumber.match(text).captured(1).toDouble();
    // Both ends are excluded, so "2" and "10" give nothing, while "9.6" passes and becomes 8.6,
    // rounded to 9 guessers.
    if (players <= 2 || players >= 10)
        return std::nullopt;
    return static_cast<int>(std::nearbyint(players - 1)); // a half goes to the even neighbour
}

void frmMenu::Form_Load()
{
    resetDisplayOptions(shared);

    ui->cmdOption1.onClick = [this] { cmdOk_Click(false, 1); };
    ui->cmdOption2.onClick = [this] { cmdOk_Click(true, 1); };
    ui->cmdOption3.onClick = [this] { cmdOk_Click(true, 2); };
    ui->cmdOption4.onClick = [this] {
        if (const std::optional<int> guessers = guessersFor(ui->cmdOption4.text()))
            cmdOk_Click(true, *guessers);
    };

    ui->onMouseMove = [this] { pointAt(nullptr, ""); };
    ui->lblMenu.onMouseMove = [this] { pointAt(nullptr, "BIENVENIDOS"); };
    ui->cmdOption1.onMouseMove = [this] { pointAt(&ui->cmdOption1, "Juega Solo."); };
    ui->cmdOption2.onMouseMove = [this] { pointAt(&ui->cmdOption2, "Juega con 1 amigo."); };
    ui->cmdOption3.onMouseMove = [this] { pointAt(&ui->cmdOption3, "Juega con 2 amigos."); };
    ui->lblMask.onMouseMove = [this] { showNumberBox(true); };
    ui->cmdOption4.onMouseMove = [this] { cmdOption4_MouseMove(); };
}

/// Lights that square alone.
void frmMenu::pointAt(const Control* square, const QString& legend)
{
    ui->cmdOption1.setBackColor(square == &ui->cmdOption1 ? HoverGreen : RestRed);
    ui->cmdOption2.setBackColor(square == &ui->cmdOption2 ? HoverGreen : RestBlue);
    ui->cmdOption3.setBackColor(square == &ui->cmdOption3 ? HoverGreen : RestBlue);
    showNumberBox(square == &ui->cmdOption4);
    ui->lblLeyend.setCaption(legend);
}

void frmMenu::showNumberBox(bool shown)
{
    ui->lblMask.setVisible(!shown);
    ui->cmdOption4.setVisible(shown);
    if (shown)
        ui->cmdOption4.setFocus(); // it cannot be clicked into: a click starts the game
}

void frmMenu::cmdOption4_MouseMove()
{
    pointAt(&ui->cmdOption4, "Juega con varios amigos.");
    // pointAt() colours just the other three squares, so this one is lit here.
    ui->cmdOption4.setBackColor(HoverGreen);
    if (ui->cmdOption4.text().isEmpty())
        ui->cmdOption4.setText("4");
    ui->cmdOption4.setCaretPosition(1);
}

void frmMenu::cmdOk_Click(bool multiPlayer, int guessers)
{
    shared.MultiPlayer = multiPlayer;
    shared.GuesserCount = guessers;
    shared.OthersCount = guessers;
    // One more than the guessers: "4" in the box means 3 guessers and 4 players.
    shared.PlayerCount = guessers + 1;
    shared.CurrentPlayer = 1;
    shared.ThemeIndex = 1;
    board.show();
    unload();
}

} // namespace tarnuk
