/*
 * Lays out the dialog of the writing player and declares its handlers. The upper part holds the
 * phrase box with its options, the lower part the choice between "LIBRE" and "AL AZAR" and the
 * theme ring. The initial states describe "LIBRE", and Form_Load and Timer1 adjust them from
 * there.
 */
#pragma once

#include "phrase/phrase_box.h"
#include "phrase/phrase_dialog.h"
#include "phrase/ring_controls.h"

namespace tarnuk {

// clang-format off
struct WritingControls : Form {
    WritingControls() : Form({.width = 9255, .height = 2775}) {}

    // Gives both "PARTICIPAR" boxes the same place and look, so that swapping their visibility
    // seems to grey out a single box.
    static constexpr Design participate(bool enabled)
    {
        return {.place{6360, 840, 1575, 375}, .caption = u"PARTICIPAR", .font = rounded(9.75), .back = white,
                .enabled = enabled};
    }

    Shape Shape1{this, {.place{0, 0, 9255, 1335}, .fill = white}};
    Shape Shape2{this, {.place{0, 1320, 2295, 1455}, .fill = black}};
    Shape Shape3{this, {.place{2280, 1320, 6975, 1455}, .fill = RestBlue}};
    Line Line2{this, {.from{0, 2040}, .to{2280, 2040}, .color = white}};
    Line Line1{this, {.from{2280, 2040}, .to{9240, 2040}}};
    Label Label1{this, {.place{120, 105, 4455, 255}, .caption = u"ESCRIBA SUS PALABRAS O FRASE:", .font = rounded(12)}};
    Label Label2{this, {.place{120, 1440, 2055, 615}, .caption = u"DESEA QUE SU FRASE O PALABRA SEA:",
                        .font = rounded(9), .fore = white}, Label::Wrapped};
    Label Label3{this, {.place{120, 2160, 2055, 495}, .caption = u"DESEA QUE EL TEMA SEA SOBRE:", .font = rounded(9),
                        .fore = white}, Label::Wrapped};

    PhraseBox box{this};
    // Ticked and locked at first, since freely written text is shown; unticking it masks the box.
    CheckBox Check1{this, {.place{8040, 840, 1095, 375}, .caption = u"VISIBLE", .font = rounded(9.75), .back = white,
                           .enabled = false}, CheckBox::Ticked};
    Button cmdOk{this, {.place{7680, 2160, 1455, 495}, .caption = u"OK", .font = rounded(12), .back = RestRed}};
    // Selected from the start, in keeping with RandomPhraseMode being false.
    OptionButton Option1{this, {.place{2400, 1440, 2895, 495}, .caption = u"LIBRE", .font = rounded(12), .back = white},
                         OptionButton::Selected};
    OptionButton Option2{this, {.place{5400, 1440, 2895, 495}, .caption = u"AL AZAR", .font = rounded(12),
                                .back = white}};
    // The draw button sits apart from the arrows, in the row of the two options.
    RingControls ring{this, {.corner{2400, 2160}, .nameBoxWidth = 4455, .otherCorner{8400, 1440}}};
    CheckBox Check2{this, participate(false)}; // the greyed one, shown with "LIBRE"
    // Holds the writer's real choice, which Timer1_Timer copies to WriterPlays even while this box
    // is hidden.
    CheckBox Check3{this, participate(true)};

    // Refreshes the counter, OK, the "PARTICIPAR" boxes and the number of guessers.
    Timer Timer1{this, 10ms};
    // Presses OK by itself while AutoWord is on, until the first press of OK, by hand or by timer,
    // stops it.
    Timer Timer2{this, 300ms};
};
// clang-format on

/// With several players: one of them writes the phrase, or has it drawn.
class frmWord final : public PhraseDialog<WritingControls> {
public:
    frmWord(Desktop& desktop, Module1& shared, Window& board, const Chance& chance)
        : PhraseDialog(desktop, shared, board), chance(chance)
    {
    }

private:
    void Form_Load() override;
    void Option1_Click();
    void Option2_Click();
    void cmdOther_Click();
    void Timer1_Timer();
    void cmdOk_Click();

    // Only referred to, so it must outlive the dialog.
    const Chance& chance;
    bool RandomPhraseMode = false; ///< the phrase in the box was drawn, even if it has been edited since
};

} // namespace tarnuk
