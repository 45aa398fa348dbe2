/*
 * Holds the shared state and the windows as plain members that know each other by reference.
 * Members are built from top to bottom and destroyed in reverse, so each window must stand below
 * the state and the windows passed to it. The board also needs windows built after it, and gets
 * them in the constructor body.
 */
#pragma once

#include "game/board.h"
#include "phrase/guess_dialog.h"
#include "phrase/solo_dialog.h"
#include "phrase/writing_dialog.h"
#include "shell/about.h"
#include "shell/design_chooser.h"
#include "shell/help.h"
#include "shell/player_menu.h"
#include "shell/splash.h"

namespace tarnuk {

/// The whole game, with no window loaded yet. Time, sound, chance and the file's place come from outside.
struct Program {
    Program(Clock& clock, Speaker& speaker, Chance chance, QString fileLocation)
        : desktop(clock, speaker), chance(std::move(chance)), backgroundFile(std::move(fileLocation))
    {
        // These references lead into this very object, which must therefore not be copied or
        // moved.
        board.introduce({.frmWord = writing,
                         .frmWord2 = solo,
                         .frmWTime = guess,
                         .frmMenu = menu,
                         .frmDiseño = chooser,
                         .frmAyuda = help,
                         .frmAcerca = about});
    }

    Desktop desktop;
    Chance chance;
    BackgroundPathFile backgroundFile;
    Module1 shared;

    frmTarnuk board{desktop, shared, backgroundFile};
    frmWord writing{desktop, shared, board, chance};
    frmWord2 solo{desktop, shared, board, chance};
    frmWTime guess{desktop, shared, board};
    frmMenu menu{desktop, shared, board};
    frmInicio splash{desktop, shared, menu};
    frmDiseño chooser{desktop, shared, board, backgroundFile};
    frmAyuda help{desktop};
    frmAcerca about{desktop};
};

} // namespace tarnuk
