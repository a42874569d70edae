#include "X11WindowTools.h"

#include "ChildProcess.h"

#include <QRegularExpression>

#include <xcb/xcb.h>

#include <cstdlib>

namespace velmo::test {

QRect xwininfoGeometry(const QString& window)
{
    const QString out = runChild(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window}).out;
    auto value = [&](const char* label) {
        const QRegularExpression re(QLatin1String(label) + QStringLiteral(":\\s+(-?\\d+)"));
        return re.match(out).captured(1).toInt();
    };
    return QRect(value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
                 value("Height"));
}

bool xpropHasWmState(const QString& window, const QString& state)
{
    const QString out =
        runChild(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_STATE")})
            .out;
    return out.contains(state);
}

QImage rootArea(const QRect& area)
{
    xcb_connection_t* conn = xcb_connect(nullptr, nullptr);
    QImage image;
    if (!xcb_connection_has_error(conn) && !area.isEmpty()) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(conn)).data->root;
        xcb_get_image_reply_t* reply = xcb_get_image_reply(
            conn,
            xcb_get_image(conn, XCB_IMAGE_FORMAT_Z_PIXMAP, root, int16_t(area.x()), int16_t(area.y()),
                          uint16_t(area.width()), uint16_t(area.height()), ~0u),
            nullptr);
        if (reply && xcb_get_image_data_length(reply) >= area.width() * area.height() * 4) {
            image = QImage(xcb_get_image_data(reply), area.width(), area.height(), area.width() * 4,
                           QImage::Format_RGB32)
                        .copy();
        }
        std::free(reply);
    }
    xcb_disconnect(conn);
    return image;
}

} // namespace velmo::test
