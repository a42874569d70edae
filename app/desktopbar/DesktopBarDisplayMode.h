#pragma once

#include <QString>

// The value of "System.DesktopToolBar".
enum class DesktopBarDisplayMode : int
{
    Ball = 0,
    Toolbar = 1,
    Disabled = 2,
};

// The mode's text in usage events: "Ball", "Toolbar", "Disabled", or "Unknown" for any other
// value (which shows nothing).
QString desktopBarDisplayModeText(int mode);
