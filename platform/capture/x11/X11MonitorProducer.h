#pragma once

#include "platform/capture/x11/X11Producer.h"

namespace velmo::platform {

// Frames of one monitor: its rectangle of the root window. The rectangle is looked up for every
// frame, so a changed monitor layout shows as a new content size.
class X11MonitorProducer : public X11Producer
{
public:
    X11MonitorProducer(QByteArray displayName, MonitorHandle monitor);

protected:
    xcb_drawable_t openSource() override;
    std::optional<X11SourceArea> currentArea() override;
    QRect damageToSurface(const QRect& damage) const override;
    bool handleSourceEvent(const xcb_generic_event_t*) override { return false; }

private:
    MonitorHandle m_monitor;
    QRect m_geometry;
};

} // namespace velmo::platform
