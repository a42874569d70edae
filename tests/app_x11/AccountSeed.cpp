#include "AccountSeed.h"

#include "VelmoCopy.h"
#include "support/ChildProcess.h"

#include <QFile>

namespace appx11 {

bool seedSession(VelmoCopy& velmo, const QString& access, const QString& refresh)
{
    velmo.setEnv(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                 QStringLiteral("unix:path=/nonexistent/velmo-no-bus"));
    const QString seeder =
        velmo::test::copyHelperProgram(QStringLiteral("velmo_session_seed"), velmo.programDir());
    if (seeder.isEmpty()) {
        return false;
    }
    const velmo::test::ChildResult result = velmo::test::runChild(seeder, {access, refresh}, velmo.env());
    QFile::remove(seeder);
    return result.exitCode == 0 && QFile::exists(velmo.programDir() + QStringLiteral("/LoginData.bin3"));
}

bool openSettingsAccountPage(VelmoCopy& velmo)
{
    velmo.second({QStringLiteral("-r"), QStringLiteral("velmo.openConfigurationWindow()")});
    return velmo.widgets().click([](const velmo::test::ShownWidget& w) {
        return w.window == QLatin1String("Velmo Configuration") && w.role == QLatin1String("ListItem") &&
               w.name.startsWith(QLatin1String("Account"));
    });
}

} // namespace appx11
