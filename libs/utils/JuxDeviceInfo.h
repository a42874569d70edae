#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <QString>

#include <functional>

// How this copy of the program was put on the machine; decides the upgrade package kind.
enum PackageType
{
    Installed = 1,
    Portable = 2,
};

// The identity of this machine as the program knows it: a device id that stays the same across
// runs, the package kind and the system's name and processor. The device id is fixed for the life
// of the process and never written to the log in clear.
class JUXUTILS_EXPORT JuxDeviceInfo
{
public:
    // The machine id as the system reports it (on Linux the 32 hex digits of /etc/machine-id);
    // empty when there is none.
    using MachineIdSource = std::function<QString()>;

    // Created on the first call, after the local key store is open; never destroyed.
    static JuxDeviceInfo* instance();

    // Reads the machine id through `machineId` (the system's own when empty) and falls back to the
    // local key store's "devID", then to a new random id stored there.
    explicit JuxDeviceInfo(const MachineIdSource& machineId = {});
    JuxDeviceInfo(const JuxDeviceInfo& other) = default;
    JuxDeviceInfo& operator=(const JuxDeviceInfo& other) = default;

    QString devID() const;
    // Installed when the uninstaller lies in the program's folder or that folder is not writable
    // (a system package), as the data folders decide it; evaluated on every call.
    PackageType packageType() const;
    // ".exe" for an installed copy, ".zip" for a portable one.
    QString packageSuffix() const;
    QString system() const;
    QString systemArch() const;

    // A Linux machine id (32 hex digits) is confidential: the device id is derived from it as an
    // application-specific UUID, as systemd's sd_id128_get_machine_app_specific() does, so the
    // same machine always gives the same id and the machine id itself never leaves the process.
    // Any other text is returned unchanged.
    static QString deviceIdFromMachineId(const QString& machineId);

private:
    QString m_devId;
    QString m_systemVersion;
};
