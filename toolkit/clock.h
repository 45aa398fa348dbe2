#pragma once

#include "toolkit/handler.h"

#include <QTimer>

#include <chrono>

namespace toolkit {

using Time = std::chrono::milliseconds;

/// The time, and one alarm.
class Clock {
public:
    virtual ~Clock() = default;

    virtual Time now() const = 0;

    /// Fires onAlarm once, from the event loop, at that time or later. Replaces the alarm set before.
    virtual void setAlarm(Time when) = 0;

    Handler onAlarm;
};

class SystemClock final : public Clock {
public:
    SystemClock();

    Time now() const override;
    void setAlarm(Time when) override;

private:
    QTimer alarm_;
};

} // namespace toolkit
