#include "InterfaceWindow.h"

#include "HostWindowSetup.h"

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
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <unistd.h>
#include <xkbcommon/xkbcommon-keysyms.h>

namespace juxui {

namespace {

std::unique_ptr<InterfaceWindow> g_window;

constexpr float kEditorX = 84, kEditorY = 188, kEditorW = 470, kEditorH = 23;
// What animates apart from elements: the progress area of pages 2 and 6, the closing card's bar.
constexpr float kProgressArea[4] = {40, 303, 681, 393};
constexpr float kClosingBar[4] = {148, 310, 573, 314};

double realMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// With `made`, the server's answer is waited for: false where it refused the window.
xcb_window_t makeChild(xcb_connection_t* c, xcb_window_t parent, uint16_t windowClass, int x, int y, int w,
                       int h, uint32_t eventMask, bool* made = nullptr)
{
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t values[] = {eventMask};
    const auto create = made ? xcb_create_window_checked : xcb_create_window;
    const xcb_void_cookie_t cookie =
        create(c, windowClass == XCB_WINDOW_CLASS_INPUT_ONLY ? 0 : XCB_COPY_FROM_PARENT, window, parent,
               static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<uint16_t>(std::max(1, w)),
               static_cast<uint16_t>(std::max(1, h)), 0, windowClass, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
               values);
    if (!made) {
        return window;
    }
    xcb_generic_error_t* error = xcb_request_check(c, cookie);
    *made = error == nullptr;
    if (error) {
        NativeLog(u"[InterfaceWindow::makeChild] the server refused the window: error " +
                  WideText::number(error->error_code));
        std::free(error);
    }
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
    // The title follows the drawn title: the uninstall title only on the uninstall pages.
    const xcb_window_t host = HostWindowSetup::createOwn(
        window->m_x, WideText::toUtf8(s.catalogue.lookup(PagePainter::titleKey(s.page))));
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
    // Everything changed below is put back when the interface ends.
    window->m_attachment.record(window->m_x, host);
    HostWindowSetup::borrow(window->m_x, host);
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
    m_transition = std::make_unique<TransitionOverlay>(m_x);
    if (xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, host), nullptr)) {
        m_hostMapped = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
    }
    if (dpi < 1) {
        dpi = m_x.resourceDpi();
        dpi = dpi > 0 ? dpi : 96;
    }
    m_scale = std::clamp(dpi / 96.0f, 0.75f, 4.0f);
    m_width = static_cast<int>(720 * m_scale);
    m_height = static_cast<int>(480 * m_scale);
    m_repaint.setBounds(m_width, m_height);
    SharedState& s = state();
    s.scale = m_scale;
    s.hasView = true;
    s.ownsHostWindow = owns;
    s.hostWindow = host;
    s.closing = false;
    s.fullRepaintNeeded = true;
    HostWindowSetup::placeCentred(m_x, host, m_width, m_height);
    HostWindowSetup::roundCorners(m_x, host, m_width, m_height, m_scale);
    // The first show fades in; until then the window is transparent.
    m_animations = readAnimationsSetting();
    s.animationsEnabled = m_animations;
    m_fade.start = m_fade.target = m_animations ? 0.0f : 1.0f;
    setOpacity(m_fade.target);
    m_access.publish(m_x, host, WideText::toUtf8(s.catalogue.lookup(PagePainter::titleKey(s.page))), m_width,
                     m_height);
    // Without its view the window shows nothing and takes no input: no interface, said so.
    bool viewMade = false;
    m_view = makeChild(c, host, XCB_WINDOW_CLASS_INPUT_OUTPUT, 0, 0, m_width, m_height,
                       XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                           XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_PROPERTY_CHANGE,
                       &viewMade);
    if (!viewMade) {
        m_view = 0;
        s.hasView = false;
        s.ownsHostWindow = false;
        s.hostWindow = 0;
        return false;
    }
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

InterfaceWindow::~InterfaceWindow()
{
    if (!m_x.ok() || m_hostGone) {
        m_input.abandon(!m_x.ok());
    } else {
        m_input.release();
    }
    if (!m_x.ok()) {
        return;
    }
    xcb_connection_t* c = m_x.handle();
    m_transition.reset();
    if (m_view && !m_hostGone) {
        xcb_destroy_window(c, m_view);
    }
    if (m_owns && m_host && !m_hostGone) {
        xcb_destroy_window(c, m_host);
    } else if (!m_owns && !m_hostGone) {
        m_attachment.restore(m_x);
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
    if (transitionWindow()) {
        xcb_configure_window(c, transitionWindow(), XCB_CONFIG_WINDOW_STACK_MODE, above);
    }
    xcb_map_window(c, m_view);
    if (m_owns) {
        xcb_map_window(c, m_host);
    }
    m_repaint.invalidateAll();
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
    if (m_transition) {
        m_transition->stop();
    }
    if (alive() && m_animations && !m_fadePending && m_hostMapped) {
        // Fade out over 120 ms from where the fade stands, on this thread, in real time.
        const double from = m_fade.at(AnimatedValue::nowMs());
        const double start = realMs();
        for (double t = 0; t < 120; t = realMs() - start) {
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
    int32_t focusedAction =
        m_focus >= 0 && m_focus < static_cast<int>(m_elements.size()) ? m_elements[m_focus].action : -1;
    destroyElementWindows();
    const SharedState& s = state();
    if (s.page != 10) {
        m_pathEdited = false;
    }
    const std::string title = WideText::toUtf8(s.catalogue.lookup(PagePainter::titleKey(s.page)));
    if (m_owns) {
        m_x.setTitle(m_host, title);
    }
    m_access.setTitle(title);
    m_elements = ElementLayout::layOut(s, m_pathEdited);
    for (UiElement& element : m_elements) {
        element.window = makeChild(c, m_view, XCB_WINDOW_CLASS_INPUT_ONLY, device(element.left, m_scale),
                                   device(element.top, m_scale), device(element.width(), m_scale),
                                   device(element.height(), m_scale),
                                   XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                                       XCB_EVENT_MASK_ENTER_WINDOW | XCB_EVENT_MASK_LEAVE_WINDOW);
        m_x.setTitle(element.window, WindowAccessibility::elementName(element, s));
        xcb_map_window(c, element.window);
    }
    if (editorShown()) {
        m_editor = makeChild(c, m_view, XCB_WINDOW_CLASS_INPUT_ONLY, static_cast<int>(kEditorX * m_scale),
                             static_cast<int>(kEditorY * m_scale), static_cast<int>(kEditorW * m_scale),
                             static_cast<int>(kEditorH * m_scale), XCB_EVENT_MASK_BUTTON_PRESS);
        m_x.setTitle(m_editor, WideText::toUtf8(s.catalogue.lookup(u"InstallLocation")));
        xcb_map_window(c, m_editor);
        m_pathEditor.clamp(s.installPath);
        if (!m_input.active()) {
            m_input.open(m_view);
        }
    } else {
        m_input.close();
    }
    const int editorBox[4] = {static_cast<int>(kEditorX * m_scale), static_cast<int>(kEditorY * m_scale),
                              static_cast<int>(kEditorW * m_scale), static_cast<int>(kEditorH * m_scale)};
    m_access.rebuild(m_elements, m_scale, m_editor != 0, editorBox, s);
    m_focus = -1;
    m_pressed = -1;
    for (size_t i = 0; i < m_elements.size(); ++i) {
        if (m_elements[i].action == focusedAction) {
            setFocus(static_cast<int>(i));
        }
    }
    m_repaint.invalidateAll();
    xcb_flush(c);
}

void InterfaceWindow::prepareCrossFade()
{
    const SharedState& s = state();
    const bool overlayNow = s.dialog != 0 || s.languageMenuOpen || s.titleMenuOpen;
    const bool overlayBefore = m_hadOverlay;
    m_hadOverlay = overlayNow;
    if (!m_animations || m_closing || !m_painted || m_fadePending || !m_hostMapped || !m_transition) {
        return;
    }
    // A fade still running hands its blended frame on as the old one.
    cairo_surface_t* shown = m_transition->active() ? m_transition->composed() : m_backBuffer.handle();
    if (m_transition->prepare(m_host, shown, m_width, m_height)) {
        m_crossFadeMs = overlayBefore || overlayNow ? 140.0 : 180.0;
    }
}

void InterfaceWindow::invalidateElement(int index)
{
    if (index < 0 || index >= static_cast<int>(m_elements.size())) {
        return;
    }
    // A pixel round the box for the outline's anti-aliasing.
    const UiElement& e = m_elements[static_cast<size_t>(index)];
    m_repaint.invalidate(DeviceRect::fromLogical(e.left - 1, e.top - 1, e.right + 1, e.bottom + 1, m_scale));
}

void InterfaceWindow::invalidateEditor()
{
    m_repaint.invalidate(DeviceRect::fromLogical(kEditorX - 2, kEditorY - 2, kEditorX + kEditorW + 2,
                                                 kEditorY + kEditorH + 2, m_scale));
}

void InterfaceWindow::invalidateProgress()
{
    // Under a dialog the page shows through the scrim, its bar too.
    const SharedState& s = state();
    if (s.page == 2 || s.page == 6) {
        m_repaint.invalidate(DeviceRect::fromLogical(kProgressArea[0], kProgressArea[1], kProgressArea[2],
                                                     kProgressArea[3], m_scale));
    }
}

bool InterfaceWindow::easesProgress() const
{
    const SharedState& s = state();
    return alive() && m_animations && !m_closing && m_hostMapped && (s.page == 2 || s.page == 6);
}

void InterfaceWindow::repaint()
{
    m_repaint.invalidateAll();
    paint();
}

void InterfaceWindow::paint()
{
    if (!alive() || !m_backBuffer.ensure(m_width, m_height)) {
        return;
    }
    m_repaint.setBounds(m_width, m_height);
    const bool full = m_repaint.fullPending() || !m_painted;
    if (!full && !m_repaint.pending()) {
        return;
    }
    if (!m_painted) {
        m_repaint.invalidateAll();
    }
    const std::vector<DeviceRect> due = m_repaint.take();
    {
        DrawContext context(m_backBuffer.handle(), m_scale);
        if (!context.valid()) {
            return;
        }
        if (!full) {
            // Everything is drawn as for a whole frame, but only inside the rectangles due, so
            // the pixels there are exactly those of a full paint.
            cairo_t* cr = context.cairo();
            cairo_matrix_t matrix;
            cairo_get_matrix(cr, &matrix);
            cairo_identity_matrix(cr);
            for (const DeviceRect& r : due) {
                cairo_rectangle(cr, r.x, r.y, r.width, r.height);
            }
            cairo_clip(cr);
            cairo_set_matrix(cr, &matrix);
        }
        PagePainter(context, state(), false, &m_elements).paintFrame();
        if (m_editor && m_focus == kEditorFocus) {
            // Caret and selection after the text before them, measured as the path box draws it.
            const WString& path = state().installPath;
            auto offset = [&](size_t at) {
                const float width =
                    TextRenderer::instance()
                        .layoutBox(path.substr(0, std::min(at, path.size())), 2000, 28, 14, false, 0, false)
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
    for (const DeviceRect& r : due) {
        present(r);
    }
    m_painted = true;
    if (m_transition && m_transition->prepared()) {
        // The new frame is painted under the overlay: now it fades in over the old one.
        m_transition->start(m_backBuffer.handle(), AnimatedValue::nowMs(), animationMs(m_crossFadeMs));
    }
    if (m_fadePending && !m_closing) {
        // Painted while still transparent: now fade in.
        m_fadePending = false;
        m_fade.moveTo(1.0f, AnimatedValue::nowMs(), animationMs(180));
        setOpacity(m_fade.at(AnimatedValue::nowMs()));
    }
}

void InterfaceWindow::present(const DeviceRect& rect)
{
    m_x.putImage(m_view, m_backBuffer.handle(), rect.x, rect.y, rect.width, rect.height);
    m_repaint.recordSent(rect);
}

void InterfaceWindow::tickAnimations(double now)
{
    SharedState& s = state();
    // A value is painted while it eases and once more at its end, then rests.
    for (size_t i = 0; i < m_elements.size(); ++i) {
        UiElement& e = m_elements[i];
        bool moved = false;
        for (AnimatedValue* value : {&e.hover, &e.press, &e.focus, &e.check}) {
            moved = value->snapIfEnded(now) || moved;
        }
        if (moved) {
            invalidateElement(static_cast<int>(i));
        }
    }
    if (s.progress.snapIfEnded(now)) {
        invalidateProgress();
    }
    if (s.dialog == 4) {
        m_repaint.invalidate(
            DeviceRect::fromLogical(kClosingBar[0], kClosingBar[1], kClosingBar[2], kClosingBar[3], m_scale));
    }
    if (m_transition && m_transition->active() && !m_transition->prepared() && !m_transition->tick(now)) {
        // The fade has ended and the overlay is gone: the view shows what lay under it.
        present({0, 0, m_width, m_height});
    }
}

bool InterfaceWindow::animating(double now) const
{
    const SharedState& s = state();
    if (m_fade.running(now) || (m_transition && m_transition->active()) || s.progress.pending() ||
        s.dialog == 4) {
        return true;
    }
    for (const UiElement& e : m_elements) {
        if (e.hover.pending() || e.press.pending() || e.focus.pending() || e.check.pending()) {
            return true;
        }
    }
    return false;
}

void InterfaceWindow::pump(int waitMs)
{
    if (!alive()) {
        return;
    }
    xcb_connection_t* c = m_x.handle();
    xcb_flush(c);
    std::vector<pollfd> descriptors{{xcb_get_file_descriptor(c), POLLIN, 0}};
    if (m_input.descriptor() >= 0) {
        descriptors.push_back({m_input.descriptor(), POLLIN, 0});
    }
    int timeout = waitMs > 0 ? (animating(AnimatedValue::nowMs()) ? std::min(16, waitMs) : waitMs) : 0;
    m_access.tree().pollDescriptors(descriptors, timeout);
    ::poll(descriptors.data(), descriptors.size(), waitMs > 0 ? timeout : 0);
    // The accessibility bus: what readers ask is answered, activations run as clicks do.
    m_access.tree().dispatch(descriptors);
    for (const int index : m_access.takeActivations()) {
        if (index >= 0 && index < static_cast<int>(m_elements.size()) && alive()) {
            perform(m_elements[static_cast<size_t>(index)].action);
        }
    }
    if (!alive()) {
        return;
    }
    while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
        handle(event);
        std::free(event);
        if (!alive()) {
            return;
        }
    }
    m_input.drain([this](uint32_t sym, const std::string& text, uint16_t modifiers) {
        m_x.updateKeyState(modifiers);
        handleKeyPress(sym, text);
    });
    if (!alive()) {
        return;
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
    tickAnimations(now);
    paint();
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
    case 0: {
        // An X error for a request of ours (a window already gone): never fatal, but told.
        const auto* error = reinterpret_cast<xcb_generic_error_t*>(event);
        NativeLog(u"[InterfaceWindow::handle] X error " + WideText::number(error->error_code) +
                  u" for request " + WideText::number(error->major_code) + u"." +
                  WideText::number(error->minor_code) + u" on resource " +
                  WideText::number(error->resource_id));
        break;
    }
    case XCB_EXPOSE: {
        auto* expose = reinterpret_cast<xcb_expose_event_t*>(event);
        if (m_transition && expose->window == m_transition->window()) {
            m_transition->expose(AnimatedValue::nowMs());
        } else if (expose->window == m_view && m_painted) {
            // What the server lost comes from the back buffer as it stands.
            present({expose->x, expose->y, expose->width, expose->height});
        } else {
            m_repaint.invalidateAll();
        }
        break;
    }
    case XCB_MAP_NOTIFY:
    case XCB_UNMAP_NOTIFY: {
        const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
        if (reinterpret_cast<xcb_map_notify_event_t*>(event)->window == m_host) {
            m_hostMapped = mapped;
            if (!mapped && m_transition) {
                // Hidden or minimised: no fade runs behind the user's back.
                m_transition->stop();
            }
        }
        break;
    }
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
            xcb_get_property_reply_t* reply =
                xcb_get_property_reply(m_x.handle(),
                                       xcb_get_property(m_x.handle(), 1, m_view, notify->property,
                                                        XCB_ATOM_ANY, 0, PathEditor::kLimit),
                                       nullptr);
            if (reply) {
                const std::string bytes(static_cast<const char*>(xcb_get_property_value(reply)),
                                        static_cast<size_t>(xcb_get_property_value_length(reply)));
                std::free(reply);
                WString text = WideText::fromUtf8(bytes);
                text.erase(std::remove_if(text.begin(), text.end(), [](char16_t ch) { return ch < 0x20; }),
                           text.end());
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
    invalidateElement(index);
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
        invalidateEditor();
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
            invalidateElement(index);
            if (e.hovered || event->event_x >= 0) {
                perform(e.action);
            }
            return;
        }
        invalidateElement(index);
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
        HostWindowSetup::startMove(m_x, m_host, event->root_x, event->root_y);
    }
}

void InterfaceWindow::setOpacity(double value)
{
    HostWindowSetup::setOpacity(m_x, m_host, value);
}

void InterfaceWindow::minimize()
{
    HostWindowSetup::minimize(m_x, m_host);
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
        m_elements[i].focus.moveTo(shown && static_cast<int>(i) == m_focus ? 1.0f : 0.0f, now,
                                   animationMs(100));
        if (m_elements[i].focus.pending()) {
            invalidateElement(static_cast<int>(i));
        }
    }
}

void InterfaceWindow::setFocus(int index)
{
    const double now = AnimatedValue::nowMs();
    if (m_focus >= 0 && m_focus < static_cast<int>(m_elements.size())) {
        m_elements[static_cast<size_t>(m_focus)].focus.moveTo(0.0f, now, animationMs(100));
    }
    invalidateElement(m_focus);
    if (m_focus == kEditorFocus || index == kEditorFocus) {
        invalidateEditor();
    }
    m_focus = index;
    m_input.setFocused(index == kEditorFocus);
    publishFocus();
    if (index >= 0 && index < static_cast<int>(m_elements.size())) {
        m_elements[static_cast<size_t>(index)].focus.moveTo(m_cues ? 1.0f : 0.0f, now, animationMs(100));
    }
    invalidateElement(index);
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
    uint32_t sym = m_x.keysym(event->detail);
    std::string text = m_x.keyText(event->detail);
    // In the path box the input method sees the key first; what it composes comes back later.
    if (m_focus == kEditorFocus && m_input.filter(event, sym, text)) {
        return;
    }
    handleKeyPress(sym, text);
}

void InterfaceWindow::handleKeyPress(uint32_t sym, const std::string& text)
{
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
    if ((sym == XKB_KEY_Up || sym == XKB_KEY_Down || sym == XKB_KEY_Left || sym == XKB_KEY_Right) &&
        m_focus != kEditorFocus) {
        setCues(true);
        if (s.languageMenuOpen && (sym == XKB_KEY_Up || sym == XKB_KEY_Down)) {
            const int32_t current = m_focus >= 0 ? m_elements[static_cast<size_t>(m_focus)].action : 0;
            const int k = current >= 400 ? current - 400 : 0;
            focusAction(400 + (sym == XKB_KEY_Down ? (k + 1) % 9 : (k + 8) % 9));
        }
        return;
    }
    if (m_focus == kEditorFocus && handleEditorKey(sym, text)) {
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

void InterfaceWindow::publishFocus()
{
    m_access.setFocus(m_focus == kEditorFocus ? static_cast<int>(m_elements.size()) : m_focus);
}

void InterfaceWindow::afterPathEdit(bool changed)
{
    m_repaint.invalidateAll();
    m_access.setPath(state().installPath, m_pathEditor.caret());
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
    const bool taken =
        m_pathEditor.key(state().installPath, sym, text, m_x.shiftHeld(), m_x.controlHeld(), changed, paste);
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
    for (size_t i = 0; i < m_elements.size(); ++i) {
        if (m_elements[i].action == action) {
            m_elements[i].check.moveTo(target, now, animationMs(120));
            m_access.setChecked(static_cast<int>(i), target > 0.5f);
            invalidateElement(static_cast<int>(i));
        }
    }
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
