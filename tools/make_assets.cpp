// Makes every sound and picture of the game. Usage: make-assets FOLDER

#include "toolkit/application.h"
#include "tools/assets.h"

#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: make-assets FOLDER\n", stderr);
        return EXIT_FAILURE;
    }
    // Qt reads both settings when the application is created, so they have to come first. The
    // offscreen platform needs no display, and a factor of 2 makes the grabbed boards twice as
    // dense.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    const toolkit::Application application(u"make-assets");

    const QDir folder(QFile::decodeName(argv[1]));
    bool saved = folder.mkpath("sounds") && folder.mkpath("pictures");

    // A failure does not stop the run: the rest is still attempted, and the exit code tells of it
    // at the end.
    for (const auto& [name, wave] : assets::sounds()) {
        QFile file(folder.filePath("sounds/" + name + ".wav"));
        // Flushing brings out a write error, such as a full disk, that buffering would hide until
        // the file closes.
        saved &= file.open(QIODevice::WriteOnly) && file.write(wave) == wave.size() && file.flush();
    }

    const auto save = [&](const QString& name, const QImage& image) {
        saved &= image.save(folder.filePath(name + ".png"));
    };
    save("screenshot", assets::screenshot());
    save("tarnuk", assets::icon(256));
    save("pictures/icon", assets::icon(64));
    save("pictures/logo", assets::logo());
    save("pictures/help-icon", assets::helpIcon());
    for (const int scale : {1, 2}) {
        // Qt looks for this suffix by itself when it loads a picture for a high-density screen.
        const QString suffix = scale == 2 ? "@2x" : "";
        save("pictures/draw-again" + suffix, assets::drawAgain(scale));
        save("pictures/left" + suffix, assets::triangle(scale, false));
        save("pictures/right" + suffix, assets::triangle(scale, true));
        save("pictures/help" + suffix, assets::helpPicture(scale));
    }

    if (!saved)
        std::fprintf(stderr, "make-assets: could not write everything to %s\n", argv[1]);
    return saved ? EXIT_SUCCESS : EXIT_FAILURE;
}
