#pragma once

#include "game/look.h"
#include "game/phrase_text.h"

namespace tarnuk {

/// The key filter: the key itself if it may be typed into a phrase box, else 0.
char16_t Verificar_Tecla(char16_t Tecla_Presionada, bool boxIsEmpty);

/// The box in which a phrase or a guess is typed, with its counter.
class PhraseBox {
public:
    static constexpr Design design(bool enabled)
    {
        return {.place{120, 360, 9015, 405}, .font = rounded(11.25), .fore = navy, .back = white, .enabled = enabled};
    }

    explicit PhraseBox(Form* form);

    /// Filters the keys, lets Enter press the button, and lets a double click empty the box.
    void wire(Button& cmdOk);

    /// Brings the counter and the button up to date.
    void refresh(Button& cmdOk);

    /// Neither empty nor beginning with a space.
    bool isReady() const;

    /// The text in capitals. If it holds a symbol, which only pasting can bring in: a warning, and nothing.
    std::optional<QString> checkedPhrase(Window& dialog) const;

    TextBox txtWord;
    Label lblLettersLimit;
};

} // namespace tarnuk
