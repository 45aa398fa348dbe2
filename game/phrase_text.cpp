/*
 * Checks and normalises typed text against LegalCharacters, whose lowercase half is what lets
 * UpcaseLetters recognise a letter that can be raised.
 */
#include "game/phrase_text.h"

#include <algorithm>

namespace tarnuk {

bool isLegalCharacter(QStringView text)
{
    // The size test comes first because front() needs a non-empty view.
    return text.size() == 1 && LegalCharacters.contains(text.front());
}

QString UpcaseLetters(QString text)
{
    for (QChar& character : text)
        if (LegalCharacters.contains(character))
            character = character.toUpper();
    return text;
}

bool isPhraseText(const QString& text)
{
    // An empty text passes, so callers must rule it out themselves, as PhraseBox::isReady does.
    return std::ranges::all_of(text, [](QChar character) {
        return character == u' ' || (LegalCharacters.contains(character) && !character.isLower());
    });
}

} // namespace tarnuk
