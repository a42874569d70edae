#pragma once

#include "platform/desktop/VelmoPlatformDesktopGlobal.h"

#include <QObject>

namespace velmo::platform {

// The desktop's choice between light and dark applications, and its changes while the program
// runs. GUI thread only.
class VELMOPLATFORMDESKTOP_EXPORT DesktopColorScheme : public QObject
{
    Q_OBJECT
public:
    enum Scheme
    {
        Unknown = 0,      // the desktop says nothing (no portal, no setting)
        NoPreference = 1, // the desktop leaves it to the applications
        PreferDark = 2,
        PreferLight = 3,
    };
    Q_ENUM(Scheme)

    DesktopColorScheme();
    ~DesktopColorScheme() override;

    static DesktopColorScheme& instance();
    static void setBackendForTest(DesktopColorScheme* fake);

    // The scheme as last heard; the first call asks the desktop and starts listening.
    virtual Scheme scheme() = 0;

signals:
    void sigSchemeChanged(velmo::platform::DesktopColorScheme::Scheme scheme);
};

} // namespace velmo::platform
