/*
 * Settles the end of a game and shows it. After a judged letter cmdWin_Click() passes the turn and
 * looks for a win; a loss comes from the figure's timer, which calls lose(). Both set outcome
 * first, because closeGame() picks its colours by it, shuts the input and moves the keyboard to
 * the new game button.
 */
#include "game/board.h"

namespace tarnuk {
namespace {

struct OutcomeColors {
    QColor strikeBoxes;
    QColor letterBox;
    QColor themeBar;
    QColor others;
};

// The themeBar and others colours must differ from RestBlue and HoverGreen, or the mouse would
// repaint them after the end. The strike boxes may be HoverGreen, since the hover code does not
// touch them.
constexpr OutcomeColors winColors{HoverGreen, {192, 255, 192}, {128, 255, 128}, green};
constexpr OutcomeColors lossColors{RestRed, {255, 192, 192}, {237, 28, 36}, red};

} // namespace

/// True from the moment the eighth box is filled, although the loss is only shown at the figure's next tick.
bool frmTarnuk::isDecided()
{
    return outcome != Outcome::None || !ui->lblStrike.back().caption().isEmpty();
}

void frmTarnuk::cmdWin_Click()
{
    passTurn();
    // Spaces need no guess: for "EL SOL" LetterCount is 5.
    if (RevealedCount != shared.LetterCount)
        return;

    outcome = Outcome::Won;
    ui->lblGame.setCaption("¡SALVADO!");
    Reproducir_Sonido(SoundSaved);
    showFace("- -", false);
    CurrentStep = StepPlay;
    closeGame();
}

void frmTarnuk::lose()
{
    outcome = Outcome::Lost;
    ui->lblGame.setCaption("¡MUERTO!");
    dropFigure();
    showFace("x x", false);
    ui->lblRe.setVisible(true);
    ui->lblWords.setVisible(true);
    CurrentStep = StepDead;
    // The eighth box stays filled, so a further tick would call lose() again.
    ui->tmrTarnuk.setEnabled(false);
    closeGame();
}

void frmTarnuk::closeGame()
{
    const OutcomeColors& colors = outcome == Outcome::Won ? winColors : lossColors;
    for (Label& box : ui->lblStrike)
        box.setBackColor(colors.strikeBoxes);
    ui->txtLetter.setBackColor(colors.letterBox);
    ui->txtTheme.setBackColor(colors.themeBar);
    ui->lblShape.setBackColor(colors.themeBar);
    for (Control* control : std::initializer_list<Control*>{&ui->lblPlayer, &ui->lblPlayer2, &ui->cmdMore,
                                                            &ui->cmdMore2, &ui->cmdOk, &ui->cmdConfirm})
        control->setBackColor(colors.others);
    for (Shape& frame : ui->shpPaso)
        frame.setBorderColor(colors.others);
    ui->lblGame.setForeColor(colors.others);
    colorFrameLines(colors.others);

    shared.GuessingOpen = false;
    enableGuessing(false);
    ui->txtLetter.clear(); // a letter typed too late would enable OK again
    // Done here because tmrPermit would follow the emptied box only at its next tick.
    ui->cmdOk.setEnabled(false);
    newGameButton().setFocus();
}

void frmTarnuk::enableGuessing(bool enabled)
{
    ui->txtLetter.setEnabled(enabled);
    ui->cmdMore.setEnabled(enabled);
    ui->cmdMore2.setEnabled(enabled);
}

} // namespace tarnuk
