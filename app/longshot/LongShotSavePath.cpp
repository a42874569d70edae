#include "longshot/LongShotSavePath.h"

#include "saving/PixmapUtils.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace LongShotSavePath {

QString fitSuffix(const QString& path, int length, bool makeUnique)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    const bool known = suffix == QLatin1String("png") || suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg");
    if (known && (suffix == QLatin1String("png") || length <= 65000)) {
        return path;
    }
    const QString base = info.completeBaseName().isEmpty() ? info.fileName() : info.completeBaseName();
    const QString folder = info.absolutePath();
    const QString name = base + QStringLiteral(".png");
    const QString renamed = (folder.isEmpty() || folder == QLatin1String(".")) ? name : folder + QLatin1Char('/') + name;
    return makeUnique ? MakeUniqueFilePath(renamed) : renamed;
}

bool canWrite(const QString& path, int length, QString* reason)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("png") && suffix != QLatin1String("jpg") && suffix != QLatin1String("jpeg")) {
        if (reason) {
            *reason = QCoreApplication::translate("LongShotWidget", "Long screenshots are saved as PNG or JPG.");
        }
        return false;
    }
    if (suffix != QLatin1String("png") && length > 65000) {
        if (reason) {
            *reason = QCoreApplication::translate("LongShotWidget",
                                                  "JPG holds at most 65000 pixels; save this screenshot as PNG.");
        }
        return false;
    }
    return true;
}

} // namespace LongShotSavePath
