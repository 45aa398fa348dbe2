#include "tests/support/player.h"

#include <QLineEdit>

namespace tarnuk {
namespace {

const QString symbolWarning = "Espere, hay mínimo un símbolo, revise si los hay y quítelos.";

struct Dialogs : GameTest {
    void open(int players)
    {
        seat(players);
        click(board.ui->cmdGame);
    }

    void reopen()
    {
        press(Qt::Key_F2);
        click(board.ui->cmdGame);
    }

    void toggle(CheckBox& box)
    {
        wait(10ms);
        box.setFocus();
        type(" ");
        wait(10ms);
    }

    static QString readable(const Form& dialog) { return dialog.frame().findChild<QLineEdit*>()->displayText(); }

    TextBox& writtenBox() { return writing.ui->box.txtWord; }
};

TEST_F(Dialogs, AWrittenPhraseIsFilteredCountedAndHandedOverInCapitals)
{
    open(2);
    EXPECT_EQ(writing.ui->frame().windowTitle(), "Tema: (Ninguno)");
    type(" el ¿ñandú?  ");
    compose("é");
    click(writing.ui->Option1);
    wait(10ms);
    EXPECT_EQ(writtenBox().text(), "el ñand  ");
    EXPECT_EQ(writing.ui->box.lblLettersLimit.caption(), "CARACTERES: 9/42");

    click(writing.ui->cmdOk);
    EXPECT_EQ(shared.Phrase, "EL ÑAND  ");
    EXPECT_EQ(shared.PhraseLength, 9);
    EXPECT_EQ(shared.LetterCount, 6);
    wait(200ms);
    EXPECT_TRUE(board.ui->txtTheme.hasFocus());
    EXPECT_FALSE(shared.GuessingOpen);
}

TEST_F(Dialogs, OnlyOkClosesADialog)
{
    open(2);
    press(Qt::Key_Escape);
    close(*writing.ui);
    close(*board.ui);
    EXPECT_TRUE(writing.isLoaded());
    EXPECT_TRUE(board.isLoaded());
}

TEST_F(Dialogs, PastedTextIsCutAndASymbolInItEarnsTheWarning)
{
    open(2);
    paste("canción" + QString(60, u'a'));
    enter();
    EXPECT_EQ(messages, QStringList{symbolWarning});
    EXPECT_EQ(writtenBox().text(), "canción" + QString(35, u'a'));
    EXPECT_EQ(shared.Phrase, "");
}

TEST_F(Dialogs, NobodyCanAcceptAnEmptyPhraseOrALeadingSpace)
{
    shared.AutoWord = true;
    open(2);
    doubleClick(writtenBox());
    enter();
    wait(400ms);
    ASSERT_TRUE(writing.isLoaded());

    writing.unload(); // the automatic OK tries once in each showing
    writing.show();
    writtenBox().setText(" a");
    wait(400ms);
    ASSERT_TRUE(writing.isLoaded());
    EXPECT_FALSE(writing.ui->cmdOk.isEnabled());

    writtenBox().setText("a");
    wait(10ms);
    enter();
    wait(400ms);
    risk("");
    EXPECT_TRUE(guess.isLoaded());
    EXPECT_EQ(messages, QStringList{});
}

TEST_F(Dialogs, AnAutomaticOkThatFindsNoPhraseStaysOffUntilTheNextShowing)
{
    shared.AutoWord = true;
    open(2);
    doubleClick(writtenBox());
    wait(400ms);
    type("ho");
    wait(2s);
    ASSERT_TRUE(writing.isLoaded());
    type("la mundo");
    enter();
    EXPECT_EQ(shared.Phrase, "HOLA MUNDO");

    reopen();
    wait(300ms);
    EXPECT_EQ(shared.Phrase, "CHALUPAS");
}

TEST_F(Dialogs, AfterAWarningTheAutomaticOkLeavesTheWriterAlone)
{
    shared.AutoWord = true;
    open(2);
    paste("?");
    onMessage = [this](QMessageBox&) { wait(1s); };
    wait(2s);
    press(Qt::Key_Backspace, {}, "\b");
    wait(2s);
    EXPECT_EQ(messages, QStringList{symbolWarning});
    ASSERT_TRUE(writing.isLoaded());
    enter();
    EXPECT_EQ(shared.Phrase, "CHALUPAS");
}

TEST_F(Dialogs, AlAzarHidesOnlyItsFirstDrawAndLibreUndoesIt)
{
    open(2);
    click(writing.ui->Option2);
    EXPECT_EQ(writtenBox().text(), "CHALUPAS");
    EXPECT_EQ(readable(*writing.ui), "••••••••");

    toggle(writing.ui->Check1);
    click(writing.ui->ring.cmdDer);
    EXPECT_EQ(readable(*writing.ui), "DISTRITO FEDERAL");
    EXPECT_TRUE(writtenBox().hasFocus());
    EXPECT_EQ(writing.ui->frame().windowTitle(), "Tema: ESTADO MEXICANO");
    luck = {0.99F};
    click(writing.ui->ring.cmdOther);
    EXPECT_EQ(writtenBox().text(), "ZACATECAS");
    EXPECT_FALSE(writtenBox().hasFocus());

    click(writing.ui->Option1);
    EXPECT_FALSE(writing.ui->ring.cmdDer.isEnabled());
    type("a");
    wait(200ms);
    enter();
    wait(200ms);
    EXPECT_EQ(shared.Phrase, "A");
    EXPECT_EQ(board.ui->txtTheme.text(), "");
    EXPECT_FALSE(shared.GuessingOpen);
}

TEST_F(Dialogs, TheWriterTakesTurnsOnlyWithADrawnPhraseAndNeverKeepsOne)
{
    open(3);
    click(writing.ui->Option2);
    toggle(writing.ui->Check3);
    click(writing.ui->cmdOk);
    wait(10ms);
    tryLetters("12");
    EXPECT_EQ(shared.CurrentPlayer, 3);

    reopen();
    EXPECT_TRUE(writing.ui->Check3.isTicked());
    type("libre");
    enter();
    EXPECT_EQ(shared.GuesserCount, 2);
    EXPECT_EQ(shared.CurrentPlayer, 1);
}

TEST_F(Dialogs, TabVisitsTheWritersControlsInOrder)
{
    open(2);
    click(writing.ui->Option2);
    wait(10ms);
    const WritingControls& ui = *writing.ui;
    for (const FocusControl* next :
         std::initializer_list<const FocusControl*>{&ui.Check1, &ui.cmdOk, &ui.Option1, &ui.Option2, &ui.ring.cmdOther,
                                                    &ui.ring.cmdIzq, &ui.ring.cmdDer, &ui.Check3, &ui.box.txtWord}) {
        press(Qt::Key_Tab, {}, "\t");
        ASSERT_TRUE(next->hasFocus()) << next->caption().toStdString();
    }
}

TEST_F(Dialogs, ASoloGameOpensOnTheLatestThemeHoweverFastItIsAccepted)
{
    open(1);
    wait(200ms);
    luck = {0.8F, 0.6F};
    click(solo.ui->ring.cmdIzq);
    EXPECT_EQ(readable(*solo.ui), "•••••");
    click(solo.ui->cmdOk);
    wait(10ms);

    EXPECT_EQ(shared.Phrase, "SOTEA");
    EXPECT_EQ(board.ui->lblTheme.caption(), "????");
    EXPECT_FALSE(board.ui->txtTheme.isVisible());
    EXPECT_FALSE(board.ui->cmdConfirm.isEnabled());
    EXPECT_TRUE(board.ui->txtLetter.hasFocus());

    press(Qt::Key_F2);
    EXPECT_EQ(board.ui->lblTheme.caption(), "");
}

TEST_F(Dialogs, TheSameThemeTwiceSwitchesTheAutomaticWordOn)
{
    open(1);
    enter();
    EXPECT_FALSE(shared.AutoWord);
    reopen();
    enter();
    EXPECT_TRUE(shared.AutoWord);

    reopen();
    wait(299ms);
    EXPECT_TRUE(solo.isLoaded());
    wait(11ms);
    EXPECT_FALSE(solo.isLoaded());
    EXPECT_TRUE(shared.GuessingOpen);
}

TEST_F(Dialogs, AGuessCanBeThoughtOverAndGivenUp)
{
    begin("hola");
    type("x");
    answer = QMessageBox::No;
    risk("adios");
    EXPECT_EQ(guess.ui->box.txtWord.text(), "adios");
    paste("!");
    enter();
    EXPECT_EQ(messages, (QStringList{"¿Está seguro?, morirá si se equivoca.", symbolWarning}));

    click(guess.ui->cmdCancel);
    wait(200ms);
    tryLetters("h");
    EXPECT_EQ(shownSlots() + strikes(), "H___");
}

} // namespace
} // namespace tarnuk
