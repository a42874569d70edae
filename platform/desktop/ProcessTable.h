#pragma once

#include "platform/desktop/VelmoPlatformDesktopGlobal.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace velmo::platform {

// One running process as the system lists it.
struct ProcessEntry
{
    quint32 pid = 0;
    QString name;      // the executable's file name (the kernel's short name when the file is unknown)
    QString imagePath; // full path of the program file; empty when it cannot be read
    qint64 ownerUid = -1;
};

// The processes running now. On Linux: /proc (comm, exe, the owner of the process folder);
// kernel threads, which run no program file of their own, are left out.
class VELMOPLATFORMDESKTOP_EXPORT ProcessTable
{
public:
    virtual ~ProcessTable();

    static ProcessTable& instance();
    // The caller keeps ownership of the fake; nullptr restores the real backend.
    static void setBackendForTest(ProcessTable* fake);

    // nullopt when the process list itself cannot be read.
    virtual std::optional<QList<ProcessEntry>> snapshot() = 0;
};

} // namespace velmo::platform
