#include "tests/support/player.h"

namespace tarnuk {
namespace {

using Shell = GameTest;

TEST_F(Shell, TheSplashRollsItsColoursDownAndOpensTheMenuAtTheLastTick)
{
    const QColor palest(191, 191, 255);
    splash.show();
    EXPECT_EQ(colorAt(*splash.ui, {5000, 1200}), palest);
    wait(75ms);
    EXPECT_EQ(colorAt(*splash.ui, {5000, 1680}), palest);

    wait(2024ms);
    EXPECT_FALSE(menu.isLoaded());
    wait(1ms);
    EXPECT_TRUE(menu.isLoaded());
    EXPECT_FALSE(splash.isLoaded());
    EXPECT_FALSE(ended);
}

TEST(NumberBox, ItReadsTheNumberAtTheStart)
{
    const std::vector<std::pair<QString, int>> starts{
        {"3", 2},   {"9", 8},   {"2.1", 1},      {"2.5", 2}, {"3.5", 2}, {"4.5", 4},
        {"9.6", 9}, {" +6", 5}, {"5 amigos", 4}, {"7,5", 6}, {"4.", 3},  {QString(30000, u'0') + "4", 3},
    };
    for (const auto& [text, guessers] : starts)
        EXPECT_EQ(guessersFor(text), guessers) << text.left(10).toStdString();
    for (const QString& text : QStringList{"", "2", "10", "-5", "tres", ".5", "nan", "٤", QString(30000, u'9')})
        EXPECT_EQ(guessersFor(text), std::nullopt) << text.left(10).toStdString();
}

TEST_F(Shell, TheNumberBoxAppearsUnderTheMouseAndTakesTheKeyboard)
{
    menu.show();
    pointAt(menu.ui->cmdOption2);
    EXPECT_EQ(menu.ui->lblLeyend.caption(), "Juega con 1 amigo.");
    pointAt(menu.ui->lblMask);
    pointAt(menu.ui->lblLeyend); // which has no say: this only lets the mouse move onto the box afresh
    pointAt(menu.ui->cmdOption4);
    EXPECT_EQ(menu.ui->cmdOption2.backColor(), RestBlue);

    type("2");
    click(menu.ui->cmdOption4);
    ASSERT_FALSE(board.isLoaded()) << "42 players";

    menu.ui->cmdOption4.setText("9");
    click(menu.ui->cmdOption4);
    EXPECT_TRUE(board.isLoaded() && !menu.isLoaded() && shared.MultiPlayer);
    EXPECT_EQ(shared.GuesserCount, 8);
    EXPECT_EQ(shared.PlayerCount, 9);
}

TEST_F(Shell, TheHelpShowsItsCausesOnRequest)
{
    help.show();
    EXPECT_FALSE(help.ui->Text2.isVisible());
    click(help.ui->lblClick1);
    EXPECT_TRUE(help.ui->Text2.isVisible());
    click(help.ui->lblClick2);
    EXPECT_FALSE(help.ui->Text2.isVisible());
}

TEST_F(Shell, TheVersionLineNamesARevisionOnlyIfThereIsOne)
{
    EXPECT_EQ(about.ui->Label2.caption(), "Versión 3.2");
    EXPECT_EQ(versionLine(3, 2, 5), "Versión 3.2.0.5");
}

} // namespace
} // namespace tarnuk
