#include "platform/desktop/GlobalInput.h"

#include "platform/common/BackendSlot.h"
#include "platform/desktop/x11/X11GlobalInput.h"

namespace velmo::platform {

namespace {
BackendSlot<GlobalInput>& globalInputSlot()
{
    static BackendSlot<GlobalInput> s([] { return std::make_unique<X11GlobalInput>(); });
    return s;
}
} // namespace

GlobalInput::~GlobalInput() = default;

GlobalInput& GlobalInput::instance()
{
    return globalInputSlot().get();
}

void GlobalInput::setBackendForTest(GlobalInput* fake)
{
    globalInputSlot().setOverride(fake);
}

} // namespace velmo::platform
