#include "toolkit/timer.h"

#include "toolkit/form.h"

#include <algorithm>
#include <utility>

namespace toolkit {
namespace {

// Long enough for waiting keys to come through, also by way of an input method; too short to be seen.
constexpr Time inputHeadStart{10};

} // namespace

Timer::Timer(Form* form, Time interval, Start start) : interval_(interval), enabled_(start == Running)
{
    form->add(*this);
}

void Timer::setEnabled(bool enabled)
{
    const bool wasEnabled = std::exchange(enabled_, enabled);
    if (enabled && !wasEnabled && scheduler_) {
        due_ = scheduler_->clock_.now() + interval_;
        scheduler_->setAlarm();
    }
}

Scheduler::Scheduler(Clock& clock) : clock_(clock)
{
    clock_.onAlarm = [this] {
        if (std::exchange(givingWay_, false))
            notBefore_ = clock_.now() + inputHeadStart;
        else
            tickDueTimers();
        setAlarm();
    };
}

Scheduler::~Scheduler()
{
    clock_.onAlarm = nullptr;
}

void Scheduler::start(const std::vector<Timer*>& timers)
{
    const Time now = clock_.now();
    for (Timer* timer : timers) {
        timer->scheduler_ = this;
        timer->due_ = now + timer->interval_;
        timers_.push_back(timer);
    }
    setAlarm();
}

void Scheduler::stop(const std::vector<Timer*>& timers)
{
    for (Timer* timer : timers) {
        timer->scheduler_ = nullptr;
        std::erase(timers_, timer);
    }
}

void Scheduler::setAlarm()
{
    Time next = Time::max();
    for (const Timer* timer : timers_)
        if (timer->enabled_)
            next = std::min(next, timer->due_);
    if (next != Time::max())
        clock_.setAlarm(std::max(next, notBefore_));
}

void Scheduler::tickDueTimers()
{
    const Time now = clock_.now();
    const auto isDue = [now](const Timer* timer) { return timer->enabled_ && timer->due_ <= now; };
    // The search starts afresh after every tick, since a handler may load and unload windows.
    while (!givingWay_) {
        const auto found = std::ranges::find_if(timers_, isDue);
        if (found == timers_.end())
            return;
        Timer& timer = **found;
        // Whole intervals keep a window's timers in step, so that they go on sharing their wake-ups.
        timer.due_ += ((now - timer.due_) / timer.interval_ + 1) * timer.interval_;
        fire(timer.onTick);
    }
}

} // namespace toolkit
