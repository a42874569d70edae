#include "support/fakes/FakeProcessTable.h"

namespace velmo::test {

FakeProcessTable::FakeProcessTable()
{
    velmo::platform::ProcessTable::setBackendForTest(this);
}

FakeProcessTable::~FakeProcessTable()
{
    velmo::platform::ProcessTable::setBackendForTest(nullptr);
}

std::optional<QList<velmo::platform::ProcessEntry>> FakeProcessTable::snapshot()
{
    ++snapshots;
    if (!readable) {
        return std::nullopt;
    }
    return processes;
}

} // namespace velmo::test
