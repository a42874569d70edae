// The VelmoAuxiliary program as Velmo and the crash handling start it.
#include "AuxiliaryFixtures.h"

#include "auxiliary/UpgradeLock.h"
#include "support/ChildProcess.h"
#include "support/PackageSigner.h"
#include "support/ScopedEnv.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace velmo::test::aux;
using velmo::test::runChild;

namespace {

// A private copy, so the log it writes beside itself lands in a folder of this test process.
QString auxiliary()
{
    static ScratchFolder folder;
    static const bool copied = writeFile(folder / "VelmoAuxiliary", readFile(binDir() + "/VelmoAuxiliary"), 0755);
    return copied ? QString::fromStdString(folder / "VelmoAuxiliary") : QString();
}

QStringList qargs(const std::vector<std::string>& args)
{
    QStringList list;
    for (const std::string& a : args) {
        list << QString::fromStdString(a);
    }
    return list;
}

using velmo::test::makerKeys;
using velmo::test::strangerKeys;

// The auxiliary program's environment: no display, the maker's key.
QProcessEnvironment offscreenEnv(const std::string& record = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.insert(QStringLiteral("VELMO_UPGRADE_PUBLIC_KEY"), makerKeys().publicKey());
    if (!record.empty()) {
        env.insert(QStringLiteral("VELMO_ARG_RECORD"), QString::fromStdString(record));
    }
    return env;
}

// A fake install folder whose Velmo is a running copy of sleep, and a package for it.
struct UpgradeSetup
{
    ScratchFolder scratch;
    std::string root = scratch / "Velmo install";
    std::string package = scratch / "Velmo-2.zip";
    std::string record = scratch / "started.txt";
    std::string newVelmo = readFile(binDir() + "/velmo_arg_recorder");
    bool signOnRun = true;

    UpgradeSetup()
    {
        copySleepTo(root + "/Velmo");
        writeFile(root + "/libVelmoMain.so", "old main");
        writeFile(root + "/libVelmoLauncher.so", "old launcher");
        writeFile(root + "/share/notes.txt", "old notes");
        writeFile(root + "/user.conf", "user setting");
    }
    // The installed Velmo writes down its start (into `record`, as the new one would).
    void installRecorder() { writeFile(root + "/Velmo", newVelmo, 0755); }
    std::vector<ZipEntry> goodEntries() const
    {
        return {{"Velmo/Velmo", newVelmo, S_IFREG | 0755},
                {"Velmo/libVelmoMain.so", "new main", S_IFREG | 0644},
                {"Velmo/libVelmoLauncher.so", "new launcher", S_IFREG | 0644},
                {"Velmo/share/notes.txt", "new notes", S_IFREG | 0644},
                {"Velmo/share/added/x.txt", "added", S_IFREG | 0644}};
    }
    // Signed by the maker as the program hands it over, unless a test arranged the signature.
    velmo::test::ChildResult run(const QProcessEnvironment& env = offscreenEnv())
    {
        const QString path = QString::fromStdString(package);
        if (signOnRun && !QFile::exists(path + QStringLiteral(".sig"))) {
            EXPECT_TRUE(makerKeys().writeSidecar(path)) << makerKeys().error().toStdString();
        }
        QProcessEnvironment withRecord = env;
        withRecord.insert(QStringLiteral("VELMO_ARG_RECORD"), QString::fromStdString(record));
        return runChild(auxiliary(), qargs({"Upgrade", root, package, "Velmo"}), withRecord, 60000);
    }
};

bool waitForFile(const std::string& path)
{
    for (int i = 0; i < 50 && readFile(path).empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return !readFile(path).empty();
}

} // namespace

TEST(AuxiliaryCommandLine, UsageForUnknownCommands)
{
    const std::vector<std::vector<std::string>> cases = {{}, {"upgrade"}, {"Restart2"}, {"UPGRADE", "a", "b", "c"}};
    for (const auto& args : cases) {
        const auto r = runChild(auxiliary(), qargs(args), offscreenEnv());
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out.count(QRegularExpression(QStringLiteral("^Usage: .*VelmoAuxiliary (Upgrade|Restart|CrashRestart|TestDialog)"),
                                                 QRegularExpression::MultilineOption)),
                  4)
            << r.out.toStdString();
    }
}

TEST(AuxiliaryCommandLine, WrongArgumentsOfEachCommand)
{
    ScratchFolder scratch;
    const struct
    {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"Upgrade"}, "[Upgrade::UpgradeWmain] Invalid arguments"},
        {{"Upgrade", "a", "b"}, "Usage: VelmoAuxiliary Upgrade"},
        {{"Restart", "Normal"}, "RestartProcessWmain: Invalid arguments"},
        {{"Restart", "normal", "/x/Velmo"}, "RestartProcessWmain: Invalid mode: normal"},
        {{"CrashRestart", "Normal", "/x/Velmo", "12"}, "[CrashRestartProcessWmain] Invalid arguments"},
        {{"CrashRestart", "elevated", "/x/Velmo", "12", scratch / "s", scratch / "l"}, "Invalid mode: elevated"},
    };
    for (const auto& c : cases) {
        const auto r = runChild(auxiliary(), qargs(c.args), offscreenEnv());
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.error))) << r.err.toStdString();
        // "Restart" reports its own result in the log only.
        EXPECT_EQ(r.exitCode, c.args[0] == "Restart" ? 0 : 1);
    }
    for (const char* pid : {"0", "12a", "", "-1", "99999999999999999999"}) {
        const auto r = runChild(auxiliary(), qargs({"CrashRestart", "Normal", "/x/Velmo", pid, scratch / "s", scratch / "l"}),
                                offscreenEnv());
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(QStringLiteral("Invalid PID: ") + QString::fromUtf8(pid))) << r.err.toStdString();
        EXPECT_FALSE(readFile(scratch / "s").size()) << "the state file stays untouched";
    }
}

TEST(AuxiliaryLog, LinesStampedWithCrLfAndUnwritablePathsCostOnlyTheFile)
{
    ScratchFolder scratch;
    const std::string log = scratch / "new/deeper/VelmoAuxiliary.log";
    runChild(auxiliary(), qargs({"CrashRestart", "Normal", "/x/Velmo", "0", scratch / "s", log}), offscreenEnv());
    const QString text = QString::fromStdString(readFile(log));
    const QRegularExpression line(QStringLiteral(
        "^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} \\[(INFO|ERROR)\\] [^\\r\\n]+\\r$"),
        QRegularExpression::MultilineOption);
    EXPECT_EQ(text.count(line), 2) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));

    ASSERT_TRUE(writeFile(scratch / "file", "x"));
    const auto r = runChild(auxiliary(), qargs({"CrashRestart", "Normal", "/x/Velmo", "0", scratch / "s", scratch / "file/a.log"}),
                            offscreenEnv());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Invalid PID: 0")));
}

TEST(AuxiliaryUpgrade, PackageAppliedWholeAndVelmoStarted)
{
    UpgradeSetup s;
    ASSERT_TRUE(writeZip(s.package, s.goodEntries()));
    OwnProcess velmo(s.root + "/Velmo", {"60"});
    // Another copy of Velmo, installed elsewhere, is none of this upgrade's business.
    ASSERT_TRUE(copySleepTo(s.scratch / "other copy/Velmo"));
    OwnProcess otherCopy(s.scratch / "other copy/Velmo", {"60"});
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(velmo.alive());

    const auto r = s.run();
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_FALSE(velmo.alive()) << "the running Velmo was not ended";
    EXPECT_TRUE(otherCopy.alive()) << "a Velmo of another folder was ended";
    // Checked with sha256sum against the package's own files.
    {
        ScratchFolder expected;
        ASSERT_TRUE(writeZip(expected / "p.zip", s.goodEntries()));
        const auto unzip = runChild(QStringLiteral("unzip"), qargs({"-q", expected / "p.zip", "-d", expected.path()}));
        ASSERT_EQ(unzip.exitCode, 0);
        const auto sums = runChild(QStringLiteral("sh"), qargs({"-c", "cd '" + expected.path() + "/Velmo' && find . -type f | xargs sha256sum"}));
        ASSERT_TRUE(writeFile(expected / "sums", sums.out.toStdString()));
        QProcess check;
        check.setWorkingDirectory(QString::fromStdString(s.root));
        check.start(QStringLiteral("sha256sum"), qargs({"-c", "--quiet", expected / "sums"}));
        ASSERT_TRUE(check.waitForFinished());
        EXPECT_EQ(check.exitCode(), 0) << check.readAll().toStdString();
    }
    EXPECT_EQ(readFile(s.root + "/user.conf"), "user setting");
    EXPECT_EQ(snapshot(s.root).at("Velmo").substr(0, 4), "493 ") << "the program stays executable";
    ASSERT_TRUE(waitForFile(s.record)) << "the new Velmo was not started";
    EXPECT_EQ(readFile(s.record).substr(0, s.root.size()), s.root) << "started in its folder";
    EXPECT_FALSE(readFile(s.package).size()) << "the package is removed";
    EXPECT_FALSE(std::ifstream(s.package + ".sig").good()) << "and its signature";
    EXPECT_FALSE(std::ifstream(UpgradeLock::DefaultPath()).good()) << "the lock is released";
    for (const char* leftover : {"unzip_temp", "upgrade_backup", "upgrade_journal.txt"}) {
        EXPECT_FALSE(std::ifstream(s.root + "/" + leftover).good()) << leftover;
    }
}

// After a ZIP upgrade the plug-in folders of older layouts are gone from the program folder: the
// folders alone (a link of that name goes as a link, what it points at stays), nothing else.
TEST(AuxiliaryUpgrade, OldPluginFoldersAreRemovedFromTheProgramFolderOnly)
{
    UpgradeSetup s;
    ASSERT_TRUE(writeZip(s.package, s.goodEntries()));
    ASSERT_TRUE(writeFile(s.root + "/platforms/libqxcb.so", "old plugin"));
    ASSERT_TRUE(writeFile(s.root + "/imageformats/libqjpeg.so", "old plugin"));
    ASSERT_TRUE(writeFile(s.root + "/sqldrivers/libqsqlite.so", "old plugin"));
    ASSERT_TRUE(writeFile(s.root + "/plugins/platforms/libqxcb.so", "current plugin"));
    ASSERT_TRUE(writeFile(s.scratch / "shared styles/style.qss", "not the program's"));
    ASSERT_EQ(::symlink((s.scratch / "shared styles").c_str(), (s.root + "/styles").c_str()), 0);

    const auto r = s.run();
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    for (const char* gone : {"platforms", "imageformats", "styles", "sqldrivers"}) {
        struct stat st {};
        EXPECT_NE(::lstat((s.root + "/" + gone).c_str(), &st), 0) << gone;
    }
    EXPECT_EQ(readFile(s.root + "/plugins/platforms/libqxcb.so"), "current plugin");
    EXPECT_EQ(readFile(s.scratch / "shared styles/style.qss"), "not the program's");
    EXPECT_EQ(readFile(s.root + "/user.conf"), "user setting");
    ASSERT_TRUE(waitForFile(s.record)) << "the new Velmo was not started";
}

// A package refused after the Velmo that handed it over has ended leaves the folder as it was,
// and that Velmo is started again: the start goes on with the program that is there.
TEST(AuxiliaryUpgrade, RefusedPackagesLeaveTheFolderAsItWasAndStartTheInstalledVelmo)
{
    const struct
    {
        const char* what;
        void (*arrange)(UpgradeSetup&);
    } cases[] = {
        {"no libVelmoMain.so", [](UpgradeSetup& s) {
             auto entries = s.goodEntries();
             entries.erase(entries.begin() + 1);
             ASSERT_TRUE(writeZip(s.package, entries));
         }},
        {"no libVelmoLauncher.so", [](UpgradeSetup& s) {
             auto entries = s.goodEntries();
             entries.erase(entries.begin() + 2);
             ASSERT_TRUE(writeZip(s.package, entries));
         }},
        {"empty Velmo", [](UpgradeSetup& s) {
             auto entries = s.goodEntries();
             entries[0].data.clear();
             ASSERT_TRUE(writeZip(s.package, entries));
         }},
        {"entry ../x", [](UpgradeSetup& s) {
             auto entries = s.goodEntries();
             entries.push_back({"../x", "escaped"});
             ASSERT_TRUE(writeZip(s.package, entries));
         }},
        {"entry Velmo/../../x",
         [](UpgradeSetup& s) {
             auto entries = s.goodEntries();
             entries.push_back({"Velmo/../../x", "escaped"});
             ASSERT_TRUE(writeZip(s.package, entries));
         }},
        {"folder where a file goes",
         [](UpgradeSetup& s) {
             writeFile(s.root + "/zzz/kept.txt", "user data");
             auto entries = s.goodEntries();
             entries.push_back({"Velmo/zzz", "a file"});
             ASSERT_TRUE(writeZip(s.package, entries));
         }},
        {"setup file that is no program", [](UpgradeSetup& s) { ASSERT_TRUE(writeFile(s.package + ".bin", "data")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UpgradeSetup s;
        s.installRecorder();
        c.arrange(s);
        if (!readFile(s.package + ".bin").empty()) {
            s.package += ".bin";
        }
        const auto before = snapshot(s.root);
        const std::string packageBytes = readFile(s.package);
        const auto r = s.run();
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(QStringLiteral("Upgrade refused; the program folder is as it was")))
            << r.err.toStdString();
        EXPECT_EQ(snapshot(s.root), before);
        EXPECT_EQ(readFile(s.package), packageBytes);
        EXPECT_FALSE(std::ifstream(UpgradeLock::DefaultPath()).good());
        // The folder is as it was, so the Velmo started is the installed one.
        ASSERT_TRUE(waitForFile(s.record)) << "the installed Velmo was not started again";
        EXPECT_EQ(readFile(s.record).substr(0, s.root.size()), s.root) << "started in its folder";
        EXPECT_FALSE(std::ifstream(s.scratch / "x").good());
    }
}

// An upgrade that cannot be rolled back leaves a folder that is neither version: nothing starts
// from it, and the journal stays for the next run.
TEST(AuxiliaryUpgrade, AFolderThatCouldNotBeRolledBackStartsNothing)
{
    UpgradeSetup s;
    s.installRecorder();
    ASSERT_TRUE(writeZip(s.package, s.goodEntries()));
    // An interrupted run that made "share", which now holds a file of the old version.
    ASSERT_TRUE(writeFile(s.root + "/upgrade_journal.txt", "D share\n", 0600));
    const auto r = s.run();
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Upgrade failed; keep the package and do not restart Velmo")))
        << r.err.toStdString();
    EXPECT_TRUE(std::ifstream(s.root + "/upgrade_journal.txt").good());
    EXPECT_FALSE(std::ifstream(UpgradeLock::DefaultPath()).good());
    // A start would have written its record at once; a third of a second is plenty.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(readFile(s.record).empty()) << "nothing may start from a broken folder";
}

// A package without the maker's signature is never opened, and the Velmo that handed it over is
// never ended for it: once that one has ended by itself, the installed Velmo is started again.
TEST(AuxiliaryUpgrade, APackageWithoutTheMakersSignatureIsNeverOpened)
{
    const struct
    {
        const char* what;
        // Arranges the sidecar (or its absence) and the key the program is given.
        void (*arrange)(UpgradeSetup&, QProcessEnvironment&);
        const char* reason;
    } cases[] = {
        {"unsigned", [](UpgradeSetup& s, QProcessEnvironment&) { s.signOnRun = false; },
         "the package carries no signature"},
        {"signed with another key", [](UpgradeSetup& s, QProcessEnvironment&) {
             ASSERT_TRUE(strangerKeys().writeSidecar(QString::fromStdString(s.package)));
         }, "the signature does not match the package"},
        {"signature of other bytes", [](UpgradeSetup& s, QProcessEnvironment&) {
             const QByteArray other = QByteArray::fromStdString(readFile(s.package)) + "x";
             ASSERT_TRUE(writeFile(s.package + ".sig", makerKeys().sign(other).toStdString()));
         }, "the signature does not match the package"},
        {"no signature text", [](UpgradeSetup& s, QProcessEnvironment&) {
             ASSERT_TRUE(writeFile(s.package + ".sig", "not base64 at all!"));
         }, "the signature does not match the package"},
        {"no key configured", [](UpgradeSetup&, QProcessEnvironment& env) {
             env.remove(QStringLiteral("VELMO_UPGRADE_PUBLIC_KEY"));
         }, "no signing key is configured"},
        {"key that is no Ed25519 key", [](UpgradeSetup&, QProcessEnvironment& env) {
             env.insert(QStringLiteral("VELMO_UPGRADE_PUBLIC_KEY"), QStringLiteral("AAAA"));
         }, "the configured signing key is not an Ed25519 public key"},
    };
    ASSERT_TRUE(makerKeys().ok()) << makerKeys().error().toStdString();
    ASSERT_TRUE(strangerKeys().ok()) << strangerKeys().error().toStdString();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UpgradeSetup s;
        s.installRecorder();
        ASSERT_TRUE(writeZip(s.package, s.goodEntries()));
        QProcessEnvironment env = offscreenEnv();
        c.arrange(s, env);
        const QString package = QString::fromStdString(s.package);
        if (s.signOnRun && !QFile::exists(package + QStringLiteral(".sig"))) {
            ASSERT_TRUE(makerKeys().writeSidecar(package)) << makerKeys().error().toStdString();
        }
        // The Velmo that handed the package over, still running.
        const std::string handedOver = s.scratch / "handed-over.txt";
        std::unique_ptr<OwnProcess> velmo;
        {
            velmo::test::ScopedEnv record("VELMO_ARG_RECORD", handedOver.c_str());
            velmo::test::ScopedEnv hold("VELMO_ARG_HOLD", "1");
            velmo = std::make_unique<OwnProcess>(s.root + "/Velmo", std::vector<std::string>{});
        }
        ASSERT_TRUE(waitForFile(handedOver));
        const auto before = snapshot(s.root);
        const std::string packageBytes = readFile(s.package);

        QProcess aux;
        env.insert(QStringLiteral("VELMO_ARG_RECORD"), QString::fromStdString(s.record));
        aux.setProcessEnvironment(env);
        aux.start(auxiliary(), qargs({"Upgrade", s.root, s.package, "Velmo"}));
        ASSERT_TRUE(aux.waitForStarted());
        QString err;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                err += QString::fromUtf8(aux.readAllStandardError());
                return err.contains(QStringLiteral("; nothing unpacked"));
            },
            30000))
            << err.toStdString();
        EXPECT_TRUE(err.contains(QStringLiteral("Upgrade refused, ") + QLatin1String(c.reason)))
            << err.toStdString();
        EXPECT_EQ(aux.state(), QProcess::Running) << "it waits for the Velmo that handed over";
        EXPECT_TRUE(velmo->alive()) << "a refused package ends no running Velmo";
        EXPECT_TRUE(readFile(s.record).empty()) << "nothing is started beside it";
        velmo->stop();

        ASSERT_TRUE(aux.waitForFinished(30000));
        EXPECT_EQ(aux.exitCode(), 1);
        const QString out = QString::fromUtf8(aux.readAllStandardOutput());
        EXPECT_FALSE(out.contains(QStringLiteral("Unzip upgrade file"))) << out.toStdString();
        EXPECT_EQ(snapshot(s.root), before) << "nothing unpacked, nothing moved aside";
        EXPECT_EQ(readFile(s.package), packageBytes);
        EXPECT_FALSE(std::ifstream(UpgradeLock::DefaultPath()).good());
        EXPECT_TRUE(waitForFile(s.record)) << "the installed Velmo is started again";
    }
}

TEST(AuxiliaryUpgrade, InterruptedUpgradeRolledBackBeforeTheNext)
{
    UpgradeSetup s;
    const auto before = snapshot(s.root);
    // A run killed right after moving the old program aside.
    writeFile(s.root + "/upgrade_journal.txt", "R Velmo\n", 0600);
    writeFile(s.root + "/upgrade_backup/.keep", "");
    std::rename((s.root + "/Velmo").c_str(), (s.root + "/upgrade_backup/Velmo").c_str());
    ::unlink((s.root + "/upgrade_backup/.keep").c_str());
    auto entries = s.goodEntries();
    entries.erase(entries.begin() + 1); // refused, so only the rollback changes the folder
    ASSERT_TRUE(writeZip(s.package, entries));
    EXPECT_EQ(s.run().exitCode, 1);
    EXPECT_EQ(snapshot(s.root), before);
}

TEST(AuxiliaryUpgrade, OneUpgradeAtATime)
{
    UpgradeSetup s;
    ASSERT_TRUE(writeZip(s.package, s.goodEntries()));
    {
        UpgradeLock held;
        int error = 0;
        ASSERT_EQ(held.acquire(UpgradeLock::DefaultPath(), error), UpgradeLock::Result::Acquired);
        const auto r = s.run();
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(QStringLiteral("Another upgrade process is already running")));
        EXPECT_TRUE(std::ifstream(UpgradeLock::DefaultPath()).good()) << "the holder keeps its lock";
    }
    // The lock of a run that was killed (its PID gone) is taken over.
    pid_t gone = 0;
    {
        OwnProcess shortLived("/bin/true", {});
        gone = shortLived.pid();
    }
    ASSERT_TRUE(writeFile(UpgradeLock::DefaultPath(), std::to_string(gone) + "\nVelmoAuxiliary\nhost\n"));
    EXPECT_EQ(s.run().exitCode, 0);
    EXPECT_FALSE(std::ifstream(UpgradeLock::DefaultPath()).good());
}

TEST(AuxiliaryCrashRestart, AtMostTwoRestartsInTenMinutes)
{
    ScratchFolder scratch;
    const std::string exe = scratch / "app/Velmo";
    ASSERT_TRUE(writeFile(exe, readFile(binDir() + "/velmo_arg_recorder"), 0755));
    const std::string state = scratch / "CrashRestartState.txt";
    const std::string log = scratch / "VelmoAuxiliary.log";
    pid_t gone = 0;
    {
        OwnProcess crashed("/bin/true", {});
        gone = crashed.pid();
    }
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        const std::string record = scratch / ("record" + std::to_string(run));
        const auto r = runChild(auxiliary(), qargs({"CrashRestart", "Normal", exe, std::to_string(gone), state, log}),
                                offscreenEnv(record));
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        if (run < 3) {
            EXPECT_TRUE(waitForFile(record));
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            EXPECT_TRUE(readFile(record).empty()) << "the third crash must not restart";
            EXPECT_TRUE(r.out.contains(QStringLiteral("Recent restart count: 2")));
        }
    }
    const auto od = runChild(QStringLiteral("od"), qargs({"-c", state}));
    EXPECT_EQ(od.out.count(QStringLiteral("\\r  \\n")), 2) << od.out.toStdString();
}

TEST(AuxiliarySignals, InterruptDuringAWaitEndsWithTheSignalNumber)
{
    ScratchFolder scratch;
    ASSERT_TRUE(copySleepTo(scratch / "Velmo"));
    OwnProcess velmo(scratch / "Velmo", {"60"});
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    QProcess aux;
    aux.setProcessEnvironment(offscreenEnv());
    aux.start(auxiliary(), qargs({"CrashRestart", "Normal", scratch / "Velmo", std::to_string(velmo.pid()),
                                  scratch / "state.txt", scratch / "aux.log"}));
    ASSERT_TRUE(aux.waitForStarted());
    ASSERT_TRUE(aux.waitForReadyRead(5000));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ::kill(static_cast<pid_t>(aux.processId()), SIGINT);
    ASSERT_TRUE(aux.waitForFinished(5000));
    EXPECT_EQ(aux.exitCode(), 2);
    EXPECT_TRUE(aux.readAllStandardError().contains("[ERROR] Signal caught: 2"));
    EXPECT_NE(readFile(scratch / "aux.log").find("[ERROR] Signal caught: 2\r\n"), std::string::npos);
    EXPECT_TRUE(velmo.alive());
}

TEST(AuxiliaryRestart, ModesStartOrRefuse)
{
    ScratchFolder scratch;
    const std::string exe = scratch / "Velmo";
    ASSERT_TRUE(writeFile(exe, readFile(binDir() + "/velmo_arg_recorder"), 0755));
    const std::string record = scratch / "record";
    auto r = runChild(auxiliary(), qargs({"Restart", "Elevated", exe}), offscreenEnv(record));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Failed to start elevated process")));
    r = runChild(auxiliary(), qargs({"Restart", "Normal", exe}), offscreenEnv(record));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.contains(QStringLiteral("Process restarted successfully")));
    EXPECT_TRUE(waitForFile(record));
}
