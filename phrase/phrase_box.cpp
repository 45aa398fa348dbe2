/*
 * Filters what goes into a phrase box and checks what comes out. Keys are filtered one by one as
 * they are typed, but pasted text bypasses that filter, so the whole text is checked again when
 * the dialog accepts it.
 */
#include "phrase/phrase_box.h"

namespace tarnuk {

char16_t Verificar_Tecla(char16_t Tecla_Presionada, bool boxIsEmpty)
{
    // The space is refused only while the box is empty; one put in front of existing text gets
    // through here and is caught by isReady.
    const bool accepted = LegalCharacters.contains(Tecla_Presionada) || Tecla_Presionada == keyBackspace ||
                          (Tecla_Presionada == u' ' && !boxIsEmpty);
    return accepted ? Tecla_Presionada : u'\0';
}

PhraseBox::PhraseBox(Form* form)
    : txtWord{form, design(true), {.maxLength = maxPhraseLength}},
      lblLettersLimit{form, {.place{120, 840, 2055, 255}, .caption = u"CARACTERES: 0/42", .font = rounded(9.75)}}
{
}

// The handler keeps a reference to the button, so the button must live as long as the box.
void PhraseBox::wire(Button& cmdOk)
{
    txtWord.onKeyPress = [this, &cmdOk](char16_t& key) {
        // Enter is not a legal character, so after pressing the button it is turned into 0 below.
        if (key == keyEnter && cmdOk.isEnabled())
            fire(cmdOk.onClick);
        key = Verificar_Tecla(key, txtWord.text().isEmpty());
    };
    txtWord.onDblClick = [this] { txtWord.clear(); };
}

void PhraseBox::refresh(Button& cmdOk)
{
    lblLettersLimit.setCaption(QString("CARACTERES: %1/%2").arg(txtWord.text().size()).arg(maxPhraseLength));
    cmdOk.setEnabled(isReady());
}

bool PhraseBox::isReady() const
{
    return !txtWord.text().isEmpty() && !txtWord.text().startsWith(u' ');
}

std::optional<QString> PhraseBox::checkedPhrase(Window& dialog) const
{
    // "niño" becomes "NIÑO" and passes; "día" becomes "DíA" and is refused, because "í" is not a
    // legal character.
    QString phrase = UpcaseLetters(txtWord.text());
    if (isPhraseText(phrase))
        return phrase;
    dialog.messageBox("Espere, hay mínimo un símbolo, revise si los hay y quítelos.", Message::Exclamation);
    return std::nullopt;
}

} // namespace tarnuk
