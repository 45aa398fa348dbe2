/*
 * Builds the version text and puts it in the about window when the window loads.
 */
#include "shell/about.h"

namespace tarnuk {

QString versionLine(int major, int minor, int revision)
{
    const QString line = QString("Versión %1.%2").arg(major).arg(minor);
    return revision == 0 ? line : line + ".0." + QString::number(revision);
}

void frmAcerca::Form_Load()
{
    ui->Label2.setCaption(versionLine(VERSION_MAJOR, VERSION_MINOR, VERSION_REVISION));
}

} // namespace tarnuk
