/*
 * Describes the help window: a form with the main text, and a panel of causes laid over the middle
 * of it. The panel's places are given relative to its own corner and turned into form coordinates
 * by one helper, while the window class shows or hides the panel as a whole.
 */
#pragma once

#include "game/look.h"

namespace tarnuk {

extern const QStringView helpText;
extern const QStringView causesText;

// clang-format off
struct HelpControls : Form {
    HelpControls()
        : Form({.caption = u"Ayuda-TARNUK", .width = 11175, .height = 6615, .border = Border::Sizable,
                .icon = u"help-icon"})
    {
    }

    // Moves a place from the panel's corner to the form's: lblClick2's {5880, 120} becomes {8640,
    // 2280}. Width and height stay as they are. To move the panel, change the two offsets here and
    // its parts follow.
    static constexpr Place inFrame(Place place)
    {
        return {2760 + place.left, 2160 + place.top, place.width, place.height};
    }

    Shape Shape1{this, {.place{105, 105, 10960, 1005}}};
    TextPane Text1{this, {.place{240, 120, 10815, 975}, .caption = helpText, .font = calibri(12), .back = white}};
    Label lblClick1{this, {.place{5520, 6240, 5535, 375}, .caption = u"VER: CAUSA(S) DEL PORQUE NO SE GUARDA EL FONDO.",
                           .font = underlined(calibri(12)), .fore = linkBlue}};

    // The causes frame and what it holds.
    Label Frame1{this, {.place = inFrame({0, 0, 6255, 3135}), .back{128, 128, 255}}};
    Shape Shape3{this, {.place = inFrame({0, 0, 6255, 3135})}};
    Label Label1{this, {.place = inFrame({120, 120, 2295, 375}), .caption = u"+POSIBLES CAUSAS:", .font = calibri(12),
                        .fore = white}};
    Label lblClick2{this, {.place = inFrame({5880, 120, 255, 255}), .caption = u"X", .font = calibri(12),
                           .back = systemInactiveTitle, .align = Align::Centre}};
    Shape Shape2{this, {.place = inFrame({120, 480, 6015, 2415}), .fill = systemHighlight}};
    // Starts 110 to the right of Shape2's corner and 10 below it, and ends 10 short of its right
    // edge, so the text stays within the outline.
    TextPane Text2{this, {.place = inFrame({230, 490, 5895, 2385}), .caption = causesText, .font = calibri(12),
                          .back = systemHighlight}};
};
// clang-format on

class frmAyuda final : public WindowOf<HelpControls> {
public:
    explicit frmAyuda(Desktop& desktop) : WindowOf(desktop) {}

private:
    void Form_Load() override;
    void showCauses(bool shown);
};

} // namespace tarnuk
