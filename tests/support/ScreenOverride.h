#pragma once

// For its life, the primary screen has the given geometry and work area, told to the toolkit as
// the window system tells a change; the old ones come back after. A density change read back from
// the platform undoes it, so set the density first. Needs Qt5::GuiPrivate.
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <qpa/qwindowsysteminterface.h>

namespace velmo::test {

class ScreenOverride
{
public:
    explicit ScreenOverride(const QRect& geometry)
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        m_geometry = screen->geometry();
        m_available = screen->availableGeometry();
        apply(geometry, geometry);
    }
    ~ScreenOverride() { apply(m_geometry, m_available); }
    ScreenOverride(const ScreenOverride&) = delete;
    ScreenOverride& operator=(const ScreenOverride&) = delete;

private:
    static void apply(const QRect& geometry, const QRect& available)
    {
        QWindowSystemInterface::handleScreenGeometryChange(QGuiApplication::primaryScreen(), geometry, available);
        QWindowSystemInterface::flushWindowSystemEvents();
    }

    QRect m_geometry;
    QRect m_available;
};

} // namespace velmo::test
