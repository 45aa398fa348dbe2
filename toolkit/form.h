#pragma once

#include "toolkit/handler.h"
#include "toolkit/picture.h"
#include "toolkit/units.h"

#include <memory>
#include <vector>

class QMenuBar;
class QWidget;

namespace toolkit {

class Surface;
class Timer;

enum class Border {
    None,
    Fixed, ///< no close box: the close command is ignored
    FixedWithCloseBox,
    Sizable, ///< with minimise and close boxes
};

struct FormDesign {
    QStringView caption{};
    Twips width = 0; ///< of the client area
    Twips height = 0;
    Border border = Border::Fixed;
    QStringView icon{}; ///< a built-in picture to use in place of the program's icon
};

/// What exists of a window while it is loaded. Derive from it and list the controls as members.
class Form {
public:
    explicit Form(const FormDesign& design);
    virtual ~Form();
    Q_DISABLE_COPY_MOVE(Form)

    void setCaption(const QString& caption);

    /// The background, drawn at its own size from the top-left corner.
    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);

    /// A disabled form takes no input, but looks as before and leaves its controls' own state alone.
    bool isEnabled() const;
    void setEnabled(bool enabled);

    /// The mouse has moved where there is no control.
    Handler onMouseMove;

    // For the rest of the toolkit.

    void add(Timer& timer) { timers_.push_back(&timer); }
    const std::vector<Timer*>& timers() const { return timers_; }
    QWidget& frame() const;
    Surface& surface() const { return *surface_; }
    QMenuBar& menuBar();

    /// Makes it visible and active. It opens centred on its owner and stays above it; without one, on the screen.
    void show(Form* owner);

    Handler onCloseCommand;

private:
    class Frame;

    void placeOver(Form* owner);

    QSize clientSize_;
    Border border_;
    Picture picture_;
    std::vector<Timer*> timers_;
    std::unique_ptr<Frame> frame_;
    Surface* surface_;
    QMenuBar* menuBar_ = nullptr;
};

} // namespace toolkit
