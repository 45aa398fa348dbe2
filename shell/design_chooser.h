/*
 * Lays out and drives a window where the player picks a letter style and a background picture. The
 * controls live in a form struct that builds them in declaration order, each with the form as its
 * parent and a place of its own. The window class on top of it holds the handlers, which share
 * references to the game state, the board's window and the record of the saved background, plus
 * one flag on the background choice.
 */
#pragma once

#include "game/background_file.h"
#include "game/look.h"
#include "game/module1.h"

namespace tarnuk {

// clang-format off
struct ChooserControls : Form {
    ChooserControls() : Form({.caption = u"ESCOJA UN DISEÑO:", .width = 8895, .height = 5175}) {}

    FolderList Dir1{this, {.place{120, 120, 2535, 1350}, .font = calibri(9.75), .back = white}};
    FileList File1{this, {.place{120, 1440, 2535, 1290}, .font = rounded(8.25), .back = white}, u"*.jpg"};
    Image Image1{this, {2760, 120, 6015, 2655}};
    Shape Shape2{this, {.place{2760, 120, 6015, 2655}}};
    Label cmdNormal{this, {.place{8280, 240, 375, 375}, .caption = u"X", .font = rounded(15.75), .back = white,
                           .align = Align::Centre}};
    Shape shpNormal{this, {.place{8280, 240, 375, 375}}};

    Shape Shape1{this, {.place{2760, 2880, 6015, 1095}}};
    // Each p from 0 to 5 takes one letter of the six-letter word and moves 960 to the right: p = 5
    // gives "O" at 7800, ending at 8535, still inside Shape1, which ends at 8775. A longer row
    // would make sliced() run past the word.
    std::array<Label, 6> lblSample = row<6>([this](int p) {
        return Label{this, {.place{3000 + 960 * p, 3120, 735, 615}, .caption = QStringView(u"DISEÑO").sliced(p, 1),
                            .font = rounded(26.25), .align = Align::Centre}};
    });
    // Shares the step of 960 with lblSample, so line p stays under letter p; change both together.
    std::array<Line, 6> lnSample = row<6>([this](int p) {
        return Line{this, {.from{3000 + 960 * p, 3720}, .to{3720 + 960 * p, 3720}, .width = 2}};
    });

    Shape Shape5{this, {.place{120, 2880, 2535, 2055}, .fill = white, .border = systemWindowFrame}};
    OptionButton Option1{this, {.place{240, 3000, 2295, 555}, .caption = u"Normal", .font = rounded(12),
                                .back = white}};
    OptionButton Option2{this, {.place{240, 3600, 2295, 555}, .caption = u"Colores", .font = rounded(12),
                                .back = green}};
    OptionButton Option3{this, {.place{240, 4200, 2295, 525}, .caption = u"Nerolume", .font = rounded(12),
                                .fore = white, .back = black}};
    Shape Shape3{this, {.place{2760, 3960, 6015, 375}, .fill = white}};
    CheckBox cmdTrans{this, {.place{2880, 4020, 2295, 255}, .caption = u"Letras Transparentes", .font = rounded(9),
                             .back = white}, CheckBox::Ticked};
    Button cmdOk{this, {.place{2760, 4425, 6015, 510}, .caption = u"GUARDAR", .font = rounded(14.25),
                        .back = RestBlue}};

    Timer tmrStyle{this, 100ms};
};
// clang-format on

/// Chooses the board's background and letter style. Every choice takes effect at once; "GUARDAR", the only way out,
/// saves the background for later runs.
class frmDiseño final : public WindowOf<ChooserControls> {
public:
    // Keeps references to shared, board and the file, so the three must outlive this window.
    frmDiseño(Desktop& desktop, Module1& shared, Window& board, const BackgroundPathFile& backgroundFile)
        : WindowOf(desktop), shared(shared), board(board), backgroundFile(backgroundFile)
    {
    }

private:
    void Form_Load() override;
    void wireControls();
    void chooseStyle(Style style);
    void File1_Click();
    void chooseBackground(const QString& path);
    void preview(const Picture& picture);
    void cmdOk_Click();

    Module1& shared;
    Window& board;
    const BackgroundPathFile& backgroundFile;
    bool backgroundChosen = false; ///< a picture or "X" has been clicked in this run
};

} // namespace tarnuk
