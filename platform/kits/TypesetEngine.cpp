#include "TypesetEngine.h"

#include "platform/common/BackendSlot.h"
#include "platform/kits/MathJaxWorker.h"

namespace velmo::kits {

namespace {

velmo::platform::BackendSlot<TypesetEngine>& slot()
{
    static velmo::platform::BackendSlot<TypesetEngine> s([] { return std::make_unique<MathJaxWorker>(); });
    return s;
}

} // namespace

TypesetEngine::~TypesetEngine() = default;

TypesetEngine& TypesetEngine::instance()
{
    return slot().get();
}

void TypesetEngine::setBackendForTest(TypesetEngine* fake)
{
    slot().setOverride(fake);
}

} // namespace velmo::kits
