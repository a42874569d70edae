#pragma once

#include "platform/capture/x11/X11Producer.h"

namespace velmo::platform {

// Frames of one window, read from its off-screen pixmap (XComposite, automatic redirection, so
// the desktop looks the same), also while other windows cover it. A window that asked to be
// left out of captures gives transparent frames.
class X11WindowProducer : public X11Producer
{
public:
    X11WindowProducer(QByteArray displayName, WindowId window);
    ~X11WindowProducer() override;

protected:
    xcb_drawable_t openSource() override;
    std::optional<X11SourceArea> currentArea() override;
    QRect damageToSurface(const QRect& damage) const override;
    bool handleSourceEvent(const xcb_generic_event_t* event) override;
    bool hidesContent() override;

private:
    void releasePixmap();

    xcb_window_t m_window;
    bool m_redirected = false;
    bool m_mapped = false;
    bool m_gone = false;
    bool m_pixmapStale = true;
    xcb_pixmap_t m_pixmap = XCB_NONE;
    QSize m_size;
};

} // namespace velmo::platform
