#pragma once

#include "platform/desktop/ProcessTable.h"

namespace velmo::platform {

// ProcessTable over a procfs folder ("/proc" unless a test points it elsewhere).
class VELMOPLATFORMDESKTOP_EXPORT ProcProcessTable : public ProcessTable
{
public:
    explicit ProcProcessTable(QString root = QStringLiteral("/proc"));
    std::optional<QList<ProcessEntry>> snapshot() override;

private:
    QString m_root;
};

} // namespace velmo::platform
