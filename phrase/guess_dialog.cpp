/*
 * Takes a guess at the whole phrase, has the guesser confirm it, and leaves it in shared for the
 * board to judge; cancelling leaves shared untouched.
 */
#include "phrase/guess_dialog.h"

namespace tarnuk {

void frmWTime::Form_Load()
{
    ui->box.wire(ui->cmdOk);
    ui->cmdOk.onClick = [this] { cmdOk_Click(); };
    ui->cmdCancel.onClick = [this] { returnToBoard(); };
    ui->Timer1.onTick = [this] { ui->box.refresh(ui->cmdOk); };
    greenUnderMouse(ui->cmdOk);
    greenUnderMouse(ui->cmdCancel);
    ui->onMouseMove = [this] {
        ui->cmdOk.setBackColor(RestBlue);
        ui->cmdCancel.setBackColor(RestRed);
    };

    showThemeInCaption();
}

void frmWTime::cmdOk_Click()
{
    // Checked again because the button's state is only as fresh as the last tick of Timer1.
    if (!ui->box.isReady())
        return;
    const std::optional<QString> guess = ui->box.checkedPhrase(*this);
    // A refused text has already brought its own warning, so the question is skipped.
    if (!guess || messageBox("¿Está seguro?, morirá si se equivoca.", Message::Question) != Answer::Yes)
        return;

    shared.GuessPhrase = *guess;
    // While this is set, cmdMore_Click does not open the dialog again.
    shared.GuessPending = true;
    returnToBoard();
}

} // namespace tarnuk
