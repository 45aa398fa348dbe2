#include "game/board.h"

namespace tarnuk {

void frmTarnuk::cmdGame_Click()
{
    ui->lblGame.setCaption("JUGANDO...");
    ui->cmdGame.setVisible(false);
    newGameButton().setVisible(true);
    CurrentStep = StepTheme;
    ui->cmdConfirm.setEnabled(true);
    ui->txtTheme.setVisible(true);
    ui->txtTheme.setFocus();
    setEnabled(false);
    (shared.MultiPlayer ? windows->frmWord : windows->frmWord2).show();
}

void frmTarnuk::cmdConfirm_Click()
{
    shared.ThemeName = ui->txtTheme.text();
    if (isDecided())
        return;

    tmrWord_Timer(); // however fast the first letter comes, it must find the phrase on the slots
    shared.GuessingOpen = true;
    CurrentStep = StepLetter;
    enableGuessing(true);
    if (shared.AutoConfirmTheme) {
        ui->txtTheme.setVisible(false);
        ui->lblTheme.setCaption(shared.ThemeName);
        ui->cmdConfirm.setEnabled(false);
    }
    ui->txtLetter.setFocus();
}

void frmTarnuk::txtTheme_KeyPress(char16_t& key)
{
    if (key == keyEnter) {
        key = 0;
        cmdConfirm_Click();
    }
}

void frmTarnuk::tmrTheme_Timer()
{
    ui->txtTheme.setText(shared.ThemeName);
    shared.ThemeUpdated = false;
    ui->tmrTheme.setEnabled(false);
}

void frmTarnuk::tmrAuto_Timer()
{
    if (!shared.AutoConfirmTheme)
        return;
    tmrTheme_Timer(); // a theme drawn a moment ago has not reached the box yet
    cmdConfirm_Click();
    shared.AutoConfirmTheme = false;
    ui->tmrAuto.setEnabled(false);
}

} // namespace tarnuk
