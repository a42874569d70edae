#include "platform/desktop/LinuxProgramManage.h"

#include <QCoreApplication>
#include <QDebug>
#include <QProcess>
#include <QTimer>

#include <unistd.h>

namespace velmo::platform {

bool LinuxProgramManage::isAdministrator()
{
    return geteuid() == 0;
}

bool LinuxProgramManage::setRunAsAdmin(bool on)
{
    if (!on) {
        // Nothing was ever registered, so nothing is left to undo.
        return true;
    }
    qWarning().noquote() << "[LinuxProgramManage::setRunAsAdmin] an elevated start can't be registered";
    return false;
}

bool LinuxProgramManage::restart(bool elevated)
{
    if (elevated) {
        qWarning().noquote() << "[LinuxProgramManage::restart] no elevated restart on this system";
        return false;
    }
    QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty()) {
        arguments.removeFirst();
    }
    if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments)) {
        qWarning().noquote() << "[LinuxProgramManage::restart] the new instance did not start";
        return false;
    }
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return true;
}

} // namespace velmo::platform
