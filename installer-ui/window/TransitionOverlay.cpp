#include "TransitionOverlay.h"

#include "XConnection.h"

#include <cmath>
#include <xcb/shape.h>

namespace juxui {

namespace {

bool copyInto(Surface& target, cairo_surface_t* source, int width, int height)
{
    if (!source || !target.ensure(width, height)) {
        return false;
    }
    cairo_t* cr = cairo_create(target.handle());
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    const bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_flush(target.handle());
    return ok;
}

} // namespace

TransitionOverlay::TransitionOverlay(XConnection& x)
    : m_x(x)
{
}

TransitionOverlay::~TransitionOverlay()
{
    if (m_window && m_x.ok()) {
        xcb_destroy_window(m_x.handle(), m_window);
        xcb_flush(m_x.handle());
    }
}

void TransitionOverlay::compose(cairo_surface_t* oldFrame, cairo_surface_t* newFrame, cairo_surface_t* target, float v)
{
    cairo_t* cr = cairo_create(target);
    cairo_set_source_surface(cr, oldFrame, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(cr, newFrame, 0, 0);
    cairo_paint_with_alpha(cr, std::round(v * 255.0) / 255.0);
    cairo_destroy(cr);
    cairo_surface_flush(target);
}

bool TransitionOverlay::prepare(xcb_window_t parent, cairo_surface_t* shown, int width, int height)
{
    xcb_connection_t* c = m_x.handle();
    if (!copyInto(m_old, shown, width, height) || !m_composed.ensure(width, height)) {
        stop();
        return false;
    }
    if (m_window && (m_parent != parent || m_old.width() != width || m_old.height() != height)) {
        xcb_destroy_window(c, m_window);
        m_window = 0;
        m_shown = false;
    }
    if (!m_window) {
        m_window = xcb_generate_id(c);
        m_parent = parent;
        // No background: the server never clears it to a colour before the frame arrives.
        const uint32_t values[] = {XCB_BACK_PIXMAP_NONE, XCB_EVENT_MASK_EXPOSURE};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, m_window, parent, 0, 0, static_cast<uint16_t>(width),
                          static_cast<uint16_t>(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                          XCB_CW_BACK_PIXMAP | XCB_CW_EVENT_MASK, values);
        m_x.setClass(m_window, "velmo-installer-transition", "Velmo.VectorInstaller.Transition");
        // An empty input region: the pointer passes through to the view's elements.
        xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, m_window, 0, 0, 0,
                             nullptr);
    }
    copyInto(m_composed, m_old.handle(), width, height);
    m_blend = AnimatedValue();
    m_prepared = true;
    const uint32_t above[] = {XCB_STACK_MODE_ABOVE};
    xcb_configure_window(c, m_window, XCB_CONFIG_WINDOW_STACK_MODE, above);
    if (!m_shown) {
        xcb_map_window(c, m_window);
        m_shown = true;
    }
    present();
    return true;
}

void TransitionOverlay::start(cairo_surface_t* newFrame, double now, double durationMs)
{
    if (!m_prepared) {
        return;
    }
    m_prepared = false;
    if (!copyInto(m_new, newFrame, m_old.width(), m_old.height())) {
        stop();
        return;
    }
    m_blend.start = 0.0f;
    m_blend.target = 1.0f;
    m_blend.startTime = now;
    m_blend.duration = durationMs;
    tick(now);
}

bool TransitionOverlay::tick(double now)
{
    if (!m_shown || m_prepared) {
        return m_shown;
    }
    if (!m_blend.running(now)) {
        stop();
        return false;
    }
    compose(m_old.handle(), m_new.handle(), m_composed.handle(), m_blend.at(now));
    present();
    return true;
}

void TransitionOverlay::expose(double now)
{
    if (m_prepared) {
        present();
    } else {
        tick(now);
    }
}

void TransitionOverlay::stop()
{
    m_prepared = false;
    m_blend = AnimatedValue();
    if (m_shown && m_window) {
        xcb_unmap_window(m_x.handle(), m_window);
        xcb_flush(m_x.handle());
    }
    m_shown = false;
}

void TransitionOverlay::present()
{
    m_x.putImage(m_window, m_composed.handle(), 0, 0, m_composed.width(), m_composed.height());
}

} // namespace juxui
