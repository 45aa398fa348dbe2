#pragma once

#include <QString>

#include <memory>

namespace toolkit {

class Desktop;

/// The connection to the screen, with a look and a language (Spanish) that no desktop setting alters. Make one before
/// anything else. If there is no screen, it ends the process with a message and a failure status.
class Application {
public:
    /// The title heads every message box; in lower case it names the desktop entry.
    explicit Application(QStringView title);
    ~Application();

    /// The built-in picture that every window without an icon of its own shows.
    void setIcon(QStringView picture);

    /// Returns the exit status when the last window has closed.
    int run(Desktop& desktop);

private:
    struct Runtime;
    std::unique_ptr<Runtime> runtime_;
};

} // namespace toolkit
