#include "platform/desktop/X11DisplayConnection.h"

#include <QX11Info>

#include <xcb/xcb.h>

namespace velmo::platform {

bool X11DisplayConnection::isLossWarning(const QString& warning) const
{
    if (!warning.startsWith(QLatin1String("The X11 connection broke")) || !QX11Info::isPlatformX11()) {
        return false;
    }
    xcb_connection_t* connection = QX11Info::connection();
    return connection && xcb_connection_has_error(connection) != 0;
}

} // namespace velmo::platform
