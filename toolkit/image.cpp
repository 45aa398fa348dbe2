#include "toolkit/image.h"

#include <QPainter>

namespace toolkit {

Image::Image(Form* form, Place place, Picture picture) : Control(form, {.place = place}), picture_(std::move(picture))
{
}

void Image::setPicture(const Picture& picture)
{
    if (picture.cacheKey() == picture_.cacheKey())
        return;
    picture_ = picture;
    stretched_ = {};
    refresh(bounds());
}

void Image::paint(QPainter& painter) const
{
    if (picture_.isNull())
        return;
    const QSize size = bounds().size() * painter.device()->devicePixelRatio();
    if (stretched_.size() != size) {
        // Smoothing suits a photograph, but would only blur a small picture blown up to many times its size.
        const bool blownUp = size.width() >= 2 * picture_.width();
        stretched_ =
            picture_.scaled(size, Qt::IgnoreAspectRatio, blownUp ? Qt::FastTransformation : Qt::SmoothTransformation);
    }
    painter.drawImage(bounds(), stretched_);
}

} // namespace toolkit
