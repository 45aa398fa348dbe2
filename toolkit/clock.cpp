/*
 * Reads a steady clock, which setting the system time does not move, and rings through one
 * single-shot timer.
 */
#include "toolkit/clock.h"

namespace toolkit {

SystemClock::SystemClock()
{
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    alarm_.callOnTimeout([this] { fire(onAlarm); });
}

Time SystemClock::now() const
{
    return std::chrono::floor<Time>(std::chrono::steady_clock::now().time_since_epoch());
}

void SystemClock::setAlarm(Time when)
{
    // A time already past counts as zero delay.
    alarm_.start(std::max(when - now(), Time::zero()));
}

} // namespace toolkit
