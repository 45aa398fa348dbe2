/*
 * Paints a form's elements on one widget and turns mouse events into calls of their handlers.
 * Events on the surface and on adopted child widgets pass through the same filter, which maps them
 * to surface coordinates; controlAt then finds the control by its bounds. The left button's press
 * is remembered in pressed_ until the release decides whether it was a click.
 */
#include "toolkit/surface.h"

#include "toolkit/form.h"

#include <QMouseEvent>
#include <QPainter>

namespace toolkit {

Surface::Surface(Form& form) : form_(form)
{
    // paintEvent fills the whole exposed area itself, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    watchMouseOn(*this);
}

void Surface::adopt(QWidget& child)
{
    child.setParent(this);
    watchMouseOn(child);
}

void Surface::watchMouseOn(QWidget& widget)
{
    widget.setMouseTracking(true);
    // Otherwise an event that a child ignores would travel on to the surface and be handled twice.
    widget.setAttribute(Qt::WA_NoMousePropagation);
    widget.installEventFilter(this);
}

void Surface::focusFirstControl()
{
    // Once a control has taken the focus, focusWidget() is set and the rest are passed over.
    for (Element* element : elements_)
        if (auto* control = dynamic_cast<FocusControl*>(element); control && !focusWidget())
            control->setFocus();
}

void Surface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), white);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(0, 0, form_.picture());
    for (const Element* element : elements_) {
        // The extra pixel takes in smoothed edges that spill over the bounds.
        if (element->isVisible() && event->region().intersects(element->bounds().adjusted(-1, -1, 1, 1))) {
            painter.save();
            element->paint(painter);
            painter.restore();
        }
    }
}

bool Surface::eventFilter(QObject* receiver, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        handleMouse(mouse, static_cast<QWidget*>(receiver)->mapTo(this, mouse.position().toPoint()));
        break;
    }
    default:
        break;
    }
    // The widget still gets the event, after the handlers have run.
    return false;
}

void Surface::handleMouse(const QMouseEvent& event, QPoint position)
{
    // A disabled control still covers what lies beneath: a move over it reaches neither that nor
    // the form.
    Control* control = controlAt(position);
    const bool usable = control && control->isEnabled();

    if (event.type() == QEvent::MouseMove) {
        if (usable)
            fire(control->onMouseMove);
        else if (!control)
            fire(form_.onMouseMove);
        return;
    }
    if (event.button() != Qt::LeftButton)
        return;
    if (event.type() == QEvent::MouseButtonRelease) {
        // pressed_ is cleared before the click is delivered, so a handler that runs its own event
        // loop finds no old press.
        if (std::exchange(pressed_, nullptr) == control && usable)
            control->mouseClicked();
        return;
    }
    // Qt sends a double click in place of the second press, so its release counts as a second
    // click.
    pressed_ = usable ? control : nullptr;
    if (usable && event.type() == QEvent::MouseButtonDblClick)
        fire(control->onDblClick);
}

Control* Surface::controlAt(QPoint position) const
{
    Control* topmost = nullptr;
    for (Element* element : elements_) {
        auto* control = dynamic_cast<Control*>(element);
        if (!control || !control->isVisible() || !control->bounds().contains(position))
            continue;
        // Later elements lie on top, except that a focus control beats any plain one: its child
        // widget covers what the surface paints.
        if (dynamic_cast<FocusControl*>(control) || !dynamic_cast<FocusControl*>(topmost))
            topmost = control;
    }
    return topmost;
}

} // namespace toolkit
