/*
 * Moves the turn round the players and shows whose turn it is, both through shared.CurrentPlayer,
 * which counts from 1.
 */
#include "game/board.h"

namespace tarnuk {

void frmTarnuk::passTurn()
{
    // With a GuesserCount of 3 the turn runs 1, 2, 3, 1; a number above the count also returns to
    // 1.
    shared.CurrentPlayer = shared.CurrentPlayer < shared.GuesserCount ? shared.CurrentPlayer + 1 : 1;
}

void frmTarnuk::tmrPlay_Timer()
{
    if (shared.CurrentPlayer >= 1 && shared.CurrentPlayer <= 9)
        ui->lblPlayer.setCaption("Jugador " + QString::number(shared.CurrentPlayer));
}

} // namespace tarnuk
