#pragma once

#include "toolkit/control.h"

namespace toolkit {

/// Plain text from the top of its place down. A single line that is too long is set smaller rather than cut off.
class Label final : public Control {
public:
    enum Lines { OneLine, Wrapped };

    Label(Form* form, const Design& design, Lines lines = OneLine);

private:
    void paint(QPainter& painter) const override;

    Font font_;
    Align align_;
    Lines lines_;
};

} // namespace toolkit
