#include "platform/desktop/ProcessTable.h"

#include "platform/common/BackendSlot.h"
#include "platform/desktop/ProcProcessTable.h"

namespace velmo::platform {

namespace {
BackendSlot<ProcessTable>& processTableSlot()
{
    static BackendSlot<ProcessTable> s([] { return std::make_unique<ProcProcessTable>(); });
    return s;
}
} // namespace

ProcessTable::~ProcessTable() = default;

ProcessTable& ProcessTable::instance()
{
    return processTableSlot().get();
}

void ProcessTable::setBackendForTest(ProcessTable* fake)
{
    processTableSlot().setOverride(fake);
}

} // namespace velmo::platform
