#include "AccountSeed.h"

#include "ScreenWords.h"
#include "VelmoCopy.h"
#include "support/ChildProcess.h"

#include <QFile>
#include <QTest>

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

bool openSettingsAccountPage(VelmoCopy& velmo, ScreenWords& screen)
{
    velmo.second({QStringLiteral("-r"), QStringLiteral("velmo.openConfigurationWindow()")});
    screen.window = waitWindowTitled(QStringLiteral("Velmo Configuration"));
    if (screen.window.isEmpty()) {
        return false;
    }
    QTest::qWait(500);
    QRect entry;
    const bool found = QTest::qWaitFor(
        [&] {
            for (const Word& word : screen.words()) {
                if (word.text.startsWith(QLatin1String("Account"))) {
                    entry = word.place;
                    return true;
                }
            }
            return false;
        },
        10000);
    if (!found) {
        return false;
    }
    xdotool({QStringLiteral("mousemove"), QString::number(entry.center().x()), QString::number(entry.center().y()),
             QStringLiteral("click"), QStringLiteral("1")});
    return true;
}

} // namespace appx11
