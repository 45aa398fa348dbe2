#pragma once

#include "toolkit/form.h"
#include "toolkit/speaker.h"
#include "toolkit/timer.h"

class QDialog;

namespace toolkit {

class Window;

/// What the windows of one program share. It must outlive them.
class Desktop {
public:
    Desktop(Clock& clock, Speaker& speaker);

    /// Shows what has changed so far, then stands still until the sound has ended.
    void playSound(const QByteArray& wave);

    /// See PictureLoader::load.
    std::optional<Picture> loadPicture(const QString& path) { return pictures_.load(path); }

    /// Closes every window, without asking any, and so ends the program.
    void end();

    /// The last window has closed, and the handler that closed it has opened no other.
    Handler onEnd;

private:
    friend class Window;

    void retire(Window& window, std::unique_ptr<Form> form);
    int runModal(QDialog& dialog);
    void tidy();

    Speaker& speaker_;
    Scheduler scheduler_;
    PictureLoader pictures_;
    std::vector<Window*> loaded_;

    // An unloaded form may still have a handler running, so it is destroyed only from the outermost event loop.
    std::vector<std::unique_ptr<Form>> retired_;
    int modalDepth_ = 0;
    QTimer tidySoon_;
};

} // namespace toolkit
