#include "toolkit/application.h"

#include "toolkit/desktop.h"
#include "toolkit/font.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QProxyStyle>
#include <QTranslator>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace toolkit {
namespace {

class FixedStyle final : public QProxyStyle {
public:
    FixedStyle() : QProxyStyle("fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        switch (hint) {
        case SH_LineEdit_PasswordCharacter:
            return u'•';
        case SH_DialogButtonLayout:
            return QDialogButtonBox::WinLayout;
        case SH_LineEdit_PasswordMaskDelay:
        case SH_ItemView_ActivateItemOnSingleClick:
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_ScrollBar_ContextMenu: // its own event loop could outlast its form
            return 0;
        default:
            return QProxyStyle::styleHint(hint, option, widget, data);
        }
    }
};

/// An Enter held a little long must not run on into the next window, and answer its question.
class HeldEnterFilter final : public QObject {
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        const bool press = event->type() == QEvent::KeyPress;
        if (!receiver->isWindowType() || !(press || event->type() == QEvent::KeyRelease))
            return false; // a key comes to its window once, before any widget
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
            return false;
        if (press && isRepeat(key))
            return true;
        (press ? pressedAt_ : releasedAt_) = key.timestamp();
        return false;
    }

    // X11 sends a repeat as a release and a press with one timestamp, and Qt notices only if it reads both at once.
    // Very quick taps can share a timestamp too, but then the key has not been down for long enough to repeat.
    bool isRepeat(const QKeyEvent& press) const
    {
        if (QGuiApplication::platformName() != "xcb")
            return press.isAutoRepeat();
        constexpr quint64 shortestHold = 50; // milliseconds
        return press.timestamp() == releasedAt_ && press.timestamp() - pressedAt_ >= shortestHold;
    }

    quint64 pressedAt_ = 0;
    quint64 releasedAt_ = 0;
};

QPalette fixedPalette()
{
    QPalette palette(systemFace, systemFace);
    palette.setColor(QPalette::Highlight, systemHighlight);
    palette.setColor(QPalette::HighlightedText, white);
    return palette;
}

/// Without a screen Qt would abort, and advise reinstalling the program.
void reportStartUp(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fputs(
            "No se puede abrir una ventana: no hay una pantalla disponible (revise DISPLAY o WAYLAND_DISPLAY).\n",
            stderr);
        std::_Exit(EXIT_FAILURE);
    }
    if (type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

struct Application::Runtime {
    explicit Runtime(QByteArray programName) : name(std::move(programName)) {}

    // Qt is shown no command line, so that it finds no options in one.
    QByteArray name;
    int argc = 1;
    std::array<char*, 2> argv{name.data(), nullptr};
    QApplication application{argc, argv.data()};
    QTranslator spanish;
    HeldEnterFilter heldEnter;
};

Application::Application(QStringView title)
{
    const QString id = title.toString().toLower();
    QApplication::setApplicationName(title.toString());
    QApplication::setDesktopFileName(id);
    QApplication::setDesktopSettingsAware(false);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication::setAttribute(Qt::AA_DontShowIconsInMenus);

    const QtMessageHandler usualHandler = qInstallMessageHandler(reportStartUp);
    runtime_ = std::make_unique<Runtime>(id.toUtf8());
    qInstallMessageHandler(usualHandler);

    QApplication::setStyle(new FixedStyle);
    QApplication::setPalette(fixedPalette());
    QApplication::setFont(Font().resolved());
    QApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus); // a box's key filter may swallow them
    QApplication::setCursorFlashTime(0);            // a window that waits for a key has nothing to repaint
    QApplication::setQuitOnLastWindowClosed(false); // the Desktop knows a reload from a closing
    QLoggingCategory::setFilterRules("qt.gui.imageio*=false\nqt.gui.icc=false"); // a bad picture is just not shown

    qApp->installEventFilter(&runtime_->heldEnter);
    if (runtime_->spanish.load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&runtime_->spanish);
}

Application::~Application() = default;

void Application::setIcon(QStringView picture)
{
    QApplication::setWindowIcon(QPixmap::fromImage(builtInPicture(picture)));
}

int Application::run(Desktop& desktop)
{
    desktop.onEnd = [] { QApplication::exit(EXIT_SUCCESS); };
    return QApplication::exec();
}

} // namespace toolkit
