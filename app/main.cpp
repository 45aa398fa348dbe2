/*
 * Starts the application, gives the game its clock, speaker, chance and file location, then shows
 * the splash window and runs the desktop.
 */
#include "app/program.h"
#include "toolkit/application.h"

int main(int, char*[])
{
    toolkit::Application application(tarnuk::AppTitle);
    application.setIcon(u"icon");

    toolkit::SystemClock clock;
    toolkit::SystemSpeaker speaker;
    tarnuk::Program program(clock, speaker, toolkit::clockStirredChance(), tarnuk::BackgroundPathFile::usualLocation());
    program.splash.show();
    return application.run(program.desktop);
}
