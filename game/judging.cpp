#include "game/board.h"

#include <algorithm>

namespace tarnuk {

void frmTarnuk::tmrPermit_Timer()
{
    ui->cmdOk.setEnabled(isLegalCharacter(ui->txtLetter.text()));
    if (std::exchange(shared.GuessPending, false))
        judgeWholePhrase();
}

void frmTarnuk::txtLetter_KeyPress(char16_t& key)
{
    if (key == keyEnter && ui->cmdOk.isEnabled()) {
        key = 0;
        cmdOk_Click();
    }
}

void frmTarnuk::cmdOk_Click()
{
    ui->txtLetter.setFocus(); // whatever comes of the press: OK is about to be disabled, and must not have it then

    // OK follows the box only at its tick, so its being enabled proves nothing.
    if (!ui->txtLetter.isEnabled() || !isLegalCharacter(ui->txtLetter.text()) || isDecided())
        return;

    const QString GuessedLetter = UpcaseLetters(ui->txtLetter.text());
    const bool AlreadyTried = ui->txtAlfa.contains(GuessedLetter);
    if (AlreadyTried) {
        messageBox("YA SE ESCRIBIÓ, INTENTE OTRO.", Message::Information);
        ui->txtLetter.clear();
        CurrentStep = StepLetter;
        return;
    }

    const bool HitFlag = reveal(GuessedLetter) > 0;
    ui->txtAlfa += GuessedLetter;
    ui->txtLetter.clear();
    cmdStrikes_Click(GuessedLetter, HitFlag);
    cmdWin_Click();
}

void frmTarnuk::cmdStrikes_Click(const QString& GuessedLetter, bool HitFlag)
{
    if (HitFlag) {
        Reproducir_Sonido(SoundHit);
        colorFrameLines(green);
        ui->tmrStrike.setEnabled(true);
        return;
    }

    // There is an empty box: once all are filled, nothing is judged.
    const auto box = std::ranges::find(ui->lblStrike, QString(), &Label::caption);
    const auto chancesLeft = ui->lblStrike.end() - box - 1;
    Reproducir_Sonido(chancesLeft == 0 ? SoundDead : chancesLeft == 1 ? SoundLastChance : SoundMiss);
    box->setCaption(GuessedLetter);
    colorFrameLines(red);
    ui->tmrStrike.setEnabled(chancesLeft > 0); // the last red is there to stay
}

void frmTarnuk::tmrStrike_Timer()
{
    colorFrameLines(RestBlue);
    ui->tmrStrike.setEnabled(false);
}

void frmTarnuk::colorFrameLines(const QColor& color)
{
    ui->Line1.setBorderColor(color);
    ui->Line2.setBorderColor(color);
}

void frmTarnuk::Reproducir_Sonido(const QByteArray& Sonido)
{
    desktop().playSound(Sonido);
}

} // namespace tarnuk
