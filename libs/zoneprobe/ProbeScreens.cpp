#include "zoneprobe/ProbeScreens.h"

#include <QGuiApplication>
#include <QMutex>
#include <QScreen>

#include <cmath>
#include <limits>

namespace {

QMutex& screensMutex()
{
    static QMutex m;
    return m;
}

std::optional<QList<ProbeScreen>>& testScreens()
{
    static std::optional<QList<ProbeScreen>> s;
    return s;
}

double distance(const QRect& r, const QPoint& p)
{
    const int dx = p.x() < r.left() ? r.left() - p.x() : (p.x() > r.right() ? p.x() - r.right() : 0);
    const int dy = p.y() < r.top() ? r.top() - p.y() : (p.y() > r.bottom() ? p.y() - r.bottom() : 0);
    return std::hypot(double(dx), double(dy));
}

} // namespace

QList<ProbeScreen> probeScreens()
{
    {
        QMutexLocker lock(&screensMutex());
        if (testScreens()) {
            return *testScreens();
        }
    }
    QList<ProbeScreen> out;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        return out;
    }
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) {
        out << ProbeScreen{primary->geometry(), primary->availableGeometry()};
    }
    for (QScreen* s : QGuiApplication::screens()) {
        if (s != primary) {
            out << ProbeScreen{s->geometry(), s->availableGeometry()};
        }
    }
    return out;
}

void setProbeScreensForTest(std::optional<QList<ProbeScreen>> screens)
{
    QMutexLocker lock(&screensMutex());
    testScreens() = std::move(screens);
}

std::optional<ProbeScreen> probeScreenAt(const QList<ProbeScreen>& screens, const QPoint& screenPoint)
{
    for (const ProbeScreen& s : screens) {
        if (s.geometry.contains(screenPoint)) {
            return s;
        }
    }
    return std::nullopt;
}

QRect workAreaAt(const QList<ProbeScreen>& screens, const QPoint& screenPoint)
{
    if (screens.isEmpty()) {
        return {};
    }
    for (const ProbeScreen& s : screens) {
        if (s.geometry.contains(screenPoint)) {
            return s.available;
        }
    }
    const ProbeScreen* nearest = nullptr;
    double best = std::numeric_limits<double>::max();
    for (const ProbeScreen& s : screens) {
        const double d = distance(s.geometry, screenPoint);
        if (d < best) {
            best = d;
            nearest = &s;
        }
    }
    return nearest ? nearest->available : screens.first().available;
}
