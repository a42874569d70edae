#include "core/seams/PinSeam.h"

#include <QDebug>

int PinSeam::pinCount()
{
    return 0;
}

void PinSeam::restoreOnStartup()
{
    seamNotAvailable("PinSeam::restoreOnStartup", false);
}

void PinSeam::shutdown() {}

bool PinSeam::runCommand(const char* command)
{
    qWarning().noquote()
        << QStringLiteral("[PinSeam::runCommand] Pins not available command=%1").arg(QLatin1String(command));
    return false;
}
