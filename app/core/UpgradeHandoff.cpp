#include "core/UpgradeHandoff.h"

#include "platform/kits/SingleApplication.h"

#include <QDebug>
#include <QLocalSocket>
#include <QLockFile>

namespace UpgradeHandoff {

bool isUpgradeRunning()
{
    QLockFile lock(SingleApplication::channelFolder() + QStringLiteral("/VelmoUpdater.lock"));
    lock.setStaleLockTime(0);
    if (lock.tryLock(0)) {
        lock.unlock();
        return false;
    }
    return lock.error() == QLockFile::LockFailedError;
}

bool NotifyUpgradeProcessToShowDialog()
{
    QLocalSocket socket;
    socket.connectToServer(SingleApplication::channelFolder() + QStringLiteral("/VelmoUpgradeDialog"));
    if (!socket.waitForConnected(1000)) {
        qWarning() << "[Initialize::NotifyUpgradeProcessToShowDialog] Upgrade dialog window not found";
        return false;
    }
    socket.write("VelmoUpgradeDialog.Show\n");
    return socket.waitForBytesWritten(1000);
}

} // namespace UpgradeHandoff
