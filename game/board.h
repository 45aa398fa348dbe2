#pragma once

#include "game/background_file.h"
#include "game/board_controls.h"
#include "game/module1.h"

namespace tarnuk {

/// The board. Each group of handlers below lives in the file that its heading names.
class frmTarnuk final : public WindowOf<BoardControls> {
public:
    /// The windows that the board opens.
    struct Neighbours {
        Window& frmWord;
        Window& frmWord2;
        Window& frmWTime;
        Window& frmMenu;
        Window& frmDiseño;
        Window& frmAyuda;
        Window& frmAcerca;
    };

    frmTarnuk(Desktop& desktop, Module1& shared, const BackgroundPathFile& backgroundFile)
        : WindowOf(desktop), shared(shared), backgroundFile(backgroundFile)
    {
    }

    /// They need the board in order to be made, so it meets them afterwards, before it is first shown.
    void introduce(const Neighbours& neighbours) { windows = std::make_unique<Neighbours>(neighbours); }

private:
    /// StepPlay to StepOk number the frames of the step hints.
    enum Step { StepNone, StepPlay, StepTheme, StepLetter, StepOk, StepDead };
    enum class Outcome { None, Won, Lost };

    // load.cpp
    void Form_Load() override;
    void loadSounds();
    void loadBackground();
    void wireControls();
    void wireTimers();
    void mnuMenuNew_Click();
    void twinButton_Click(bool imitationServesNext);
    Button& newGameButton();

    // theme.cpp
    void cmdGame_Click();
    void cmdConfirm_Click();
    void txtTheme_KeyPress(char16_t& key);
    void tmrTheme_Timer();
    void tmrAuto_Timer();

    // slots.cpp
    void tmrWord_Timer();
    int reveal(const QString& letter);
    void revealAll();

    // judging.cpp
    void tmrPermit_Timer();
    void txtLetter_KeyPress(char16_t& key);
    void cmdOk_Click();
    void cmdStrikes_Click(const QString& GuessedLetter, bool HitFlag);
    void tmrStrike_Timer();
    void colorFrameLines(const QColor& color);
    void Reproducir_Sonido(const QByteArray& Sonido);

    // whole_phrase.cpp
    void cmdMore_Click();
    void judgeWholePhrase();

    // turns.cpp
    void passTurn();
    void tmrPlay_Timer();

    // outcome.cpp
    bool isDecided();
    void cmdWin_Click();
    void lose();
    void closeGame();
    void enableGuessing(bool enabled);

    // figure.cpp
    void tmrTarnuk_Timer();
    void showFace(const QString& face, bool frightened);
    void dropFigure();

    // hints.cpp
    void tmrPasos_Timer();
    void tmrSusp_Timer();

    // menus.cpp
    void wireMenus();

    // hover.cpp
    void wireHover();

    Module1& shared;
    const BackgroundPathFile& backgroundFile;
    std::unique_ptr<Neighbours> windows;

    int RevealedCount = 0;
    Step CurrentStep = StepNone;
    Outcome outcome = Outcome::None;
    bool TwinButtonFlag = false; ///< cmdImitacion serves as "NUEVO JUEGO", rather than cmdNewGame
    QByteArray SoundLastChance, SoundSpare, SoundDead, SoundMiss, SoundSaved, SoundHit;
};

} // namespace tarnuk
