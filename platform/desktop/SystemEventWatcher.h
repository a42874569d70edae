#pragma once

#include "platform/desktop/VelmoPlatformDesktopGlobal.h"

#include <QObject>

namespace velmo::platform {

// Desktop events that the GUI toolkit does not report as such: the screens changed (coalesced
// over a quiet period) and the user's session was unlocked. GUI thread only.
class VELMOPLATFORMDESKTOP_EXPORT SystemEventWatcher : public QObject
{
    Q_OBJECT
public:
    ~SystemEventWatcher() override;

    static SystemEventWatcher& instance();
    static void setBackendForTest(SystemEventWatcher* fake);

    // Starts listening; a second call does nothing. Needs the application object.
    virtual void start() = 0;
    // Stops listening; must run before the application object goes.
    virtual void stop() = 0;

signals:
    void sigDisplayChanged();
    void sigSystemSessionUnlocked();
};

} // namespace velmo::platform
