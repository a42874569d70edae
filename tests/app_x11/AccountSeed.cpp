#include "AccountSeed.h"

#include "VelmoCopy.h"
#include "support/ChildProcess.h"

#include <QFile>

namespace appx11 {

bool seedSession(VelmoCopy& velmo, const QString& access, const QString& refresh)
{
    // No key ring: the session goes where the program, on no bus or a private one without a key
    // ring, looks for it. A bus the test gave the program (a desktop's portal) stays its own.
    const QString noBus = QStringLiteral("unix:path=/nonexistent/velmo-no-bus");
    if (!velmo.env().contains(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"))) {
        velmo.setEnv(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), noBus);
    }
    const QString seeder =
        velmo::test::copyHelperProgram(QStringLiteral("velmo_session_seed"), velmo.programDir());
    if (seeder.isEmpty()) {
        return false;
    }
    QProcessEnvironment seederEnv = velmo.env();
    seederEnv.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), noBus);
    const velmo::test::ChildResult result = velmo::test::runChild(seeder, {access, refresh}, seederEnv);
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
