#pragma once

#include "game/look.h"
#include "game/module1.h"

namespace tarnuk {

struct SplashControls : Form {
    SplashControls() : Form({.caption = u"Inicio", .width = 6615, .height = 4695, .border = Border::None}) {}

    Label lblLogo{this, {.place{240, 120, 6135, 855}, .caption = u"TARNUK", .font = comic(32.25)}};
    Image ImageLogo{this, {240, 1080, 3495, 3255}, builtInPicture(u"logo")};
    Shape Shape2{this, {.place{240, 1080, 3495, 3255}, .width = 2}};
    std::array<Shape, 7> imgLoad =
        row<7>([this](int bar) { return Shape{this, {.place{3840, 1080 + 480 * bar, 2535, 375}}}; });
    Shape Shape1{this, {.place{0, 0, 6615, 4695}}};

    Timer Timer1{this, 75ms};
};

/// The first window: it rolls the colours down its seven bars four times over, and hands over to the menu.
class frmInicio final : public WindowOf<SplashControls> {
public:
    frmInicio(Desktop& desktop, Module1& shared, Window& menu) : WindowOf(desktop), shared(shared), menu(menu) {}

private:
    void Form_Load() override;
    void Timer1_Timer();
    void colorBars();

    Module1& shared;
    Window& menu;
    size_t ticks = 0;
};

} // namespace tarnuk
