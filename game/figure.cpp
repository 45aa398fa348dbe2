/*
 * Draws the figure from the strike boxes alone, polled at each tick, so there is no second count
 * to keep in step. Box 7 brings the frightened face. Box 8 calls lose(), which uses the other two
 * methods and stops the timer.
 */
#include "game/board.h"

namespace tarnuk {

void frmTarnuk::tmrTarnuk_Timer()
{
    const auto filled = [this](size_t box) { return !ui->lblStrike[box - 1].caption().isEmpty(); };

    ui->prt1.setVisible(filled(1));
    ui->prt7.setVisible(filled(1));
    ui->LnSoga2.setVisible(filled(1));
    ui->prt2.setVisible(filled(2));
    ui->prt3.setVisible(filled(3));
    ui->prt4.setVisible(filled(4));
    ui->prt5.setVisible(filled(5));
    ui->prt6.setVisible(filled(6));
    // The timer runs on after a win, and with seven misses would undo the calm face that
    // cmdWin_Click sets.
    if (filled(7) && outcome != Outcome::Won)
        showFace("o o", true);
    if (filled(8))
        lose();
}

void frmTarnuk::showFace(const QString& face, bool frightened)
{
    ui->prt7.setCaption(face);
    for (Line* stroke : {&ui->Line4, &ui->Line5, &ui->Line6})
        stroke->setVisible(frightened);
}

void frmTarnuk::dropFigure()
{
    ui->prt8.setVisible(false);
    // Knot, head and limbs sink by 120; the arms also close in, from 240 to 120 either side of the
    // body.
    ui->LnSoga2.setEnds({1845, 2400}, {1995, 2400});
    ui->prt1.setTop(1800);
    ui->prt7.setTop(1980);
    ui->prt2.setEnds({1920, 2400}, {1920, 3240});
    ui->prt3.setEnds({1920, 2400}, {1800, 3360});
    ui->prt4.setEnds({1920, 2400}, {2040, 3360});
    ui->prt5.setEnds({1920, 3240}, {1800, 4440});
    ui->prt6.setEnds({1920, 3240}, {2040, 4440});
}

} // namespace tarnuk
