#pragma once

#include "platform/desktop/JuxProgramManage.h"

#include <QList>

namespace velmo::test {

// Elevation answers a test sets; records what was asked.
class FakeProgramManage : public velmo::platform::JuxProgramManage
{
public:
    bool isAdministrator() override { return administrator; }
    bool setRunAsAdmin(bool on) override
    {
        runAsAdminCalls.append(on);
        return setRunAsAdminSucceeds;
    }
    bool restart(bool elevated) override
    {
        restartCalls.append(elevated);
        return restartSucceeds;
    }

    bool administrator = false;
    bool setRunAsAdminSucceeds = true;
    bool restartSucceeds = true;
    QList<bool> runAsAdminCalls;
    QList<bool> restartCalls;
};

} // namespace velmo::test
