#include "support/StoreFolder.h"

#include "utils/JuxLocalStorage.h"

#include <QDir>

namespace velmo::test {

StoreFolder::~StoreFolder()
{
    if (!isValid()) {
        return;
    }
    const QString inside = QDir(path()).absolutePath() + QLatin1Char('/');
    if (LocalStorage.fileName().startsWith(inside)) {
        LocalStorage.close();
    }
}

} // namespace velmo::test
