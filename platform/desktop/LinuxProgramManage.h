#pragma once

#include "platform/desktop/JuxProgramManage.h"

namespace velmo::platform {

class LinuxProgramManage : public JuxProgramManage
{
public:
    bool isAdministrator() override;
    bool setRunAsAdmin(bool on) override;
    bool restart(bool elevated) override;
};

} // namespace velmo::platform
