/*
 * Lays out the about window, whose fixed texts are set here and whose version line is filled in on
 * loading.
 */
#pragma once

#include "game/look.h"

namespace tarnuk {

QString versionLine(int major, int minor, int revision);

// clang-format off
struct AboutControls : Form {
    // Has a close box because the window offers no button to leave it.
    AboutControls() : Form({.width = 5295, .height = 3135, .border = Border::FixedWithCloseBox}) {}

    Image Image1{this, {2040, 360, 1215, 1200}, builtInPicture(u"logo")};
    // Frames the logo, and is 15 twips taller than it.
    Shape Shape1{this, {.place{2040, 360, 1215, 1215}}};
    Label Label1{this, {.place{0, 1800, 5295, 375}, .caption = u"Tarnuk", .font = calibri(12), .align = Align::Centre}};
    // Has no caption until Form_Load sets one.
    Label Label2{this, {.place{0, 2160, 5295, 255}, .font = calibri(9.75), .align = Align::Centre}};
    // Starts 120 twips left of the window and still ends at its right edge, -120 + 5415 = 5295, so
    // the text is centred 60 twips further left than the lines above.
    Label Label3{this, {.place{-120, 2520, 5415, 255}, .caption = u"Hecho por el equipo de Tarnuk",
                        .font = calibri(9.75), .align = Align::Centre}};
};
// clang-format on

class frmAcerca final : public WindowOf<AboutControls> {
public:
    explicit frmAcerca(Desktop& desktop) : WindowOf(desktop) {}

private:
    void Form_Load() override;
};

} // namespace tarnuk
