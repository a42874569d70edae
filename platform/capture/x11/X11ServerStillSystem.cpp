#include "platform/capture/x11/X11ServerStillSystem.h"

#include "platform/capture/x11/X11Connection.h"
#include "platform/capture/x11/X11ImageGrabber.h"
#include "platform/capture/x11/X11MonitorSystem.h"
#include "platform/capture/x11/XcbReply.h"

#include <QCoreApplication>
#include <QDebug>
#include <QImage>
#include <QThread>
#include <QX11Info>

#include <xcb/composite.h>
#include <xcb/render.h>
#include <xcb/xfixes.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>

namespace velmo::platform {

// What the system and the stills it handed out share: one connection, used under the mutex.
struct X11ServerStillSystem::Core
{
    explicit Core(QByteArray name) : displayName(std::move(name)) {}
    ~Core()
    {
        dropServerSide();
        // Gone from the screen before this returns, not only asked for.
        if (conn && !conn->hasError()) {
            conn->sync();
        }
    }

    X11Connection* connection();
    bool ensureRender();
    bool ensurePixmap(const QSize& size);
    bool ensureCover(const QSize& size);
    void checkRedirected(bool freshStore);
    void dropPixmap();
    void dropReadBuffers();
    void dropServerSide();
    void watchCompositor();
    // True where a compositor came or went since the last call.
    bool drainEvents();

    QByteArray displayName;
    std::mutex mutex;
    std::unique_ptr<X11Connection> conn;
    std::unique_ptr<X11ImageGrabber> grabber;
    bool renderChecked = false;
    xcb_render_pictformat_t rootFormat = 0;
    xcb_gcontext_t gc = 0;
    xcb_pixmap_t pixmap = 0;
    QSize pixmapSize;
    xcb_window_t cover = 0;
    xcb_render_picture_t coverPicture = 0;
    QSize coverSize;
    // Mapped outside the screen between shots, so that a compositor's redirected store of it
    // stays (a fresh one at each map is paged in anew: 10 to 15 ms at 3840x2160).
    bool coverOnScreen = false;
    // Redirected by a compositor: the cover shows its own store, not the screen below it.
    bool coverRedirected = false;
    // The first event of XFixes, where the compositor's selection is watched; else 0.
    uint8_t xfixesEvent = 0;
    // Each freeze a new one: a still let go for a newer one no longer reads the pixmap.
    quint64 generation = 0;
    // A release while a still is held waits for it to go.
    bool releaseWhenFree = false;
    std::weak_ptr<ServerStill> current;
};

namespace {

// A band of a readInto: 512 KB, sixteen round trips for a whole 1920x1080 screen.
constexpr int kReadIntoBandBytes = 512 * 1024;

// Where the cover waits between shots: above and left of the root, which grows only to the right
// and down.
QPoint offScreen(const QSize& size)
{
    return QPoint(-qMin(size.width(), 32767), -qMin(size.height(), 32767));
}

// The application's connection where the still's display is the application's and the caller
// its GUI thread; else null.
xcb_connection_t* appConnection(const QByteArray& displayName)
{
    if (!QX11Info::isPlatformX11() || !QCoreApplication::instance() ||
        QThread::currentThread() != QCoreApplication::instance()->thread()) {
        return nullptr;
    }
    return displayName.isEmpty() || displayName == qgetenv("DISPLAY") ? QX11Info::connection() : nullptr;
}

class X11ServerStill : public ServerStill
{
public:
    X11ServerStill(std::shared_ptr<X11ServerStillSystem::Core> core, quint64 generation, QRect area,
                   xcb_window_t cover)
        : m_core(std::move(core)), m_generation(generation), m_area(area), m_cover(cover)
    {
    }
    ~X11ServerStill() override
    {
        uncover();
        std::lock_guard<std::mutex> lock(m_core->mutex);
        if (m_core->releaseWhenFree && m_core->generation == m_generation) {
            m_core->releaseWhenFree = false;
            m_core->dropReadBuffers();
        }
    }

    QRect area() const override { return m_area; }
    quint64 coverWindow() const override { return m_covered ? m_cover : 0; }

    std::shared_ptr<uchar> read(const QRect& rect, CapturePixelFormat format, qsizetype* stride) override
    {
        if (!stride || rect.isEmpty() || !m_area.contains(rect) || bytesPerPixel(format) != 4) {
            return nullptr;
        }
        ServerStillSystem::passReadGate();
        std::lock_guard<std::mutex> lock(m_core->mutex);
        X11ServerStillSystem::Core& core = *m_core;
        if (core.generation != m_generation || !core.pixmap || !core.conn || core.conn->hasError()) {
            return nullptr;
        }
        if (!m_shownSynced) {
            // A round trip first: the server then sends out the cover's paint (its damage, for a
            // compositor too) before it copies the pixels for this read, which comes after it.
            m_shownSynced = true;
            core.conn->sync();
        }
        if (!core.grabber) {
            core.grabber = std::make_unique<X11ImageGrabber>(*core.conn);
        }
        // The copy into the pixmap went out before on this connection: the server has made it.
        std::shared_ptr<uchar> pixels =
            core.grabber->grabKept(core.pixmap, rect.translated(-m_area.topLeft()), format);
        if (pixels) {
            *stride = qsizetype(rect.width()) * 4;
        }
        return pixels;
    }

    bool readInto(const QRect& rect, uchar* target, qsizetype stride) override
    {
        if (!target || rect.isEmpty() || !m_area.contains(rect) || stride < qsizetype(rect.width()) * 4) {
            return false;
        }
        std::lock_guard<std::mutex> lock(m_core->mutex);
        X11ServerStillSystem::Core& core = *m_core;
        if (core.generation != m_generation || !core.pixmap || !core.conn || core.conn->hasError()) {
            return false;
        }
        if (!core.grabber) {
            core.grabber = std::make_unique<X11ImageGrabber>(*core.conn);
        }
        // The caller holds the picture nowhere else now: what it was read into goes back.
        core.grabber->dropFreeKept();
        // A band at a time: the grabber keeps memory of the largest read it made.
        const int bandRows = qMax(1, kReadIntoBandBytes / (rect.width() * 4));
        const QRect local = rect.translated(-m_area.topLeft());
        for (int top = 0; top < local.height(); top += bandRows) {
            const QRect band(local.x(), local.y() + top, local.width(), qMin(bandRows, local.height() - top));
            const uchar* pixels = core.grabber->grab(core.pixmap, band);
            if (!pixels) {
                return false;
            }
            // Made opaque by Qt's own conversion (a loop of ours is many times slower in the
            // sanitized builds, and a repaint runs it on the whole screen).
            const QImage opaque =
                QImage(pixels, band.width(), band.height(), band.width() * 4, QImage::Format_ARGB32)
                    .convertToFormat(QImage::Format_RGB32);
            if (opaque.isNull()) {
                return false;
            }
            for (int y = 0; y < band.height(); ++y) {
                std::memcpy(target + qsizetype(top + y) * stride, opaque.constScanLine(y),
                            size_t(band.width()) * 4);
            }
        }
        return true;
    }

    void waitShown() override
    {
        std::lock_guard<std::mutex> lock(m_core->mutex);
        if (!m_shownSynced && m_core->generation == m_generation && m_core->conn && !m_core->conn->hasError()) {
            m_shownSynced = true;
            m_core->conn->sync();
        }
    }

    void uncover() override
    {
        if (!m_covered) {
            return;
        }
        m_covered = false;
        // On the application's own connection where this is it: what its window has drawn, sent
        // before, is then on the screen before the cover goes.
        xcb_connection_t* app = appConnection(m_core->displayName);
        std::lock_guard<std::mutex> lock(m_core->mutex);
        X11ServerStillSystem::Core& core = *m_core;
        if (core.generation != m_generation || !core.coverOnScreen || !core.conn || core.conn->hasError()) {
            return;
        }
        core.coverOnScreen = false;
        xcb_connection_t* c = app ? app : core.conn->get();
        const QPoint away = offScreen(core.coverSize);
        const uint32_t place[] = {uint32_t(away.x()), uint32_t(away.y())};
        xcb_configure_window(c, m_cover, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
        xcb_flush(c);
    }

private:
    std::shared_ptr<X11ServerStillSystem::Core> m_core;
    quint64 m_generation;
    QRect m_area;
    xcb_window_t m_cover;
    bool m_covered = true;
    bool m_shownSynced = false;
};

} // namespace

X11Connection* X11ServerStillSystem::Core::connection()
{
    if (conn && conn->hasError()) {
        grabber.reset();
        conn.reset();
        renderChecked = false;
        rootFormat = 0;
        gc = 0;
        pixmap = 0;
        pixmapSize = QSize();
        cover = 0;
        coverPicture = 0;
        coverSize = QSize();
        coverOnScreen = false;
        coverRedirected = false;
        xfixesEvent = 0;
    }
    if (!conn) {
        try {
            conn = std::make_unique<X11Connection>(displayName);
        } catch (const CaptureError&) {
            return nullptr;
        }
    }
    return conn.get();
}

bool X11ServerStillSystem::Core::ensureRender()
{
    if (renderChecked) {
        return rootFormat != 0;
    }
    renderChecked = true;
    xcb_connection_t* c = conn->get();
    XcbReply<xcb_render_query_version_reply_t> version(
        xcb_render_query_version_reply(c, xcb_render_query_version(c, 0, 11), nullptr));
    if (!version) {
        return false;
    }
    XcbReply<xcb_render_query_pict_formats_reply_t> formats(
        xcb_render_query_pict_formats_reply(c, xcb_render_query_pict_formats(c), nullptr));
    if (!formats) {
        return false;
    }
    // The root visual's format: the covering window is made with that visual.
    const xcb_visualid_t visual = conn->screen()->root_visual;
    for (auto screens = xcb_render_query_pict_formats_screens_iterator(formats.get()); screens.rem;
         xcb_render_pictscreen_next(&screens)) {
        for (auto depths = xcb_render_pictscreen_depths_iterator(screens.data); depths.rem;
             xcb_render_pictdepth_next(&depths)) {
            for (auto visuals = xcb_render_pictdepth_visuals_iterator(depths.data); visuals.rem;
                 xcb_render_pictvisual_next(&visuals)) {
                if (visuals.data->visual == visual) {
                    rootFormat = visuals.data->format;
                }
            }
        }
    }
    return rootFormat != 0;
}

bool X11ServerStillSystem::Core::ensurePixmap(const QSize& size)
{
    if (pixmap && pixmapSize == size) {
        return true;
    }
    dropPixmap();
    xcb_connection_t* c = conn->get();
    if (!gc) {
        gc = xcb_generate_id(c);
        // The root with every window on it, and no exposure events for copies from it.
        const uint32_t values[] = {XCB_SUBWINDOW_MODE_INCLUDE_INFERIORS, 0};
        xcb_create_gc(c, gc, conn->root(), XCB_GC_GRAPHICS_EXPOSURES | XCB_GC_SUBWINDOW_MODE, values);
    }
    pixmap = xcb_generate_id(c);
    xcb_generic_error_t* error = xcb_request_check(
        c, xcb_create_pixmap_checked(c, conn->screen()->root_depth, pixmap, conn->root(), quint16(size.width()),
                                     quint16(size.height())));
    if (error) {
        std::free(error);
        pixmap = 0;
        return false;
    }
    pixmapSize = size;
    return true;
}

bool X11ServerStillSystem::Core::ensureCover(const QSize& size)
{
    xcb_connection_t* c = conn->get();
    if (cover && coverSize == size) {
        return true;
    }
    if (cover) {
        // Resized where no one sees it; a compositor makes its store of the new size now.
        const QPoint away = offScreen(size);
        const uint32_t place[] = {uint32_t(away.x()), uint32_t(away.y()), uint32_t(size.width()),
                                  uint32_t(size.height())};
        xcb_configure_window(c, cover,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                 XCB_CONFIG_WINDOW_HEIGHT,
                             place);
        coverSize = size;
        coverOnScreen = false;
        checkRedirected(true);
        return true;
    }
    xcb_screen_t* screen = conn->screen();
    cover = xcb_generate_id(c);
    // No background: moved onto the screen unredirected, it shows what the screen shows at that
    // moment, the copy just made, with no paint of its own; override-redirect: no window manager
    // stands between. Input on it is the overlay's (held for it, InputHold); should that hold
    // fail, a click on it still goes no further, to the desktop's menus.
    const uint32_t noFurther = XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE | XCB_EVENT_MASK_BUTTON_PRESS |
                               XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION |
                               XCB_EVENT_MASK_BUTTON_MOTION;
    const uint32_t values[] = {XCB_BACK_PIXMAP_NONE, 0, 1, 0, noFurther};
    const QPoint away = offScreen(size);
    xcb_create_window(c, screen->root_depth, cover, screen->root, qint16(away.x()), qint16(away.y()),
                      quint16(size.width()), quint16(size.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual,
                      XCB_CW_BACK_PIXMAP | XCB_CW_BORDER_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK |
                          XCB_CW_DONT_PROPAGATE,
                      values);
    static const char name[] = "Velmo still";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, cover, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, sizeof(name) - 1,
                        name);
    // Whose window it is, for tools that list the desktop's windows by program.
    const uint32_t pid = uint32_t(QCoreApplication::applicationPid());
    if (const xcb_atom_t pidAtom = conn->atom("_NET_WM_PID")) {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, cover, pidAtom, XCB_ATOM_CARDINAL, 32, 1, &pid);
    }
    coverPicture = xcb_generate_id(c);
    xcb_render_create_picture(c, coverPicture, cover, rootFormat, 0, nullptr);
    // Mapped from now on, outside the screen between shots: no pointer reaches it, no window
    // manager lists it (override-redirect), nothing of it shows.
    xcb_map_window(c, cover);
    coverSize = size;
    coverOnScreen = false;
    watchCompositor();
    checkRedirected(true);
    return true;
}

void X11ServerStillSystem::Core::checkRedirected(bool freshStore)
{
    xcb_connection_t* c = conn->get();
    const bool was = coverRedirected;
    const xcb_query_extension_reply_t* composite = xcb_get_extension_data(c, &xcb_composite_id);
    if (!composite || !composite->present) {
        coverRedirected = false;
        return;
    }
    // Only a redirected window has a pixmap of its own to name.
    const xcb_pixmap_t named = xcb_generate_id(c);
    xcb_generic_error_t* error = xcb_request_check(c, xcb_composite_name_window_pixmap_checked(c, cover, named));
    coverRedirected = !error;
    std::free(error);
    if (coverRedirected) {
        xcb_free_pixmap(c, named);
    }
    if (coverRedirected && (freshStore || !was)) {
        // The compositor's store is fresh memory: paged in now, not at the shot.
        const xcb_render_color_t clear = {0, 0, 0, 0xffff};
        const xcb_rectangle_t all = {0, 0, quint16(coverSize.width()), quint16(coverSize.height())};
        xcb_render_fill_rectangles(c, XCB_RENDER_PICT_OP_SRC, coverPicture, clear, 1, &all);
    }
    xcb_flush(c);
}

void X11ServerStillSystem::Core::dropPixmap()
{
    if (pixmap && conn && !conn->hasError()) {
        xcb_free_pixmap(conn->get(), pixmap);
        xcb_flush(conn->get());
    }
    pixmap = 0;
    pixmapSize = QSize();
    grabber.reset();
}

void X11ServerStillSystem::Core::dropReadBuffers()
{
    grabber.reset();
}

void X11ServerStillSystem::Core::dropServerSide()
{
    dropPixmap();
    if (conn && !conn->hasError()) {
        if (coverPicture) {
            xcb_render_free_picture(conn->get(), coverPicture);
        }
        if (cover) {
            xcb_destroy_window(conn->get(), cover);
        }
        if (gc) {
            xcb_free_gc(conn->get(), gc);
        }
        xcb_flush(conn->get());
    }
    coverPicture = 0;
    cover = 0;
    gc = 0;
    coverSize = QSize();
    coverOnScreen = false;
    coverRedirected = false;
}

void X11ServerStillSystem::Core::watchCompositor()
{
    xcb_connection_t* c = conn->get();
    if (!conn->hasXFixes()) {
        return;
    }
    int screenNumber = 0;
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem && it.data->root != conn->root();
         xcb_screen_next(&it)) {
        ++screenNumber;
    }
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screenNumber);
    const xcb_atom_t selection = conn->atom(name.constData());
    if (!selection) {
        return;
    }
    xfixesEvent = conn->xfixesEventBase();
    xcb_xfixes_select_selection_input(c, conn->root(), selection,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
}

bool X11ServerStillSystem::Core::drainEvents()
{
    // A compositor's selection changing hands; the rest is the errors of requests not checked.
    bool compositorChanged = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(conn->get())) {
        compositorChanged = compositorChanged ||
                            (xfixesEvent && event->response_type == xfixesEvent + XCB_XFIXES_SELECTION_NOTIFY);
        std::free(event);
    }
    return compositorChanged;
}

X11ServerStillSystem::X11ServerStillSystem(QByteArray displayName)
    : m_core(std::make_shared<Core>(std::move(displayName)))
{
}

X11ServerStillSystem::~X11ServerStillSystem() = default;

std::shared_ptr<ServerStill> X11ServerStillSystem::freeze(const QRect& area, const QColor& dim)
{
    if (area.isEmpty() || area.left() < 0 || area.top() < 0) {
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(m_core->mutex);
    Core& core = *m_core;
    X11Connection* conn = core.connection();
    if (!conn || !core.ensureRender() || !core.ensurePixmap(area.size()) || !core.ensureCover(area.size())) {
        return nullptr;
    }
    if (core.drainEvents()) {
        // A compositor came or went since the last shot: its store is new, or gone.
        core.checkRedirected(false);
    }
    xcb_connection_t* c = conn->get();
    const quint16 width = quint16(area.width());
    const quint16 height = quint16(area.height());
    xcb_copy_area(c, conn->root(), core.pixmap, core.gc, qint16(area.x()), qint16(area.y()), 0, 0, width, height);
    const auto dimCover = [&] {
        if (dim.alpha() > 0) {
            // The render colour is premultiplied.
            const double a = dim.alphaF();
            const xcb_render_color_t color = {quint16(dim.redF() * a * 0xffff), quint16(dim.greenF() * a * 0xffff),
                                              quint16(dim.blueF() * a * 0xffff), quint16(a * 0xffff)};
            const xcb_rectangle_t all = {0, 0, width, height};
            xcb_render_fill_rectangles(c, XCB_RENDER_PICT_OP_OVER, core.coverPicture, color, 1, &all);
        }
    };
    if (core.coverRedirected) {
        // Its store still holds the last shot: drawn anew before it comes on the screen.
        xcb_copy_area(c, core.pixmap, core.cover, core.gc, 0, 0, 0, 0, width, height);
        dimCover();
    }
    // Raised above every window mapped since the last shot.
    const uint32_t place[] = {uint32_t(area.x()), uint32_t(area.y()), XCB_STACK_MODE_ABOVE};
    xcb_configure_window(c, core.cover, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_STACK_MODE,
                         place);
    core.coverOnScreen = true;
    if (!core.coverRedirected) {
        // No background: on the screen it shows what the screen shows, the copy just made.
        dimCover();
    }
    xcb_flush(c);
    ++core.generation;
    core.releaseWhenFree = false;
    auto still = std::make_shared<X11ServerStill>(m_core, core.generation, area, core.cover);
    core.current = still;
    return still;
}

bool X11ServerStillSystem::prepare(const QRect& area, bool readBuffers)
{
    if (area.isEmpty() || area.left() < 0 || area.top() < 0) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_core->mutex);
    Core& core = *m_core;
    X11Connection* conn = core.connection();
    if (!conn || !core.ensureRender()) {
        return false;
    }
    if (!core.current.expired()) {
        return true;
    }
    const bool fresh = !core.pixmap || core.pixmapSize != area.size();
    const bool coverKept = core.cover && core.coverSize == area.size();
    if (!core.ensurePixmap(area.size()) || !core.ensureCover(area.size())) {
        return false;
    }
    if (coverKept) {
        // A compositor started or stopped since.
        core.checkRedirected(false);
    }
    if (fresh) {
        // The server's pages of the pixmap come in with a first copy into it.
        xcb_copy_area(conn->get(), conn->root(), core.pixmap, core.gc, qint16(area.x()), qint16(area.y()), 0, 0,
                      quint16(area.width()), quint16(area.height()));
        xcb_flush(conn->get());
    }
    // A compositor that came or went meanwhile is seen at once, not at the shot.
    const auto drain = [&core] {
        if (core.drainEvents()) {
            core.checkRedirected(false);
        }
    };
    if (!readBuffers) {
        drain();
        return true;
    }
    if (!core.grabber) {
        core.grabber = std::make_unique<X11ImageGrabber>(*conn);
    }
    for (const MonitorRecord& monitor : X11MonitorSystem::listMonitors(*conn)) {
        const QRect part = monitor.geometry.intersected(area);
        if (!part.isEmpty()) {
            core.grabber->prepareKept(core.pixmap, part.translated(-area.topLeft()));
        }
    }
    drain();
    return true;
}

void X11ServerStillSystem::release()
{
    std::lock_guard<std::mutex> lock(m_core->mutex);
    if (!m_core->current.expired()) {
        m_core->releaseWhenFree = true;
        return;
    }
    m_core->dropReadBuffers();
}

} // namespace velmo::platform
