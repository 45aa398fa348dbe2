#include "game/board.h"

namespace tarnuk {

void frmTarnuk::cmdMore_Click()
{
    if (isDecided() || shared.GuessPending)
        return;
    ui->txtLetter.clear();
    setEnabled(false);
    windows->frmWTime.show();
}

void frmTarnuk::judgeWholePhrase()
{
    if (isDecided())
        return;

    // Filling the strike boxes is all it takes to lose: the figure's timer does the rest.
    const bool right = shared.GuessPhrase == shared.Phrase;
    const QString epitaph = right ? "" : "-MUERTO-";
    for (int k = 0; k < std::ssize(ui->lblStrike); ++k)
        ui->lblStrike[k].setCaption(epitaph.mid(k, 1));
    if (right) {
        revealAll();
        cmdWin_Click();
    }
}

} // namespace tarnuk
