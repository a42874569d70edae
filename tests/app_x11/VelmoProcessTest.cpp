// The Velmo program as a user starts it: one instance per user, messages from a second start,
// the ordered quit, a hotkey typed through XTest and a hotkey another X client holds. Each test
// runs its own copy of the program with a private home, runtime folder and data folder.
#include "VelmoCopy.h"
#include "support/ChildProcess.h"
#include "support/HeldProcess.h"
#include "support/LingeringTool.h"
#include "support/TestEnvironment.h"

#include "XTestInput.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using appx11::VelmoCopy;
using velmo::test::ChildResult;

namespace {

constexpr quint32 kControlL = 0xffe3;
constexpr quint32 kShiftL = 0xffe1;
constexpr quint32 kF9 = 0xffc6;
constexpr quint32 kF10 = 0xffc7;

TEST(VelmoProgram, ASecondStartHandsOverAndTheFirstShowsRepeatRun)
{
    VelmoCopy velmo;
    ASSERT_TRUE(velmo.ok());
    ASSERT_TRUE(velmo.start());
    ASSERT_TRUE(velmo.waitRunning());
    const ChildResult sent = velmo.second({});
    EXPECT_EQ(sent.exitCode, 0) << qPrintable(sent.err);
    EXPECT_EQ(velmo.primary().state(), QProcess::Running);
    EXPECT_TRUE(velmo.quitAndReadLog().contains(
        QStringLiteral("[WidgetNotifications::showNotification] Shown title=Repeat run")));

    const QRegularExpression form(QStringLiteral(
        R"(^\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\] \[\d+\.\d+\.\d+\] \[(info|warning|error|critical)\] Qt: .*\r?$)"));
    // Every line that starts an entry has the form; a message of several lines continues below it.
    const QStringList lines = velmo.log().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    int entries = 0;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1Char('['))) {
            ++entries;
            EXPECT_TRUE(form.match(line).hasMatch()) << qPrintable(line);
        }
    }
    EXPECT_GE(entries, 3);
    EXPECT_EQ(velmo.log().count(QStringLiteral("\r\n")), entries); // one CR LF ends each entry
    EXPECT_TRUE(velmo.log().contains(QStringLiteral("[info] Qt: [velmoMain] Velmo")));
}

// As `make run` starts it: the program with its libraries beside it and no library path (the
// Qt side of the launcher, loaded by the program, then loads the program library from beside
// itself; looked for by its bare name, it was found only where a library path pointed).
TEST(VelmoProgram, StartsFromItsFolderWithNoLibraryPath)
{
    VelmoCopy velmo;
    ASSERT_TRUE(velmo.ok());
    ASSERT_TRUE(velmo.placeLibrariesBeside());
    velmo.unsetEnv(QStringLiteral("LD_LIBRARY_PATH"));
    ASSERT_TRUE(velmo.start());
    ASSERT_TRUE(velmo.waitRunning()) << qPrintable(velmo.log());
    const ChildResult sent = velmo.second({QStringLiteral("-r"), QStringLiteral("velmo.quit()")});
    EXPECT_EQ(sent.exitCode, 0) << qPrintable(sent.err);
    ASSERT_TRUE(velmo.primary().waitForFinished(15000));
    EXPECT_EQ(velmo.primary().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(velmo.primary().exitCode(), 0);
    EXPECT_TRUE(velmo.log().contains(QStringLiteral("[velmoMain] Velmo ended")));
}

// A later start only hands its command line over: the loader brings in the C library alone,
// neither Qt nor the program's libraries nor the C++ runtime (which with libm and libgcc_s took
// about as long again as the whole hand-over).
TEST(VelmoProgram, ALaterStartHandsOverWithTheCLibraryAlone)
{
    VelmoCopy velmo;
    ASSERT_TRUE(velmo.ok());
    ASSERT_TRUE(velmo.start());
    ASSERT_TRUE(velmo.waitRunning());
    velmo.setEnv(QStringLiteral("LD_DEBUG"), QStringLiteral("libs"));
    const ChildResult sent = velmo.second({QStringLiteral("-r"), QStringLiteral("velmo.quit()")});
    velmo.unsetEnv(QStringLiteral("LD_DEBUG"));
    EXPECT_EQ(sent.exitCode, 0) << qPrintable(sent.err);
    ASSERT_TRUE(velmo.primary().waitForFinished(15000));
    EXPECT_EQ(velmo.primary().exitCode(), 0);
    QStringList allowed{QStringLiteral("ld-linux-x86-64.so.2"), QStringLiteral("libc.so.6")};
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers' runtimes are linked into every program of such a build, with the C++ runtime.
    allowed << QStringLiteral("libasan.so.8") << QStringLiteral("libubsan.so.1") << QStringLiteral("libstdc++.so.6")
            << QStringLiteral("libm.so.6") << QStringLiteral("libgcc_s.so.1");
#endif
#if defined(__SANITIZE_THREAD__)
    // ThreadSanitizer's runtime is linked into every program of such a build, with the C++
    // runtime, and its run preloads what makes Qt's locks seen (tests/sanitize/qtlocks).
    allowed << QStringLiteral("libtsan.so.2") << QStringLiteral("libstdc++.so.6") << QStringLiteral("libm.so.6")
            << QStringLiteral("libgcc_s.so.1") << QStringLiteral("libVelmoQtLocksSeen.so");
#endif
    const QRegularExpression init(QStringLiteral(R"(calling init: (\S+))"));
    QStringList loaded;
    for (auto match = init.globalMatch(sent.err); match.hasNext();) {
        loaded << QFileInfo(match.next().captured(1)).fileName();
    }
    EXPECT_TRUE(loaded.contains(QStringLiteral("libc.so.6"))) << qPrintable(sent.err);
    for (const QString& library : std::as_const(loaded)) {
        EXPECT_TRUE(allowed.contains(library)) << qPrintable(library);
    }
}

// What only some commands need stays out of the start: the text-recognition engine with the 29
// libraries it links, OpenGL (Mesa and LLVM), which no window of the program uses, OpenCV with
// TBB and LAPACK, the smart tools with ONNX Runtime, libavif with its AV1 coders, the animation
// encoders with FFmpeg's filters, Qt Multimedia with the sound server's client and the audio
// file libraries, SQLite before a first pin, OpenSSL, GIO, the upgrade signature's Ed25519,
// printing, the compiled spdlog and fmt, and the QR encoder. Each is named by a library of its
// own and one it links.
TEST(VelmoProgram, AStartLoadsNoneOfTheLibrariesOnlySomeCommandsNeed)
{
    const std::vector<const char*> sound = {"libVelmoMediaPlayback", "libQt5Multimedia", "libpulse",
                                            "libsndfile"};
    // The recorder's engine with FFmpeg and rlottie, and the cameras' libv4l2; only the recorder's
    // settings record is there from the start.
    const std::vector<const char*> recorder = {
        "libJuxMovie.so", "libavcodec", "libavformat", "librlottie", "libVelmoCameraCapture", "libv4l2"};
    const std::vector<const char*> others = {
        "libtesseract",         "libVelmoOcrTesseract", "libGLX_mesa", "swrast_dri", "libLLVM",
        "libVelmoVisionOpenCv", "libJuxLongShotMatch",  "libopencv_",  "libtbb",     "liblapack",
        "libgfortran",          "libVelmoAvifCodec",    "libavif",     "libdav1d",   "libaom",
        "libSvtAv1Enc",         "libVelmoSmartTools",   "libonnxruntime",
        // The animation encoders with FFmpeg's filters.
        "libJuxAnimationCodec", "libavfilter",
        // SQLite with Qt's driver, while no pin was ever made (no pin database to restore from).
        "libsqlite3", "libqsqlite",
        // OpenSSL: settings are sealed through Nettle, and nothing at the start speaks TLS.
        "libcrypto.so", "libssl.so",
        // GIO, outside a GNOME session (GNOME's colour scheme) and before a session's key is
        // asked of the key ring (libsecret).
        "libVelmoGnomeSettings", "libVelmoSecretService", "libgio-2.0", "libsecret-1", "libdconfsettings",
        // Nettle's Ed25519 with GMP, before an upgrade package is checked; printing.
        "libhogweed", "libgmp", "libQt5PrintSupport", "libVelmoPrinting",
        // The log's spdlog and fmt are compiled into the program with the parts it uses; QR codes
        // are drawn by a library of their own.
        "libspdlog", "libfmt", "libqrcodegencpp", "libVelmoQrCodeEncoder"};
    VelmoCopy velmo;
    ASSERT_TRUE(velmo.ok());
    velmo.unsetEnv(QStringLiteral("XDG_CURRENT_DESKTOP"));
    ASSERT_TRUE(velmo.start());
    ASSERT_TRUE(velmo.waitRunning());
    const auto expectUnmapped = [&](const std::vector<const char*>& libraries) {
        QFile maps(QStringLiteral("/proc/%1/maps").arg(velmo.primary().processId()));
        ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
        const QString mapped = QString::fromUtf8(maps.readAll());
        ASSERT_TRUE(mapped.contains(QStringLiteral("libVelmoMain.so")));
        for (const char* library : libraries) {
            EXPECT_FALSE(mapped.contains(QLatin1String(library))) << library;
        }
    };
    {
        SCOPED_TRACE("started");
        expectUnmapped(sound);
        expectUnmapped(recorder);
        expectUnmapped(others);
    }
    // A window is shown: the "Repeat run" notice, which plays the notification sound.
    velmo.second({});
    ASSERT_TRUE(velmo.waitLog(QStringLiteral("Shown title=Repeat run")));
    SCOPED_TRACE("notice shown");
    expectUnmapped(others);
}

// The libraries of ours the program uses from its start are part of its program library; what it
// loads later takes their code from there. Mapped beside it, one of them would run a second
// copy of its code with statics of its own (settings, theme, screens).
TEST(VelmoProgram, ItsOwnLibrariesComeInsideTheProgramLibraryAndNeverAsSecondCopies)
{
    VelmoCopy velmo;
    ASSERT_TRUE(velmo.ok());
    ASSERT_TRUE(velmo.start());
    ASSERT_TRUE(velmo.waitRunning());
    const QString folder =
        QFileInfo(velmo.env().value(QStringLiteral("LD_LIBRARY_PATH")).section(QLatin1Char(':'), 0, 0))
            .canonicalFilePath();
    ASSERT_FALSE(folder.isEmpty());
    // The libraries of that folder the running copy has mapped, by file name.
    const auto mappedFromFolder = [&] {
        QFile maps(QStringLiteral("/proc/%1/maps").arg(velmo.primary().processId()));
        QStringList names;
        if (maps.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : maps.readAll().split('\n')) {
                const QFileInfo file(QString::fromUtf8(line.mid(line.indexOf('/'))));
                if (line.contains('/') && file.canonicalPath() == folder && !names.contains(file.fileName())) {
                    names << file.fileName();
                }
            }
        }
        names.sort();
        return names;
    };
    // The launcher's Qt side stays loaded below the program's entry; it holds no statics.
    const QStringList started{QStringLiteral("libVelmoLauncher.so"), QStringLiteral("libVelmoMain.so")};
    EXPECT_EQ(mappedFromFolder(), started);
    // The "Repeat run" notice plays its sound through an on-demand library built on the
    // program's media library.
    velmo.second({});
    ASSERT_TRUE(velmo.waitLog(QStringLiteral("Shown title=Repeat run")));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return mappedFromFolder().contains(QStringLiteral("libVelmoMediaPlayback.so")); }, 15000))
        << qPrintable(mappedFromFolder().join(QLatin1Char(' ')));
    for (const QString& name : mappedFromFolder()) {
        EXPECT_TRUE(started.contains(name) || name == QLatin1String("libVelmoMediaPlayback.so") ||
                    name == QLatin1String("libVelmoSoundServer.so"))
            << qPrintable(name);
    }
}

TEST(VelmoProgram, AQuitScriptEndsTheFirstInOrderWithBothStoresWritten)
{
    VelmoCopy velmo;
    ASSERT_TRUE(velmo.ok());
    velmo.seedAction(QStringLiteral("Hello"), QStringLiteral("console.warn('hello')"), QString());
    ASSERT_TRUE(velmo.start());
    ASSERT_TRUE(velmo.waitRunning());
    const ChildResult sent = velmo.second({QStringLiteral("-r"), QStringLiteral("velmo.quit()")});
    EXPECT_EQ(sent.exitCode, 0) << qPrintable(sent.err);
    ASSERT_TRUE(velmo.primary().waitForFinished(15000));
    EXPECT_EQ(velmo.primary().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(velmo.primary().exitCode(), 0);

    const QString log = velmo.log();
    EXPECT_TRUE(log.contains(QStringLiteral("[Velmo::quit] Velmo is quitting")));
    EXPECT_FALSE(log.contains(QStringLiteral("Shutdown timed out")));
    EXPECT_TRUE(log.contains(QStringLiteral("[velmoMain] Velmo ended")));
    EXPECT_TRUE(
        velmo.dataFile(QStringLiteral("Config/VelmoConfig.json")).contains(QStringLiteral("Action.Hello")));
    EXPECT_TRUE(
        velmo.dataFile(QStringLiteral("LocalStorage.data")).contains(QStringLiteral("IsFirstRun=false")));

    // Nobody answers now: a start that only delivers a message becomes the first instance.
    EXPECT_TRUE(velmo.start());
    EXPECT_TRUE(velmo.waitListening());
}

// Ended as a crash ends it, the copy takes what it started with it: a desktop tool still at work
// would write into the home that goes with the copy.
TEST(VelmoProgram, EndedAsACrashEndsItTheCopyTakesTheToolsItStartedWithIt)
{
    QTemporaryDir tools;
    ASSERT_TRUE(tools.isValid());
    // Every first start records the program as the handler of its links with it.
    velmo::test::LingeringTool tool(tools.path(), QStringLiteral("xdg-mime"));
    {
        VelmoCopy velmo;
        ASSERT_TRUE(velmo.ok());
        velmo.setEnv(QStringLiteral("PATH"), tool.pathBefore(qEnvironmentVariable("PATH")));
        ASSERT_TRUE(velmo.start());
        ASSERT_TRUE(tool.waitStarted(60000)) << qPrintable(velmo.log().right(2000));
        ASSERT_TRUE(tool.childRuns());
    }
    EXPECT_FALSE(tool.childRuns());
}

// In a test an address goes to no browser, which would reach beyond the machine: the desktop's
// opener records it.
TEST(TestProcess, AWebAddressItOpensIsRecordedAndReachesNoBrowser)
{
    const QString address = QStringLiteral("https://www.velmoapp.com/docs/start/quick-start?from=test");
    ASSERT_TRUE(QDesktopServices::openUrl(QUrl(address)));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return velmo::test::TestEnvironment::openedAddresses().contains(address); }, 30000));
}

// The copy a test starts opens no address in a browser either: the test's opener records it.
TEST(VelmoProgram, TheUserGuideItOpensInATestIsRecordedAndReachesNoBrowser)
{
    VelmoCopy velmo;
    ASSERT_TRUE(velmo.ok());
    ASSERT_TRUE(velmo.start());
    ASSERT_TRUE(velmo.waitRunning());
    const ChildResult sent = velmo.second({QStringLiteral("-r"), QStringLiteral("velmo.openDoc()")});
    EXPECT_EQ(sent.exitCode, 0) << qPrintable(sent.err);
    EXPECT_TRUE(QTest::qWaitFor(
        [] {
            const QStringList opened = velmo::test::TestEnvironment::openedAddresses();
            return std::any_of(opened.begin(), opened.end(), [](const QString& address) {
                return address.endsWith(QStringLiteral("/docs/start/quick-start"));
            });
        },
        30000));
}

TEST(VelmoProgram, ScriptsBeforeTheProgramIsReadyRunEachOnceInOrder)
{
    VelmoCopy velmo;
    ASSERT_TRUE(velmo.ok());
    // The first start's own arguments wait like a second instance's message. The first instance
    // is held (SIGSTOP) from the moment it listens until both messages are in its channel, so
    // they arrive before it is ready whatever the machine's load.
    ASSERT_TRUE(velmo.start({QStringLiteral("-r"), QStringLiteral("console.warn('first-script')")}));
    ASSERT_TRUE(velmo.waitListening());
    ::kill(pid_t(velmo.primary().processId()), SIGSTOP);
    // The stop reaches each thread only when that thread next runs: on a busy machine the
    // listening thread still answered a start after the signal had been sent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return velmo::test::everyThreadStopped(velmo.primary().processId()); }, 30000));
    // Unanswered while held: these starts report that (exit code 1), their messages wait.
    EXPECT_EQ(velmo.second({QStringLiteral("-r"), QStringLiteral("console.warn('middle-script')")}).exitCode,
              1);
    EXPECT_EQ(velmo.second({QStringLiteral("-r"), QStringLiteral("console.warn('second-script')")}).exitCode,
              1);
    ::kill(pid_t(velmo.primary().processId()), SIGCONT);
    ASSERT_TRUE(velmo.waitLog(QStringLiteral("second-script")));
    velmo.second({QStringLiteral("-r"), QStringLiteral("console.warn('after-start')")});
    ASSERT_TRUE(velmo.waitLog(QStringLiteral("after-start")));
    const QString log = velmo.log();
    int at = -1;
    for (const char* script : {"first-script", "middle-script", "second-script", "after-start"}) {
        EXPECT_EQ(log.count(QLatin1String(script)), 1) << script;
        const int next = log.indexOf(QLatin1String(script));
        EXPECT_GT(next, at) << script;
        at = next;
    }
}

// Another process of the user opens more connections to the running copy than it has file
// descriptors and never writes on them: the copy still hears the next start.
TEST(VelmoProgram, ACrowdOfSilentConnectionsLeavesItHearingTheNextStart)
{
    VelmoCopy velmo;
    ASSERT_TRUE(velmo.ok());
    constexpr rlim_t kDescriptors = 200;
    {
        // The copy inherits the limit; this process keeps its own.
        rlimit saved = {};
        ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
        rlimit low = saved;
        low.rlim_cur = std::min(saved.rlim_cur, kDescriptors);
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
        const bool started = velmo.start();
        setrlimit(RLIMIT_NOFILE, &saved);
        ASSERT_TRUE(started);
    }
    ASSERT_TRUE(velmo.waitRunning());
    QString socketPath;
    for (const QString& name : QDir(velmo.runFolder()).entryList({QStringLiteral("single-*.sock")}, QDir::System)) {
        socketPath = velmo.runFolder() + QLatin1Char('/') + name;
    }
    ASSERT_FALSE(socketPath.isEmpty());
    std::vector<int> crowd;
    for (rlim_t i = 0; i < kDescriptors + 50; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(fd, 0);
        crowd.push_back(fd);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(socketPath);
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        // Not asserted: a copy that stopped listening refuses the rest, and the start below shows it.
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    }
    const ChildResult sent = velmo.second({QStringLiteral("-r"), QStringLiteral("console.warn('heard-after-the-crowd')")});
    for (const int fd : crowd) {
        ::close(fd);
    }
    EXPECT_EQ(sent.exitCode, 0) << qPrintable(sent.err);
    EXPECT_TRUE(velmo.waitLog(QStringLiteral("heard-after-the-crowd")));
}

// A runtime folder deep enough that the single-instance socket's path below it passes what a
// socket's path may take (107 bytes): the program listens all the same (in a short folder of the
// user's alone in its temp folder) and a later start hands over to it.
TEST(VelmoProgram, UnderADeepRuntimeFolderItListensAndALaterStartHandsOver)
{
    VelmoCopy velmo;
    ASSERT_TRUE(velmo.ok());
    QString deep = velmo.tempPath(QStringLiteral("run-deep"));
    while (QFile::encodeName(deep).size() < 100) {
        deep += QStringLiteral("/a-deeper-folder");
    }
    ASSERT_TRUE(QDir().mkpath(deep));
    ASSERT_TRUE(QFile::setPermissions(deep, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString temp = velmo.tempPath(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(temp));
    velmo.setEnv(QStringLiteral("XDG_RUNTIME_DIR"), deep);
    velmo.setEnv(QStringLiteral("TMPDIR"), temp);
    ASSERT_TRUE(velmo.start());
    const QDir channel(temp + QStringLiteral("/velmo-") + QString::number(getuid()));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !channel.entryList({QStringLiteral("single-*.sock")}, QDir::System).isEmpty(); },
        velmo::test::ProgramWidgets::kDeadlineMs))
        << qPrintable(velmo.log().right(3000));
    const ChildResult sent =
        velmo.second({QStringLiteral("-r"), QStringLiteral("console.warn('heard-below-deep')")});
    EXPECT_EQ(sent.exitCode, 0) << qPrintable(sent.err);
    EXPECT_TRUE(velmo.waitLog(QStringLiteral("heard-below-deep")));
    EXPECT_EQ(velmo.primary().state(), QProcess::Running);
    EXPECT_FALSE(velmo.quitAndReadLog().contains(QStringLiteral("Cannot listen for other instances")));
}

// A login script or a hotkey tool fires commands while the program is only starting: every
// start either becomes the one running copy or hands its command to it, and every command runs
// exactly once.
TEST(VelmoProgram, StartsFiredTogetherLeaveOneCopyThatRunsEveryCommandOnce)
{
    VelmoCopy velmo;
    ASSERT_TRUE(velmo.ok());
    constexpr int kRounds = 6;
    constexpr int kCommands = 2;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        const QString markers = velmo.runFolder() + QStringLiteral("/markers-%1").arg(round);
        std::vector<std::unique_ptr<QProcess>> starts;
        starts.push_back(velmo.launch({}));
        for (int i = 0; i < kCommands; ++i) {
            starts.push_back(
                velmo.launch({QStringLiteral("-r"),
                              QStringLiteral("velmo.runSystemSync('sh -c \"echo command-%1 >> %2\"')")
                                  .arg(i)
                                  .arg(markers)}));
        }
        // Every start but one ends, having handed its command over.
        QProcess* resident = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                int running = 0;
                for (const auto& start : starts) {
                    running += start->state() != QProcess::NotRunning ? 1 : 0;
                }
                return running <= 1;
            },
            60000));
        for (const auto& start : starts) {
            if (start->state() != QProcess::NotRunning) {
                resident = start.get();
                continue;
            }
            EXPECT_EQ(start->exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(start->exitCode(), 0) << qPrintable(QString::fromUtf8(start->readAllStandardError()));
        }
        ASSERT_NE(resident, nullptr);
        // A process the program forks shows its file until it runs another: wait that out, a
        // second copy of the program stays.
        EXPECT_TRUE(QTest::qWaitFor([&] { return velmo.copiesRunning() == 1; }, 5000))
            << velmo.copiesRunning();

        auto lines = [&] {
            QFile file(markers);
            return file.open(QIODevice::ReadOnly)
                       ? QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                       : QStringList();
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return lines().size() >= kCommands; }, 30000));
        // A command of the test's own, handed over after every start has ended, runs after all of
        // theirs: a command run twice shows before it.
        const QString sentinel = QStringLiteral("sentinel");
        velmo.second({QStringLiteral("-r"),
                      QStringLiteral("velmo.runSystemSync('sh -c \"echo %1 >> %2\"')").arg(sentinel, markers)});
        ASSERT_TRUE(QTest::qWaitFor([&] { return lines().contains(sentinel); }, 30000));
        QStringList seen = lines();
        EXPECT_EQ(seen.last(), sentinel);
        seen.removeAll(sentinel);
        seen.sort();
        EXPECT_EQ(seen, (QStringList{QStringLiteral("command-0"), QStringLiteral("command-1")}));

        velmo.second({QStringLiteral("-r"), QStringLiteral("velmo.quit()")});
        ASSERT_TRUE(resident->waitForFinished(30000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return velmo.copiesRunning() == 0; }, 5000))
            << velmo.copiesRunning();
    }
}

TEST(VelmoProgram, AHotkeyTypedThroughXTestRunsItsAction)
{
    XTestInput xtest;
    ASSERT_TRUE(xtest.isOpen());
    VelmoCopy velmo;
    ASSERT_TRUE(velmo.ok());
    velmo.seedAction(QStringLiteral("Hello"), QStringLiteral("console.warn('hotkey-script-ran')"),
                     QStringLiteral("Ctrl+Shift+F9"));
    ASSERT_TRUE(velmo.start());
    ASSERT_TRUE(velmo.waitRunning());
    // The key is registered shortly after start-up; type it until the script has run.
    const bool ran = QTest::qWaitFor(
        [&]() {
            xtest.key(kControlL, true);
            xtest.key(kShiftL, true);
            xtest.key(kF9, true);
            xtest.key(kF9, false);
            xtest.key(kShiftL, false);
            xtest.key(kControlL, false);
            xtest.sync();
            return velmo.waitLog(QStringLiteral("hotkey-script-ran"), 300);
        },
        15000);
    ASSERT_TRUE(ran);
    const QString log = velmo.log();
    EXPECT_TRUE(log.contains(QStringLiteral("[VelmoAction::onShortcutTriggered] Global shortcut activated "
                                            "shortcut=Ctrl+Shift+F9 pendingCount=1")));
    EXPECT_TRUE(log.contains(QStringLiteral("[VelmoAction::processPendingShortcutTriggers] Processing global "
                                            "shortcut shortcut=Ctrl+Shift+F9 remainingCount=0")));
}

TEST(VelmoProgram, AHotkeyHeldByAnotherClientIsReportedAsAConflict)
{
    XTestInput xtest;
    ASSERT_TRUE(xtest.isOpen());
    const quint8 keycode = xtest.keycode(kF10);
    ASSERT_NE(keycode, 0);
    const quint16 mods = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT;
    xcb_generic_error_t* error =
        xcb_request_check(xtest.conn(), xcb_grab_key_checked(xtest.conn(), 0, xtest.root(), mods, keycode,
                                                             XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    ASSERT_EQ(error, nullptr);

    VelmoCopy velmo;
    ASSERT_TRUE(velmo.ok());
    velmo.seedAction(QStringLiteral("Taken"), QStringLiteral("1"), QStringLiteral("Ctrl+Shift+F10"));
    ASSERT_TRUE(velmo.start());
    EXPECT_TRUE(velmo.waitLog(QStringLiteral("Hotkeys taken by another program count=1")));
    EXPECT_TRUE(velmo.quitAndReadLog().contains(
        QStringLiteral("[WidgetNotifications::showNotification] Shown title=Shortcut conflict")));
    xcb_ungrab_key(xtest.conn(), keycode, xtest.root(), mods);
    xtest.sync();
}

// The widget query the program tests read is there only in a start the tests made.
TEST(VelmoProgram, OnlyATestStartAnswersTheWidgetQuery)
{
    VelmoCopy tested;
    ASSERT_TRUE(tested.ok());
    ASSERT_TRUE(tested.start());
    ASSERT_TRUE(tested.waitRunning());
    const auto answer = tested.widgets().read();
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->isEmpty()) << "the onboarding window of a first start";
    tested.quitAndReadLog();

    VelmoCopy normal;
    ASSERT_TRUE(normal.ok());
    normal.unsetEnv(QStringLiteral("VELMO_TEST_QUERY_DIR"));
    ASSERT_TRUE(normal.start());
    ASSERT_TRUE(normal.waitRunning());
    normal.second({QStringLiteral("-r"), QStringLiteral("velmoTest.widgets('normal')")});
    EXPECT_TRUE(normal.waitLog(QStringLiteral("[runScript] Script error"))) << qPrintable(normal.log());
    EXPECT_TRUE(QDir(normal.tempPath(QStringLiteral("test-answers"))).isEmpty());
    normal.quitAndReadLog();
}

} // namespace
