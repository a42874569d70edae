#include "UpgradeCardWindow.h"

#include "Logger.h"

#include <algorithm>
#include <cairo-xcb.h>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <pango/pangocairo.h>
#include <vector>
#include <xcb/randr.h>
#include <xcb/shape.h>
#include <xcb/xcb.h>

namespace {

int scaled(int value, int dpi)
{
    return static_cast<int>((static_cast<long long>(value) * dpi + 48) / 96);
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

std::vector<char> property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    std::vector<char> data;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 1 << 16), nullptr);
    if (reply) {
        const int length = xcb_get_property_value_length(reply);
        const char* value = static_cast<const char*>(xcb_get_property_value(reply));
        data.assign(value, value + std::max(0, length));
        std::free(reply);
    }
    return data;
}

struct Rect
{
    int x, y, w, h;
};

Rect intersect(const Rect& a, const Rect& b)
{
    const int x1 = std::max(a.x, b.x);
    const int y1 = std::max(a.y, b.y);
    const int x2 = std::min(a.x + a.w, b.x + b.w);
    const int y2 = std::min(a.y + a.h, b.y + b.h);
    return {x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1)};
}

void setText(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name, xcb_atom_t type, const std::string& text)
{
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, name, type, 8, static_cast<uint32_t>(text.size()), text.data());
}

} // namespace

UpgradeCardWindow::~UpgradeCardWindow()
{
    if (m_connection) {
        if (m_window) {
            xcb_destroy_window(m_connection, m_window);
            xcb_flush(m_connection);
        }
        xcb_disconnect(m_connection);
    }
}

int UpgradeCardWindow::ScreenDpi(const std::string& resourceManager)
{
    size_t pos = 0;
    while ((pos = resourceManager.find("Xft.dpi:", pos)) != std::string::npos) {
        if (pos == 0 || resourceManager[pos - 1] == '\n') {
            const double dpi = std::atof(resourceManager.c_str() + pos + 8);
            if (dpi >= 48 && dpi <= 480) {
                return static_cast<int>(std::lround(dpi));
            }
        }
        pos += 8;
    }
    return 96;
}

bool UpgradeCardWindow::ChineseTexts()
{
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            return std::strncmp(value, "zh", 2) == 0;
        }
    }
    return false;
}

int UpgradeCardWindow::connectionFd() const
{
    return m_connection ? xcb_get_file_descriptor(m_connection) : -1;
}

bool UpgradeCardWindow::create()
{
    m_connection = xcb_connect(nullptr, nullptr);
    if (!m_connection || xcb_connection_has_error(m_connection)) {
        return false;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    m_root = screen->root;
    for (xcb_depth_iterator_t d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d)) {
        for (xcb_visualtype_iterator_t v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
            if (v.data->visual_id == screen->root_visual) {
                m_visual = v.data;
            }
        }
    }
    const std::vector<char> resources = property(m_connection, m_root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING);
    m_dpi = ScreenDpi(std::string(resources.begin(), resources.end()));
    m_width = scaled(280, m_dpi);
    m_height = scaled(76, m_dpi);
    m_window = xcb_generate_id(m_connection);
    // Override-redirect: no frame, no focus, no task-bar entry, and above the normal windows.
    const uint32_t values[] = {screen->white_pixel, 1, XCB_EVENT_MASK_EXPOSURE};
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, m_root, 0, 0, static_cast<uint16_t>(m_width),
                      static_cast<uint16_t>(m_height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    const std::string title = "Velmo Upgrade";
    setText(m_connection, m_window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, title);
    setText(m_connection, m_window, atom(m_connection, "_NET_WM_NAME"), atom(m_connection, "UTF8_STRING"), title);
    const char wmClass[] = "VelmoUpgradeDialog\0VelmoUpgradeDialog";
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        sizeof wmClass, wmClass);
    const xcb_atom_t type = atom(m_connection, "_NET_WM_WINDOW_TYPE_NOTIFICATION");
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, atom(m_connection, "_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, 1, &type);
    applyShape();
    xcb_flush(m_connection);
    return !xcb_connection_has_error(m_connection);
}

void UpgradeCardWindow::applyShape()
{
    // Rounded corners: one rectangle per row of the corner arcs, one for the middle.
    const int r = scaled(8, m_dpi) / 2 + 1;
    std::vector<xcb_rectangle_t> rects;
    for (int row = 0; row < r; ++row) {
        const double dy = r - row - 0.5;
        const int inset = static_cast<int>(std::ceil(r - std::sqrt(std::max(0.0, r * r - dy * dy))));
        const auto w = static_cast<uint16_t>(m_width - 2 * inset);
        rects.push_back({static_cast<int16_t>(inset), static_cast<int16_t>(row), w, 1});
        rects.push_back({static_cast<int16_t>(inset), static_cast<int16_t>(m_height - 1 - row), w, 1});
    }
    rects.push_back({0, static_cast<int16_t>(r), static_cast<uint16_t>(m_width), static_cast<uint16_t>(m_height - 2 * r)});
    xcb_shape_rectangles(m_connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED, m_window, 0,
                         0, static_cast<uint32_t>(rects.size()), rects.data());
}

void UpgradeCardWindow::placeAtWorkAreaCorner()
{
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, m_root), nullptr);
    Rect area {0, 0, geometry ? geometry->width : m_width, geometry ? geometry->height : m_height};
    std::free(geometry);
    xcb_query_pointer_reply_t* pointer = xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, m_root), nullptr);
    const int px = pointer ? pointer->root_x : 0;
    const int py = pointer ? pointer->root_y : 0;
    std::free(pointer);
    xcb_randr_get_monitors_reply_t* monitors =
        xcb_randr_get_monitors_reply(m_connection, xcb_randr_get_monitors(m_connection, m_root, 1), nullptr);
    if (monitors) {
        for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors); it.rem; xcb_randr_monitor_info_next(&it)) {
            const Rect m {it.data->x, it.data->y, it.data->width, it.data->height};
            if (px >= m.x && px < m.x + m.w && py >= m.y && py < m.y + m.h) {
                area = m;
            }
        }
        std::free(monitors);
    }
    const std::vector<char> work = property(m_connection, m_root, atom(m_connection, "_NET_WORKAREA"), XCB_ATOM_CARDINAL);
    if (work.size() >= 4 * sizeof(uint32_t)) {
        uint32_t v[4];
        std::memcpy(v, work.data(), sizeof v);
        const Rect clipped = intersect(area, {static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]),
                                              static_cast<int>(v[3])});
        if (clipped.w > 0 && clipped.h > 0) {
            area = clipped;
        }
    }
    const int margin = scaled(16, m_dpi);
    const uint32_t position[] = {static_cast<uint32_t>(area.x + area.w - margin - m_width),
                                 static_cast<uint32_t>(area.y + area.h - margin - m_height), XCB_STACK_MODE_ABOVE};
    xcb_configure_window(m_connection, m_window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_STACK_MODE,
                         position);
}

void UpgradeCardWindow::show()
{
    if (m_shown || !m_connection) {
        return;
    }
    placeAtWorkAreaCorner();
    xcb_map_window(m_connection, m_window);
    m_shown = true;
    paint();
}

void UpgradeCardWindow::advanceSpinner()
{
    m_spinnerStep = (m_spinnerStep + 1) % 8;
    paint();
}

bool UpgradeCardWindow::processEvents()
{
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        if ((event->response_type & 0x7f) == XCB_EXPOSE) {
            paint();
        }
        std::free(event);
    }
    return !xcb_connection_has_error(m_connection);
}

void UpgradeCardWindow::paint()
{
    if (!m_shown || !m_visual) {
        return;
    }
    cairo_surface_t* target = cairo_xcb_surface_create(m_connection, m_window, static_cast<xcb_visualtype_t*>(m_visual),
                                                       m_width, m_height);
    cairo_t* cr = cairo_create(target);
    cairo_push_group(cr);
    const double radius = scaled(8, m_dpi) / 2.0;
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, m_width - radius - 0.5, radius + 0.5, radius, -M_PI / 2, 0);
    cairo_arc(cr, m_width - radius - 0.5, m_height - radius - 0.5, radius, 0, M_PI / 2);
    cairo_arc(cr, radius + 0.5, m_height - radius - 0.5, radius, M_PI / 2, M_PI);
    cairo_arc(cr, radius + 0.5, radius + 0.5, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 200 / 255.0, 200 / 255.0, 200 / 255.0);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);

    const bool chinese = ChineseTexts();
    PangoLayout* title = pango_cairo_create_layout(cr);
    PangoLayout* line = pango_cairo_create_layout(cr);
    pango_cairo_context_set_resolution(pango_layout_get_context(title), m_dpi);
    pango_cairo_context_set_resolution(pango_layout_get_context(line), m_dpi);
    pango_layout_context_changed(title);
    pango_layout_context_changed(line);
    PangoFontDescription* titleFont = pango_font_description_from_string("Sans Semi-Bold 14");
    PangoFontDescription* bodyFont = pango_font_description_from_string("Sans 10");
    pango_layout_set_font_description(title, titleFont);
    pango_layout_set_font_description(line, bodyFont);
    pango_layout_set_text(title, chinese ? "Velmo 正在升级" : "Velmo is Upgrading", -1);
    pango_layout_set_text(line, chinese ? "升级后会自动打开 Velmo" : "Velmo will open automatically after the upgrade", -1);
    const int s = scaled(32, m_dpi);
    const int g = scaled(10, m_dpi);
    const int left = scaled(14, m_dpi);
    const int textX = left + s + g;
    const int textWidth = m_width - textX - scaled(10, m_dpi);
    // The card keeps its size, so the line wraps (and both shrink) until everything fits.
    pango_layout_set_width(title, textWidth * PANGO_SCALE);
    pango_layout_set_width(line, textWidth * PANGO_SCALE);
    pango_layout_set_wrap(line, PANGO_WRAP_WORD);
    pango_layout_set_ellipsize(title, PANGO_ELLIPSIZE_END);
    const int lineGap = scaled(3, m_dpi);
    const int room = m_height - 2 * scaled(6, m_dpi);
    int titleH = 0;
    int lineH = 0;
    for (int step = 0; step < 6; ++step) {
        pango_font_description_set_size(titleFont, (13 - step) * PANGO_SCALE);
        pango_font_description_set_size(bodyFont, (9 * PANGO_SCALE) - step * PANGO_SCALE / 2);
        pango_layout_set_font_description(title, titleFont);
        pango_layout_set_font_description(line, bodyFont);
        pango_layout_get_pixel_size(title, nullptr, &titleH);
        pango_layout_get_pixel_size(line, nullptr, &lineH);
        if (titleH + lineGap + lineH <= room) {
            break;
        }
    }
    const int textTop = (m_height - titleH - lineGap - lineH) / 2;

    const double cx = left + s / 2.0;
    const double cy = m_height / 2.0;
    const double r = scaled(3, m_dpi);
    const double ring = s / 2.0 - r - scaled(2, m_dpi);
    for (int i = 0; i < 8; ++i) {
        const double angle = i * 2 * M_PI / 8 - M_PI / 2;
        const int k = (i - m_spinnerStep + 8) % 8;
        if (k == 0) {
            cairo_set_source_rgb(cr, 0, 120 / 255.0, 212 / 255.0);
        } else if (k <= 2) {
            cairo_set_source_rgb(cr, (k * 12000 / 255) / 255.0, (120 + k * 6000 / 255) / 255.0, (212 + k * 1680 / 255) / 255.0);
        } else {
            cairo_set_source_rgb(cr, 200 / 255.0, 220 / 255.0, 240 / 255.0);
        }
        cairo_arc(cr, cx + std::trunc(std::cos(angle) * ring), cy + std::trunc(std::sin(angle) * ring), r, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    // Text is clipped to the card so long translations never spill over the border.
    cairo_rectangle(cr, textX, 0, m_width - textX - scaled(4, m_dpi), m_height);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 30 / 255.0, 30 / 255.0, 30 / 255.0);
    cairo_move_to(cr, textX, textTop);
    pango_cairo_show_layout(cr, title);
    cairo_set_source_rgb(cr, 100 / 255.0, 100 / 255.0, 100 / 255.0);
    cairo_move_to(cr, textX, textTop + titleH + lineGap);
    pango_cairo_show_layout(cr, line);
    cairo_reset_clip(cr);

    pango_font_description_free(titleFont);
    pango_font_description_free(bodyFont);
    g_object_unref(title);
    g_object_unref(line);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(target);
    cairo_surface_destroy(target);
    xcb_flush(m_connection);
}
