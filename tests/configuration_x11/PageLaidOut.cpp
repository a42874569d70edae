#include "PageLaidOut.h"

#include "configuration/ConfigItemWidget.h"
#include "configuration/ConfigurationWindow.h"

#include <QCoreApplication>
#include <QLayout>
#include <QScrollArea>
#include <QTest>

#include <algorithm>

bool waitPageLaidOut(ZuvConf::ConfigurationWindow* window, int timeoutMs)
{
    auto* area = window->findChild<QScrollArea*>(QStringLiteral("scrollArea"));
    if (!area || !QTest::qWaitForWindowExposed(window, timeoutMs)) {
        return false;
    }
    const bool shown = QTest::qWaitFor(
        [&] {
            const QList<ZuvConf::ConfigItemWidget*>& rows = window->pageRows();
            // A row hidden on purpose stays so; the others show.
            return std::all_of(rows.begin(), rows.end(),
                               [](QWidget* r) {
                                   return r->isVisible() || r->testAttribute(Qt::WA_WState_ExplicitShowHide);
                               }) &&
                   area->widget() && area->widget()->layout() &&
                   !area->widget()->layout()->geometry().isEmpty();
        },
        timeoutMs);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    return shown;
}
