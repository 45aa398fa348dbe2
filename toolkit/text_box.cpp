/*
 * Puts Qt's own line editor and text view behind the toolkit's controls. What the user types
 * becomes a string, from a key press or from composed text; each of its characters is offered to
 * onKeyPress, and what is left goes on to Qt. Text set by the program skips the handler. The
 * read-only pane has no such filter and is set up once, in its constructor.
 */
#include "toolkit/text_box.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTextEdit>

namespace toolkit {
namespace {

QString typedBy(const QKeyEvent& event)
{
    const bool control = event.modifiers().testFlag(Qt::ControlModifier) && // with Alt it is AltGr on some systems
                         !event.modifiers().testFlag(Qt::AltModifier);
    // Ctrl with a letter becomes its control code: Ctrl+C is 67 - 65 + 1 = 3, and Ctrl+H gives 8,
    // the same as keyBackspace.
    if (control && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return QChar(event.key() - Qt::Key_A + 1);
    if (event.key() == Qt::Key_Delete) // it comes with a text, but types nothing
        return {};
    return event.text();
}

} // namespace

class TextBox::Editor final : public QLineEdit {
public:
    // Runs before the box itself is constructed, so it may keep the pointer but not use it.
    explicit Editor(const TextBox* box) : box_(box) {}

private:
    void keyPressEvent(QKeyEvent* event) override
    {
        const QString typed = typedBy(*event);
        const QString passed = filtered(typed);
        // Keys without a text, such as the arrows, give two empty strings and so reach Qt
        // untouched, as does an unchanged character. A replaced one is inserted by hand, and a
        // swallowed one ends here.
        if (passed == typed)
            QLineEdit::keyPressEvent(event);
        else if (!passed.isEmpty())
            insert(passed);
    }

    // Characters composed with a dead key or an input method come this way.
    void inputMethodEvent(QInputMethodEvent* event) override
    {
        event->setCommitString(filtered(event->commitString()), event->replacementStart(), event->replacementLength());
        QLineEdit::inputMethodEvent(event);
    }

    QString filtered(const QString& typed) const
    {
        QString passed;
        for (const QChar character : typed) {
            char16_t key = character.unicode();
            if (box_->onKeyPress)
                box_->onKeyPress(key);
            if (key != 0)
                passed += QChar(key);
        }
        return passed;
    }

    const TextBox* box_;
};

TextBox::TextBox(Form* form, const Design& design, const TextBoxDesign& box)
    : FocusControl(form, design, std::make_unique<Editor>(this))
{
    auto& editor = widget<Editor>();
    editor.setAlignment((design.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft) |
                        (box.border ? Qt::AlignVCenter : Qt::AlignTop));
    if (!box.border) {
        // On the baseline that a label would have, unless that would cut off the tail of a "g".
        const QFontMetrics metrics = editor.fontMetrics();
        // With a label ascent of 15 and a box 17 high, a tail of 3 puts the baseline at min(15,
        // 14) = 14; a font ascent of 13 then needs a margin of 0.
        const int tail = metrics.boundingRect(u'g').bottom() + 1;
        const int baseline = std::min(design.font.ascent(), editor.height() - tail);
        editor.setTextMargins(0, baseline - metrics.ascent() - 1, 0, 0); // the editor adds a pixel of its own
    }
    editor.setMaxLength(box.maxLength);
    editor.setFrame(box.border);
    setMasked(box.masked);
}

QString TextBox::text() const
{
    return widget<Editor>().text();
}

void TextBox::setText(const QString& text)
{
    // QLineEdit::setText() moves the caret to the end and drops the selection, so an unchanged
    // text is left alone.
    if (text != this->text())
        widget<Editor>().setText(text);
}

void TextBox::setCaretPosition(int position)
{
    widget<Editor>().setCursorPosition(position);
}

void TextBox::setMasked(bool masked)
{
    widget<Editor>().setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
}

TextPane::TextPane(Form* form, const Design& design) : FocusControl(form, design, std::make_unique<QTextEdit>())
{
    auto& pane = widget<QTextEdit>();
    pane.setPlainText(caption());
    pane.setReadOnly(true);
    pane.setFrameShape(QFrame::NoFrame);
    pane.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pane.document()->setDocumentMargin(3);

    // Merging reaches only the blocks that exist by now, so the text has to be in place first.
    QTextBlockFormat spacing;
    spacing.setLineHeight(design.font.lineHeight(), QTextBlockFormat::FixedHeight);
    QTextCursor all(pane.document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(spacing);
}

} // namespace toolkit
