#include "ConfigTestSupport.h"

#include "config/InitConfManage.h"
#include "configuration/ConfStorage.h"
#include "utils/FileUtils.h"
#include "utils/JuxLocalStorage.h"

#include <QDir>

void ensureSchemaRegistered()
{
    static bool done = false;
    if (!done) {
        done = true;
        // In the test process's private home: parallel test processes must not share the store.
        LocalStorage.init(QDir::home().filePath(QStringLiteral("velmo-config-test-local.data")));
        registerAllSettings();
        ConfStorage::instance()->setLocalSaveFile(getConfigFilePath());
    }
}
