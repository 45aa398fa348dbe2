/*
 * Runs two hints: one timer turns CurrentStep into a visible frame and then works out the step for
 * its next tick, while the other moves the status text along its cycle.
 */
#include "game/board.h"

namespace tarnuk {
namespace {

/// The last text of a cycle is the one it rests on.
using Cycle = std::array<QStringView, 4>;

constexpr Cycle waitingCycle{u"NUEVO JUEGO", u"NUEVO JUEGO >", u"NUEVO JUEGO >>", u"NUEVO JUEGO >>>"};
constexpr Cycle playingCycle{u"JUGANDO", u"JUGANDO.", u"JUGANDO..", u"JUGANDO..."};

QString nextStatus(const QString& status, bool animated)
{
    // Animated, "JUGANDO..." wraps round to "JUGANDO"; at rest, "JUGANDO" jumps to "JUGANDO...". A
    // text outside both cycles, such as "¡MUERTO!", comes back unchanged.
    for (const Cycle& cycle : {waitingCycle, playingCycle})
        for (size_t i = 0; i < cycle.size(); ++i)
            if (cycle[i] == status)
                return (animated ? cycle[(i + 1) % cycle.size()] : cycle.back()).toString();
    return status;
}

} // namespace

void frmTarnuk::tmrPasos_Timer()
{
    // With hints on, StepDead leaves the frames as they are for one tick; the outcome then makes
    // it StepPlay, framed at the tick after.
    if (!shared.ShowSteps || CurrentStep != StepDead)
        for (int step = StepPlay; step <= StepOk; ++step)
            ui->shpPaso[step - StepPlay].setVisible(shared.ShowSteps && CurrentStep == step);

    if (shared.GuessingOpen)
        CurrentStep = ui->cmdOk.isEnabled() ? StepOk : StepLetter;
    if (outcome != Outcome::None)
        CurrentStep = StepPlay;
}

void frmTarnuk::tmrSusp_Timer()
{
    ui->lblGame.setCaption(nextStatus(ui->lblGame.caption(), shared.ShowAnimation));
}

} // namespace tarnuk
