#include "base/UpgradeHandoff.h"

#include "platform/kits/SingleApplication.h"

#include <QDebug>
#include <QLocalSocket>
#include <QLockFile>

#include <cerrno>

#include <signal.h>

namespace UpgradeHandoff {

bool isUpgradeRunning()
{
    // Only looked at, never taken: a start that took it to look would make another start
    // beginning at the same moment believe an upgrade runs, and end.
    QLockFile lock(SingleApplication::channelFolder() + QStringLiteral("/VelmoUpdater.lock"));
    qint64 pid = 0;
    QString host;
    QString program;
    if (!lock.getLockInfo(&pid, &host, &program) || pid <= 0) {
        return false;
    }
    // Left behind by an upgrader that did not end normally.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

bool NotifyUpgradeProcessToShowDialog()
{
    QLocalSocket socket;
    socket.connectToServer(SingleApplication::channelFolder() + QStringLiteral("/VelmoUpgradeDialog"));
    if (!socket.waitForConnected(1000)) {
        qWarning() << "[NotifyUpgradeProcessToShowDialog] Upgrade dialog window not found";
        return false;
    }
    socket.write("VelmoUpgradeDialog.Show\n");
    return socket.waitForBytesWritten(1000);
}

} // namespace UpgradeHandoff
