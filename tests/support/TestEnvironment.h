#pragma once

#include <QString>
#include <QStringList>

namespace velmo::test {

// Every test process runs with HOME and the XDG folders inside a private temporary folder,
// so no test reads or writes the real user's files, and without a session bus.
class TestEnvironment
{
public:
    // Points HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME, XDG_STATE_HOME and
    // XDG_RUNTIME_DIR into a fresh temporary folder, sets DBUS_SESSION_BUS_ADDRESS to
    // "disabled:" and OMP_THREAD_LIMIT to 1. Called by the shared main before the Qt application exists; the
    // folder is removed at process exit. A death test's child keeps its parent's home and folders.
    static void isolateHome();

    // Whether this process is the child gtest starts to run one death test's statement: it ends
    // without the exit's clean-up, so it makes nothing that would need it.
    static bool inDeathTestChild();

    // Removes this process's own home at once, for an exit that skips the static destructors.
    // Safe inside the exit's own work: no Qt, nothing allocated by us.
    static void removeHomeNow();

    // The temporary home of this process (empty before isolateHome()).
    static QString home();
    // The addresses (web, mail) this process and the programs it started handed to the desktop:
    // recorded, never opened, as a browser would reach beyond the machine.
    static QStringList openedAddresses();

    // The build tree's bin folder, where helper programs of the tests live.
    static QString binDir();
};

} // namespace velmo::test
