/*
 * Prepares the board for a new game and attaches its handlers. Form_Load() clears the shared
 * phrase and guess and the board's own counters before it wires controls, timers, menus and hover
 * and picks the background. It does not itself empty the strike boxes, the slots or txtAlfa, so a
 * new game goes through unload() and show(). The new game buttons take that same path and then
 * swap roles.
 */
#include "game/board.h"
#include "game/letter_style.h"

namespace tarnuk {

void frmTarnuk::Form_Load()
{
    loadSounds();

    // A theme that was not drawn stays in ThemeName and appears on the new board.
    if (shared.ThemeFromDraw)
        shared.ThemeName.clear();
    ui->lblTheme.setCaption(shared.ThemeName);

    shared.Phrase.clear();
    shared.PhraseLength = 0;
    shared.GuessingOpen = false;
    // What a dialog left for the previous game must not reach this one.
    shared.GuessPending = false;
    shared.AutoConfirmTheme = false;
    RevealedCount = 0;
    CurrentStep = StepPlay;
    outcome = Outcome::None;

    wireControls();
    wireTimers();
    wireMenus();
    wireHover();
    loadBackground();
}

void frmTarnuk::loadSounds()
{
    SoundLastChance = builtInBytes(u"sounds/last-chance.wav");
    SoundSpare = builtInBytes(u"sounds/spare.wav");
    SoundDead = builtInBytes(u"sounds/dead.wav");
    SoundMiss = builtInBytes(u"sounds/miss.wav");
    SoundSaved = builtInBytes(u"sounds/saved.wav");
    SoundHit = builtInBytes(u"sounds/hit.wav");
}

/// The saved choice decides. The choice of this run counts only when the file yields no picture.
void frmTarnuk::loadBackground()
{
    std::optional<Picture> background;
    // read() gives nothing for a missing or unusable file, and loadPicture() may fail on the path
    // it does give. Either way the second choice below gets its turn.
    if (const std::optional<QString> saved = backgroundFile.read())
        background = desktop().loadPicture(*saved);
    if (!background)
        background = desktop().loadPicture(shared.BackgroundPath);
    setPicture(background.value_or(Picture()));
}

void frmTarnuk::wireControls()
{
    ui->cmdGame.onClick = [this] { cmdGame_Click(); };
    ui->cmdNewGame.onClick = [this] { twinButton_Click(true); };
    ui->cmdImitacion.onClick = [this] { twinButton_Click(false); };
    ui->txtTheme.onKeyPress = [this](char16_t& key) { txtTheme_KeyPress(key); };
    ui->txtTheme.onDblClick = [this] { ui->txtTheme.clear(); };
    ui->cmdConfirm.onClick = [this] { cmdConfirm_Click(); };
    ui->txtLetter.onKeyPress = [this](char16_t& key) { txtLetter_KeyPress(key); };
    ui->cmdOk.onClick = [this] { cmdOk_Click(); };
    ui->cmdMore.onClick = ui->cmdMore2.onClick = [this] { cmdMore_Click(); };
    ui->lblPlayer.onClick = ui->lblPlayer2.onClick = [this] { passTurn(); };
}

void frmTarnuk::wireTimers()
{
    ui->tmrAuto.onTick = [this] { tmrAuto_Timer(); };
    ui->tmrPasos.onTick = [this] { tmrPasos_Timer(); };
    ui->tmrSusp.onTick = [this] { tmrSusp_Timer(); };
    ui->tmrWord.onTick = [this] { tmrWord_Timer(); };
    ui->tmrDiseño.onTick = [this] { applyLetterStyle(ui->lblLetter, shared); };
    ui->tmrTheme.onTick = [this] { tmrTheme_Timer(); };
    ui->tmrStrike.onTick = [this] { tmrStrike_Timer(); };
    ui->tmrPlay.onTick = [this] { tmrPlay_Timer(); };
    ui->tmrTarnuk.onTick = [this] { tmrTarnuk_Timer(); };
    ui->tmrPermit.onTick = [this] { tmrPermit_Timer(); };
}

void frmTarnuk::mnuMenuNew_Click()
{
    unload();
    show();
}

void frmTarnuk::twinButton_Click(bool imitationServesNext)
{
    // Form_Load() leaves the flag alone. A click on cmdNewGame makes it true, so newGameButton()
    // then returns cmdImitacion, whose own click makes it false again. A new game from the menu
    // keeps it as it was.
    mnuMenuNew_Click();
    TwinButtonFlag = imitationServesNext;
}

Button& frmTarnuk::newGameButton()
{
    return TwinButtonFlag ? ui->cmdImitacion : ui->cmdNewGame;
}

} // namespace tarnuk
