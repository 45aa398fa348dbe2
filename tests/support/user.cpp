#include "tests/support/user.h"

#include "toolkit/surface.h"

#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace toolkit {
namespace {

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void useMouse(QTest::MouseAction action, const QWidget& widget, QPoint point)
{
    settle();
    const Qt::MouseButton button = action == QTest::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QTest::mouseEvent(action, widget.window()->windowHandle(), button, {}, widget.mapTo(widget.window(), point));
    settle();
}

void useMouse(QTest::MouseAction action, const Element& element)
{
    useMouse(action, element.form().surface(), element.bounds().center());
}

} // namespace

void FakeSpeaker::play(const QByteArray& wave)
{
    played << wave;
    fire(whilePlaying);
}

User::User()
{
    qApp->installEventFilter(this);
}

void User::wait(Time span)
{
    const Time end = clock.time + span;
    for (settle(); clock.alarm && *clock.alarm <= end; settle()) {
        clock.time = std::max(clock.time, *std::exchange(clock.alarm, std::nullopt));
        ++clock.wakeUps;
        fire(clock.onAlarm);
    }
    clock.time = std::max(clock.time, end);
}

void User::press(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    for (const bool down : {true, false}) {
        settle();
        if (QWindow* window = QGuiApplication::focusWindow())
            QTest::simulateEvent(window, down, key, modifiers, text, false);
    }
}

void User::type(const QString& text)
{
    for (const QChar character : text)
        press(static_cast<Qt::Key>(character.toUpper().unicode()), {}, character);
}

void User::compose(const QString& text)
{
    settle();
    QInputMethodEvent event;
    event.setCommitString(text);
    if (QObject* receiver = QGuiApplication::focusObject())
        QCoreApplication::sendEvent(receiver, &event);
}

void User::paste(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    press(Qt::Key_Insert, Qt::ShiftModifier);
}

void User::click(const Element& element)
{
    useMouse(QTest::MouseClick, element);
}

void User::doubleClick(const Element& element)
{
    useMouse(QTest::MouseDClick, element);
}

void User::pointAt(const Element& element)
{
    useMouse(QTest::MouseMove, element);
}

void User::choose(const Form& form, const QString& menuEntry)
{
    auto* bar = form.frame().findChild<QMenuBar*>();
    for (QMenu* menu : bar->findChildren<QMenu*>()) {
        for (QAction* entry : menu->actions()) {
            if (entry->text() == menuEntry) {
                useMouse(QTest::MouseClick, *bar, bar->actionGeometry(menu->menuAction()).center());
                if (menu->isVisible())
                    useMouse(QTest::MouseClick, *menu, menu->actionGeometry(entry).center());
                return;
            }
        }
    }
    ADD_FAILURE() << "no menu entry " << menuEntry.toStdString();
}

void User::close(const Form& form)
{
    QCloseEvent command;
    QCoreApplication::sendEvent(form.frame().windowHandle(), &command);
    settle();
}

QColor User::colorAt(const Form& form, Point point)
{
    return form.surface().grab().toImage().pixelColor(point.inPixels());
}

QString User::writeFile(const QString& name, const QByteArray& content) const
{
    QFile file(folder.filePath(name));
    QDir().mkpath(QFileInfo(file).path());
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    return file.fileName();
}

QString User::writePicture(const QString& name, const QColor& color, QSize size) const
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    QString path = writeFile(name, {});
    EXPECT_TRUE(picture.save(path, "bmp")); // whatever the name says: this format keeps colours exactly
    return path;
}

QByteArray User::readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : "(no file)";
}

bool User::eventFilter(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::Show)
        if (auto* box = qobject_cast<QMessageBox*>(receiver))
            QMetaObject::invokeMethod(box, [this, box] { respond(*box); }, Qt::QueuedConnection);
    // There is no window manager here to hand the keyboard back.
    if (event->type() == QEvent::Hide)
        if (const auto* menu = qobject_cast<QMenu*>(receiver))
            menu->parentWidget()->activateWindow();
    return false;
}

void User::respond(QMessageBox& box)
{
    messages << box.text();
    if (onMessage)
        onMessage(box);
    if (box.isVisible())
        (box.button(answer) ? box.button(answer) : box.defaultButton())->click();
}

} // namespace toolkit
