/*
 * Declares the board's form: its controls, drawing and timers with their starting looks, and the
 * functions that compute repeated places. Handlers elsewhere change captions, colours and
 * visibility, and the controls themselves hold part of the game's state, such as the strike
 * captions and txtAlfa. Declaration order matters, both for the keyboard and because menu entries
 * take a menu declared above them. Many shapes are frames whose numbers follow those of the
 * control inside, so the two must be moved together.
 */
#pragma once

#include "game/look.h"
#include "game/phrase_text.h"

namespace tarnuk {

// The tables of controls are laid out by hand.
// clang-format off

struct BoardControls : Form {
    BoardControls() : Form({.caption = u"TARNUK", .width = 12255, .height = 5295, .border = Border::Sizable}) {}

    // Fourteen slots to a row: slot 15 gets column 1 of row 1, at 3600 + 600 = 4200 across and
    // 2160 + 720 = 2880 down. Slots 0 to 41 end at 4095 down; a fourth row would start at 4320 and
    // run past 4340, where the status text begins.
    static constexpr Place slotPlace(int i) { return {3600 + 600 * (i % 14), 2160 + 720 * (i / 14), 495, 495}; }
    // Box 7 starts at 3360 + 5040 = 8400 and ends at 9015, just short of the player label at 9120,
    // so a ninth would not fit.
    static constexpr Place strikePlace(int k) { return {3360 + 720 * k, 120, 615, 735}; }

    // The three game buttons share one place, so their visibility decides which one the player
    // sees.
    static constexpr Design gameButton(QStringView caption, bool visible)
    {
        return {.place{8940, 4500, 3015, 420}, .caption = caption, .font = rounded(12), .back = white,
                .visible = visible};
    }

    // Limbs start hidden; tmrTarnuk_Timer shows each one once its strike box is filled.
    static constexpr LineDesign limb(Point from, Point to) { return {from, to, systemText, 3, false}; }
    static constexpr LineDesign stroke(Point from, Point to) { return {from, to, {0, 0, 128}, 2, false}; }

    static constexpr QColor darkWood{64, 0, 0};
    static constexpr QColor hemp{192, 192, 0};
    static constexpr QColor answerRed{192, 0, 0};

    // The status text and the game buttons. These come first so that "JUGAR" has the keyboard on a fresh board.
    Label lblGame{this, {.place{3600, 4340, 4335, 615}, .caption = u"NUEVO JUEGO >>>", .font = italic(calibri(27.75)),
                         .fore = linkBlue}};
    Button cmdGame{this, gameButton(u"JUGAR", true)};
    Button cmdNewGame{this, gameButton(u"NUEVO JUEGO", false)};
    Button cmdImitacion{this, gameButton(u"NUEVO JUEGO", false)};

    // The top row: letter entry, strikes, player.
    TextBox txtLetter{this, {.place{130, 120, 920, 735}, .font = rounded(32.25), .back = white, .align = Align::Centre,
                             .enabled = false}, {.maxLength = 1, .border = false}};
    Button cmdOk{this, {.place{1430, 120, 1695, 735}, .caption = u"OK", .font = rounded(15.75), .fore = white,
                        .back = RestBlue}};
    // One button made of two labels: cmdMore2 covers 120 to 240 down and cmdMore goes on to 855.
    // Both have the same click handler and change colour together.
    Label cmdMore{this, {.place{1070, 240, 255, 615}, .caption = u"!", .font = rounded(18), .fore = white,
                         .back = RestBlue, .align = Align::Centre, .enabled = false}};
    Label cmdMore2{this, {.place{1070, 120, 255, 120}, .caption = u"+", .font = calibri(20.25), .back = RestBlue,
                          .align = Align::Centre, .enabled = false}};
    // The captions are the strike count: an empty one is a free box. They must be filled from left
    // to right, since isDecided() looks at the last box alone to tell a loss.
    std::array<Label, 8> lblStrike = row<8>([this](int k) {
        return Label{this, {.place = strikePlace(k), .font = calibri(27.75), .fore = white, .back = systemHighlight,
                            .align = Align::Centre}};
    });
    Label lblPlayer{this, {.place{9120, 240, 3015, 615}, .caption = u"Jugador 1", .font = rounded(21.75),
                           .fore = white, .back = RestBlue, .align = Align::Centre}};
    Label lblPlayer2{this, {.place{9120, 120, 3015, 135}, .back = RestBlue}};

    // The theme bar and the answer line.
    Label lblShape{this, {.place{3360, 1080, 8775, 540}, .back = RestBlue}};
    Label lblTema{this, {.place{3480, 1160, 1095, 390}, .caption = u" Tema:", .font = rounded(15.75), .fore = white}};
    Label lblTheme{this, {.place{4560, 1155, 6735, 390}, .font = rounded(15.75), .fore = white}};
    // It must start in the colour of lblShape, because the hover code tests only lblShape's colour
    // before it repaints both.
    TextBox txtTheme{this, {.place{4560, 1160, 6795, 390}, .font = rounded(15.75), .fore = white, .back = RestBlue,
                            .visible = false}, {.border = false}};
    Button cmdConfirm{this, {.place{11370, 1160, 685, 390}, .caption = u"OK", .font = rounded(12),
                             .back{192, 192, 255}, .enabled = false}};
    Label lblRe{this, {.place{3480, 1680, 1575, 375}, .caption = u"RESPUESTA:", .font = rounded(12), .fore = answerRed,
                       .visible = false}};
    Label lblWords{this, {.place{5160, 1680, 6855, 375}, .font = rounded(12), .fore = answerRed, .visible = false}};

    // The letter slots and their underlines.
    std::array<Label, maxPhraseLength> lblLetter = row<maxPhraseLength>([this](int i) {
        return Label{this, {.place = slotPlace(i), .font = rounded(20.25), .back = white, .align = Align::Centre,
                            .visible = false}};
    });
    // Each underline runs 15 above the bottom of its slot: for slot 0, from 3600 to 4080 across at
    // 2640 down, while the slot ends at 2655.
    std::array<Line, maxPhraseLength> lnLetter = row<maxPhraseLength>([this](int i) {
        const Place slot = slotPlace(i);
        return Line{this, {.from{slot.left, slot.top + 480}, .to{slot.left + 480, slot.top + 480}, .width = 2,
                           .visible = false}};
    });

    // The gallows.
    Shape Plataforma{this, {.place{240, 4680, 2775, 255}, .fill{128, 64, 0}, .width = 2}};
    Line lnPalo1{this, {.from{960, 1800}, .to{1440, 1320}, .color = darkWood, .width = 7}};
    Shape Palo1{this, {.place{840, 1320, 135, 3375}, .fill = darkWood, .width = 2}};
    Shape Palo2{this, {.place{840, 1200, 1575, 135}, .fill = darkWood, .width = 2}};
    // The rope ends at 1920, inside the head, whose top is at 1680 and sinks to 1800 after a loss.
    // So dropFigure() can leave the rope as it is.
    Line LnSoga1{this, {.from{1920, 1200}, .to{1920, 1920}, .color = hemp, .width = 5}};

    // The figure: body, arms, legs, the box under the feet, knot, head, face, and three strokes of fright.
    Line prt2{this, limb({1920, 2280}, {1920, 3120})};
    Line prt3{this, limb({1920, 2280}, {1680, 3240})};
    Line prt5{this, limb({1920, 3120}, {1800, 4320})};
    Line prt6{this, limb({1920, 3120}, {2040, 4320})};
    // The box is visible from the start and stands for no strike. Its top, 4320, is where the feet
    // end until dropFigure() hides it.
    Shape prt8{this, {.place{1680, 4320, 495, 375}, .fill{192, 64, 0}, .width = 2}};
    Line prt4{this, limb({1920, 2280}, {2160, 3240})};
    Line LnSoga2{this, {.from{1845, 2280}, .to{1995, 2280}, .color = hemp, .width = 7, .visible = false}};
    Shape prt1{this, {.place{1560, 1680, 735, 615}, .fill = white, .width = 3, .circle = true, .visible = false}};
    Label prt7{this, {.place{1680, 1800, 495, 375}, .caption = u"- -", .font = comic(12), .align = Align::Centre,
                      .visible = false}};
    Line Line4{this, stroke({2040, 1800}, {2040, 1560})};
    Line Line6{this, stroke({2160, 1920}, {2160, 1680})};
    Line Line5{this, stroke({2100, 1620}, {2100, 1860})};

    // Frames and rules. Line1 and Line2 are the ones that flash.
    Shape Shape16{this, {.place{120, 1080, 3015, 3975}, .border = navy}};
    Shape Shape10{this, {.place{3360, 1080, 8775, 3975}, .border = navy}};
    std::array<Shape, 8> shpStrike = row<8>([this](int k) {
        return Shape{this, {.place = strikePlace(k), .border = k < 4 ? navy : systemText}};
    });
    Shape Shape11{this, {.place{9120, 120, 3015, 735}, .border = navy}};
    Shape Shape12{this, {.place{120, 110, 1195, 765}}};
    Shape Shape13{this, {.place{1410, 110, 1730, 765}}};
    Shape Shape9{this, {.place{11360, 1140, 725, 415}}};
    Shape Shape15{this, {.place{8925, 4485, 3045, 450}}};
    Line Line3{this, {.from{3360, 1620}, .to{12120, 1620}, .color = navy}};
    Line Line8{this, {.from{1050, 120}, .to{1050, 860}, .color = navy}};
    // RestBlue is the colour that tmrStrike_Timer returns both lines to, so a flash ends as the
    // board began.
    Line Line1{this, {.from{3240, 90}, .to{3240, 5040}, .color = RestBlue, .width = 5}};
    Line Line2{this, {.from{90, 960}, .to{12120, 960}, .color = RestBlue, .width = 5}};

    // The step hints: around the game button, the theme bar, the letter box and its OK.
    std::array<Shape, 4> shpPaso{
        Shape{this, {.place{8880, 4440, 3135, 540}, .border = blue, .width = 5, .visible = false}},
        Shape{this, {.place{3400, 1110, 8685, 480}, .border = blue, .width = 5, .visible = false}},
        Shape{this, {.place{90, 80, 1260, 825}, .border = blue, .width = 3, .visible = false}},
        Shape{this, {.place{1380, 80, 1785, 825}, .border = blue, .width = 3, .visible = false}},
    };

    /// The characters judged in this game.
    QString txtAlfa;

    Timer tmrAuto{this, 10ms};
    Timer tmrPasos{this, 100ms};
    Timer tmrSusp{this, 500ms};
    Timer tmrWord{this, 100ms};
    // Each tick styles the slots afresh, so a choice made in another window shows here without a
    // message to the board.
    Timer tmrDiseño{this, 100ms};
    Timer tmrTheme{this, 10ms};
    // A one-shot: a judged letter starts it, and its tick restores the lines and stops it again.
    // The miss that fills the last box leaves it stopped.
    Timer tmrStrike{this, 400ms, Timer::Stopped};
    Timer tmrPlay{this, 10ms};
    Timer tmrTarnuk{this, 100ms};
    // Also picks up GuessPending, so a whole phrase is judged at a tick of the board and not
    // inside the dialog.
    Timer tmrPermit{this, 100ms};

    Menu mnuMenu{this, u"Menu"};
    MenuEntry mnuMenuNew{mnuMenu, u"Nuevo juego", Qt::Key_F2};
    MenuEntry mnuMenuBack{mnuMenu, u"Reelegir jugadores"};
    MenuSeparator Space{mnuMenu};
    MenuEntry mnuMenuExit{mnuMenu, u"Salir"};

    Menu mnuOptions{this, u"Opciones"};
    MenuOption mnuMenuLessons{mnuOptions, u"Señalar pasos", Qt::Key_F3};
    MenuOption mnuMenuAuto{mnuOptions, u"Palabra automática", Qt::Key_F4};
    MenuOption mnuMenuTime{mnuOptions, u"Mostrar animación"};
    MenuSeparator Space2{mnuOptions};
    MenuEntry mnuMenuColors{mnuOptions, u"Cambiar diseño"};

    Menu mnuHelp{this, u"Ayuda"};
    MenuEntry mnuHelpAyuda{mnuHelp, u"Ver la Ayuda", Qt::Key_F1};
    MenuSeparator Space3{mnuHelp};
    MenuEntry mnuHelpAbout{mnuHelp, u"Acerca de Tarnuk"};
};

// clang-format on

} // namespace tarnuk
