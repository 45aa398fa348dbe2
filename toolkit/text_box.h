#pragma once

#include "toolkit/control.h"

namespace toolkit {

inline constexpr char16_t keyBackspace = 8;
inline constexpr char16_t keyEnter = 13;

struct TextBoxDesign {
    int maxLength = 32767;
    bool border = true;
    bool masked = false;
};

/// One line of text to edit.
class TextBox final : public FocusControl {
public:
    TextBox(Form* form, const Design& design, const TextBoxDesign& box = {});

    QString text() const;
    void setText(const QString& text);
    void clear() { setText({}); }
    void setCaretPosition(int position);

    /// A masked box shows "•" for every character and lets nothing be copied out of it.
    void setMasked(bool masked);

    /// Sees each typed character before the box does, and may replace it, or set it to 0 to swallow it. Enter,
    /// backspace and Ctrl with a letter count as characters. Pasted text and keys that move the caret do not.
    std::function<void(char16_t& key)> onKeyPress;

private:
    class Editor;
};

/// Several lines of text to read, scroll and select.
class TextPane final : public FocusControl {
public:
    TextPane(Form* form, const Design& design);
};

} // namespace toolkit
