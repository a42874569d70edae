#include "base/DisplayLossEnd.h"
#include "base/ProcessHeap.h"
#include "base/QuitWatchdog.h"
#include "base/TerminationRequest.h"
#include "base/ThreadWorker.h"
#include "base/UpgradeHandoff.h"
#include "core/AppStartup.h"
#include "core/InputTransparencyRepair.h"
#include "core/InstanceMessage.h"
#include "core/MainApplication.h"
#include "core/ModalBlockRepair.h"
#include "core/TestPointerRecord.h"
#include "core/TestStillReadGate.h"
#include "core/TestWidgetQuery.h"
#include "core/TestWindowRecord.h"
#include "core/Velmo.h"
#include "core/WindowPlaceOnShow.h"
#include "ocr/OcrStartup.h"
#include "platform/files/OnnxRuntimeTelemetry.h"
#include "platform/kits/LoopTurnMeter.h"
#include "platform/kits/SingleApplication.h"
#include "screenmanager/JuxScreenManager.h"
#include "screenshot/ScreenShotLauncher.h"
#include "systemutils/ShellIntegration.h"
#include "systemutils/WindowUtils.h"
#include "upgrade/JuxUpgrade.h"
#include "utils/JuxLocalStorage.h"
#include "widget/ComboPopupBackdrop.h"
#include "widget/ComboPopupWidth.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QtPlugin>

#include <memory>

#include <csignal>

namespace {

constexpr int kSingleInstanceTimeoutMs = 1000;

void prepareEnvironment()
{
    qunsetenv("QT_PLUGIN_PATH");
    qunsetenv("QT_QPA_PLATFORM_PLUGIN_PATH");
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    const QString programDir = QFileInfo(self.symLinkTarget()).absolutePath();
    const QString plugins = programDir + QStringLiteral("/plugins/platforms");
    if (!self.symLinkTarget().isEmpty() && QFileInfo(plugins).isDir()) {
        qputenv("QT_QPA_PLATFORM_PLUGIN_PATH", QDir::toNativeSeparators(plugins).toLocal8Bit());
    }
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qputenv("QT_SCALE_FACTOR", "1");
    // A write past the user's file size limit fails (EFBIG) and is told as a failed save, rather
    // than ending the program with whatever it held.
    ::signal(SIGXFSZ, SIG_IGN);
    // Before any thread: the recognition and smart tools make runtime environments later.
    velmo::platform::OnnxRuntimeTelemetry::turnOff();
}

// Qt compiles each regular expression to machine code before its first match: for the few short
// texts the program matches, that mapped 0.2 MB of pcre2's compiler and of executable memory.
// Qt reads the switch at its first pattern, which may come at any time (a start matches none), so
// it stays set; programs started from here inherit it unless their user set it, and for them too
// it only decides how patterns run, not what they match.
void interpretRegularExpressions()
{
    if (qEnvironmentVariableIsSet("QT_ENABLE_REGEXP_JIT")) {
        return;
    }
    qputenv("QT_ENABLE_REGEXP_JIT", "0");
}

void shutdownBackgroundWork()
{
    OcrStartup::shutdown();
    ThreadWorker::release();
}

} // namespace

// The program proper; the launcher (launcher/main.cpp) calls it once no running instance took
// the command line.
// AVIF for every image reader and writer of the process.
Q_IMPORT_PLUGIN(JuxImageFormatsPlugin)

// `instanceLock`: the single-instance lock the launcher took for this process.
extern "C" Q_DECL_EXPORT int velmoMain(int argc, char** argv, QLockFile* instanceLock)
{
    if (UpgradeHandoff::isUpgradeRunning()) {
        UpgradeHandoff::NotifyUpgradeProcessToShowDialog();
        return 0;
    }
    ProcessHeap::configure();
    prepareEnvironment();
    interpretRegularExpressions();
    QCoreApplication::setApplicationName(QStringLiteral("Velmo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELMO_VERSION));
    // No window of ours draws with OpenGL. Without this the first window loads Qt's GLX
    // integration, and with it Mesa and LLVM: about 45 MB and up to half a second.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    WindowUtilsInit();

    auto app = std::make_unique<SingleApplication>(argc, argv, true, SingleApplication::Mode::User,
                                                   kSingleInstanceTimeoutMs, QString(), instanceLock);
    qunsetenv("QT_QPA_PLATFORM_PLUGIN_PATH");
    QObject::connect(app.get(), &QCoreApplication::aboutToQuit, app.get(), &shutdownBackgroundWork,
                     Qt::DirectConnection);

    if (app->isSecondary()) {
        const bool delivered = app->sendMessage(EncodeArgumentsMessage(argc, argv), kArgumentsSendTimeoutMs,
                                                SingleApplication::NonBlocking);
        if (!delivered) {
            ReportArgumentsNotDelivered();
            return 1;
        }
        return 0;
    }

    ModalBlockRepair::install();
    InputTransparencyRepair::install();
    ComboPopupWidth::install();
    ComboPopupBackdrop::install();
    // Only a start by a test or benchmark times its loop's turns (velmoTest.loopTurns), keeps
    // its last pointer event and lets the test hold the still's reads.
    if (!TestWidgetQuery::answerFolder().isEmpty()) {
        if (!LoopTurnMeter::install()) {
            qWarning("[velmoMain] The event loop's turns cannot be timed on this loop");
        }
        TestPointerRecord::install();
        TestWindowRecord::install();
        TestStillReadGate::install(TestWidgetQuery::answerFolder());
    }
    // After the test channel's records: the filter installed last sees a show first, so the
    // records read the place it gives.
    WindowPlaceOnShow::install();
    initAppStartup();
    logSkippedPlatformSteps();
    qInfo().noquote() << "[velmoMain] Velmo" << QCoreApplication::applicationVersion() << "starting";

    const QString runAsAdmin = QStringLiteral("RunAsAdmin");
    if (LocalStorage.get(runAsAdmin, false).toBool() && IsCurrentAdminUser()) {
        LocalStorage.remove(runAsAdmin);
        qWarning() << "[velmoMain] Restarting with administrator rights is not available, starting normally";
    }
    if (JuxUpgrade::CheckAndRunUpgrade()) {
        return 0;
    }

    auto* mainApp = new MainApplication;
    // SIGTERM ends the program as its own quit does, with everything pending saved.
    auto* termination = new TerminationRequest(mainApp);
    QObject::connect(termination, &TerminationRequest::sigTerminationRequested, mainApp, [] {
        if (Velmo::exists()) {
            Velmo::instance()->quit();
        } else {
            QCoreApplication::quit();
        }
    });
    // A display that goes away ends the program in order, not by the toolkit's exit(1).
    DisplayLossEnd::install([] {
        if (Velmo::exists()) {
            Velmo::instance()->saveForLostDisplay();
        }
    });
    ScreenShotLauncher::instance()->prepareWindowsAhead();
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(
        app.get(), &SingleApplication::receivedMessage, mainApp,
        [](quint32, QByteArray message) { HandleArgumentsMessage(message); },
        // Scripts may open nested event loops: never run them inside the socket's read.
        Qt::QueuedConnection);
    if (argc > 1) {
        HandleArgumentsMessage(EncodeArgumentsMessage(argc, argv));
    }
    // Messages that came while the program was starting, then every later one.
    app->startDelivery();

    const int result = app->exec();
    DisplayLossEnd::install({});

    shutdownBackgroundWork();
    if (Velmo::exists()) {
        delete Velmo::instance();
    }
    delete mainApp;
    JuxScreenManager::release();
    qInfo() << "[velmoMain] Velmo ended";
    app.reset();
    // Our teardown is done: what is left of the exit is the runtime's own.
    QuitWatchdog::disarm();
    return result;
}
