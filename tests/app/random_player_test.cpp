// Someone who does anything at all, in any window, while we watch what must always hold.
// TARNUK_SEED repeats a run, and TARNUK_ACTIONS sets its length.

#include "tests/support/player.h"
#include "toolkit/surface.h"

#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include <iostream>
#include <random>

namespace tarnuk {
namespace {

// Totals carried across runs. actionsLeft is a budget that act() spends, and it may end a little
// below zero, because actions taken while a message is open do not check it.
struct Tally {
    int actionsLeft = 0;
    int runs = 0;
    int wins = 0;
    int losses = 0;
    int picturesSaved = 0;
    qsizetype messages = 0;
};

/// One run of the program, from the splash until it ends or the actions are used up.
class RandomPlayer : Player {
public:
    RandomPlayer(std::mt19937& dice, Tally& tally) : dice(dice), tally(tally)
    {
        for (const char* name : {"uno.jpg", "tres.jpg", "cuatro.jpg", "año \"5\".jpg"})
            writePicture(name, red);
        writePicture("line\nbreak.jpg", blue);
        writePicture("más/dos \"2\".JPG", green, {900, 20});
        writeFile("broken.jpg", "no picture");
        shared.BackgroundFolder = folder.path() + '/';
        // About half of the time this moves the clock on by 700 ms, so timers can fall due while a
        // sound is still playing.
        speaker.whilePlaying = [this] { clock.time += Time(below(2) * 700); };
        // Up to three more actions happen while the message is open, which makes act() call itself
        // through here. The loop stops early if one of them closes the box. The answer is Yes two
        // times in three.
        onMessage = [this](QMessageBox& box) {
            for (int i = below(4); i > 0 && box.isVisible(); --i)
                act();
            answer = below(3) > 0 ? QMessageBox::Yes : QMessageBox::No;
        };
    }

    void play()
    {
        splash.show();
        wait(Time(below(3000)));
        while (!ended && tally.actionsLeft > 0 && !testing::Test::HasFailure())
            act();
        ++tally.runs;
        tally.picturesSaved += backgroundFile.read().value_or("").isEmpty() ? 0 : 1;
        tally.messages += messages.size();
    }

private:
    // The limit must be above zero. The plain remainder gives the same numbers from the same seed
    // with any standard library, which std::uniform_int_distribution does not promise.
    int below(qsizetype limit) { return static_cast<int>(dice() % static_cast<unsigned>(limit)); }

    // Returns a copy, so a temporary list may be passed. The list must not be empty, or below()
    // would divide by zero.
    template <class List>
    auto oneOf(const List& list)
    {
        return list[below(std::ssize(list))];
    }

    void act()
    {
        --tally.actionsLeft;
        luck = {static_cast<float>(below(1000)) / 1000, static_cast<float>(below(1000)) / 1000};

        // The bounds add up: mouse 30, letters 20, keys 20, typing 6, pasting 3, composing 1 and
        // waiting 19 in a hundred. Roll 99 closes a window, but just half the time and never while
        // a modal one is open.
        const int roll = below(100);
        if (roll < 30)
            useMouse();
        else if (roll < 50)
            playLetter();
        else if (roll < 70)
            pressKey();
        else if (roll < 76)
            type(someText().left(12));
        else if (roll < 79)
            paste(someText());
        else if (roll < 80)
            compose(someText().left(2));
        else if (roll < 99)
            wait(Time(oneOf(std::array{1, 10, 50, 100, 320, 600})));
        else if (const Form* form = someForm(); form && below(2) == 0 && !QApplication::activeModalWidget())
            close(*form);
        wait(0ms);
        speaker.played.clear();
        // What lies outside differs from run to run, and would keep a seed from replaying.
        if (chooser.isLoaded() && !chooser.ui->Dir1.path().startsWith(folder.path()))
            chooser.ui->Dir1.setPath(folder.path());
        checkWindows();
        checkGame();
        checkFile();
    }

    QString someText()
    {
        return oneOf(QStringList{shared.Phrase, "a", "ñu", "7", " ", "9.6", "¿qué?", "ß", "<b>&[*]", "a\nb", "😀",
                                 QString(100, u'W')});
    }

    // Gives a visible window picked at random, or nullptr when there is none, as at the end of a
    // run. Callers must check.
    const Form* someForm()
    {
        std::vector<const Form*> shown;
        const auto consider = [&shown](auto&... windows) {
            ((windows.isLoaded() && windows.ui->frame().isVisible() ? shown.push_back(&*windows.ui) : void()), ...);
        };
        consider(board, writing, solo, guess, menu, splash, chooser, help, about);
        return shown.empty() ? nullptr : oneOf(shown);
    }

    /// Somewhere on a control, or anywhere in a window or an open menu.
    void useMouse()
    {
        const Form* form = someForm();
        if (!form)
            return;
        QWidget* popup = QApplication::activePopupWidget();
        QWidget& window = popup ? *popup : form->frame();
        QRect area = window.rect();
        if (!popup && below(5) > 0) {
            // The whole area comes first, so there is something to pick even in a window without
            // visible controls.
            std::vector<QRect> controls{area};
            for (Element* element : form->surface().elements())
                if (element->isVisible() && dynamic_cast<Control*>(element))
                    controls.push_back(element->bounds().translated(form->surface().pos()) & area);
            area = oneOf(controls);
        }
        // Braces evaluate their parts from left to right, so x is drawn before y with every
        // compiler and a seed replays the same point.
        const QPoint point = area.topLeft() + QPoint{below(area.width()), below(area.height())};
        const auto action = oneOf(
            std::array{QTest::MouseMove, QTest::MouseClick, QTest::MouseClick, QTest::MouseClick, QTest::MouseDClick});

        if (action != QTest::MouseMove && !popup && !QApplication::activeModalWidget())
            window.activateWindow(); // as a window manager would
        const Qt::MouseButton button = action == QTest::MouseMove ? Qt::NoButton
                                       : below(15) == 0           ? Qt::RightButton
                                                                  : Qt::LeftButton;
        QTest::mouseEvent(action, window.windowHandle(), button, {}, point);
    }

    void playLetter()
    {
        if (board.isLoaded() && board.ui->frame().isActiveWindow() && below(4) > 0)
            board.ui->txtLetter.setFocus();
        press(Qt::Key_Backspace, {}, "\b");
        // Half of the time the letter comes from the phrase, so that games can be won. An empty
        // phrase falls back to the legal characters, since oneOf() needs something to pick from.
        type(oneOf(below(2) == 0 && !shared.Phrase.isEmpty() ? shared.Phrase : LegalCharacters.toString()));
        wait(Time(below(4) * 100));
        enter();
    }

    void pressKey()
    {
        static const std::vector<std::pair<Qt::Key, QString>> common{
            {Qt::Key_Return, "\r"},    {Qt::Key_Return, "\r"},   {Qt::Key_Tab, "\t"},     {Qt::Key_Space, " "},
            {Qt::Key_Backspace, "\b"}, {Qt::Key_Escape, "\x1b"}, {Qt::Key_Down, ""},      {Qt::Key_Up, ""},
            {Qt::Key_Right, ""},       {Qt::Key_Home, ""},       {Qt::Key_Delete, "\x7f"}};
        static const std::array rare{Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_Alt};
        // A menu command needs a visible board and no other menu open. "Cambiar diseño" is listed
        // twice, so it makes up half of these choices.
        if (below(15) == 0 && board.isLoaded() && board.ui->frame().isVisible() && !QApplication::activePopupWidget()) {
            choose(*board.ui,
                   oneOf(QStringList{"Cambiar diseño", "Cambiar diseño", "Reelegir jugadores", "Acerca de Tarnuk"}));
        } else if (below(10) == 0) {
            press(oneOf(rare));
        } else {
            const auto [key, text] = oneOf(common);
            press(key, {}, text);
        }
    }

    void checkWindows()
    {
        const int dialogs = int(writing.isLoaded()) + int(solo.isLoaded()) + int(guess.isLoaded());
        EXPECT_EQ(dialogs, board.isLoaded() && !board.ui->isEnabled() ? 1 : 0) << "a disabled board has one dialog";
        EXPECT_TRUE(ended || someForm()) << "the program runs on with nothing on screen";
    }

    void checkGame()
    {
        if (!board.isLoaded())
            return;
        // A QPointer turns null when its widget is deleted, so a new window at the same address
        // still counts as a new game.
        if (game != &board.ui->frame()) {
            game = &board.ui->frame();
            outcome.clear();
        }
        // The first status that begins with "¡" is kept as the verdict, and the letters judged so
        // far with it. From then on neither may change.
        if (outcome.isEmpty() && status().startsWith(u'¡')) {
            outcome = status();
            judgedAtOutcome = board.ui->txtAlfa;
            ++(outcome == "¡SALVADO!" ? tally.wins : tally.losses);
        }
        if (!outcome.isEmpty()) {
            EXPECT_EQ(status(), outcome);
            EXPECT_EQ(board.ui->txtAlfa, judgedAtOutcome);
        }

        const QString& judged = board.ui->txtAlfa;
        // Rebuilds the strikes from the judged letters, in the order they were tried: phrase HOLA
        // and judged "OXY" give "XY".
        QString misses;
        for (const QChar letter : judged) {
            EXPECT_TRUE(isPhraseText(letter) && letter != u' ' && judged.count(letter) == 1);
            if (!shared.Phrase.contains(letter))
                misses += letter;
        }
        // A right whole phrase wipes the strikes and uncovers each letter, judged or not, so the
        // two comparisons below make an exception for it. A wrong one shows "-MUERTO-" in place of
        // the strikes.
        const bool guessedRight = outcome == "¡SALVADO!" && shared.GuessPhrase == shared.Phrase && strikes().isEmpty();
        if (!guessedRight && strikes() != "-MUERTO-") {
            EXPECT_EQ(strikes(), misses);
        }
        // Goes past the end of the phrase too: for "A B" slots 0 and 2 may show, while slot 1 and
        // those from 3 on must stay hidden.
        for (int i = 0; i < maxPhraseLength; ++i) {
            const QChar letter = i < shared.Phrase.size() ? shared.Phrase.at(i) : QChar(u' ');
            EXPECT_EQ(board.ui->lblLetter[i].isVisible(), letter != u' ' && (guessedRight || judged.contains(letter)));
        }
    }

    void checkFile()
    {
        // \A and \z hold the pattern to the whole file: one quoted line ended by CR LF and nothing
        // after it. Quotes inside the path are allowed.
        static const QRegularExpression record("\\A\"[^\r\n]*\"\r\n\\z");
        EXPECT_TRUE(!backgroundFile.exists() || record.match(readFile(fileLocation())).hasMatch());
    }

    std::mt19937& dice;
    Tally& tally;
    QPointer<QWidget> game; ///< the board's window, which is a new one in every game
    QString outcome;
    QString judgedAtOutcome;
};

// A variable that is set but holds no number gives 0, not the usual value.
int setting(const char* name, int usual)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : usual;
}

TEST(RandomPlayer, BreaksNothing)
{
    const int seed = setting("TARNUK_SEED", 1);
    std::cout << "TARNUK_SEED=" << seed << std::endl; // now, because a crash would leave no later chance
    std::mt19937 dice(seed);

    constexpr int usualActions = 20000;
    const int actions = setting("TARNUK_ACTIONS", usualActions);
    Tally tally{.actionsLeft = actions};
    while (tally.actionsLeft > 0 && !HasFailure())
        RandomPlayer(dice, tally).play();

    std::cout << tally.runs << " runs, " << tally.wins << " wins, " << tally.losses << " losses, "
              << tally.picturesSaved << " pictures saved, " << tally.messages << " messages\n";
    // A session shortened through TARNUK_ACTIONS may finish without a win, a loss or a saved
    // picture; one of the usual length may not.
    EXPECT_TRUE(actions < usualActions || (tally.wins > 0 && tally.losses > 0 && tally.picturesSaved > 0))
        << "the player must get far enough to put the rules to the test";
}

} // namespace
} // namespace tarnuk
