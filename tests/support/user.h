#pragma once

#include "toolkit/toolkit.h"

#include <QMessageBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QColor& color, std::ostream* out)
{
    *out << color.name(QColor::HexArgb).toStdString();
}

namespace toolkit {

struct ManualClock final : Clock {
    Time now() const override { return time; }
    void setAlarm(Time when) override { alarm = when; }

    Time time{};
    std::optional<Time> alarm;
    int wakeUps = 0;
};

/// Notes what it is asked to play.
struct FakeSpeaker final : Speaker {
    void play(const QByteArray& wave) override;

    QList<QByteArray> played;
    Handler whilePlaying;
};

/// Someone at the keyboard and the mouse. Input enters where the window system's would, so it meets the same focus,
/// shortcut and modality rules. Time passes only in wait().
class User : public QObject {
public:
    User();

    void wait(Time span);

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});
    void type(const QString& text);
    void compose(const QString& text); ///< as with a dead key
    void paste(const QString& text);
    void enter() { press(Qt::Key_Return, {}, "\r"); }

    void click(const Element& element);
    void doubleClick(const Element& element);
    void pointAt(const Element& element);
    void choose(const Form& form, const QString& menuEntry);
    void close(const Form& form);

    /// The colour on screen at a point of the form.
    static QColor colorAt(const Form& form, Point point);

    QString writeFile(const QString& name, const QByteArray& content) const;
    QString writePicture(const QString& name, const QColor& color, QSize size = {40, 30}) const;
    static QByteArray readFile(const QString& path);

    ManualClock clock;
    FakeSpeaker speaker;
    QTemporaryDir folder;

    /// Every message box is noted here. `onMessage` may act while it is open; it is then given `answer`.
    QStringList messages;
    std::function<void(QMessageBox&)> onMessage;
    QMessageBox::StandardButton answer = QMessageBox::Yes;

private:
    bool eventFilter(QObject* receiver, QEvent* event) override;
    void respond(QMessageBox& box);
};

} // namespace toolkit
