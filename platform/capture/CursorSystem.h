#pragma once

#include "platform/capture/CaptureTypes.h"

#include <QImage>
#include <QPoint>

#include <optional>

namespace velmo::platform {

// The mouse cursor as it is shown now.
struct CursorShape
{
    QPoint position;    // the hotspot on the virtual desktop
    QPoint hotSpot;     // inside the image
    QImage image;       // premultiplied ARGB32, as large as it is shown
    quint64 serial = 0; // changes when the shape changes
};

// The current mouse cursor (X11: XFixes, which gives the image as the user sees it).
class VELMOPLATFORMCAPTURE_EXPORT CursorSystem
{
public:
    virtual ~CursorSystem();

    static CursorSystem& instance();
    static void setBackendForTest(CursorSystem* fake);

    // Nothing when no cursor can be read.
    virtual std::optional<CursorShape> currentCursor() = 0;
};

} // namespace velmo::platform
