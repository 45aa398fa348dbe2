#pragma once

#include "game/look.h"
#include "phrase/ring.h"

namespace tarnuk {

/// The theme's name between its two arrows, and the button that draws another phrase.
struct RingControls {
    struct Layout {
        Point corner; ///< of the left arrow
        Twips nameBoxWidth;
        Point otherCorner;
    };

    // clang-format off
    RingControls(Form* form, const Layout& at)
        : Shape5{form, {.place{at.corner.x + 360, at.corner.y, at.nameBoxWidth, 495}, .fill = white,
                        .border{64, 64, 64}}},
          lblTheme{form, {.place{at.corner.x + 360, at.corner.y + 120, 4455, 375}, .font = rounded(12),
                          .align = Align::Centre}},
          cmdOther{form, {.place{at.otherCorner.x, at.otherCorner.y, 735, 495}, .back = white},
                   builtInPicture(u"draw-again")},
          cmdIzq{form, {.place{at.corner.x, at.corner.y, 375, 495}, .back = white}, builtInPicture(u"left")},
          cmdDer{form, {.place{at.corner.x + 4800, at.corner.y, 375, 495}, .back = white}, builtInPicture(u"right")}
    {
    }
    // clang-format on

    /// Shows the ring's position, and makes each arrow turn the ring and then run `draw`.
    void wire(Module1& shared, const Handler& draw)
    {
        const auto arrow = [&](Turn turn) {
            return [this, &shared, draw, turn] {
                turnRing(shared, turn);
                lblTheme.setCaption(ringLabel(shared));
                draw();
            };
        };
        cmdIzq.onClick = arrow(Turn::Left);
        cmdDer.onClick = arrow(Turn::Right);
        lblTheme.setCaption(ringLabel(shared));
    }

    void setEnabled(bool enabled)
    {
        for (Control* control : std::initializer_list<Control*>{&cmdOther, &cmdIzq, &cmdDer, &lblTheme})
            control->setEnabled(enabled);
    }

    Shape Shape5;
    Label lblTheme;
    Button cmdOther;
    Button cmdIzq;
    Button cmdDer;
};

} // namespace tarnuk
