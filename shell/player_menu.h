#pragma once

#include "game/look.h"
#include "game/module1.h"

namespace tarnuk {

/// The number of guessers that a text in the number box asks for, if it starts with a number between 2 and 10.
std::optional<int> guessersFor(const QString& text);

// clang-format off
struct MenuControls : Form {
    MenuControls() : Form({.caption = u"TARNUK", .width = 5175, .height = 2535, .border = Border::Sizable}) {}

    static constexpr Design square(Twips left, QStringView caption, QColor back, bool visible = true)
    {
        return {.place{left, 600, 1095, 1095}, .caption = caption, .font = rounded(45), .fore = white, .back = back,
                .align = Align::Centre, .visible = visible};
    }

    Label lblMenu{this, {.place{240, 120, 4695, 495}, .caption = u"¿Cuántos jugadores jugarán?", .font = rounded(15.75),
                         .align = Align::Centre}};
    Label cmdOption1{this, square(240, u"1", RestRed)};
    Label cmdOption2{this, square(1440, u"2", RestBlue)};
    Label cmdOption3{this, square(2640, u"3", RestBlue)};
    Label lblMask{this, square(3840, u"+", RestBlue)};
    TextBox cmdOption4{this, square(3840, u"", RestRed, false), {.border = false}};
    Label lblLeyend{this, {.place{240, 1800, 4695, 375}, .caption = u"BIENVENIDOS", .font = rounded(14.25),
                           .fore = white, .back = systemHighlight, .align = Align::Centre}};
};
// clang-format on

/// Asks how many will play, and hands over to the board.
class frmMenu final : public WindowOf<MenuControls> {
public:
    frmMenu(Desktop& desktop, Module1& shared, Window& board) : WindowOf(desktop), shared(shared), board(board) {}

private:
    void Form_Load() override;
    void pointAt(const Control* square, const QString& legend);
    void showNumberBox(bool shown);
    void cmdOption4_MouseMove();
    void cmdOk_Click(bool multiPlayer, int guessers);

    Module1& shared;
    Window& board;
};

} // namespace tarnuk
