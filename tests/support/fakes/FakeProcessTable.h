#pragma once

#include "platform/desktop/ProcessTable.h"

namespace velmo::test {

// Processes a test writes down; `readable` false makes the snapshot fail.
class FakeProcessTable : public velmo::platform::ProcessTable
{
public:
    FakeProcessTable();
    ~FakeProcessTable() override;

    std::optional<QList<velmo::platform::ProcessEntry>> snapshot() override;

    QList<velmo::platform::ProcessEntry> processes;
    bool readable = true;
    int snapshots = 0;
};

} // namespace velmo::test
