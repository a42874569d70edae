#include "JuxAuthConfig.h"

#include "utils/JuxMetaDataClass.h"

#include <QDebug>

namespace JuxAuth {

namespace {

struct Settings
{
    AuthCallback callbacks;
    AuthConfig chinaMainland;
    AuthConfig international;
};

Settings& settings()
{
    static Settings stored;
    return stored;
}

void useWorkingDirectoryIfEmpty(AuthConfig& config)
{
    if (config.loginDataDir.isEmpty()) {
        config.loginDataDir = QStringLiteral(".");
        qWarning() << "[useWorkingDirectoryIfEmpty] loginDataDir is empty, use current directory.";
    }
}

} // namespace

const AuthConfig& config()
{
    return JuxMetaDataClass::instance()->region() == JuxMetaDataClass::MainlandChina
               ? settings().chinaMainland
               : settings().international;
}

const AuthCallback& callback()
{
    return settings().callbacks;
}

void storeConfiguration(const AuthCallback& callbacks, const AuthConfig& chinaMainland,
                        const AuthConfig& international)
{
    Settings& stored = settings();
    stored.callbacks = callbacks;
    stored.chinaMainland = chinaMainland;
    stored.international = international;
    useWorkingDirectoryIfEmpty(stored.chinaMainland);
    useWorkingDirectoryIfEmpty(stored.international);
}

} // namespace JuxAuth
