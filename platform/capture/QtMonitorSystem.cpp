#include "platform/capture/QtMonitorSystem.h"

#include <QGuiApplication>
#include <QScreen>

namespace velmo::platform {

QVector<MonitorRecord> QtMonitorSystem::monitors()
{
    QVector<MonitorRecord> list;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        return list;
    }
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (QScreen* screen : QGuiApplication::screens()) {
        MonitorRecord r;
        r.handle = reinterpret_cast<MonitorHandle>(screen);
        r.deviceName = screen->name();
        r.geometry = screen->geometry();
        r.workArea = screen->availableGeometry();
        r.primary = screen == primary;
        list.append(r);
    }
    return list;
}

bool QtMonitorSystem::displayPaths(QVector<DisplayPathInfo>& paths)
{
    paths.clear();
    return true;
}

AdapterList QtMonitorSystem::adapters()
{
    return {}; // Qt names no adapters: every monitor keeps the defaults
}

} // namespace velmo::platform
