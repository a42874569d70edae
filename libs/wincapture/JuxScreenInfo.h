#pragma once

#include "platform/capture/CaptureTypes.h"

#include <QRect>
#include <QString>

// What the capture front-ends need to know about one monitor.
struct JuxScreenInfo
{
    bool advancedColor = false; // HDR capture with tone mapping
    bool hdrEnabled = false;    // the output's colour space is PQ with BT.2020 primaries
    float sdrWhiteLevel = 240.0f;
    float hdrWhiteBrightness = 80.0f; // reference white the tone mapping divides by
    float minLuminance = 0.0f;
    float maxLuminance = 1000.0f;
    float maxFullFrameLuminance = 600.0f;
    QRect geometry;
    QRect availableGeometry;
    QString gdiDeviceName; // the monitor's system name
    QString adapterDescription;
    bool isPrimary = false;
    velmo::platform::MonitorHandle monitor = 0;
    int rotation = 0;
};
