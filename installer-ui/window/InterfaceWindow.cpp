#include "InterfaceWindow.h"

#include "../ChildProgram.h"
#include "../NativeLogQueue.h"
#include "../PathTools.h"
#include "../SharedState.h"
#include "../draw/AnimatedValue.h"
#include "../draw/DrawContext.h"
#include "../draw/ElementLayout.h"
#include "../draw/PagePainter.h"
#include "../draw/Palette.h"
#include "../draw/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <unistd.h>
#include <xcb/shape.h>
#include <xkbcommon/xkbcommon-keysyms.h>

namespace juxui {

namespace {

std::unique_ptr<InterfaceWindow> g_window;

constexpr float kEditorX = 84, kEditorY = 188, kEditorW = 470, kEditorH = 23;

xcb_window_t makeChild(xcb_connection_t* c, xcb_window_t parent, uint16_t windowClass, int x, int y, int w, int h,
                       uint32_t eventMask)
{
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t values[] = {eventMask};
    xcb_create_window(c, windowClass == XCB_WINDOW_CLASS_INPUT_ONLY ? 0 : XCB_COPY_FROM_PARENT, window, parent,
                      static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<uint16_t>(std::max(1, w)),
                      static_cast<uint16_t>(std::max(1, h)), 0, windowClass, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      values);
    return window;
}

int device(float logical, float scale)
{
    return static_cast<int>(std::lround(logical * scale));
}

} // namespace

InterfaceWindow* InterfaceWindow::current()
{
    return g_window.get();
}

bool InterfaceWindow::alive() const
{
    return m_x.ok() && !m_hostGone && m_view != 0;
}

int InterfaceWindow::create(int32_t page, int dpi)
{
    destroy();
    std::unique_ptr<InterfaceWindow> window(new InterfaceWindow());
    if (!window->m_x.ok()) {
        return 0;
    }
    SharedState& s = state();
    s.page = page < 0 ? 0 : page > SharedState::kLastPage ? SharedState::kLastPage : page;
    xcb_connection_t* c = window->m_x.handle();
    const xcb_window_t host = xcb_generate_id(c);
    const uint32_t values[] = {window->m_x.screen()->white_pixel,
                               XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_FOCUS_CHANGE};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, host, window->m_x.screen()->root, 0, 0, 720, 480, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK,
                      values);
    // The title follows the drawn title: the uninstall title only on the uninstall pages.
    window->m_x.setTitle(host, WideText::toUtf8(s.catalogue.lookup(PagePainter::titleKey(s.page))));
    window->m_x.setClass(host, "velmo-installer", "Velmo.VectorInstaller.Window");
    // Undecorated: Motif hints with no decorations.
    const uint32_t motif[] = {2, 0, 0, 0, 0};
    window->m_x.setProperty(host, "_MOTIF_WM_HINTS", "_MOTIF_WM_HINTS", 32, motif, 5);
    const xcb_atom_t deleteWindow = window->m_x.atom("WM_DELETE_WINDOW");
    window->m_x.setProperty(host, "WM_PROTOCOLS", "ATOM", 32, &deleteWindow, 1);
    // Takes keyboard input (ICCCM input hint): the window manager gives it the focus.
    const uint32_t wmHints[9] = {1, 1, 0, 0, 0, 0, 0, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, host, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9, wmHints);
    const uint32_t pid = static_cast<uint32_t>(::getpid());
    window->m_x.setProperty(host, "_NET_WM_PID", "CARDINAL", 32, &pid, 1);
    const xcb_atom_t normal = window->m_x.atom("_NET_WM_WINDOW_TYPE_NORMAL");
    window->m_x.setProperty(host, "_NET_WM_WINDOW_TYPE", "ATOM", 32, &normal, 1);
    if (!window->setUp(host, true, dpi)) {
        xcb_destroy_window(c, host);
        xcb_flush(c);
        return 0;
    }
    g_window = std::move(window);
    return 1;
}

int InterfaceWindow::attach(uint32_t host, int dpi)
{
    destroy();
    std::unique_ptr<InterfaceWindow> window(new InterfaceWindow());
    if (!window->m_x.ok() || !window->m_x.isWindow(host)) {
        return 0;
    }
    xcb_connection_t* c = window->m_x.handle();
    const uint32_t mask[] = {XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_FOCUS_CHANGE};
    xcb_change_window_attributes(c, host, XCB_CW_EVENT_MASK, mask);
    // The borrowed window becomes ours to draw in: undecorated, its own children hidden.
    const uint32_t motif[] = {2, 0, 0, 0, 0};
    window->m_x.setProperty(host, "_MOTIF_WM_HINTS", "_MOTIF_WM_HINTS", 32, motif, 5);
    if (xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, host), nullptr)) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            xcb_unmap_window(c, children[i]);
        }
        std::free(tree);
    }
    if (!window->setUp(host, false, dpi)) {
        return 0;
    }
    g_window = std::move(window);
    return 1;
}

bool InterfaceWindow::setUp(xcb_window_t host, bool owns, int dpi)
{
    xcb_connection_t* c = m_x.handle();
    m_host = host;
    m_owns = owns;
    if (dpi < 1) {
        dpi = m_x.resourceDpi();
        dpi = dpi > 0 ? dpi : 96;
    }
    m_scale = std::clamp(dpi / 96.0f, 0.75f, 4.0f);
    m_width = static_cast<int>(720 * m_scale);
    m_height = static_cast<int>(480 * m_scale);
    SharedState& s = state();
    s.scale = m_scale;
    s.hasView = true;
    s.ownsHostWindow = owns;
    s.hostWindow = host;
    s.closing = false;
    s.fullRepaintNeeded = true;
    // Centred on the monitor that holds the host's centre (our own window starts at 0, 0).
    int hostX = 0, hostY = 0, hostW = 1, hostH = 1;
    if (xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, host), nullptr)) {
        hostW = geometry->width;
        hostH = geometry->height;
        std::free(geometry);
        if (xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
                c, xcb_translate_coordinates(c, host, m_x.screen()->root, 0, 0), nullptr)) {
            hostX = at->dst_x;
            hostY = at->dst_y;
            std::free(at);
        }
    }
    int areaX = 0, areaY = 0, areaW = 0, areaH = 0;
    m_x.workArea(areaX, areaY, areaW, areaH, hostX + hostW / 2, hostY + hostH / 2);
    const uint32_t geometry[] = {static_cast<uint32_t>(areaX + (areaW - m_width) / 2),
                                 static_cast<uint32_t>(areaY + (areaH - m_height) / 2), static_cast<uint32_t>(m_width),
                                 static_cast<uint32_t>(m_height)};
    xcb_configure_window(c, host,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         geometry);
    // The window manager keeps a client where it asks to be (openbox otherwise cascades it).
    uint32_t hints[18] = {};
    hints[0] = 1u | 4u | 16u | 32u; // USPosition, PPosition... user position, min and max size
    hints[1] = geometry[0];
    hints[2] = geometry[1];
    hints[5] = hints[7] = static_cast<uint32_t>(m_width);
    hints[6] = hints[8] = static_cast<uint32_t>(m_height);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, host, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18,
                        hints);
    applyShape();
    // The first show fades in; until then the window is transparent.
    m_animations = readAnimationsSetting();
    s.animationsEnabled = m_animations;
    m_fade.start = m_fade.target = m_animations ? 0.0f : 1.0f;
    setOpacity(m_fade.target);
    m_view = makeChild(c, host, XCB_WINDOW_CLASS_INPUT_OUTPUT, 0, 0, m_width, m_height,
                       XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE
                           | XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_PROPERTY_CHANGE);
    m_x.setClass(m_view, "velmo-installer-view", "Velmo.VectorInstaller.View");
    m_x.setTitle(m_view, "Velmo");
    xcb_map_window(c, m_view);
    rebuild();
    xcb_flush(c);
    return !xcb_connection_has_error(c);
}

bool InterfaceWindow::readAnimationsSetting()
{
    // GNOME's switch for interface animations; anything but an explicit "false" keeps them on.
    const ChildProgram::Outcome outcome = ChildProgram::run(
        "gsettings", {"get", "org.gnome.desktop.interface", "enable-animations"}, true, true);
    return !(outcome.exited && outcome.exitCode == 0 && outcome.output.rfind("false", 0) == 0);
}

void InterfaceWindow::setOpacity(double value)
{
    const uint32_t opacity = static_cast<uint32_t>(std::lround(std::clamp(value, 0.0, 1.0) * 4294967295.0));
    m_x.setProperty(m_host, "_NET_WM_WINDOW_OPACITY", "CARDINAL", 32, &opacity, 1);
}

void InterfaceWindow::applyShape()
{
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(m_x.handle(), &xcb_shape_id);
    if (!shape || !shape->present) {
        return;
    }
    // Rounded corners: one rectangle per row of the corner band, the rest as one block.
    const int radius = std::max(1, static_cast<int>(8 * m_scale) / 2);
    std::vector<xcb_rectangle_t> rows;
    for (int y = 0; y < radius; ++y) {
        const double dy = radius - y - 0.5;
        const int inset = static_cast<int>(std::lround(radius - std::sqrt(std::max(0.0, radius * radius - dy * dy))));
        const auto width = static_cast<uint16_t>(std::max(0, m_width - 2 * inset));
        rows.push_back({static_cast<int16_t>(inset), static_cast<int16_t>(y), width, 1});
        rows.push_back({static_cast<int16_t>(inset), static_cast<int16_t>(m_height - 1 - y), width, 1});
    }
    rows.push_back({0, static_cast<int16_t>(radius), static_cast<uint16_t>(m_width),
                    static_cast<uint16_t>(std::max(0, m_height - 2 * radius))});
    xcb_shape_rectangles(m_x.handle(), XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED, m_host, 0,
                         0, static_cast<uint32_t>(rows.size()), rows.data());
}

InterfaceWindow::~InterfaceWindow()
{
    if (!m_x.ok()) {
        return;
    }
    xcb_connection_t* c = m_x.handle();
    if (m_view && !m_hostGone) {
        xcb_destroy_window(c, m_view);
    }
    if (m_owns && m_host && !m_hostGone) {
        xcb_destroy_window(c, m_host);
    }
    xcb_flush(c);
}

void InterfaceWindow::destroy()
{
    if (g_window) {
        g_window->beginClose();
    }
    g_window.reset();
    SharedState& s = state();
    s.hasView = false;
    s.ownsHostWindow = false;
    s.hostWindow = 0;
}

void InterfaceWindow::pumpCurrent()
{
    if (g_window) {
        g_window->pump(0);
    }
}

void InterfaceWindow::show()
{
    if (!alive()) {
        return;
    }
    xcb_connection_t* c = m_x.handle();
    const uint32_t above[] = {XCB_STACK_MODE_ABOVE};
    xcb_configure_window(c, m_view, XCB_CONFIG_WINDOW_STACK_MODE, above);
    xcb_map_window(c, m_view);
    if (m_owns) {
        xcb_map_window(c, m_host);
    }
    m_needsPaint = true;
    xcb_flush(c);
    pump(0);
}

void InterfaceWindow::beginClose()
{
    if (m_closing) {
        return;
    }
    m_closing = true;
    state().closing = true;
    if (alive() && m_animations && !m_fadePending) {
        // Fade out over 120 ms from where the fade stands, on this thread.
        const double from = m_fade.at(AnimatedValue::nowMs());
        const double start = AnimatedValue::nowMs();
        for (double t = 0; t < 120; t = AnimatedValue::nowMs() - start) {
            setOpacity(from * (1 - (t / 120) * (t / 120)));
            xcb_flush(m_x.handle());
            ::usleep(16000);
        }
        setOpacity(0);
        m_fade.start = m_fade.target = 0;
        m_fade.duration = 0;
    }
    if (alive()) {
        xcb_unmap_window(m_x.handle(), m_host);
        xcb_flush(m_x.handle());
    }
}

void InterfaceWindow::destroyElementWindows()
{
    xcb_connection_t* c = m_x.handle();
    for (UiElement& element : m_elements) {
        if (element.window) {
            xcb_destroy_window(c, element.window);
        }
    }
    if (m_editor) {
        xcb_destroy_window(c, m_editor);
        m_editor = 0;
    }
}

bool InterfaceWindow::editorShown() const
{
    const SharedState& s = state();
    return (s.page == 1 || s.page == 10) && s.dialog == 0;
}

void InterfaceWindow::rebuild()
{
    if (!alive()) {
        return;
    }
    prepareCrossFade();
    xcb_connection_t* c = m_x.handle();
    int32_t focusedAction = m_focus >= 0 && m_focus < static_cast<int>(m_elements.size()) ? m_elements[m_focus].action
                                                                                          : -1;
    destroyElementWindows();
    const SharedState& s = state();
    if (s.page != 10) {
        m_pathEdited = false;
    }
    if (m_owns) {
        m_x.setTitle(m_host, WideText::toUtf8(s.catalogue.lookup(PagePainter::titleKey(s.page))));
    }
    m_elements = ElementLayout::layOut(s, m_pathEdited);
    for (UiElement& element : m_elements) {
        element.window = makeChild(c, m_view, XCB_WINDOW_CLASS_INPUT_ONLY, device(element.left, m_scale),
                                   device(element.top, m_scale), device(element.width(), m_scale),
                                   device(element.height(), m_scale),
                                   XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE
                                       | XCB_EVENT_MASK_ENTER_WINDOW | XCB_EVENT_MASK_LEAVE_WINDOW);
        xcb_map_window(c, element.window);
    }
    if (editorShown()) {
        m_editor = makeChild(c, m_view, XCB_WINDOW_CLASS_INPUT_ONLY, static_cast<int>(kEditorX * m_scale),
                             static_cast<int>(kEditorY * m_scale), static_cast<int>(kEditorW * m_scale),
                             static_cast<int>(kEditorH * m_scale), XCB_EVENT_MASK_BUTTON_PRESS);
        xcb_map_window(c, m_editor);
        m_pathEditor.clamp(s.installPath);
    }
    m_focus = -1;
    m_pressed = -1;
    for (size_t i = 0; i < m_elements.size(); ++i) {
        if (m_elements[i].action == focusedAction) {
            setFocus(static_cast<int>(i));
        }
    }
    m_needsPaint = true;
    xcb_flush(c);
}

void InterfaceWindow::prepareCrossFade()
{
    if (!m_animations || m_closing || !m_painted || m_fadePending) {
        return;
    }
    const double now = AnimatedValue::nowMs();
    // A fade still running hands its blended frame on as the old one.
    cairo_surface_t* shown = m_blend.running(now) && m_composed.handle() ? m_composed.handle() : m_backBuffer.handle();
    if (!shown || !m_oldFrame.ensure(m_width, m_height)) {
        return;
    }
    cairo_t* cr = cairo_create(m_oldFrame.handle());
    cairo_set_source_surface(cr, shown, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    const SharedState& s = state();
    const bool overlay = s.dialog != 0 || s.languageMenuOpen || s.titleMenuOpen;
    m_blend.start = 0.0f;
    m_blend.target = 1.0f;
    m_blend.startTime = now;
    m_blend.duration = overlay ? 140.0 : 180.0;
}

void InterfaceWindow::paint()
{
    if (!alive() || !m_backBuffer.ensure(m_width, m_height)) {
        return;
    }
    {
        DrawContext context(m_backBuffer.handle(), m_scale);
        if (!context.valid()) {
            return;
        }
        PagePainter(context, state(), false, &m_elements).paintFrame();
        if (m_editor && m_focus == kEditorFocus) {
            // Caret and selection after the text before them, measured as the path box draws it.
            const WString& path = state().installPath;
            auto offset = [&](size_t at) {
                const float width = TextRenderer::instance()
                                        .layoutBox(path.substr(0, std::min(at, path.size())), 2000, 28, 14, false, 0,
                                                   false)
                                        .width;
                return std::min(kEditorX + width, kEditorX + kEditorW - 1);
            };
            const size_t caret = m_pathEditor.caret();
            const size_t anchor = m_pathEditor.anchor();
            if (anchor != caret) {
                const float a = offset(std::min(anchor, caret));
                const float b = offset(std::max(anchor, caret));
                context.fillRect(a, 189, b - a, 18, 0x553388FF);
            }
            const float x = offset(caret);
            context.line(x, 191, x, 205, palette::kInk, 1);
        }
    }
    cairo_surface_flush(m_backBuffer.handle());
    const double now = AnimatedValue::nowMs();
    if (m_blend.duration > 0 && m_blend.running(now) && m_composed.ensure(m_width, m_height)) {
        // The cross-fade: the old frame with the new one over it at the eased blend value.
        cairo_t* cr = cairo_create(m_composed.handle());
        cairo_set_source_surface(cr, m_oldFrame.handle(), 0, 0);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_set_source_surface(cr, m_backBuffer.handle(), 0, 0);
        cairo_paint_with_alpha(cr, m_blend.at(now));
        cairo_destroy(cr);
        cairo_surface_flush(m_composed.handle());
        putImage(m_composed.handle());
    } else {
        m_blend.duration = 0;
        putImage(m_backBuffer.handle());
    }
    m_painted = true;
    m_needsPaint = false;
    if (m_fadePending && !m_closing) {
        // Painted while still transparent: now fade in.
        m_fadePending = false;
        m_fade.moveTo(1.0f, AnimatedValue::nowMs(), animationMs(180));
        setOpacity(m_fade.at(AnimatedValue::nowMs()));
    }
}

void InterfaceWindow::putImage(cairo_surface_t* frame)
{
    xcb_connection_t* c = m_x.handle();
    const int stride = cairo_image_surface_get_stride(frame);
    const uint8_t* pixels = cairo_image_surface_get_data(frame);
    const uint32_t maxBytes = xcb_get_maximum_request_length(c) * 4u - 64u;
    const int rowsPerRequest = std::max(1, static_cast<int>(maxBytes / static_cast<uint32_t>(stride)));
    xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, m_view, 0, nullptr);
    for (int y = 0; y < m_height; y += rowsPerRequest) {
        const int rows = std::min(rowsPerRequest, m_height - y);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, m_view, gc, static_cast<uint16_t>(stride / 4),
                      static_cast<uint16_t>(rows), 0, static_cast<int16_t>(y), 0, m_x.screen()->root_depth,
                      static_cast<uint32_t>(stride * rows), pixels + static_cast<ptrdiff_t>(stride) * y);
    }
    xcb_free_gc(c, gc);
    xcb_flush(c);
}

bool InterfaceWindow::animating(double now) const
{
    if (m_fade.running(now) || m_blend.running(now)) {
        return true;
    }
    for (const UiElement& e : m_elements) {
        if (e.hover.running(now) || e.press.running(now) || e.focus.running(now) || e.check.running(now)) {
            return true;
        }
    }
    return state().dialog == 4;
}

void InterfaceWindow::pump(int waitMs)
{
    if (!alive()) {
        return;
    }
    xcb_connection_t* c = m_x.handle();
    xcb_flush(c);
    if (waitMs > 0) {
        pollfd descriptor {xcb_get_file_descriptor(c), POLLIN, 0};
        const int timeout = animating(AnimatedValue::nowMs()) ? std::min(16, waitMs) : waitMs;
        ::poll(&descriptor, 1, timeout);
    }
    while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
        handle(event);
        std::free(event);
        if (!alive()) {
            return;
        }
    }
    if (xcb_connection_has_error(c)) {
        // The X server went away: the interface ends quietly, loops stop.
        m_hostGone = true;
        SharedState& s = state();
        s.modal = false;
        s.dialogResult = s.dialogResult ? s.dialogResult : -1;
        return;
    }
    const double now = AnimatedValue::nowMs();
    if (m_fade.duration > 0 && !m_closing) {
        setOpacity(m_fade.at(now));
        if (!m_fade.running(now)) {
            m_fade.duration = 0;
        }
    }
    // One more paint after the last animation ends, so values stop at their targets.
    const bool moving = animating(now);
    if (m_needsPaint || moving || m_wasAnimating) {
        paint();
    }
    m_wasAnimating = moving;
}

int InterfaceWindow::elementAt(xcb_window_t window) const
{
    for (size_t i = 0; i < m_elements.size(); ++i) {
        if (m_elements[i].window == window) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void InterfaceWindow::handle(xcb_generic_event_t* event)
{
    switch (event->response_type & 0x7F) {
    case 0:
        // An X error for a request of ours (a window already gone): never fatal.
        break;
    case XCB_EXPOSE:
        m_needsPaint = true;
        break;
    case XCB_KEY_PRESS:
        handleKey(reinterpret_cast<xcb_key_press_event_t*>(event));
        break;
    case XCB_BUTTON_PRESS:
        handleButton(reinterpret_cast<xcb_button_press_event_t*>(event), true);
        break;
    case XCB_BUTTON_RELEASE:
        handleButton(reinterpret_cast<xcb_button_press_event_t*>(event), false);
        break;
    case XCB_ENTER_NOTIFY:
        handleCrossing(reinterpret_cast<xcb_enter_notify_event_t*>(event)->event, true);
        break;
    case XCB_LEAVE_NOTIFY:
        handleCrossing(reinterpret_cast<xcb_leave_notify_event_t*>(event)->event, false);
        break;
    case XCB_CLIENT_MESSAGE: {
        auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
        if (message->window == m_host && message->data.data32[0] == m_x.atom("WM_DELETE_WINDOW")) {
            requestClose();
        }
        break;
    }
    case XCB_SELECTION_NOTIFY: {
        auto* notify = reinterpret_cast<xcb_selection_notify_event_t*>(event);
        if (notify->property != XCB_ATOM_NONE) {
            xcb_get_property_reply_t* reply = xcb_get_property_reply(
                m_x.handle(), xcb_get_property(m_x.handle(), 1, m_view, notify->property, XCB_ATOM_ANY, 0, PathEditor::kLimit),
                nullptr);
            if (reply) {
                const std::string bytes(static_cast<const char*>(xcb_get_property_value(reply)),
                                        static_cast<size_t>(xcb_get_property_value_length(reply)));
                std::free(reply);
                WString text = WideText::fromUtf8(bytes);
                text.erase(std::remove_if(text.begin(), text.end(), [](char16_t ch) { return ch < 0x20; }), text.end());
                insertText(text);
            }
        }
        break;
    }
    case XCB_DESTROY_NOTIFY:
        if (reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window == m_host) {
            m_hostGone = true;
            SharedState& s = state();
            s.modal = false;
            s.dialogResult = s.dialogResult ? s.dialogResult : -1;
        }
        break;
    default:
        break;
    }
}

void InterfaceWindow::handleCrossing(xcb_window_t window, bool entered)
{
    const int index = elementAt(window);
    if (index < 0) {
        return;
    }
    UiElement& e = m_elements[static_cast<size_t>(index)];
    e.hovered = entered;
    e.hover.moveTo(entered ? 1.0f : 0.0f, AnimatedValue::nowMs(), animationMs(120));
    if (!entered && m_pressed == index) {
        e.press.moveTo(0.0f, AnimatedValue::nowMs(), animationMs(100));
    }
    m_needsPaint = true;
}

void InterfaceWindow::handleButton(xcb_button_press_event_t* event, bool press)
{
    SharedState& s = state();
    const double now = AnimatedValue::nowMs();
    if (press) {
        setCues(false);
        // A click gives our window the keyboard, as a click on any window does.
        xcb_set_input_focus(m_x.handle(), XCB_INPUT_FOCUS_PARENT, m_host, event->time);
    }
    if (event->detail == 3 && press) {
        openTitleMenu(event->event_x / m_scale, event->event_y / m_scale);
        return;
    }
    if (event->detail != 1) {
        return;
    }
    if (event->event == m_editor && press) {
        if (s.titleMenuOpen) {
            closeTitleMenu();
            return;
        }
        if (s.languageMenuOpen) {
            perform(14);
            return;
        }
        setFocus(kEditorFocus);
        m_pathEditor.placeAtEnd(s.installPath);
        m_needsPaint = true;
        return;
    }
    const int index = elementAt(event->event);
    if (index >= 0) {
        UiElement& e = m_elements[static_cast<size_t>(index)];
        const bool disabled = e.style == StyleBusy || (e.action == 302 && s.page == 6);
        if (press) {
            if (!disabled) {
                m_pressed = index;
                e.press.moveTo(1.0f, now, animationMs(70));
            }
        } else if (m_pressed == index) {
            e.press.moveTo(0.0f, now, animationMs(100));
            m_pressed = -1;
            if (e.hovered || event->event_x >= 0) {
                perform(e.action);
            }
        }
        m_needsPaint = true;
        return;
    }
    if (!press || event->event != m_view) {
        return;
    }
    if (s.titleMenuOpen) {
        closeTitleMenu();
    } else if (s.languageMenuOpen) {
        perform(14);
    } else if (s.dialog == 0 && event->event_y < static_cast<int>(44 * m_scale)) {
        startDrag(event->root_x, event->root_y);
    }
}

void InterfaceWindow::startDrag(int16_t rootX, int16_t rootY)
{
    xcb_connection_t* c = m_x.handle();
    xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = m_host;
    message.type = m_x.atom("_NET_WM_MOVERESIZE");
    message.data.data32[0] = static_cast<uint32_t>(rootX);
    message.data.data32[1] = static_cast<uint32_t>(rootY);
    message.data.data32[2] = 8; // move
    message.data.data32[3] = 1; // left button
    message.data.data32[4] = 1; // normal application
    xcb_send_event(c, 0, m_x.screen()->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
}

void InterfaceWindow::minimize()
{
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = m_host;
    message.type = m_x.atom("WM_CHANGE_STATE");
    message.data.data32[0] = 3; // IconicState
    xcb_send_event(m_x.handle(), 0, m_x.screen()->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(m_x.handle());
}

void InterfaceWindow::requestClose()
{
    const SharedState& s = state();
    if (s.dialog == 4) {
        return;
    }
    if (m_owns || s.page == 3) {
        perform(s.page == 3 || s.page == 7 ? 7 : 5);
    }
}

void InterfaceWindow::escape(bool inModalLoop)
{
    SharedState& s = state();
    if (s.titleMenuOpen) {
        closeTitleMenu();
    } else if (s.languageMenuOpen && !inModalLoop) {
        perform(14);
    } else if (s.dialog != 0 && s.dialog != 4) {
        s.dialogResult = -1;
    } else if (s.dialog == 0 || !inModalLoop) {
        perform(inModalLoop && s.page == 7 ? 7 : 5);
    }
}

void InterfaceWindow::setCues(bool shown)
{
    if (m_cues == shown) {
        return;
    }
    m_cues = shown;
    const double now = AnimatedValue::nowMs();
    for (size_t i = 0; i < m_elements.size(); ++i) {
        m_elements[i].focus.moveTo(shown && static_cast<int>(i) == m_focus ? 1.0f : 0.0f, now, animationMs(100));
    }
    m_needsPaint = true;
}

void InterfaceWindow::setFocus(int index)
{
    const double now = AnimatedValue::nowMs();
    if (m_focus >= 0 && m_focus < static_cast<int>(m_elements.size())) {
        m_elements[static_cast<size_t>(m_focus)].focus.moveTo(0.0f, now, animationMs(100));
    }
    m_focus = index;
    if (index >= 0 && index < static_cast<int>(m_elements.size())) {
        m_elements[static_cast<size_t>(index)].focus.moveTo(m_cues ? 1.0f : 0.0f, now, animationMs(100));
    }
    m_needsPaint = true;
}

void InterfaceWindow::focusAction(int32_t action)
{
    for (size_t i = 0; i < m_elements.size(); ++i) {
        if (m_elements[i].action == action) {
            setFocus(static_cast<int>(i));
            return;
        }
    }
}

void InterfaceWindow::moveFocus(bool backwards)
{
    // Tab order: the elements in list order, then the path box; busy elements take no focus.
    std::vector<int> stops;
    for (size_t i = 0; i < m_elements.size(); ++i) {
        const UiElement& e = m_elements[i];
        if (e.style != StyleBusy && !(e.action == 302 && state().page == 6)) {
            stops.push_back(static_cast<int>(i));
        }
    }
    if (m_editor) {
        stops.push_back(kEditorFocus);
    }
    if (stops.empty()) {
        return;
    }
    auto at = std::find(stops.begin(), stops.end(), m_focus);
    int position = at == stops.end() ? (backwards ? 0 : -1) : static_cast<int>(at - stops.begin());
    const int count = static_cast<int>(stops.size());
    position = ((backwards ? position - 1 : position + 1) % count + count) % count;
    setFocus(stops[static_cast<size_t>(position)]);
}

void InterfaceWindow::handleKey(xcb_key_press_event_t* event)
{
    m_x.updateKeyState(event->state);
    const uint32_t sym = m_x.keysym(event->detail);
    SharedState& s = state();
    if (sym == XKB_KEY_Tab || sym == XKB_KEY_ISO_Left_Tab) {
        setCues(true);
        moveFocus(sym == XKB_KEY_ISO_Left_Tab || m_x.shiftHeld());
        return;
    }
    if (sym == XKB_KEY_Escape) {
        if (!m_shutdownRunning) {
            escape(s.modal);
        }
        return;
    }
    if (sym == XKB_KEY_Menu) {
        openTitleMenu(16, 40);
        return;
    }
    if ((sym == XKB_KEY_Up || sym == XKB_KEY_Down || sym == XKB_KEY_Left || sym == XKB_KEY_Right)
        && m_focus != kEditorFocus) {
        setCues(true);
        if (s.languageMenuOpen && (sym == XKB_KEY_Up || sym == XKB_KEY_Down)) {
            const int32_t current = m_focus >= 0 ? m_elements[static_cast<size_t>(m_focus)].action : 0;
            const int k = current >= 400 ? current - 400 : 0;
            focusAction(400 + (sym == XKB_KEY_Down ? (k + 1) % 9 : (k + 8) % 9));
        }
        return;
    }
    if (m_focus == kEditorFocus && handleEditorKey(sym, m_x.keyText(event->detail))) {
        return;
    }
    if (sym == XKB_KEY_Return || sym == XKB_KEY_KP_Enter || sym == XKB_KEY_space) {
        if (m_focus >= 0 && m_focus < static_cast<int>(m_elements.size())) {
            perform(m_elements[static_cast<size_t>(m_focus)].action);
        } else if (sym != XKB_KEY_space) {
            for (const UiElement& e : m_elements) {
                if (e.style == StylePrimary) {
                    perform(e.action);
                    break;
                }
            }
        }
    }
}

void InterfaceWindow::afterPathEdit(bool changed)
{
    m_needsPaint = true;
    if (changed && state().page == 10 && !m_pathEdited) {
        // The first edit on the path error page enables the start button.
        m_pathEdited = true;
        rebuild();
        setFocus(kEditorFocus);
    }
}

void InterfaceWindow::insertText(const std::u16string& text)
{
    afterPathEdit(m_pathEditor.insert(state().installPath, text));
}

bool InterfaceWindow::handleEditorKey(uint32_t sym, const std::string& text)
{
    bool changed = false;
    bool paste = false;
    const bool taken = m_pathEditor.key(state().installPath, sym, text, m_x.shiftHeld(), m_x.controlHeld(), changed,
                                        paste);
    if (paste) {
        pasteClipboard();
    } else if (taken) {
        afterPathEdit(changed);
    }
    return taken;
}

void InterfaceWindow::pasteClipboard()
{
    xcb_convert_selection(m_x.handle(), m_view, m_x.atom("CLIPBOARD"), m_x.atom("UTF8_STRING"),
                          m_x.atom("VELMO_INSTALLER_PASTE"), XCB_CURRENT_TIME);
    xcb_flush(m_x.handle());
}

void InterfaceWindow::animateChecks(int32_t action, float target)
{
    const double now = AnimatedValue::nowMs();
    for (UiElement& e : m_elements) {
        if (e.action == action) {
            e.check.moveTo(target, now, animationMs(120));
        }
    }
    m_needsPaint = true;
}

void InterfaceWindow::openTitleMenu(float x, float y)
{
    SharedState& s = state();
    if (m_closing || s.logFilePath.empty()) {
        return;
    }
    NativeLog(u"Title menu requested; position=" + WideText::signedNumber(static_cast<int64_t>(x)));
    notifyHost();
    if (y >= 44) {
        return;
    }
    s.languageMenuOpen = false;
    s.titleMenuOpen = true;
    s.titleMenuTop = 40;
    s.titleMenuWidth = std::clamp(TextRenderer::instance().measureKey(u"SaveLog", 12) + 36, 208.0f, 420.0f);
    s.titleMenuLeft = std::clamp(x, 8.0f, 712.0f - s.titleMenuWidth);
    rebuild();
    NativeLog(u"Title menu opened; actions=" + WideText::number(m_elements.size()));
    notifyHost();
    focusAction(16);
}

void InterfaceWindow::closeTitleMenu()
{
    state().titleMenuOpen = false;
    m_focus = -1;
    rebuild();
}

bool InterfaceWindow::dismissMenu()
{
    SharedState& s = state();
    if (s.titleMenuOpen) {
        closeTitleMenu();
        return true;
    }
    if (s.languageMenuOpen) {
        perform(14);
        return true;
    }
    return false;
}

int InterfaceWindow::runModal()
{
    SharedState& s = state();
    s.modal = true;
    s.runResult = 0;
    paint();
    while (s.modal && alive()) {
        pump(1000);
    }
    s.modal = false;
    return s.runResult;
}

int InterfaceWindow::confirm(int32_t dialog)
{
    SharedState& s = state();
    const bool wasModal = s.modal;
    s.modal = false;
    s.dialog = dialog;
    s.processListPage = 0;
    s.dialogResult = 0;
    s.languageMenuOpen = false;
    m_focus = -1;
    rebuild();
    if (!m_elements.empty()) {
        setFocus(0);
    }
    while (s.dialogResult == 0 && alive()) {
        pump(1000);
    }
    const int result = s.dialogResult;
    s.dialog = 0;
    s.dialogResult = 0;
    m_focus = -1;
    rebuild();
    s.modal = wasModal && alive();
    return result == 1 ? 1 : 0;
}

} // namespace juxui
