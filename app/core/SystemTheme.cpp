#include "core/SystemTheme.h"

#include "platform/desktop/RegistryStore.h"

#include <QVariant>

namespace {

const QString kPersonalize =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize");

int themeOf(const QVariant& lightValue)
{
    return lightValue.toInt() == 0 ? 1 : 0;
}

} // namespace

int GetSystemThemeMode(bool appsTheme)
{
    // The theme values live in the program's registry store; a desktop that reports none leaves
    // them missing, which reads as unknown.
    const velmo::platform::RegistryStore& store = velmo::platform::RegistryStore::instance();
    if (appsTheme) {
        const QVariant apps = store.value(kPersonalize, QStringLiteral("AppsUseLightTheme"));
        if (apps.isValid()) {
            return themeOf(apps);
        }
    }
    const QVariant system = store.value(kPersonalize, QStringLiteral("SystemUsesLightTheme"));
    if (system.isValid()) {
        return themeOf(system);
    }
    return 2;
}
