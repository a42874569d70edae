#include "pins/PinRecordMigration.h"

#include "base/ThreadWorker.h"
#include "pins/PinDataFileLock.h"
#include "pins/PinDataItem.h"
#include "pins/PinRecordRebuild.h"
#include "pins/PinWindowData.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QMutex>
#include <QWaitCondition>

struct PinRecordMigration::State
{
    std::atomic<bool> cancelled{false};
    QMutex mutex;
    QWaitCondition finished;
    bool running = false;
};

PinRecordMigration::PinRecordMigration(QList<QVariantMap> records, QString dataDir,
                                       std::function<void()> done)
    : mState(std::make_shared<State>())
{
    std::shared_ptr<State> state = mState;
    ThreadWorker::instance()->run([state, records = std::move(records), dataDir = std::move(dataDir),
                                   done = std::move(done)]() mutable {
        {
            QMutexLocker lock(&state->mutex);
            if (state->cancelled) {
                return;
            }
            state->running = true;
        }
        const Counts counts = migrate(records, dataDir, state->cancelled);
        {
            QMutexLocker lock(&state->mutex);
            state->running = false;
            state->finished.wakeAll();
        }
        qInfo().noquote() << QStringLiteral("[PinRecordMigration::PinRecordMigration] records written=%1 left=%2 failed=%3")
                                 .arg(counts.written)
                                 .arg(counts.left)
                                 .arg(counts.failed);
        if (counts.failed > 0 || state->cancelled) {
            return;
        }
        // Told on the GUI thread, where the database is; not once the migration has ended.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [state, done = std::move(done)] {
                if (!state->cancelled) {
                    done();
                }
            },
            Qt::QueuedConnection);
    });
}

PinRecordMigration::~PinRecordMigration()
{
    mState->cancelled = true;
    QMutexLocker lock(&mState->mutex);
    while (mState->running) {
        mState->finished.wait(&mState->mutex);
    }
}

PinRecordMigration::Counts PinRecordMigration::migrate(const QList<QVariantMap>& records,
                                                       const QString& dataDir,
                                                       const std::atomic<bool>& cancelled)
{
    Counts counts;
    const QDir dir(dataDir);
    for (const QVariantMap& record : records) {
        // The quit does not wait for it: what is left is done at the next start.
        if (cancelled || ThreadWorker::isShutDown()) {
            ++counts.failed;
            break;
        }
        const QString basename = record.value(QStringLiteral("saveBasename")).toString();
        const QString path = dir.filePath(basename + QStringLiteral(".meta"));
        if (!PinDataItem::isSafeBasename(basename) || !QFileInfo::exists(path)) {
            ++counts.left;
            continue;
        }
        // Read and written back under the file's lock: a window's save meanwhile is never lost.
        const PinDataFileLock lock(path);
        PinWindowData data;
        if (data.load(path) != PinWindowData::LoadResult::Ok || data.contains(PinRecordRebuild::kRecordKey)) {
            ++counts.left;
            continue;
        }
        data.setValue(PinRecordRebuild::kRecordKey, record);
        if (data.save(path)) {
            ++counts.written;
        } else {
            ++counts.failed;
        }
    }
    return counts;
}
