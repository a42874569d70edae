#include "platform/desktop/InputHold.h"

#include "platform/common/BackendSlot.h"
#include "platform/desktop/x11/X11InputHold.h"

namespace velmo::platform {

namespace {
BackendSlot<InputHold>& inputHoldSlot()
{
    static BackendSlot<InputHold> s([] { return std::make_unique<X11InputHold>(); });
    return s;
}
} // namespace

HeldInput::~HeldInput() = default;

InputHold::~InputHold() = default;

InputHold& InputHold::instance()
{
    return inputHoldSlot().get();
}

void InputHold::setBackendForTest(InputHold* fake)
{
    inputHoldSlot().setOverride(fake);
}

} // namespace velmo::platform
