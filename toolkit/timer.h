#pragma once

#include "toolkit/clock.h"

#include <vector>

namespace toolkit {

class Form;
class Scheduler;

class Timer {
public:
    enum Start { Running, Stopped };

    Timer(Form* form, Time interval, Start start = Running);
    Q_DISABLE_COPY_MOVE(Timer)

    /// Enabling a stopped timer starts a fresh interval; a running one is left alone.
    void setEnabled(bool enabled);

    Handler onTick;

private:
    friend class Scheduler;

    Time interval_;
    bool enabled_;
    Time due_{};
    Scheduler* scheduler_ = nullptr;
};

/// Drives every timer of the program from the clock's one alarm. Timers that are due together tick in the order in
/// which they were started, and one that is late ticks once, however many intervals it missed.
class Scheduler {
public:
    explicit Scheduler(Clock& clock);
    ~Scheduler();
    Q_DISABLE_COPY_MOVE(Scheduler)

    void start(const std::vector<Timer*>& timers);
    void stop(const std::vector<Timer*>& timers);

    /// After the program has stood still: the input that piled up goes ahead of the ticks that did.
    void giveWayToInput() { givingWay_ = true; }

    void setAlarm();

private:
    friend class Timer;

    void tickDueTimers();

    Clock& clock_;
    std::vector<Timer*> timers_;
    bool givingWay_ = false;
    Time notBefore_{};
};

} // namespace toolkit
