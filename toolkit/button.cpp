/*
 * Implements the push button, option button and check box on top of Qt widgets, which turn mouse
 * and keyboard input into one signal. A button's signal calls the virtual `press()`, which either
 * fires the click or, for an option button, selects it. `Face` keeps no look of its own: it asks
 * its button for colours, caption and whether it stays down each time it paints.
 */
#include "toolkit/button.h"

#include "toolkit/form.h"
#include "toolkit/surface.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace toolkit {

// Painted by hand, because widget styles lay their own gradients over a button's colour.
class Button::Face final : public QAbstractButton {
public:
    explicit Face(const Button* button) : button_(button) {}

private:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Qt's base class presses a button on Space but not on Enter.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            click();
        else
            QAbstractButton::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent*) override
    {
        const bool down = isDown() || button_->staysDown();
        QPainter painter(this);
        painter.fillRect(rect(), button_->backColor());
        paintBevel(painter, down);

        // Caption and picture move one pixel right and down with the pressed face.
        const QRect content = down ? rect().translated(1, 1) : rect();
        painter.setPen(button_->ink());
        painter.drawText(content, Qt::AlignCenter, button_->caption());

        QRect picture(QPoint(), button_->picture_.deviceIndependentSize().toSize());
        picture.moveCenter(content.center());
        painter.setOpacity(isEnabled() ? 1 : 0.35);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(picture, button_->picture_);

        if (hasFocus()) {
            // The half pixel centres a one-pixel pen on whole pixels. The larger inset clears the
            // ink frame, which covers the third and fourth pixels from the edge.
            const qreal inset = button_->staysDown() ? 5.5 : 3.5;
            painter.setPen(QPen(button_->ink(), 1, Qt::DotLine));
            painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
        }
    }

    void paintBevel(QPainter& painter, bool down) const
    {
        // Translucent edges lighten or darken whatever back colour lies beneath them.
        QPalette edges;
        edges.setColor(QPalette::Light, QColor(255, 255, 255, 110));
        edges.setColor(QPalette::Dark, QColor(0, 0, 0, down ? 190 : 110));
        qDrawShadePanel(&painter, rect(), edges, down, 2);
        qDrawPlainRect(&painter, rect(), QColor(0, 0, 0, 70));
        if (button_->staysDown()) // a bevel alone is too easily missed
            qDrawPlainRect(&painter, rect().adjusted(2, 2, -2, -2), button_->ink(), 2);
    }

    const Button* button_;
};

// The face receives `this` before `picture_` exists, so its constructor may only store the
// pointer.
Button::Button(Form* form, const Design& design, Picture picture)
    : FocusControl(form, design, std::make_unique<Face>(this)), picture_(std::move(picture))
{
    QObject::connect(&widget<Face>(), &Face::clicked, [this] { press(); });
}

OptionButton::OptionButton(Form* form, const Design& design, Start start)
    : Button(form, design), selected_(start == Selected)
{
}

void OptionButton::select()
{
    // Selecting the selected button again must not raise another click.
    if (selected_)
        return;
    // The loop visits every option button of the form, and `change()` repaints only those whose
    // state differs. The click fires last, so its handler finds exactly this one selected.
    for (Element* element : form().surface().elements())
        if (auto* option = dynamic_cast<OptionButton*>(element))
            option->change(option->selected_, option == this);
    fire(onClick);
}

CheckBox::CheckBox(Form* form, const Design& design, Start start)
    : FocusControl(form, design, std::make_unique<QCheckBox>(design.caption.toString()))
{
    auto& box = widget<QCheckBox>();
    box.setAutoFillBackground(true);
    // Set before the signal is connected, so that starting ticked raises no click.
    box.setChecked(start == Ticked);
    // `toggled` also reports changes made by code, and stays silent when the value is the same.
    QObject::connect(&box, &QCheckBox::toggled, [this] { fire(onClick); });
}

bool CheckBox::isTicked() const
{
    return widget<QCheckBox>().isChecked();
}

void CheckBox::setTicked(bool ticked)
{
    widget<QCheckBox>().setChecked(ticked);
}

} // namespace toolkit
