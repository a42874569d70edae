#include "platform/desktop/ForegroundInput.h"

#include "platform/common/BackendSlot.h"
#include "platform/desktop/X11ForegroundInput.h"

namespace velmo::platform {

namespace {
BackendSlot<ForegroundInput>& foregroundInputSlot()
{
    static BackendSlot<ForegroundInput> s([] { return std::make_unique<X11ForegroundInput>(); });
    return s;
}
} // namespace

ForegroundInput::~ForegroundInput() = default;

ForegroundInput& ForegroundInput::instance()
{
    return foregroundInputSlot().get();
}

void ForegroundInput::setBackendForTest(ForegroundInput* fake)
{
    foregroundInputSlot().setOverride(fake);
}

} // namespace velmo::platform
