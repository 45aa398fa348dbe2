#include "toolkit/form.h"

#include "toolkit/surface.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace toolkit {
namespace {

Qt::WindowFlags flagsFor(Border border)
{
    constexpr Qt::WindowFlags titled = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    constexpr Qt::WindowFlags closable = titled | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    switch (border) {
    case Border::None:
        return Qt::SplashScreen | Qt::FramelessWindowHint;
    case Border::Fixed:
        return titled;
    case Border::FixedWithCloseBox:
        return closable;
    case Border::Sizable:
        return closable | Qt::WindowMinimizeButtonHint;
    }
    return {};
}

bool isInput(const QEvent& event)
{
    return event.isInputEvent() || event.type() == QEvent::InputMethod || event.type() == QEvent::DragEnter;
}

/// Moves the rectangle no further than it takes to bring it into the area; the top-left corner has the last word.
QRect keptWithin(QRect rect, const QRect& area)
{
    rect.moveRight(std::min(rect.right(), area.right()));
    rect.moveBottom(std::min(rect.bottom(), area.bottom()));
    rect.moveLeft(std::max(rect.left(), area.left()));
    rect.moveTop(std::max(rect.top(), area.top()));
    return rect;
}

} // namespace

class Form::Frame final : public QWidget {
public:
    Frame(Form& form, Border border) : QWidget(nullptr, flagsFor(border)), form_(form) {}

    bool takesInput = true;
    QPointer<QWidget> dialog;

private:
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore(); // only an unload closes a window
        if (takesInput && windowFlags().testFlag(Qt::WindowCloseButtonHint))
            fire(form_.onCloseCommand);
    }

    void changeEvent(QEvent* event) override
    {
        // The keyboard would be wasted on a disabled window, so its dialog keeps it.
        if (event->type() == QEvent::ActivationChange && isActiveWindow() && !takesInput && dialog)
            dialog->activateWindow();
    }

    // Sees every event of the program while the form is disabled. QWidget::setEnabled would grey the controls.
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!isInput(*event))
            return false;
        const auto* widget = qobject_cast<QWidget*>(receiver);
        if (receiver != windowHandle() && !(widget && widget->window() == this))
            return false;
        // Claiming a key that might be a shortcut is what keeps the shortcut from firing.
        event->setAccepted(event->type() == QEvent::ShortcutOverride);
        return true;
    }

    Form& form_;
};

Form::Form(const FormDesign& design)
    : clientSize_(toPixels(design.width), toPixels(design.height)), border_(design.border),
      frame_(std::make_unique<Frame>(*this, design.border)), surface_(new Surface(*this))
{
    auto* layout = new QVBoxLayout(frame_.get());
    layout->setContentsMargins({});
    layout->addWidget(surface_);
    setCaption(design.caption.toString());
    if (!design.icon.isEmpty())
        frame_->setWindowIcon(QPixmap::fromImage(builtInPicture(design.icon)));
}

Form::~Form() = default;

void Form::setCaption(const QString& caption)
{
    // Qt puts the program's name in an empty title bar, and takes a single "[*]" for a placeholder.
    frame_->setWindowTitle(caption.isEmpty() ? " " : QString(caption).replace("[*]", "[*][*]"));
}

void Form::setPicture(const Picture& picture)
{
    if (picture.cacheKey() == picture_.cacheKey())
        return;
    picture_ = picture;
    surface_->update();
}

bool Form::isEnabled() const
{
    return frame_->takesInput;
}

void Form::setEnabled(bool enabled)
{
    frame_->takesInput = enabled;
    if (enabled)
        qApp->removeEventFilter(frame_.get());
    else
        qApp->installEventFilter(frame_.get());
}

QWidget& Form::frame() const
{
    return *frame_;
}

QMenuBar& Form::menuBar()
{
    if (!menuBar_) {
        menuBar_ = new QMenuBar(frame_.get());
        frame_->layout()->setMenuBar(menuBar_);
    }
    return *menuBar_;
}

void Form::show(Form* owner)
{
    if (!frame_->isVisible()) {
        placeOver(owner);
        surface_->focusFirstControl();
    }
    frame_->setWindowState(frame_->windowState() & ~Qt::WindowMinimized);
    frame_->show();
    frame_->raise();
    frame_->activateWindow();
}

void Form::placeOver(Form* owner)
{
    if (owner)
        frame_->setWindowFlag(Qt::Dialog);

    QRect geometry(QPoint(), clientSize_ + QSize(0, menuBar_ ? menuBar_->sizeHint().height() : 0));
    if (border_ != Border::Sizable)
        frame_->setFixedSize(geometry.size());

    const QRect screen = (owner ? owner->frame() : frame()).screen()->availableGeometry();
    geometry.moveCenter(owner ? owner->frame().geometry().center() : screen.center());
    frame_->setGeometry(keptWithin(geometry, screen));

    if (owner) {
        frame_->winId(); // creates the windowHandle
        frame_->windowHandle()->setTransientParent(owner->frame().windowHandle());
        owner->frame_->dialog = frame_.get();
    }
}

} // namespace toolkit
