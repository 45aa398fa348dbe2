#include "toolkit/application.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <iostream>

// The font library keeps what it has read until the process ends.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libfontconfig\n";
}

int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);

    const QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    const toolkit::Application application(u"Tarnuk");

    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (!message.startsWith("This plugin does not support")) // the screenless platform, at every window
            std::cerr << message.toStdString() << '\n';
    });
    return RUN_ALL_TESTS();
}
