/*
 * Plays games on the board through simulated keys and clicks and checks slots, strikes, figure,
 * colours, sounds and turn. A typical test begins a phrase, tries letters or risks the whole
 * phrase, waits for timers, and then reads what the board shows. heard() returns the sounds since
 * it was last called and forgets them, so its place among the steps matters.
 */
#include "tests/support/player.h"

namespace tarnuk {
namespace {

struct Board : GameTest {
    QColor frameLines() { return colorAt(*board.ui, {6000, 960}); }

    /// One character for each of head, body, arms and legs that shows, and then the face.
    QString figure()
    {
        QString shown;
        const BoardControls& ui = *board.ui;
        for (const Element* part :
             std::initializer_list<const Element*>{&ui.prt1, &ui.prt2, &ui.prt3, &ui.prt4, &ui.prt5, &ui.prt6})
            shown += part->isVisible() ? "#" : ".";
        return shown + ui.prt7.caption();
    }

    // The double click empties the box, so the new theme does not join the old one.
    void confirmThemeAgain(const QString& theme)
    {
        doubleClick(board.ui->txtTheme);
        type(theme);
        enter();
    }
};

TEST(PhraseText, OnlyTheSpanishAlphabetIsRaised)
{
    // "ß" and the accented vowels stay as typed, where full Unicode upper-casing would give "SS"
    // and "Á".
    EXPECT_EQ(UpcaseLetters("añz 9ßáü"), "AÑZ 9ßáü");
    EXPECT_TRUE(isPhraseText("AÑO  2026 "));
    for (const char* text : {"a", "CANCIÓN", "?A", "A\tB"})
        EXPECT_FALSE(isPhraseText(text)) << text;
}

TEST_F(Board, AGameIsWonLetterByLetter)
{
    begin("año 2 a");
    EXPECT_EQ(shownSlots(), "___ _ _");

    tryLetters("a");
    EXPECT_EQ(shownSlots(), "A__ _ A");
    EXPECT_EQ(frameLines(), green);
    EXPECT_EQ(board.ui->lblPlayer.caption(), "Jugador 2");

    // Lets the green flash of the hit run out, so that the red seen next belongs to the miss.
    wait(400ms);
    EXPECT_EQ(frameLines(), RestBlue);
    tryLetters("x");
    EXPECT_EQ(strikes(), "X");
    EXPECT_EQ(frameLines(), red);
    EXPECT_EQ(board.ui->lblPlayer.caption(), "Jugador 1");

    tryLetters("ñO2");
    wait(400ms);
    EXPECT_EQ(shownSlots(), "AÑO 2 A");
    EXPECT_EQ(status(), "¡SALVADO!");
    // One sound for each of A, X, Ñ, O and 2, then the win.
    EXPECT_EQ(heard(), "hit miss hit hit hit saved");
    EXPECT_EQ(board.ui->lblStrike[7].backColor(), HoverGreen);
    EXPECT_EQ(frameLines(), RestBlue);
    EXPECT_FALSE(board.ui->lblWords.isVisible());
    EXPECT_TRUE(board.ui->cmdNewGame.hasFocus());
}

TEST_F(Board, EachStrikeAddsToTheFigureAndTheEighthLoses)
{
    begin("hola");
    QStringList figures;
    // Digits are legal characters missing from this phrase, so each is a strike.
    for (const QChar miss : QString("12345678")) {
        tryLetters(miss);
        figures << figure();
    }
    wait(1s);

    // Six strikes add six parts, the seventh changes the face to "o o" and the eighth to "x x".
    EXPECT_EQ(figures.join('|'), "#.....- -|##....- -|###...- -|####..- -|#####.- -|######- -|######o o|######x x");
    EXPECT_EQ(heard(), "miss miss miss miss miss miss last-chance dead");
    EXPECT_EQ(status(), "¡MUERTO!");
    EXPECT_EQ(frameLines(), red);
    EXPECT_FALSE(board.ui->prt8.isVisible());
    EXPECT_TRUE(board.ui->lblWords.isVisible());
    EXPECT_EQ(board.ui->lblWords.caption(), "HOLA");
    EXPECT_TRUE(board.ui->cmdNewGame.hasFocus());
}

TEST_F(Board, AWinAtTheLastChanceCalmsTheFace)
{
    begin("a");
    tryLetters("1234567a");
    EXPECT_EQ(figure(), "######- -");
    EXPECT_FALSE(board.ui->Line4.isVisible());
}

TEST_F(Board, AHitShowsWithItsSoundAndAStrikeAfterIt)
{
    begin("hola");
    QStringList duringSounds;
    // Both sounds find the O in place, and the miss plays while the strike list is still empty.
    speaker.whilePlaying = [&] { duringSounds << shownSlots() + '/' + strikes(); };
    tryLetters("ox");
    EXPECT_EQ(duringSounds.join(' '), "_O__/ _O__/");
}

TEST_F(Board, ALetterTriedTwiceCostsNothing)
{
    begin("hola");
    // The capital is the same letter: one strike, one message, and the turn moves once.
    tryLetters("xX");
    EXPECT_EQ(messages, QStringList{"YA SE ESCRIBIÓ, INTENTE OTRO."});
    EXPECT_EQ(strikes(), "X");
    EXPECT_EQ(shared.CurrentPlayer, 2);
    EXPECT_EQ(board.ui->txtLetter.text(), "");
}

TEST_F(Board, OnlyALegalCharacterIsJudgedHoweverOkLags)
{
    begin("hola");
    type("x");
    enter();
    EXPECT_EQ(strikes(), "") << "OK waits for its tick";

    wait(100ms);
    enter();
    enter();
    for (const char* illegal : {"?", "ß", "á", " "}) {
        board.ui->txtLetter.setText(illegal);
        enter();
    }
    EXPECT_EQ(heard(), "miss");
    EXPECT_EQ(shared.CurrentPlayer, 2);
}

TEST_F(Board, ADoubleClickOnOkLeavesTheKeyboardInTheLetterBox)
{
    begin("hola");
    type("x");
    wait(100ms);
    doubleClick(board.ui->cmdOk);
    wait(100ms);
    tryLetters("y");
    EXPECT_EQ(strikes(), "XY");
}

TEST_F(Board, NothingDoneAfterTheEighthStrikeSavesTheGame)
{
    begin("a");
    tryLetters("1234567");
    type("8");
    wait(100ms);
    enter();

    type("a");
    enter();
    click(board.ui->cmdMore);
    // Puts a right guess straight into the shared state, as if it had just been made; the lost
    // game must still ignore it.
    shared.GuessPhrase = "A";
    shared.GuessPending = true;
    wait(200ms);

    EXPECT_EQ(status(), "¡MUERTO!");
    EXPECT_EQ(shownSlots(), "_");
    EXPECT_EQ(strikes(), "12345678");
    EXPECT_FALSE(board.ui->cmdOk.isEnabled());
}

TEST_F(Board, ConfirmingTheThemeAgainStoresItButReopensNoFinishedGame)
{
    // The first round wins and the second loses; each then confirms the theme again.
    for (const char* letters : {"a", "12345678"}) {
        begin("a");
        tryLetters(letters);
        confirmThemeAgain(letters);
        EXPECT_EQ(shared.ThemeName, letters);
        EXPECT_FALSE(shared.GuessingOpen);
        EXPECT_FALSE(board.ui->txtLetter.isEnabled());
        EXPECT_FALSE(board.ui->cmdMore.isEnabled());
        press(Qt::Key_F2);
    }
}

TEST_F(Board, TheRightWholePhraseWinsAndTakesTheFigureDown)
{
    begin("hola mundo");
    tryLetters("xy");
    // Drops the two misses, so the later check hears the win alone.
    heard();
    risk("Hola Mundo");
    wait(1s);

    EXPECT_EQ(status(), "¡SALVADO!");
    EXPECT_EQ(shownSlots(), "HOLA MUNDO");
    EXPECT_EQ(figure(), "......- -");
    EXPECT_EQ(heard(), "saved");
    EXPECT_EQ(frameLines(), green);
    EXPECT_EQ(shared.CurrentPlayer, 2);
}

TEST_F(Board, AWholePhraseWrongByOneSpaceLosesInSilence)
{
    begin("hola ");
    // The phrase ends in a space, so "hola" without it is wrong.
    risk("hola");
    risk("hola "); // too late, although the first guess has not been judged yet
    wait(200ms);

    EXPECT_EQ(status(), "¡MUERTO!");
    EXPECT_EQ(strikes(), "-MUERTO-");
    EXPECT_EQ(heard(), "");
    EXPECT_EQ(shared.CurrentPlayer, 1);
}

TEST_F(Board, ANewGameKeepsTheTurnAndATypedThemeButNothingElse)
{
    begin("hola");
    confirmThemeAgain("<b>A&B</b>");
    // One hit and two misses pass the turn three times between two players, so player 2 is next.
    tryLetters("hxy");
    // This wrong guess is still unjudged when F2 starts the new game, and it must not carry over.
    risk("adios");
    shared.AutoConfirmTheme = true;
    press(Qt::Key_F2);
    wait(1s);

    EXPECT_EQ(status(), "NUEVO JUEGO >>>");
    EXPECT_EQ(shownSlots() + strikes(), "");
    EXPECT_FALSE(board.ui->txtLetter.isEnabled());
    EXPECT_EQ(board.ui->lblTheme.caption(), "<b>A&B</b>");
    EXPECT_EQ(board.ui->lblPlayer.caption(), "Jugador 2");
    EXPECT_FALSE(ended);

    begin("h");
    tryLetters("h");
    EXPECT_EQ(status(), "¡SALVADO!");
}

TEST_F(Board, TheTwinButtonsTakeTurnsExceptAcrossF2)
{
    QString served;
    // Return presses the button that has the focus, and the next game offers the other twin. F2
    // leaves the order alone: Return after N brings I, F2 keeps I, and Return then brings N.
    for (const bool byButton : {true, false, true, true}) {
        begin("a");
        tryLetters("a");
        served += board.ui->cmdImitacion.hasFocus() ? "I" : board.ui->cmdNewGame.hasFocus() ? "N" : "?";
        press(byButton ? Qt::Key_Return : Qt::Key_F2);
    }
    EXPECT_EQ(served, "NIIN");
}

TEST_F(Board, AClickOnThePlayerPassesTheTurn)
{
    seat(3);
    click(board.ui->lblPlayer);
    EXPECT_EQ(shared.CurrentPlayer, 2);
    click(board.ui->lblPlayer2);
    EXPECT_EQ(shared.CurrentPlayer, 1);
}

TEST_F(Board, TheLongestPhraseFillsThreeRows)
{
    // 44 characters are typed and 42 fit, so c and d are dropped and b takes the last slot.
    begin(QString(41, u'a') + "bcd");
    tryLetters("b");
    EXPECT_EQ(shownSlots(), QString(41, u'_') + "B");
    EXPECT_EQ(colorAt(*board.ui, {11600, 4080}), black);
}

} // namespace
} // namespace tarnuk
