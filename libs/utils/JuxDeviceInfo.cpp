#include "utils/JuxDeviceInfo.h"

#include "utils/JuxLocalStorage.h"
#include "utils/LogSafe.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QSysInfo>
#include <QUuid>

#include <algorithm>

namespace {

const QString kDevIdKey = QStringLiteral("devID");
const QString kNullUuid = QStringLiteral("00000000-0000-0000-0000-000000000000");
constexpr int kMinMachineIdLength = 36;

// The application id under which the machine id is turned into Velmo's own device id.
const QByteArray kAppId = QByteArray::fromHex("969748d1fbda415fbe333b18528cac72");

QString describeId(const QString& id)
{
    if (id.isEmpty()) {
        return QStringLiteral("empty");
    }
    return QStringLiteral("idHash=%1 length=%2").arg(logTextHashString(id)).arg(id.size());
}

bool usableMachineId(const QString& id)
{
    return id.size() >= kMinMachineIdLength && id != kNullUuid;
}

QString systemMachineId()
{
    return QString::fromLatin1(QSysInfo::machineUniqueId());
}

} // namespace

JuxDeviceInfo* JuxDeviceInfo::instance()
{
    static JuxDeviceInfo* info = new JuxDeviceInfo();
    return info;
}

QString JuxDeviceInfo::deviceIdFromMachineId(const QString& machineId)
{
    const bool isLinuxMachineId =
        machineId.size() == 32 && std::all_of(machineId.cbegin(), machineId.cend(), [](QChar c) {
            return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
                   (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
        });
    if (!isLinuxMachineId) {
        return machineId;
    }
    const QByteArray key = QByteArray::fromHex(machineId.toLatin1());
    if (key.count('\0') == key.size()) {
        // An all-zero machine id names no machine; it stays recognisable as unusable.
        return kNullUuid;
    }
    QByteArray id = QMessageAuthenticationCode::hash(kAppId, key, QCryptographicHash::Sha256).left(16);
    id[6] = char((id[6] & 0x0F) | 0x40);
    id[8] = char((id[8] & 0x3F) | 0x80);
    return QUuid::fromRfc4122(id).toString(QUuid::WithoutBraces);
}

JuxDeviceInfo::JuxDeviceInfo(const MachineIdSource& machineId)
{
    const QString candidate = deviceIdFromMachineId(machineId ? machineId() : systemMachineId());
    qInfo() << "[JuxDeviceInfo::JuxDeviceInfo] init uuid:" << describeId(candidate);
    if (usableMachineId(candidate)) {
        m_devId = candidate;
    } else if (LocalStorage.contains(kDevIdKey)) {
        m_devId = LocalStorage.get(kDevIdKey, QString()).toString();
        qWarning() << "[JuxDeviceInfo::JuxDeviceInfo] MachineUniqueId is invalid, use local storage devID "
                   << describeId(m_devId);
    } else {
        m_devId = QUuid::createUuid().toString();
        qInfo() << "[JuxDeviceInfo::JuxDeviceInfo] generated new devID:" << describeId(m_devId);
        LocalStorage.set(kDevIdKey, m_devId);
    }
    m_systemVersion = QSysInfo::prettyProductName();
    qInfo() << "[JuxDeviceInfo::JuxDeviceInfo] system version:" << m_systemVersion;
}

QString JuxDeviceInfo::devID() const
{
    return m_devId;
}

PackageType JuxDeviceInfo::packageType() const
{
    const QString programDir = QCoreApplication::applicationDirPath();
    if (QFileInfo::exists(programDir + QStringLiteral("/unins000.exe"))) {
        return Installed;
    }
    // The same rule as the data folders: a folder the user cannot write to is a system package.
    const QFileInfo dir(programDir);
    return dir.isDir() && !dir.isWritable() ? Installed : Portable;
}

QString JuxDeviceInfo::packageSuffix() const
{
    return packageType() == Installed ? QStringLiteral(".exe") : QStringLiteral(".zip");
}

QString JuxDeviceInfo::system() const
{
    return QStringLiteral("linux");
}

QString JuxDeviceInfo::systemArch() const
{
    return QSysInfo::currentCpuArchitecture();
}
