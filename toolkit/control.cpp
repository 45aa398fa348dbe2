/*
 * Keeps what is on screen in step with the properties of elements. A plain element asks the
 * surface to repaint its old and new bounds together; a `FocusControl` instead copies its state
 * into the Qt widget it owns, once when constructed and again after each change.
 */
#include "toolkit/control.h"

#include "toolkit/form.h"
#include "toolkit/surface.h"

namespace toolkit {

Element::Element(Form* form, bool visible) : form_(*form), visible_(visible)
{
    form_.surface().add(*this);
}

void Element::refresh(const QRect& boundsBefore)
{
    // The margin takes in what smoothing and fractional scaling spill over the edge.
    form_.surface().update(boundsBefore.united(bounds()).adjusted(-1, -1, 1, 1));
}

Control::Control(Form* form, const Design& design)
    : Element(form, design.visible), place_(design.place), caption_(design.caption.toString()), fore_(design.fore),
      back_(design.back), enabled_(design.enabled)
{
}

QColor Control::ink() const
{
    QColor ink = fore_;
    // Half transparent, so the ground shows through the faded text.
    if (!enabled_)
        ink.setAlpha(128);
    return ink;
}

FocusControl::FocusControl(Form* form, const Design& design, std::unique_ptr<QWidget> widget)
    : Control(form, design), widget_(std::move(widget))
{
    form->surface().adopt(*widget_);
    widget_->setFont(design.font.resolved());
    updateWidget();
}

FocusControl::~FocusControl()
{
    // The widget outlives the derived part of the control, so a signal sent during its destruction
    // must no longer reach a handler there.
    widget_->disconnect();
}

void FocusControl::setFocus()
{
    // A control inside a disabled window can still be enabled itself, so the form is asked too.
    if (isVisible() && isEnabled() && form().isEnabled())
        widget_->setFocus();
}

bool FocusControl::hasFocus() const
{
    return widget_->hasFocus();
}

void FocusControl::updateWidget()
{
    // Starting from the widget's present palette keeps the roles that are not set here.
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Base, backColor());
    palette.setColor(QPalette::Button, backColor());
    palette.setColor(QPalette::Text, ink());
    palette.setColor(QPalette::WindowText, ink());
    // On a coloured ground the usual blue selection could not be told from the rest.
    palette.setColor(QPalette::Highlight, backColor() == white ? systemHighlight : white);
    palette.setColor(QPalette::HighlightedText, backColor() == white ? white : black);
    widget_->setPalette(palette);
    widget_->setGeometry(Control::bounds());
    widget_->setEnabled(isEnabled());
    widget_->setVisible(isVisible());
    widget_->update();
}

} // namespace toolkit
