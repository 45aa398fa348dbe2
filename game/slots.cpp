#include "game/board.h"

namespace tarnuk {

// A slot belongs to the phrase while its underline shows. It holds its character from the start, and is revealed by
// being made visible.

void frmTarnuk::tmrWord_Timer()
{
    if (shared.ThemeUpdated)
        ui->tmrTheme.setEnabled(true);

    ui->lblWords.setCaption(shared.Phrase);
    for (int i = 0; i < std::min(shared.PhraseLength, maxPhraseLength); ++i) {
        const QString character = shared.Phrase.mid(i, 1);
        ui->lblLetter[i].setCaption(character);
        ui->lnLetter[i].setVisible(character != u' ');
    }
}

/// Returns the number of slots that hold the letter.
int frmTarnuk::reveal(const QString& letter)
{
    int found = 0;
    for (int i = 0; i < maxPhraseLength; ++i) {
        if (ui->lnLetter[i].isVisible() && ui->lblLetter[i].caption() == letter) {
            ui->lblLetter[i].setVisible(true);
            ++found;
        }
    }
    RevealedCount += found;
    return found;
}

void frmTarnuk::revealAll()
{
    for (int i = 0; i < maxPhraseLength; ++i)
        ui->lblLetter[i].setVisible(ui->lnLetter[i].isVisible());
    RevealedCount = shared.LetterCount;
}

} // namespace tarnuk
