#pragma once

#include "zoneprobe/ZoneProbeGlobal.h"

#include <QList>
#include <QRect>

#include <optional>

// The screens as the probe sees them: geometry and work area, the primary screen first.
struct ProbeScreen
{
    QRect geometry;
    QRect available;
};

// The toolkit's screens, which belong to the GUI thread: read there only.
ZONEPROBE_EXPORT QList<ProbeScreen> probeScreens();
// A fixed screen list for tests; nullopt returns to the toolkit's screens.
ZONEPROBE_EXPORT void setProbeScreensForTest(std::optional<QList<ProbeScreen>> screens);
// The screen whose geometry holds the point; none off every screen.
ZONEPROBE_EXPORT std::optional<ProbeScreen> probeScreenAt(const QList<ProbeScreen>& screens, const QPoint& screenPoint);
// The work area of the screen at the point: the screen that contains it, else the nearest one
// (the first of equals), else the primary screen; null without screens.
ZONEPROBE_EXPORT QRect workAreaAt(const QList<ProbeScreen>& screens, const QPoint& screenPoint);
