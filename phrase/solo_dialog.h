/*
 * Lays out the dialog for a single player, who can choose a theme and redraw but sees the phrase
 * only as a masked text. The drawn phrase has no member of its own: it stays in txtWord until OK
 * reads it back.
 */
#pragma once

#include "phrase/phrase_box.h"
#include "phrase/phrase_dialog.h"
#include "phrase/ring_controls.h"

namespace tarnuk {

// clang-format off
struct SoloControls : Form {
    SoloControls() : Form({.width = 9255, .height = 1830}) {}

    Shape Shape1{this, {.place{0, 0, 9255, 1095}, .fill = white}};
    Label Label1{this, {.place{120, 105, 4335, 255}, .caption = u"ESCOJA SUS PALABRAS O FRASE:", .font = rounded(12)}};
    Shape Shape2{this, {.place{0, 1080, 2175, 735}, .fill = black}};
    Label Label3{this, {.place{120, 1200, 1935, 495}, .caption = u"DESEA QUE EL TEMA SEA SOBRE:", .font = rounded(9),
                        .fore = white}, Label::Wrapped};
    Shape Shape3{this, {.place{2160, 1080, 7095, 735}, .fill = RestBlue}};

    // Disabled, so the phrase cannot be edited, which is why cmdOk_Click hands it over without
    // checking it.
    TextBox txtWord{this, PhraseBox::design(false), {.maxLength = maxPhraseLength, .masked = true}};
    Button cmdOk{this, {.place{8400, 1200, 735, 495}, .caption = u"OK", .font = rounded(12), .back = RestRed}};
    // The arrows and the draw button share one row here, with the draw button to the left of OK.
    RingControls ring{this, {.corner{2280, 1200}, .nameBoxWidth = 4470, .otherCorner{7560, 1200}}};

    // Presses OK while AutoWord is on. wireAutomaticOk looks for it by this name, as it does for
    // cmdOk.
    Timer Timer2{this, 300ms};
};
// clang-format on

/// With one player: the phrase is drawn, and never shown.
class frmWord2 final : public PhraseDialog<SoloControls> {
public:
    frmWord2(Desktop& desktop, Module1& shared, Window& board, const Chance& chance)
        : PhraseDialog(desktop, shared, board), chance(chance)
    {
    }

private:
    void Form_Load() override;
    void cmdOther_Click();
    void cmdOk_Click();

    // Held by reference, so the source of chance must outlive the dialog.
    const Chance& chance;
};

} // namespace tarnuk
