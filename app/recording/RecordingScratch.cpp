#include "RecordingScratch.h"

#include "config/StaticDefaultLists.h"
#include "core/seams/CaptureWindowsSeam.h"
#include "utils/FileUtils.h"

#include <QDebug>
#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QTimer>

namespace {

QMutex gClaimsMutex;
QStringList gClaims;

QString normalised(const QString& folder)
{
    return QDir::cleanPath(QDir(folder).absolutePath());
}

bool within(const QString& inner, const QString& outer)
{
    return inner == outer || inner.startsWith(outer + QLatin1Char('/'));
}

} // namespace

namespace RecordingScratch {

QStringList scratchFolders()
{
    return {normalised(getTempFileName(QString::fromLatin1(StaticDefaults::kRecordTempFile))),
            normalised(getTempFileName(QString::fromLatin1(StaticDefaults::kQuickRecordTempFile)))};
}

void claim(const QString& folder)
{
    QMutexLocker lock(&gClaimsMutex);
    gClaims.append(normalised(folder));
}

void release(const QString& folder)
{
    QMutexLocker lock(&gClaimsMutex);
    gClaims.removeOne(normalised(folder));
}

bool isClaimed(const QString& folder)
{
    const QString path = normalised(folder);
    QMutexLocker lock(&gClaimsMutex);
    for (const QString& claimed : qAsConst(gClaims)) {
        // A claim inside the folder keeps it as much as a claim on the folder itself.
        if (within(claimed, path) || within(path, claimed)) {
            return true;
        }
    }
    return false;
}

void cleanupNow()
{
    const bool recording = CaptureWindowsSeam::current().isRecording();
    for (const QString& folder : scratchFolders()) {
        if (recording || isClaimed(folder)) {
            qInfo() << "[RecordingScratch::cleanupNow] Scratch folder in use, kept";
            continue;
        }
        QDir(folder).removeRecursively();
    }
}

void scheduleCleanup()
{
    QTimer::singleShot(10, &cleanupNow);
}

} // namespace RecordingScratch
