#pragma once

// The desktop's light or dark setting: 0 light, 1 dark, 2 unknown. `appsTheme` asks for the
// applications' theme, otherwise for the panel's (taskbar's).
int GetSystemThemeMode(bool appsTheme);
