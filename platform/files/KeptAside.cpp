#include "platform/files/KeptAside.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velmo::platform::KeptAside {

namespace {

bool moveOrCopy(const QString& from, const QString& to)
{
    return QFile::rename(from, to) || QFile::copy(from, to);
}

} // namespace

QString keep(const QString& path, const QStringList& companionSuffixes)
{
    const QFileInfo info(path);
    const QString stem = info.dir().filePath(info.completeBaseName()) + QStringLiteral(".corrupt-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const auto taken = [&](const QString& target) {
        if (QFileInfo::exists(target)) {
            return true;
        }
        for (const QString& companion : companionSuffixes) {
            if (QFileInfo::exists(target + companion)) {
                return true;
            }
        }
        return false;
    };
    QString target = stem + suffix;
    for (int n = 2; taken(target); ++n) {
        target = stem + QLatin1Char('-') + QString::number(n) + suffix;
    }
    if (!moveOrCopy(path, target)) {
        return {};
    }
    // A journal that stayed beside a new file would be read into it.
    for (const QString& companion : companionSuffixes) {
        if (QFileInfo::exists(path + companion) && !moveOrCopy(path + companion, target + companion)) {
            QFile::remove(path + companion);
        }
    }
    return target;
}

} // namespace velmo::platform::KeptAside
