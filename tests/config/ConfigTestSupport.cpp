#include "ConfigTestSupport.h"

#include "config/InitConfManage.h"
#include "configuration/ConfStorage.h"
#include "utils/FileUtils.h"
#include "utils/JuxLocalStorage.h"

#include "support/SharedDataLock.h"

#include <QDir>

void ensureSchemaRegistered()
{
    static bool done = false;
    if (!done) {
        done = true;
        // The configuration file sits in the data folder that parallel test processes share: a
        // process holds it for its whole life.
        static velmo::test::SharedDataLock configFileLock(QStringLiteral("VelmoConfig"));
        if (!configFileLock.locked()) {
            qWarning() << "[ensureSchemaRegistered] configuration file lock not taken";
        }
        // In the test process's private home: parallel test processes must not share the store.
        LocalStorage.init(QDir::home().filePath(QStringLiteral("velmo-config-test-local.data")));
        registerAllSettings();
        ConfStorage::instance()->setLocalSaveFile(getConfigFilePath());
    }
}
