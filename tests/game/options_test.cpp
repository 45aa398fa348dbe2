#include "tests/support/player.h"

namespace tarnuk {
namespace {

struct Options : GameTest {
    /// The numbers of the step frames that show once the timers have caught up.
    QString hints()
    {
        wait(300ms);
        QString shown;
        for (int i = 0; i < 4; ++i)
            if (board.ui->shpPaso[i].isVisible())
                shown += QString::number(i + 1);
        return shown;
    }

    QString nextStatus()
    {
        wait(500ms);
        return status();
    }
};

TEST_F(Options, TheHintFollowsTheGame)
{
    seat(2);
    EXPECT_EQ(hints(), "1");
    enter();
    EXPECT_EQ(hints(), "2");
    type("hola");
    wait(10ms);
    enter();
    enter();
    EXPECT_EQ(hints(), "3");
    press(Qt::Key_F3);
    type("x");
    EXPECT_EQ(hints(), "");
    press(Qt::Key_F3);
    EXPECT_EQ(hints(), "4");
    risk("adios");
    wait(200ms);
    EXPECT_EQ(hints(), "1");
}

TEST_F(Options, TheStatusMovesWhileAnimatedAndAnOutcomeNever)
{
    seat(2);
    EXPECT_EQ(nextStatus(), "NUEVO JUEGO >>>");
    choose(*board.ui, "Mostrar animación");
    EXPECT_EQ(nextStatus(), "NUEVO JUEGO");
    EXPECT_EQ(nextStatus(), "NUEVO JUEGO >");
    begin("a");
    EXPECT_EQ(nextStatus(), "JUGANDO");
    choose(*board.ui, "Mostrar animación");
    EXPECT_EQ(nextStatus(), "JUGANDO...");
    choose(*board.ui, "Mostrar animación");
    tryLetters("a");
    EXPECT_EQ(nextStatus(), "¡SALVADO!");
}

TEST_F(Options, TicksFollowTheFlagsAtALoadAndDecideAfterIt)
{
    seat(1);
    shared.AutoWord = true;
    press(Qt::Key_F4);
    EXPECT_TRUE(shared.AutoWord);

    press(Qt::Key_F3);
    press(Qt::Key_F2);
    EXPECT_TRUE(board.ui->mnuMenuAuto.isTicked());
    EXPECT_FALSE(board.ui->mnuMenuLessons.isTicked());

    choose(*board.ui, "Reelegir jugadores");
    EXPECT_FALSE(board.isLoaded());
    EXPECT_TRUE(shared.ShowSteps);
    EXPECT_TRUE(shared.AutoWord);
}

TEST_F(Options, SideWindowsOutliveTheBoardAndSalirClosesThemAll)
{
    seat(1);
    for (const char* entry :
         {"Ver la Ayuda", "Acerca de Tarnuk", "Cambiar diseño", "Nuevo juego", "Reelegir jugadores"})
        choose(*board.ui, entry);
    seat(1);
    EXPECT_TRUE(help.isLoaded() && about.isLoaded() && chooser.isLoaded());
    EXPECT_FALSE(ended);

    choose(*board.ui, "Salir");
    wait(1ms);
    EXPECT_TRUE(ended);
}

TEST_F(Options, ColouredStylesKeepTheirCellsEvenWithTransparentLetters)
{
    seat(2);
    ASSERT_TRUE(shared.TransparentLetters);
    const auto cell = [this](Style style, size_t slot) {
        shared.LetterStyle = style;
        wait(100ms);
        return board.ui->lblLetter[slot - 1].backColor();
    };
    EXPECT_EQ(cell(Style::Colores, 15), blue);
    EXPECT_EQ(cell(Style::Colores, 41), red);
    EXPECT_EQ(cell(Style::Nerolume, 1), black);
    EXPECT_EQ(board.ui->lblLetter[0].ink(), white);
    EXPECT_EQ(cell(Style::Normal, 1), transparent);
    shared.TransparentLetters = false;
    EXPECT_EQ(cell(Style::Normal, 1), white);
}

TEST_F(Options, HoverLightsAUnitButSparesTheColoursOfAnOutcome)
{
    const auto hover = [this](const Control& over, const Control& watched) {
        pointAt(over);
        const QColor lit = watched.backColor();
        pointAt(board.ui->Plataforma);
        return std::pair(lit, watched.backColor());
    };
    begin("a");
    const BoardControls& ui = *board.ui;
    EXPECT_EQ(hover(ui.cmdMore2, ui.cmdMore), std::pair(HoverGreen, RestBlue));
    EXPECT_EQ(hover(ui.cmdNewGame, ui.cmdNewGame), std::pair(RestBlue, white));
    EXPECT_EQ(hover(ui.txtTheme, ui.lblShape), std::pair(HoverGreen, RestBlue));
    EXPECT_EQ(hover(ui.cmdOk, ui.cmdOk), std::pair(RestBlue, RestBlue)) << "disabled";

    tryLetters("a");
    EXPECT_EQ(hover(ui.lblPlayer, ui.lblPlayer2), std::pair(green, green));
}

} // namespace
} // namespace tarnuk
