#include "platform/desktop/LoginAutostart.h"

#include "platform/common/BackendSlot.h"
#include "platform/desktop/XdgAutostart.h"

namespace velmo::platform {

namespace {
BackendSlot<LoginAutostart>& loginAutostartSlot()
{
    static BackendSlot<LoginAutostart> s([] { return std::make_unique<XdgAutostart>(); });
    return s;
}
} // namespace

LoginAutostart::~LoginAutostart() = default;

LoginAutostart& LoginAutostart::instance()
{
    return loginAutostartSlot().get();
}

void LoginAutostart::setBackendForTest(LoginAutostart* fake)
{
    loginAutostartSlot().setOverride(fake);
}

} // namespace velmo::platform
