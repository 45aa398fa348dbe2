#pragma once

#include "toolkit/control.h"
#include "toolkit/picture.h"

namespace toolkit {

/// A picture stretched to fill its place.
class Image final : public Control {
public:
    Image(Form* form, Place place, Picture picture = {});

    void setPicture(const Picture& picture);

private:
    void paint(QPainter& painter) const override;

    Picture picture_;
    mutable Picture stretched_;
};

} // namespace toolkit
