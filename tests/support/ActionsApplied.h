#pragma once

#include "actions/VelmoAction.h"
#include "actions/VelmoActionManage.h"

#include <QCoreApplication>
#include <QTest>

namespace velmo::test {

// Actions apply a changed record a little later. The apply delay lets records that arrive by
// the event loop make their actions; then the wait lasts until every scheduled apply has run,
// which on a loaded machine can be well after the delay.
inline bool waitForActionsApplied(int timeoutMs = 15000)
{
    QTest::qWait(VelmoAction::kApplyDelayMs + 50);
    return QTest::qWaitFor([] { return !VelmoActionManage::instance()->hasPendingApply(); }, timeoutMs);
}

} // namespace velmo::test
