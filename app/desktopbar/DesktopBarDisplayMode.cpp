#include "desktopbar/DesktopBarDisplayMode.h"

QString desktopBarDisplayModeText(int mode)
{
    switch (static_cast<DesktopBarDisplayMode>(mode)) {
    case DesktopBarDisplayMode::Ball:
        return QStringLiteral("Ball");
    case DesktopBarDisplayMode::Toolbar:
        return QStringLiteral("Toolbar");
    case DesktopBarDisplayMode::Disabled:
        return QStringLiteral("Disabled");
    }
    return QStringLiteral("Unknown");
}
