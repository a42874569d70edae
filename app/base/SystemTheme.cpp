#include "base/SystemTheme.h"

#include "platform/desktop/DesktopColorScheme.h"

using velmo::platform::DesktopColorScheme;

int GetSystemThemeMode(bool appsTheme)
{
    switch (DesktopColorScheme::instance().scheme()) {
    case DesktopColorScheme::PreferDark:
        return 1;
    case DesktopColorScheme::PreferLight:
        return 0;
    case DesktopColorScheme::NoPreference:
        // Applications are light unless asked otherwise; the panel's colour is not told.
        return appsTheme ? 0 : 2;
    case DesktopColorScheme::Unknown:
        break;
    }
    return 2;
}
