#pragma once

#include "zoneprobe/ProbeScreens.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>

// What a probe is asked for. Rectangle queries take and answer caller coordinates: a caller
// point p is the screen point p + origin.
struct ZoneProbeParams
{
    bool enhance = false; // kept for the callers; the probe takes no decision on it
    QPoint origin;
    QRect area;                     // screen rectangle every window rectangle is clipped to
    QVector<quint64> skipWindowIds; // the caller's own windows
    bool onlyWindow = false;        // start without probing UI elements
    QPoint firstPoint{-1, -1};      // the worker's first request

    // What only the GUI thread may read, taken there before a probe runs on another thread
    // (ZoneProbe::withCallerState): the screens, the active window and its program's file name.
    bool callerStateTaken = false;
    QList<ProbeScreen> screens;
    quint64 activeWindow = 0;
    QString activeProcess;
};
