#pragma once

#include "app/program.h"
#include "tests/support/user.h"

#include <deque>

namespace tarnuk {

/// A user with a fresh program in front of them.
struct Player : User, Program {
    static constexpr const char* fileName = "config/Tarnuk.txt";

    Player() : Program(clock, speaker, [this] { return nextChance(); }, folder.filePath(fileName))
    {
        desktop.onEnd = [this] { ended = true; };
    }

    float nextChance()
    {
        const float value = luck.front();
        if (luck.size() > 1)
            luck.pop_front();
        return value;
    }

    /// From the menu to the board, with one to three players.
    void seat(int players)
    {
        menu.show();
        click(players == 1 ? menu.ui->cmdOption1 : players == 2 ? menu.ui->cmdOption2 : menu.ui->cmdOption3);
        wait(100ms);
    }

    /// Up to the first letter, on a written phrase. Three players, unless some are seated already.
    void begin(const QString& phrase)
    {
        if (!board.isLoaded())
            seat(3);
        click(board.ui->cmdGame);
        type(phrase);
        enter();
        wait(100ms);
        enter();
    }

    void tryLetters(const QString& letters)
    {
        for (const QChar letter : letters) {
            type(letter);
            wait(100ms);
            enter();
            wait(100ms);
        }
    }

    void risk(const QString& phrase)
    {
        click(board.ui->cmdMore);
        type(phrase);
        enter();
    }

    /// The slots as they show: "_" for an underline alone, a space for nothing.
    QString shownSlots()
    {
        QString text;
        for (int i = 0; i < maxPhraseLength; ++i) {
            const Label& slot = board.ui->lblLetter[i];
            text += slot.isVisible() ? slot.caption() : board.ui->lnLetter[i].isVisible() ? "_" : " ";
        }
        return text.trimmed();
    }

    QString strikes()
    {
        QString text;
        for (const Label& box : board.ui->lblStrike)
            text += box.caption();
        return text;
    }

    QString status() { return board.ui->lblGame.caption(); }

    /// The names of the sounds played since the last call.
    QString heard()
    {
        QStringList names;
        for (const QByteArray& wave : std::exchange(speaker.played, {}))
            for (const QString name : {"hit", "miss", "last-chance", "dead", "saved", "spare"})
                if (wave == builtInBytes(QString("sounds/" + name + ".wav")))
                    names << name;
        return names.join(' ');
    }

    QString fileLocation() const { return folder.filePath(fileName); }
    QColor background() { return board.picture().isNull() ? white : board.picture().pixelColor(0, 0); }

    std::deque<float> luck{0.F}; ///< what chance gives next; the last value repeats
    bool ended = false;
};

struct GameTest : testing::Test, Player {};

inline QByteArray recordOf(const QString& path)
{
    return '"' + path.toUtf8() + "\"\r\n";
}

} // namespace tarnuk
