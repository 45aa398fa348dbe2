/*
 * Provides the window and fixture that the control, window and timer tests share. `ToolkitTest`
 * shows a `SampleWindow` on its own desktop; loading attaches handlers that append names to `log`,
 * which tests read through `events()`. The controls' places, starting states and order are part of
 * what the tests expect.
 */
#pragma once

#include "tests/support/user.h"

namespace toolkit {

using namespace std::chrono_literals;

struct SampleControls : Form {
    SampleControls() : Form({.caption = u"Sample", .width = 4500, .height = 3000, .border = Border::Sizable}) {}

    TextBox box{this, {.place{0, 0, 3000, 450}, .back = white}};
    Button button{this, {.place{0, 600, 1500, 450}, .back{10, 200, 30}}};
    OptionButton first{this, {.place{0, 1200, 1500, 450}}, OptionButton::Selected};
    OptionButton second{this, {.place{1500, 1200, 1500, 450}}};
    CheckBox check{this, {.place{0, 1800, 1500, 450}, .caption = u"check"}};
    Label label{this, {.place{0, 2400, 1500, 450}, .caption = u"design"}};
    Shape shape{this, {.place{3300, 2400, 600, 450}}};

    // Declaration order is tick order: when both are due, `slow` comes before `fast`.
    Timer slow{this, 100ms};
    Timer fast{this, 50ms};
    Timer spare{this, 100ms, Timer::Stopped};

    Menu menu{this, u"Menu"};
    MenuEntry entry{menu, u"Entry", Qt::Key_F2};
};

/// Writes its events into `log`.
struct SampleWindow final : WindowOf<SampleControls> {
    explicit SampleWindow(Desktop& desktop) : WindowOf(desktop) {}

    void Form_Load() override
    {
        // Only the pointer is captured, so the names must outlive the handlers, as string literals
        // do.
        const auto note = [this](const char* event) { return [this, event] { log << event; }; };
        ui->button.onClick = note("button");
        ui->first.onClick = note("first");
        ui->second.onClick = note("second");
        ui->check.onClick = note("check");
        ui->label.onClick = note("label");
        ui->entry.onClick = note("entry");
        ui->slow.onTick = note("slow");
        ui->fast.onTick = note("fast");
        ui->spare.onTick = note("spare");
    }

    // Taking the log leaves it empty, and an empty log gives an empty string.
    QString events() { return std::exchange(log, {}).join(' '); }

    QStringList log;
};

struct ToolkitTest : testing::Test, User {
    ToolkitTest()
    {
        desktop.onEnd = [this] { ended = true; };
        window.show();
    }

    // The window refers to the desktop, so it is declared after it and destroyed before it.
    Desktop desktop{clock, speaker};
    SampleWindow window{desktop};
    bool ended = false;
};

} // namespace toolkit
