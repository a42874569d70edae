#include "platform/desktop/HotkeyService.h"

#include "platform/common/BackendSlot.h"
#include "platform/desktop/x11/X11HotkeyService.h"

namespace velmo::platform {

namespace {
BackendSlot<HotkeyService>& hotkeyServiceSlot()
{
    static BackendSlot<HotkeyService> s([] { return std::make_unique<X11HotkeyService>(); });
    return s;
}
} // namespace

HotkeyService::~HotkeyService() = default;

HotkeyService& HotkeyService::instance()
{
    return hotkeyServiceSlot().get();
}

void HotkeyService::setBackendForTest(HotkeyService* fake)
{
    hotkeyServiceSlot().setOverride(fake);
}

} // namespace velmo::platform
