/*
 * Drives the sample window's controls with simulated keys, composed text, pastes and mouse moves.
 * Handlers write names into the window's log, and `events()` returns and empties it, so each
 * expectation covers only what happened since the one before. Where no event can tell, the tests
 * read state, pixels or the clipboard instead.
 */
#include "tests/toolkit/sample_window.h"
#include "toolkit/surface.h"

#include <QClipboard>
#include <QGuiApplication>

namespace toolkit {
namespace {

using Controls = ToolkitTest;

// Returning false from the filter lets each paint go on to the widget, so counting does not change
// what is drawn.
struct PaintCounter : QObject {
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

    int paints = 0;
};

TEST_F(Controls, KeyPressSeesWhatIsTypedOrComposedButNotWhatIsPasted)
{
    QString seen;
    // The handler may replace a key or drop it by setting it to zero. Typing "axb" gives "Ab",
    // composing "ñx" adds "ñ", and the paste adds "xx" unseen: "Abñxx". Ctrl+V arrives as 0x16, is
    // zeroed and inserts nothing. Home, Right and Delete then remove the "b" without reaching the
    // handler.
    window.ui->box.onKeyPress = [&](char16_t& key) {
        seen += QChar(key);
        key = key == u'a' ? u'A' : key == u'x' || key < u' ' ? u'\0' : key;
    };
    type("axb");
    compose("ñx");
    paste("xx");
    press(Qt::Key_V, Qt::ControlModifier, "v");
    press(Qt::Key_Home);
    press(Qt::Key_Right);
    press(Qt::Key_Delete, {}, "\x7f");

    EXPECT_EQ(seen, "axbñx\x16");
    EXPECT_EQ(window.ui->box.text(), "Añxx");
}

TEST_F(Controls, AMaskedBoxGivesNothingAway)
{
    // A known text on the clipboard makes a copy that does nothing distinguishable from one that
    // empties it.
    QGuiApplication::clipboard()->setText("before");
    window.ui->box.setMasked(true);
    type("secreto");
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
}

TEST_F(Controls, SpaceAndEnterPressTheFocusedButton)
{
    window.ui->button.setFocus();
    type(" ");
    enter();
    EXPECT_EQ(window.events(), "button button");
}

TEST_F(Controls, OnlyAChangeRaisesTheClickOfAnOptionOrACheckBox)
{
    // `first` starts selected and `check` unticked, so these three steps change nothing and must
    // stay silent.
    click(window.ui->first);
    window.ui->first.select();
    window.ui->check.setTicked(false);
    EXPECT_EQ(window.events(), "");

    click(window.ui->second);
    EXPECT_FALSE(window.ui->first.isSelected());
    window.ui->first.select();
    window.ui->check.setTicked(true);
    EXPECT_EQ(window.events(), "second first check");
}

TEST_F(Controls, TheFocusStaysWhenItCannotMove)
{
    // Each attempt below meets a different guard in `setFocus()`: a disabled control, a hidden
    // one, then a disabled window.
    wait(1ms);
    window.ui->button.setEnabled(false);
    window.ui->button.setFocus();
    window.ui->check.setVisible(false);
    window.ui->check.setFocus();
    window.setEnabled(false);
    window.ui->first.setFocus();
    EXPECT_TRUE(window.ui->box.hasFocus());
}

TEST_F(Controls, ShapesArePartOfTheSurfaceAndControlsAreNot)
{
    window.ui->onMouseMove = [this] { window.log << "surface"; };
    window.ui->label.onMouseMove = window.ui->button.onMouseMove = [this] { window.log << "control"; };
    const auto visit = [this] {
        pointAt(window.ui->label);
        pointAt(window.ui->button);
        pointAt(window.ui->shape);
        return window.events();
    };
    EXPECT_EQ(visit(), "control control surface");

    window.ui->label.setEnabled(false);
    window.ui->button.setEnabled(false);
    // Disabled but visible controls still block the mouse without raising anything, so only the
    // shape's move is logged. Once hidden, the label lets the move through to the surface.
    EXPECT_EQ(visit(), "surface");

    window.ui->label.setVisible(false);
    EXPECT_EQ(visit(), "surface surface");
}

TEST_F(Controls, AButtonIsDrawnInItsBackColour)
{
    EXPECT_EQ(colorAt(*window.ui, {300, 800}), QColor(10, 200, 30));
}

TEST_F(Controls, OnlyAChangeRepaintsAndItShowsBeforeASound)
{
    // Paints left over from showing the window must be done before counting begins.
    wait(1ms);
    PaintCounter counter(window.ui->surface());
    window.ui->label.setCaption("design");
    window.ui->shape.setVisible(true);
    wait(1ms);
    EXPECT_EQ(counter.paints, 0);

    window.ui->label.setCaption("changed");
    int paintsBeforeSound = 0;
    speaker.whilePlaying = [&] { paintsBeforeSound = counter.paints; };
    // `playSound()` sends pending update requests before it plays, so the new caption is already
    // painted when the speaker starts.
    desktop.playSound({});
    EXPECT_EQ(paintsBeforeSound, 1);
}

} // namespace
} // namespace toolkit
