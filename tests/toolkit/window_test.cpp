/*
 * Covers loading, unloading, disabling and ending a window, its message boxes, and the timers that
 * run on the fixture's clock. An unloaded form is only retired at first; the desktop destroys it
 * later from the event loop, and reports the end if no window is loaded by then. Many tests
 * therefore call `wait()` before they check the outcome.
 */
#include "tests/toolkit/sample_window.h"
#include "toolkit/surface.h"

#include <QAbstractButton>
#include <QTest>

namespace toolkit {
namespace {

using Windows = ToolkitTest;
using Timers = ToolkitTest;

TEST_F(Windows, AHandlerReloadsItsOwnWindowWithoutEndingTheProgram)
{
    window.ui->label.setCaption("changed");
    // The handler unloads the form that owns it, and then a nested event loop runs. The captured
    // string is still readable afterwards only because `Desktop::tidy()` destroys nothing while a
    // modal dialog is open.
    window.ui->button.onClick = [this, kept = QString("ran on")] {
        window.unload();
        window.show();
        window.messageBox("a nested event loop", Message::Information);
        window.log << kept;
    };
    onMessage = [this](QMessageBox&) { wait(1ms); };
    click(window.ui->button);
    wait(1ms);

    EXPECT_EQ(window.events(), "ran on");
    // The caption is back to its design value, which shows that the form was built anew.
    EXPECT_EQ(window.ui->label.caption(), "design");
    EXPECT_FALSE(ended);

    close(*window.ui);
    wait(1ms);
    EXPECT_TRUE(ended);
}

TEST_F(Windows, TouchingAControlLoadsWithoutShowing)
{
    window.unload();
    // Reaching through `ui` loads an unloaded window.
    window.ui->label.setCaption("touched");
    EXPECT_TRUE(window.isLoaded());
    EXPECT_FALSE(window.ui->frame().isVisible());
}

TEST_F(Windows, ADisabledWindowTakesNoInputButLooksAsBefore)
{
    const auto tryEverything = [this] {
        type("a");
        compose("ñ");
        // F2 is the shortcut of the menu entry and the next step chooses it from the menu, hence
        // two "entry" events in the enabled round.
        press(Qt::Key_F2);
        choose(*window.ui, "Entry");
        click(window.ui->button);
        click(window.ui->label);
    };
    wait(1ms);
    const QImage before = window.ui->frame().grab().toImage();

    window.setEnabled(false);
    tryEverything();
    close(*window.ui);
    ASSERT_TRUE(window.isLoaded());
    EXPECT_EQ(window.events(), "");
    EXPECT_EQ(window.ui->frame().grab().toImage(), before);
    // Disabling the window leaves each control's own flag alone.
    EXPECT_TRUE(window.ui->button.isEnabled());

    window.setEnabled(true);
    tryEverything();
    EXPECT_EQ(window.events(), "entry entry button label");
    EXPECT_EQ(window.ui->box.text(), "añ");
}

TEST_F(Windows, InputStillOnItsWayDoesNotReachAnUnloadedWindow)
{
    wait(1ms);
    // The window handle and the label's position are taken first, because touching `ui` after the
    // unload would load the window again. The old handle stays valid since no event loop runs
    // before the click.
    QWindow* old = window.ui->frame().windowHandle();
    const QPoint label = window.ui->surface().pos() + window.ui->label.bounds().center();
    window.unload();
    QTest::mouseClick(old, Qt::LeftButton, {}, label);
    EXPECT_EQ(window.events(), "");
}

TEST_F(Windows, EndCannotBeRefused)
{
    // A disabled window ignores a close, but `end()` unloads it directly.
    window.setEnabled(false);
    desktop.end();
    wait(1ms);
    EXPECT_TRUE(ended);
}

TEST_F(Windows, AQuestionIsInSpanishAndTakesEscapeButNotAHeldEnter)
{
    onMessage = [this](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "Tarnuk");
        EXPECT_EQ(box.button(QMessageBox::Yes)->text(), "&Sí");
        wait(1ms);
        QTest::simulateEvent(box.windowHandle(), true, Qt::Key_Return, {}, "\r", true); // a key still held down
        press(Qt::Key_Escape);
    };
    EXPECT_EQ(window.messageBox("?", Message::Question), Answer::No);
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(Timers, ThoseDueTogetherTickInTableOrderOnOneWakeUp)
{
    wait(200ms);
    // `fast` is due at 50, 100, 150 and 200 ms, `slow` at 100 and 200. That makes six ticks on
    // four wake-ups, with `slow` first whenever they coincide.
    EXPECT_EQ(window.events(), "fast slow fast fast slow fast");
    EXPECT_EQ(clock.wakeUps, 4);

    window.unload();
    wait(200ms);
    EXPECT_EQ(window.events(), "");
}

TEST_F(Timers, EnablingStartsAFreshIntervalOnlyWhenStopped)
{
    window.ui->fast.setEnabled(false);
    wait(60ms);
    // `slow` is already running and keeps its due time of 100 ms. `spare` starts at 60 ms, so it
    // is due at 160, one millisecond after the first check.
    window.ui->slow.setEnabled(true);
    window.ui->spare.setEnabled(true);
    wait(99ms);
    EXPECT_EQ(window.events(), "slow");
    wait(1ms);
    EXPECT_EQ(window.events(), "spare");
}

TEST_F(Timers, TheyTickUnderAMessageBoxThatATickOpened)
{
    window.ui->slow.onTick = [this] {
        window.ui->slow.setEnabled(false);
        window.messageBox("!", Message::Exclamation);
        window.log << "closed";
    };
    // `fast` ticks at 50 ms. At 100 `slow` goes first and opens the box, under which `fast` ticks
    // for 100 and again for 150 before "closed" is logged.
    onMessage = [this](QMessageBox&) { wait(50ms); };
    wait(100ms);
    EXPECT_EQ(window.events(), "fast fast fast closed");
}

TEST_F(Timers, AfterASoundInputGoesFirstAndMissedTicksComeOnce)
{
    // The sound takes 1010 ms, in which `slow` misses ten ticks and `fast` twenty. Each is made up
    // for by a single tick, after the key.
    speaker.whilePlaying = [this] { clock.time += 1010ms; };
    desktop.playSound({});
    wait(0ms); // the overdue alarm rings before the window system has delivered the keys
    press(Qt::Key_F2);
    wait(10ms);
    EXPECT_EQ(window.events(), "entry slow fast");
}

} // namespace
} // namespace toolkit
