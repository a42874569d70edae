#include "pins/PinDataFileLock.h"

#include <QHash>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

namespace PinDataFileLockDetail {

struct Holder
{
    Qt::HANDLE thread = nullptr;
    int depth = 0;
};

QMutex gMutex;
QWaitCondition gReleased;
QHash<QString, Holder> gHeld;

} // namespace PinDataFileLockDetail

PinDataFileLock::PinDataFileLock(const QString& path) : mPath(path)
{
    using namespace PinDataFileLockDetail;
    const Qt::HANDLE self = QThread::currentThreadId();
    QMutexLocker lock(&gMutex);
    for (;;) {
        const auto it = gHeld.constFind(mPath);
        if (it == gHeld.cend() || it->thread == self) {
            break;
        }
        gReleased.wait(&gMutex);
    }
    Holder& holder = gHeld[mPath];
    holder.thread = self;
    ++holder.depth;
}

PinDataFileLock::~PinDataFileLock()
{
    using namespace PinDataFileLockDetail;
    QMutexLocker lock(&gMutex);
    const auto it = gHeld.find(mPath);
    if (it != gHeld.end() && --it->depth <= 0) {
        gHeld.erase(it);
        gReleased.wakeAll();
    }
}
