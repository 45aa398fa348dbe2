/*
 * Loads a window's form on first use and gives it up again on unloading. Showing the window,
 * asking a question or touching a property goes through form(), so each of them can bring the
 * controls into being. The close command and the destructor both end in unload(), which hands the
 * form to the desktop.
 */
#include "toolkit/window.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace toolkit {
namespace {

QMessageBox::Icon iconFor(Message kind)
{
    switch (kind) {
    case Message::Information:
        return QMessageBox::Information;
    case Message::Exclamation:
        return QMessageBox::Warning;
    case Message::Critical:
        return QMessageBox::Critical;
    case Message::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

} // namespace

Window::~Window()
{
    unload();
}

Form& Window::form()
{
    if (!form_) {
        form_ = makeForm();
        form_->onCloseCommand = [this] { unload(); };
        desktop_.loaded_.push_back(this);
        Form_Load();
        desktop_.scheduler_.start(form_->timers());
    }
    return *form_;
}

void Window::show()
{
    // The owner's form_ is read directly, since form() would load an owner that is not loaded.
    form().show(owner_ ? owner_->form_.get() : nullptr);
}

void Window::unload()
{
    if (form_)
        desktop_.retire(*this, std::move(form_));
}

Answer Window::messageBox(const QString& text, Message kind)
{
    const bool question = kind == Message::Question;
    QWidget& frame = form().frame();
    QMessageBox box(iconFor(kind), QGuiApplication::applicationDisplayName(), text,
                    question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, &frame);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(question ? QMessageBox::Yes : QMessageBox::Ok);
    const int button = desktop_.runModal(box);
    frame.activateWindow();
    if (!question)
        return Answer::Ok;
    // Anything but Yes counts as No.
    return button == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

} // namespace toolkit
