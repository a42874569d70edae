#include "FormulaPrivateFolder.h"

#include <QDebug>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace FormulaPrivateFolder {

QString create()
{
    QTemporaryDir folder(QStandardPaths::writableLocation(QStandardPaths::TempLocation) +
                         QStringLiteral("/velmo-formulas-XXXXXX"));
    if (!folder.isValid()) {
        qWarning() << "[FormulaPrivateFolder::create] No private folder:" << folder.errorString();
        return {};
    }
    folder.setAutoRemove(false);
    return folder.path();
}

bool isPrivate(const QString& path)
{
    if (path.isEmpty()) {
        return false;
    }
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        return false;
    }
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

QString reuse(QString* folder)
{
    if (!isPrivate(*folder)) {
        *folder = create();
    }
    return *folder;
}

} // namespace FormulaPrivateFolder
