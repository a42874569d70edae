#include "saving/SavePathReservations.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace SavePathReservations {

namespace {

QMutex& reservationsMutex()
{
    static QMutex mutex;
    return mutex;
}

QSet<QString>& reservedPaths()
{
    static QSet<QString> paths;
    return paths;
}

bool takenLocked(const QString& path)
{
    return QFileInfo::exists(path) || reservedPaths().contains(QFileInfo(path).absoluteFilePath());
}

QString firstFreeLocked(const QString& path)
{
    if (!takenLocked(path)) {
        return path;
    }
    const QFileInfo info(path);
    const QString name = info.fileName();
    const int firstDot = name.indexOf(QLatin1Char('.'));
    const QString base = firstDot < 0 ? name : name.left(firstDot);
    // A name without a suffix keeps none: "Shot" becomes "Shot_1".
    const QString suffix = firstDot < 0 ? QString() : QStringLiteral(".") + info.suffix();
    const QString folder = path.left(path.size() - name.size());
    for (int n = 1;; ++n) {
        const QString candidate = folder + base + QLatin1Char('_') + QString::number(n) + suffix;
        if (!takenLocked(candidate)) {
            return candidate;
        }
    }
}

} // namespace

QString firstFree(const QString& path)
{
    QMutexLocker lock(&reservationsMutex());
    return firstFreeLocked(path);
}

QString reserveFirstFree(const QString& path)
{
    QMutexLocker lock(&reservationsMutex());
    const QString free = firstFreeLocked(path);
    reservedPaths().insert(QFileInfo(free).absoluteFilePath());
    return free;
}

void release(const QString& path)
{
    QMutexLocker lock(&reservationsMutex());
    reservedPaths().remove(QFileInfo(path).absoluteFilePath());
}

bool isReserved(const QString& path)
{
    QMutexLocker lock(&reservationsMutex());
    return reservedPaths().contains(QFileInfo(path).absoluteFilePath());
}

} // namespace SavePathReservations
