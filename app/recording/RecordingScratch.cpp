#include "RecordingScratch.h"

#include "base/StaticDefaultLists.h"
#include "base/seams/CaptureWindowsSeam.h"
#include "utils/FileUtils.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QTimer>

namespace {

QMutex gClaimsMutex;
QStringList gClaims;
// A clean-up found a folder in use: it runs again once a claim is let go.
bool gCleanupPending = false;

QString normalised(const QString& folder)
{
    return QDir::cleanPath(QDir(folder).absolutePath());
}

bool within(const QString& inner, const QString& outer)
{
    return inner == outer || inner.startsWith(outer + QLatin1Char('/'));
}

// The scratch folders and the numbered ones a recording took while the first was claimed.
QStringList foldersToClean()
{
    QStringList folders = RecordingScratch::scratchFolders();
    const QStringList fixed = folders;
    for (const QString& folder : fixed) {
        const QFileInfo info(folder);
        const QRegularExpression numbered(QStringLiteral("^%1_\\d+$").arg(QRegularExpression::escape(info.fileName())));
        for (const QString& name : info.dir().entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (numbered.match(name).hasMatch()) {
                folders << normalised(info.dir().filePath(name));
            }
        }
    }
    return folders;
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
    if (gCleanupPending && QCoreApplication::instance()) {
        // On the GUI thread, after whatever let go (a window's destruction) is over.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [] {
                bool pending = false;
                {
                    QMutexLocker relock(&gClaimsMutex);
                    pending = gCleanupPending;
                }
                if (pending) {
                    cleanupNow();
                }
            },
            Qt::QueuedConnection);
    }
}

bool inUse()
{
    QMutexLocker lock(&gClaimsMutex);
    return !gClaims.isEmpty() || gCleanupPending;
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

QString folderForRecording(const QString& name)
{
    const QString first = normalised(getTempFileName(name));
    if (!isClaimed(first)) {
        return first;
    }
    for (int n = 2;; ++n) {
        const QString candidate = normalised(getTempFileName(QStringLiteral("%1_%2").arg(name).arg(n)));
        if (!isClaimed(candidate) && !QFileInfo::exists(candidate)) {
            return candidate;
        }
    }
}

void cleanupNow()
{
    const bool recording = CaptureWindowsSeam::current().isRecording();
    bool kept = false;
    for (const QString& folder : foldersToClean()) {
        if (recording || isClaimed(folder)) {
            qInfo() << "[RecordingScratch::cleanupNow] Scratch folder in use, kept until let go";
            kept = true;
            continue;
        }
        QDir(folder).removeRecursively();
    }
    QMutexLocker lock(&gClaimsMutex);
    gCleanupPending = kept;
}

void scheduleCleanup()
{
    QTimer::singleShot(10, &cleanupNow);
}

} // namespace RecordingScratch
