#pragma once

#include "platform/capture/FrameProducer.h"

#include <QByteArray>
#include <QRegion>

#include <xcb/xcb.h>

#include <atomic>
#include <memory>
#include <optional>

namespace velmo::platform {

class X11Connection;
class X11ImageGrabber;

// What a source reads for the next frame.
struct X11SourceArea
{
    xcb_drawable_t drawable = XCB_NONE;
    QRect rect;        // in the drawable's pixels
    QPoint rootOrigin; // where rect's top-left lies on the root window (for the cursor)
    bool hasAlpha = false;
};

// The common part of the X11 sources: an own connection and thread, changes from Damage,
// pixels through X11ImageGrabber, the cursor from XFixes drawn in on request, and a wake-up
// descriptor so that waiting can be interrupted.
class X11Producer : public FrameProducer
{
public:
    explicit X11Producer(QByteArray displayName);
    ~X11Producer() override;

    void open() override;
    WaitResult waitForChange(int timeoutMs) override;
    void wake() override;
    bool detectsChanges() const override { return m_damage != 0; }
    bool produce(FrameStorage& target, FrameInfo& info) override;
    void setCursorCapture(bool enabled) override { m_cursorCapture = enabled; }
    void setDirtyRegionMode(DirtyRegionMode mode) override
    {
        m_reportDirty = mode == DirtyRegionMode::ReportAndRender;
    }

protected:
    X11Connection& connection() const { return *m_connection; }
    // Sets the source up on the fresh connection; returns the drawable whose damage is followed.
    virtual xcb_drawable_t openSource() = 0;
    // The area to read now; nothing when there is no picture (gone, unmapped).
    virtual std::optional<X11SourceArea> currentArea() = 0;
    // Damage rectangles arrive in the followed drawable's pixels; this maps them to the frame.
    virtual QRect damageToSurface(const QRect& damage) const = 0;
    // Other events of the source's own; true when the picture changed.
    virtual bool handleSourceEvent(const xcb_generic_event_t* event) = 0;
    // A source may hide its pixels (a window excluded from capture).
    virtual bool hidesContent() { return false; }
    // The whole picture must go out with the next frame (size change, new pixmap).
    void markAllDirty() { m_allDirty = true; }

private:
    bool drainEvents();
    bool pointerMoved();
    void drawCursor(uchar* pixels, const QSize& size, const QPoint& rootOrigin, FrameInfo& info);

    QByteArray m_displayName;
    std::unique_ptr<X11Connection> m_connection;
    std::unique_ptr<X11ImageGrabber> m_grabber;
    int m_wakeFd = -1;
    quint32 m_damage = 0;
    QRegion m_pendingDamage;
    bool m_allDirty = true;
    QSize m_lastContentSize;
    std::atomic<bool> m_cursorCapture{false};
    std::atomic<bool> m_reportDirty{false};
    QPoint m_lastPointer{-1000000, -1000000};
    QRect m_lastCursorRect;
};

} // namespace velmo::platform
