#include "ConfigTestSupport.h"

#include "config/InitConfManage.h"
#include "configuration/ConfStorage.h"
#include "utils/FileUtils.h"
#include "utils/JuxLocalStorage.h"

#include <QDir>
#include <QStandardPaths>

void ensureSchemaRegistered()
{
    static bool done = false;
    if (!done) {
        done = true;
        LocalStorage.init(QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                              .filePath(QStringLiteral("velmo-config-test-local.data")));
        registerAllSettings();
        ConfStorage::instance()->setLocalSaveFile(getConfigFilePath());
    }
}
