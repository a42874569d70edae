#pragma once

#include "platform/capture/CaptureTypes.h"

#include <QRect>
#include <QString>
#include <QVector>

namespace velmo::platform {

// One monitor of the desktop as the system enumerates it.
struct MonitorRecord
{
    MonitorHandle handle = 0;
    QString deviceName;
    QRect geometry;
    QRect workArea;
    bool primary = false;
};

// The display configuration's colour data of one monitor (its path from source to target).
struct DisplayPathInfo
{
    QString sourceDeviceName;
    bool sourceNameRead = true;
    bool colorInfoRead = true;
    bool advancedColorSupported = false;
    bool advancedColorEnabled = false;
    bool whiteLevelRead = true;
    quint32 sdrWhiteLevel = 1000; // in the system's unit: 1000 is 80 nits
};

// An adapter output that shows a monitor.
struct OutputInfo
{
    bool descriptionRead = true;
    MonitorHandle monitor = 0;
    bool hdrColorSpace = false; // PQ (ST 2084) with BT.2020 primaries
    bool hasLuminance = false;
    float minLuminance = 0.0f;
    float maxLuminance = 0.0f;
    float maxFullFrameLuminance = 0.0f;
    int rotation = -1; // 0, 90, 180, 270; -1 unspecified
};

struct AdapterInfo
{
    QString description;
    QVector<OutputInfo> outputs;
    // 0: the outputs ended normally; otherwise the code of the output that failed after them.
    int outputError = 0;
};

struct AdapterList
{
    int factoryError = 0; // non-zero: no adapter could be listed at all
    QVector<AdapterInfo> adapters;
    int adapterError = 0; // 0: the adapters ended normally; else the code of the one that failed
};

// The monitors of the desktop (X11: RandR monitors; elsewhere Qt's screens).
class VELMOPLATFORMCAPTURE_EXPORT MonitorSystem
{
public:
    virtual ~MonitorSystem();

    static MonitorSystem& instance();
    static void setBackendForTest(MonitorSystem* fake);

    // In the system's order; ends early at a monitor that cannot be read.
    virtual QVector<MonitorRecord> monitors() = 0;
    // False when the display configuration cannot be read.
    virtual bool displayPaths(QVector<DisplayPathInfo>& paths) = 0;
    virtual AdapterList adapters() = 0;
};

} // namespace velmo::platform
