#include "JuxAuthDevice.h"

#include "utils/JuxDeviceInfo.h"

#include <QRegularExpression>
#include <QSysInfo>

namespace JuxAuth {

KernelVersion parseKernelVersion(const QString& release)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{1,9})(?:\\.(\\d{1,9}))?(?:\\.(\\d{1,9}))?"));
    KernelVersion version;
    const QRegularExpressionMatch match = pattern.match(release);
    if (match.hasMatch()) {
        version.major = match.captured(1).toInt();
        version.minor = match.captured(2).toInt();
        version.patch = match.captured(3).toInt();
    }
    return version;
}

QJsonObject deviceInfoJson()
{
    const KernelVersion version = parseKernelVersion(QSysInfo::kernelVersion());
    QJsonObject info;
    info.insert(QStringLiteral("os_type"), QStringLiteral("linux"));
    info.insert(QStringLiteral("os_ver_major"), version.major);
    info.insert(QStringLiteral("os_ver_minor"), version.minor);
    info.insert(QStringLiteral("os_ver_patch"), version.patch);
    info.insert(QStringLiteral("host_name"), QSysInfo::machineHostName());
    info.insert(QStringLiteral("id"), JuxDeviceInfo::instance()->devID());
    info.insert(QStringLiteral("appid"), QStringLiteral("velmo"));
    return info;
}

} // namespace JuxAuth
