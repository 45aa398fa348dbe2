#include "toolkit/desktop.h"

#include "toolkit/window.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDialog>

namespace toolkit {

Desktop::Desktop(Clock& clock, Speaker& speaker) : speaker_(speaker), scheduler_(clock)
{
    tidySoon_.setSingleShot(true);
    tidySoon_.callOnTimeout([this] { tidy(); });
}

void Desktop::playSound(const QByteArray& wave)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    // On Wayland the painting goes out to the compositor only when the event loop says that it is about to wait.
    QAbstractEventDispatcher::instance()->aboutToBlock();
    speaker_.play(wave);
    scheduler_.giveWayToInput();
}

void Desktop::end()
{
    while (!loaded_.empty())
        loaded_.back()->unload();
}

void Desktop::retire(Window& window, std::unique_ptr<Form> form)
{
    std::erase(loaded_, &window);
    scheduler_.stop(form->timers());
    form->setEnabled(false); // input already on its way would reach a handler, which would load the window again
    form->frame().hide();
    retired_.push_back(std::move(form));
    tidySoon_.start();
}

int Desktop::runModal(QDialog& dialog)
{
    scheduler_.setAlarm(); // if a tick opened the dialog, the alarm is spent
    ++modalDepth_;
    const int result = dialog.exec();
    --modalDepth_;
    if (!retired_.empty())
        tidySoon_.start();
    return result;
}

void Desktop::tidy()
{
    if (modalDepth_ > 0)
        return;
    retired_.clear();
    if (loaded_.empty())
        fire(onEnd);
}

} // namespace toolkit
