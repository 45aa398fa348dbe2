/*
 * Lets a player write the phrase freely or have it drawn, and settles how many players will guess.
 * "AL AZAR", the arrows and the draw button all lead to cmdOther_Click, while "LIBRE" empties the
 * box and locks the ring. Timer1 keeps the controls and GuesserCount in step with the choice, and
 * OK checks the text before handing it over. RandomPhraseMode remembers which way the phrase came.
 */
#include "phrase/writing_dialog.h"

namespace tarnuk {

void frmWord::Form_Load()
{
    ui->box.wire(ui->cmdOk);
    // The arrows go through Option2_Click, not straight to the draw, so that the focus returns to
    // the box for editing.
    ui->ring.wire(shared, [this] { Option2_Click(); });
    ui->ring.cmdOther.onClick = [this] { cmdOther_Click(); };
    ui->Option1.onClick = [this] { Option1_Click(); };
    ui->Option2.onClick = [this] { Option2_Click(); };
    ui->Check1.onClick = [this] { ui->box.txtWord.setMasked(!ui->Check1.isTicked()); };
    ui->Timer1.onTick = [this] { Timer1_Timer(); };
    wireAutomaticOk([this] { cmdOk_Click(); });

    // The dialog opens in "LIBRE", where no theme applies; the first draw unlocks the ring.
    ui->ring.setEnabled(false);
    shared.GuesserCount = shared.OthersCount;
    ui->Check3.setTicked(shared.WriterPlays);
    RandomPhraseMode = false;
    shared.ThemeFromDraw = false;
    showThemeInCaption();
    if (shared.AutoWord)
        Option2_Click();
}

/// "LIBRE"
void frmWord::Option1_Click()
{
    shared.GuesserCount = shared.OthersCount;
    ui->Check1.setTicked(true);
    ui->Check1.setEnabled(false);
    RandomPhraseMode = false;
    shared.ThemeFromDraw = false;
    ui->ring.setEnabled(false);
    ui->box.txtWord.setFocus();
    ui->box.txtWord.clear();
    shared.ThemeName.clear();
    // An empty name must reach the board too: this flag makes it copy ThemeName into its theme
    // box.
    shared.ThemeUpdated = true;
    showThemeInCaption();
}

/// "AL AZAR"
void frmWord::Option2_Click()
{
    cmdOther_Click();
    if (!shared.AutoWord)
        ui->box.txtWord.setFocus();
}

void frmWord::cmdOther_Click()
{
    // The first draw is hidden. After it, "VISIBLE" stays as the writer sets it.
    if (!std::exchange(RandomPhraseMode, true))
        ui->Check1.setTicked(false);
    // Only a drawn phrase can be hidden; "LIBRE" ticks this box and locks it.
    ui->Check1.setEnabled(true);
    ui->ring.setEnabled(true);
    ui->box.txtWord.setText(drawPhrase(shared, Variant::Writing, chance));
    showThemeInCaption();
}

void frmWord::Timer1_Timer()
{
    ui->box.refresh(ui->cmdOk);

    const bool writerMayPlay = ui->Option2.isSelected();
    ui->Check2.setVisible(!writerMayPlay);
    ui->Check3.setVisible(writerMayPlay);
    shared.WriterPlays = ui->Check3.isTicked();
    // Only a writer who had the phrase drawn can join the guessing, which raises the count from
    // OthersCount to PlayerCount.
    if (writerMayPlay)
        shared.GuesserCount = shared.WriterPlays ? shared.PlayerCount : shared.OthersCount;
}

void frmWord::cmdOk_Click()
{
    ui->Timer2.setEnabled(false); // should the text be refused, the writer needs time to finish or correct it
    if (!ui->box.isReady())
        return;
    const std::optional<QString> phrase = ui->box.checkedPhrase(*this);
    if (!phrase)
        return;

    // Reached only with a checked text, so a refusal leaves the board's phrase as it was.
    handOver(*phrase);
    if (RandomPhraseMode)
        acceptDrawnTheme(shared);
    // The count may have shrunk since the last round: player 4 with 3 guessers becomes player 1.
    if (shared.CurrentPlayer > shared.GuesserCount)
        shared.CurrentPlayer = 1;
    returnToBoard();
}

} // namespace tarnuk
