#pragma once

#include "toolkit/control.h"
#include "toolkit/picture.h"

namespace toolkit {

/// A push button drawn in its back colour, with a caption or a picture. Space and Enter press it.
class Button : public FocusControl {
public:
    Button(Form* form, const Design& design, Picture picture = {});

protected:
    virtual void press() { fire(onClick); }
    virtual bool staysDown() const { return false; }

private:
    class Face;

    void mouseClicked() final {} // the widget reports it, along with the keys

    Picture picture_;
};

/// A button that stays down until another option button of its form is selected. Becoming selected, by the user or
/// by code, raises its click; being pressed again does not.
class OptionButton final : public Button {
public:
    enum Start { Unselected, Selected };

    OptionButton(Form* form, const Design& design, Start start = Unselected);

    bool isSelected() const { return selected_; }
    void select();

private:
    void press() override { select(); }
    bool staysDown() const override { return selected_; }

    bool selected_;
};

/// Every change of its tick, by the user or by code, raises its click.
class CheckBox final : public FocusControl {
public:
    enum Start { Unticked, Ticked };

    CheckBox(Form* form, const Design& design, Start start = Unticked);

    bool isTicked() const;
    void setTicked(bool ticked);

private:
    void mouseClicked() override {} // the widget reports it, along with the keys
};

} // namespace toolkit
