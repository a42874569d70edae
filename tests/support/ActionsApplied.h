#pragma once

#include "core/VelmoActionManage.h"

#include <QCoreApplication>
#include <QTest>

namespace velmo::test {

// Actions apply a changed record a little later; waits for that instead of for a fixed time,
// which a loaded machine can outlast before the timer ever runs.
inline bool waitForActionsApplied(int timeoutMs = 15000)
{
    QCoreApplication::processEvents();
    return QTest::qWaitFor([] { return !VelmoActionManage::instance()->hasPendingApply(); }, timeoutMs);
}

} // namespace velmo::test
