#pragma once

#include <QString>

namespace tarnuk {

inline constexpr int maxPhraseLength = 42;

inline constexpr QStringView LegalCharacters = u"1234567890ABCDEFGHIJKLMNÑOPQRSTUVWXYZabcdefghijklmnñopqrstuvwxyz";

/// Whether the text is exactly one of the LegalCharacters.
bool isLegalCharacter(QStringView text);

/// Raises "a" to "z" and "ñ", and nothing else: QString::toUpper would pass "ß" off as "SS".
QString UpcaseLetters(QString text);

/// Whether the text holds nothing but capital LegalCharacters and spaces.
bool isPhraseText(const QString& text);

} // namespace tarnuk
