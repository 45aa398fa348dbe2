/*
 * Shifts seven colours by one bar per tick and, after the last round, shows the menu and unloads
 * itself.
 */
#include "shell/splash.h"

namespace tarnuk {
namespace {

constexpr std::array<QColor, 7> barColors{
    {{191, 191, 255}, {128, 128, 255}, {64, 64, 255}, {0, 0, 255}, {0, 0, 191}, {0, 0, 128}, {0, 0, 64}}};
constexpr size_t SplashCycles = 4;

} // namespace

void frmInicio::Form_Load()
{
    ui->Timer1.onTick = [this] { Timer1_Timer(); };
    resetDisplayOptions(shared);
    ticks = 0;
    colorBars();
}

void frmInicio::Timer1_Timer()
{
    ++ticks;
    colorBars();
    // 4 rounds of 7 bars make 28 ticks, about 2.1 seconds at 75 ms each.
    if (ticks == SplashCycles * barColors.size()) {
        menu.show();
        unload();
    }
}

void frmInicio::colorBars()
{
    // At tick 1 colour 0 lands on bar 1 and colour 6 wraps round to bar 0.
    for (size_t i = 0; i < barColors.size(); ++i)
        ui->imgLoad[(i + ticks) % barColors.size()].setFillColor(barColors[i]);
}

} // namespace tarnuk
