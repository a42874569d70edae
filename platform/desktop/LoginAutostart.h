#pragma once

#include "platform/desktop/VelmoPlatformDesktopGlobal.h"

#include <QString>
#include <QStringList>

namespace velmo::platform {

// Starting a program when the user logs on (the per-user "Run" list of other systems). On Linux
// an XDG autostart entry in the user's configuration folder.
class VELMOPLATFORMDESKTOP_EXPORT LoginAutostart
{
public:
    virtual ~LoginAutostart();

    static LoginAutostart& instance();
    // The caller keeps ownership; nullptr restores the real backend.
    static void setBackendForTest(LoginAutostart* fake);

    // Starts `program` with `arguments` at log-on under the entry `name`, replacing an earlier
    // entry of that name. False (and logged) when it could not be written.
    virtual bool setEntry(const QString& name, const QString& program, const QStringList& arguments) = 0;
    // True also when there was no entry.
    virtual bool removeEntry(const QString& name) = 0;
    virtual bool hasEntry(const QString& name) const = 0;
};

} // namespace velmo::platform
