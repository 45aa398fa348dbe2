#pragma once

#include "game/look.h"
#include "game/module1.h"

namespace tarnuk {

/// The board disables itself before it shows one of these. They have no close box, so the only way out is
/// returnToBoard.
template <class Controls>
class PhraseDialog : public WindowOf<Controls> {
public:
    PhraseDialog(Desktop& desktop, Module1& shared, Window& board)
        : WindowOf<Controls>(desktop, &board), shared(shared), board(board)
    {
    }

protected:
    void showThemeInCaption()
    {
        this->ui->setCaption("Tema: " + (shared.ThemeName.isEmpty() ? "(Ninguno)" : shared.ThemeName));
    }

    /// The red OK of the two dialogs that set a phrase, which "Palabra automática" presses by itself.
    void wireAutomaticOk(const Handler& accept)
    {
        Controls& controls = *this->ui;
        controls.cmdOk.onClick = accept;
        controls.Timer2.onTick = [this, accept] {
            if (shared.AutoWord)
                accept();
        };
        greenUnderMouse(controls.cmdOk);
        controls.onMouseMove = [&controls] { controls.cmdOk.setBackColor(RestRed); };
    }

    void handOver(const QString& phrase)
    {
        shared.Phrase = phrase;
        shared.PhraseLength = static_cast<int>(phrase.size());
        shared.LetterCount = static_cast<int>(phrase.size() - phrase.count(u' '));
    }

    void returnToBoard()
    {
        this->unload();
        board.setEnabled(true);
        board.show();
    }

    Module1& shared;

private:
    Window& board;
};

} // namespace tarnuk
