#pragma once

#include "toolkit/font.h"
#include "toolkit/handler.h"
#include "toolkit/units.h"

#include <array>
#include <memory>
#include <utility>

class QPainter;
class QWidget;

namespace toolkit {

class Form;

/// Anything that has a place on a form. Each is drawn over those that stand before it in the form's table.
class Element {
public:
    virtual ~Element() = default;
    Q_DISABLE_COPY_MOVE(Element)

    Form& form() const { return form_; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { change(visible_, visible); }

    /// The pixels of the client area that it covers.
    virtual QRect bounds() const = 0;
    virtual void paint(QPainter&) const {}

protected:
    Element(Form* form, bool visible);

    /// Every setter goes through here: the value that a property already has costs nothing and repaints nothing.
    template <class Value>
    bool change(Value& property, const Value& value)
    {
        if (property == value)
            return false;
        const QRect before = bounds();
        property = value;
        refresh(before);
        return true;
    }

    /// Brings the screen up to date after a change.
    virtual void refresh(const QRect& boundsBefore);

private:
    Form& form_;
    bool visible_;
};

enum class Align { Left, Centre };

/// The state in which a control starts at every load of its window.
struct Design {
    Place place{};
    QStringView caption{};
    Font font{};
    QColor fore = systemText;
    QColor back = transparent;
    Align align = Align::Left;
    bool visible = true;
    bool enabled = true;
};

/// An element that stands in the way of the mouse. Hidden or disabled, it raises no events.
class Control : public Element {
public:
    QRect bounds() const override { return place_.inPixels(); }
    void setTop(Twips top) { change(place_, {place_.left, top, place_.width, place_.height}); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { change(enabled_, enabled); }

    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption) { change(caption_, caption); }

    QColor backColor() const { return back_; }
    void setBackColor(const QColor& color) { change(back_, color); }
    void setForeColor(const QColor& color) { change(fore_, color); }

    /// The colour that its text is drawn in: the fore colour, faded while disabled.
    QColor ink() const;

    /// A press and a release of the left button, both on this control.
    virtual void mouseClicked() { fire(onClick); }

    Handler onClick;
    Handler onDblClick;
    Handler onMouseMove;

protected:
    Control(Form* form, const Design& design);

private:
    Place place_;
    QString caption_;
    QColor fore_;
    QColor back_;
    bool enabled_;
};

/// A control that can take the keyboard. These lie above all other elements, and Tab visits them in table order.
class FocusControl : public Control {
public:
    ~FocusControl() override;

    /// Does nothing if the control is hidden or disabled, or its window is disabled.
    void setFocus();
    bool hasFocus() const;

protected:
    FocusControl(Form* form, const Design& design, std::unique_ptr<QWidget> widget);

    template <class Widget>
    Widget& widget() const
    {
        return static_cast<Widget&>(*widget_);
    }

private:
    void refresh(const QRect&) final { updateWidget(); }
    void updateWidget();

    std::unique_ptr<QWidget> widget_;
};

template <class Make, int... index>
auto row(Make make, std::integer_sequence<int, index...>)
{
    return std::array<decltype(make(0)), sizeof...(index)>{make(index)...};
}

/// A row of like controls, `make(0)` to `make(count - 1)`, each constructed in its place.
template <int count, class Make>
auto row(Make make)
{
    return row(make, std::make_integer_sequence<int, count>());
}

} // namespace toolkit
