#pragma once

#include "platform/desktop/VelmoPlatformDesktopGlobal.h"

namespace velmo::platform {

// Elevation of the program: whether it runs as administrator, the elevated start at log-on and
// a restart. On Linux the administrator is an effective uid of 0; there is no elevated start to
// register and no elevated restart, so both report failure.
class VELMOPLATFORMDESKTOP_EXPORT JuxProgramManage
{
public:
    virtual ~JuxProgramManage();

    static JuxProgramManage& instance();
    // The caller keeps ownership of the fake; nullptr restores the real backend.
    static void setBackendForTest(JuxProgramManage* fake);

    virtual bool isAdministrator() = 0;
    // False when the elevated start could not be (un)registered.
    virtual bool setRunAsAdmin(bool on) = 0;
    // Starts the program again and quits this instance; false when nothing was started.
    virtual bool restart(bool elevated) = 0;
};

} // namespace velmo::platform
