#pragma once

// The desktop's light or dark setting: 0 light, 1 dark, 2 unknown. `appsTheme` asks for the
// applications' theme, otherwise for the panel's (the tray's). Linux desktops tell one colour
// scheme for both; a desktop without a preference has light applications and a panel of any
// colour. The first call starts following the desktop (DesktopColorScheme::sigSchemeChanged).
int GetSystemThemeMode(bool appsTheme);
