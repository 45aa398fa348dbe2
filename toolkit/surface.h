#pragma once

#include "toolkit/control.h"

#include <QWidget>

#include <vector>

namespace toolkit {

/// The client area of a form. Labels, shapes and images are no widgets: this one paints them all, and it decides
/// which control the mouse is on.
class Surface final : public QWidget {
public:
    explicit Surface(Form& form);

    void add(Element& element) { elements_.push_back(&element); }
    const std::vector<Element*>& elements() const { return elements_; }
    void adopt(QWidget& child);

    /// Gives the keyboard to the first control that can take it, unless one has it already.
    void focusFirstControl();

private:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* receiver, QEvent* event) override;

    void watchMouseOn(QWidget& widget);
    void handleMouse(const QMouseEvent& event, QPoint position);
    Control* controlAt(QPoint position) const;

    Form& form_;
    std::vector<Element*> elements_;
    const Control* pressed_ = nullptr;
};

} // namespace toolkit
