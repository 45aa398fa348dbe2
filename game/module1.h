#pragma once

#include <QString>

namespace tarnuk {

inline constexpr QStringView AppTitle = u"Tarnuk";

enum class Style { Normal, Colores, Nerolume };

/// All that the windows share, for the whole run. A window that has something for another leaves it here, and the
/// other finds it at the next tick of one of its timers.
struct Module1 {
    // The phrase, from the dialogs to the board.
    QString Phrase;
    int PhraseLength = 0;
    int LetterCount = 0; ///< characters of Phrase other than spaces

    // Its theme.
    QString ThemeName;
    bool ThemeUpdated = false;     ///< a dialog has set ThemeName, and the board has yet to copy it
    bool AutoConfirmTheme = false; ///< the phrase was drawn, so the board confirms the theme by itself
    bool ThemeFromDraw = false;    ///< ThemeName was drawn, so the next game does not inherit it

    // Guessing.
    QString GuessPhrase;
    bool GuessPending = false;
    bool GuessingOpen = false;

    // The players.
    bool MultiPlayer = false;
    int GuesserCount = 0;
    int OthersCount = 0; ///< players other than the writer of the phrase
    int PlayerCount = 0;
    int CurrentPlayer = 0; ///< counted from 1
    bool WriterPlays = false;

    // The theme ring and the draw.
    int ThemeIndex = 0;       ///< 1 to 15, or 0 for "????"; with RandomTheme, the hidden theme of the last draw
    bool RandomTheme = false; ///< the ring stands on "????"
    int WordIndex = 0;
    QString PhraseTheme;
    QString LastDrawnTheme;

    // The options.
    bool AutoWord = false;
    bool ShowSteps = false;
    bool ShowAnimation = false;
    bool TransparentLetters = false;
    Style LetterStyle = Style::Normal;
    QString BackgroundPath;   ///< the last picture clicked in this run; empty after "X"
    QString BackgroundFolder; ///< its folder, with a final separator
};

inline void resetDisplayOptions(Module1& shared)
{
    shared.ShowAnimation = false;
    shared.TransparentLetters = true;
    shared.ShowSteps = true;
}

} // namespace tarnuk
