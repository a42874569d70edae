#include "platform/desktop/JuxProgramManage.h"

#include "platform/common/BackendSlot.h"
#include "platform/desktop/LinuxProgramManage.h"

namespace velmo::platform {

namespace {
BackendSlot<JuxProgramManage>& programManageSlot()
{
    static BackendSlot<JuxProgramManage> s([] { return std::make_unique<LinuxProgramManage>(); });
    return s;
}
} // namespace

JuxProgramManage::~JuxProgramManage() = default;

JuxProgramManage& JuxProgramManage::instance()
{
    return programManageSlot().get();
}

void JuxProgramManage::setBackendForTest(JuxProgramManage* fake)
{
    programManageSlot().setOverride(fake);
}

} // namespace velmo::platform
