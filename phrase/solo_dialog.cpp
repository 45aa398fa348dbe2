/*
 * Draws a phrase on opening and again at each press of an arrow or the draw button, then hands the
 * masked box's text to the board.
 */
#include "phrase/solo_dialog.h"

namespace tarnuk {

void frmWord2::Form_Load()
{
    ui->ring.cmdOther.onClick = [this] { cmdOther_Click(); };
    // The arrows receive a copy of this handler, so it must be assigned first.
    ui->ring.wire(shared, ui->ring.cmdOther.onClick);
    wireAutomaticOk([this] { cmdOk_Click(); });

    cmdOther_Click();
}

void frmWord2::cmdOther_Click()
{
    ui->txtWord.setText(drawPhrase(shared, Variant::Solo, chance));
    showThemeInCaption();
}

void frmWord2::cmdOk_Click()
{
    handOver(ui->txtWord.text());
    acceptDrawnTheme(shared);
    returnToBoard();
}

} // namespace tarnuk
