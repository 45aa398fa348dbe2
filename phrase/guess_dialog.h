/*
 * Lays out the dialog for guessing the whole phrase and ties it to its handlers through
 * PhraseDialog, which supplies the shared state and the way back to the board.
 */
#pragma once

#include "phrase/phrase_box.h"
#include "phrase/phrase_dialog.h"

namespace tarnuk {

// clang-format off
struct GuessControls : Form {
    GuessControls() : Form({.width = 9255, .height = 1455}) {}

    Shape Shape1{this, {.place{0, 0, 9255, 1455}, .fill = white}};
    Label Label1{this, {.place{120, 105, 3615, 255}, .caption = u"LAS PALABRAS O FRASE ES:", .font = rounded(12)}};
    PhraseBox box{this};
    // Starts in the colour that onMouseMove restores, RestBlue here, unlike the red OK of the
    // dialogs that set a phrase.
    Button cmdOk{this, {.place{6720, 840, 2415, 375}, .caption = u"OK", .font = rounded(12), .back = RestBlue}};
    Button cmdCancel{this, {.place{4200, 840, 2415, 375}, .caption = u"CANCELAR", .font = rounded(12),
                            .back = RestRed}};

    // Polls the box, so the counter and OK follow pasted text as well as typed keys.
    Timer Timer1{this, 10ms};
};
// clang-format on

/// A guesser risks the whole phrase.
class frmWTime final : public PhraseDialog<GuessControls> {
public:
    using PhraseDialog::PhraseDialog;

private:
    void Form_Load() override;
    void cmdOk_Click();
};

} // namespace tarnuk
