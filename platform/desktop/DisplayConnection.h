#pragma once

#include "platform/desktop/VelmoPlatformDesktopGlobal.h"

#include <QString>

namespace velmo::platform {

// The connection to the display server. When it breaks (the user logs out, a remote session is
// closed, the server dies) the GUI toolkit ends the process from inside its event loop as soon as
// it notices, without the program's quit; it says so in a warning just before. GUI thread only.
class VELMOPLATFORMDESKTOP_EXPORT DisplayConnection
{
public:
    virtual ~DisplayConnection();

    static DisplayConnection& instance();
    static void setBackendForTest(DisplayConnection* fake);

    // Whether the toolkit's warning tells of a broken connection, and it is broken.
    virtual bool isLossWarning(const QString& warning) const = 0;
};

} // namespace velmo::platform
