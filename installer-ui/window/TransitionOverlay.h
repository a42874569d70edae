#pragma once

#include "../draw/AnimatedValue.h"
#include "../draw/Surface.h"

#include <xcb/xcb.h>

namespace juxui {

class XConnection;

// The cross-fade of a change of page, dialog, menu or language: a child window over the view
// that shows the old frame and blends the new one over it while the blend value eases from 0 to
// 1, then is hidden. Its input shape is empty, so clicks during the fade reach the elements below.
class TransitionOverlay
{
public:
    explicit TransitionOverlay(XConnection& x);
    ~TransitionOverlay();
    TransitionOverlay(const TransitionOverlay&) = delete;
    TransitionOverlay& operator=(const TransitionOverlay&) = delete;

    // Before the change: `shown` (the frame on screen) becomes the old frame, and the overlay
    // shows it over the view at once. False when it could not; the change then shows at once.
    bool prepare(xcb_window_t parent, cairo_surface_t* shown, int width, int height);
    bool prepared() const { return m_prepared; }
    // After the change, with the new frame painted: the blend eases from 0 to 1.
    void start(cairo_surface_t* newFrame, double now, double durationMs);
    // Paints the blend at `now` into the overlay; once it has ended hides the overlay and gives
    // false.
    bool tick(double now);
    void stop();
    // Shown over the view: prepared, blending, or blended to the end and not yet hidden.
    bool active() const { return m_shown; }
    // The frame on screen while a fade runs (the blend), to hand on as the next fade's old frame.
    cairo_surface_t* composed() const { return m_composed.handle(); }
    xcb_window_t window() const { return m_window; }
    // Shows the blend again where the server lost it.
    void expose(double now);

    // The old frame with the new one over it at alpha round(v x 255).
    static void compose(cairo_surface_t* oldFrame, cairo_surface_t* newFrame, cairo_surface_t* target, float v);

private:
    void present();

    XConnection& m_x;
    xcb_window_t m_window = 0;
    xcb_window_t m_parent = 0;
    bool m_shown = false;
    bool m_prepared = false;
    AnimatedValue m_blend;
    Surface m_old;
    Surface m_new;
    Surface m_composed;
};

} // namespace juxui
