#pragma once

#include "toolkit/desktop.h"

namespace toolkit {

enum class Message { Information, Exclamation, Critical, Question };
enum class Answer { Ok, Yes, No };

/// A window for the whole run of the program. Its controls exist only while it is loaded: showing it, or touching
/// any of its properties or controls, loads it in its design state.
class Window {
public:
    virtual ~Window();
    Q_DISABLE_COPY_MOVE(Window)

    /// Makes it visible and active.
    void show();

    /// Closes it and discards its controls. A handler may unload its own window and run on.
    void unload();

    bool isLoaded() const { return form_ != nullptr; }
    void setEnabled(bool enabled) { form().setEnabled(enabled); }
    Picture picture() { return form().picture(); }
    void setPicture(const Picture& picture) { form().setPicture(picture); }

    /// Waits for the answer. No other window takes input meanwhile, but timers go on ticking.
    Answer messageBox(const QString& text, Message kind);

protected:
    /// A window with an owner opens centred on it and stays above it.
    explicit Window(Desktop& desktop, Window* owner = nullptr) : desktop_(desktop), owner_(owner) {}

    Desktop& desktop() const { return desktop_; }
    Form& form();

private:
    virtual std::unique_ptr<Form> makeForm() = 0;

    /// Runs at every load, after the controls are made and before the timers start.
    virtual void Form_Load() = 0;

    Desktop& desktop_;
    Window* owner_;
    std::unique_ptr<Form> form_;
};

/// A window whose controls are the members of `Controls`, reached as `ui->control`.
template <class Controls>
class WindowOf : public Window {
public:
    class Ui {
    public:
        explicit Ui(WindowOf* window) : window_(window) {}
        Controls& operator*() const { return static_cast<Controls&>(window_->form()); }
        Controls* operator->() const { return &**this; }

    private:
        WindowOf* window_;
    };

    const Ui ui{this};

protected:
    using Window::Window;

private:
    std::unique_ptr<Form> makeForm() final { return std::make_unique<Controls>(); }
};

} // namespace toolkit
