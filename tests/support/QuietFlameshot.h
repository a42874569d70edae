#pragma once

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QString>

namespace velmo::test {

// flameshot's settings in the private home of `env` (envWithPrivateHome): no help text, tray,
// notice or start at login, as a peer measured beside the program.
inline void writeQuietFlameshotConfig(const QProcessEnvironment& env)
{
    const QString config = env.value(QStringLiteral("XDG_CONFIG_HOME")) + QStringLiteral("/flameshot");
    QDir().mkpath(config);
    QFile ini(config + QStringLiteral("/flameshot.ini"));
    if (ini.open(QIODevice::WriteOnly)) {
        ini.write("[General]\nshowHelp=false\nshowStartupLaunchMessage=false\ndisabledTrayIcon=true\n"
                  "showDesktopNotification=false\nstartupLaunch=false\n");
    }
}

} // namespace velmo::test
