#include "game/board.h"

namespace tarnuk {
namespace {

/// The tick follows the flag only here, at the load. From then on the flag follows the tick.
void bindOption(MenuOption& entry, bool& flag)
{
    entry.setTicked(flag);
    entry.onClick = [&entry, &flag] { flag = entry.isTicked(); };
}

} // namespace

void frmTarnuk::wireMenus()
{
    ui->mnuMenuNew.onClick = [this] { mnuMenuNew_Click(); };
    ui->mnuMenuBack.onClick = [this] {
        windows->frmMenu.show();
        unload();
    };
    ui->mnuMenuExit.onClick = [this] { desktop().end(); };

    bindOption(ui->mnuMenuLessons, shared.ShowSteps);
    bindOption(ui->mnuMenuAuto, shared.AutoWord);
    bindOption(ui->mnuMenuTime, shared.ShowAnimation);
    ui->mnuMenuColors.onClick = [this] { windows->frmDiseño.show(); };

    ui->mnuHelpAyuda.onClick = [this] { windows->frmAyuda.show(); };
    ui->mnuHelpAbout.onClick = [this] { windows->frmAcerca.show(); };
}

} // namespace tarnuk
