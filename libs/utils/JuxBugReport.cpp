#include "utils/JuxBugReport.h"

#include "utils/FileUtils.h"
#include "utils/JuxDeviceInfo.h"
#include "utils/LogSafe.h"

#include "platform/kits/CrashReportKit.h"
#include "platform/kits/SignalSafeSpawn.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#ifndef VELMO_CRASH_REPORT_DSN
#define VELMO_CRASH_REPORT_DSN ""
#endif

namespace {

// Everything the crash hook needs, built before any crash: the hook itself only reads it.
struct CrashRestartContext
{
    std::atomic<bool> enabled{false};
    bool disabledForGood = false;
    QByteArray applicationName;
    QByteArray currentDirectory;
    std::vector<QByteArray> arguments;
    std::vector<char*> argv; // null-terminated, points into arguments
};

CrashRestartContext g_restart;
std::atomic<bool> g_initialised{false};
std::atomic<bool> g_uploadEnabled{false};

void DiscardEnvelope(sentry_envelope_t* envelope, void* state)
{
    Q_UNUSED(state)
    sentry_envelope_free(envelope);
}

int TransportSucceeds(const sentry_options_t* options, void* state)
{
    Q_UNUSED(options)
    Q_UNUSED(state)
    return 0;
}

int TransportTimeoutSucceeds(uint64_t timeout, void* state)
{
    Q_UNUSED(timeout)
    Q_UNUSED(state)
    return 0;
}

// Async-signal-safe: runs in the crashing process.
sentry_value_t CrashRestartOnCrash(const sentry_ucontext_t* uctx, sentry_value_t event, void* closure)
{
    Q_UNUSED(uctx)
    auto* context = static_cast<CrashRestartContext*>(closure);
    if (context && context->enabled.load() && !context->argv.empty()) {
        velmo::kits::spawnDetachedSignalSafe(context->applicationName.constData(), context->argv.data(),
                                             context->currentDirectory.constData());
    }
    return event;
}

void SentryLogger(sentry_level_t level, const char* message, va_list args, void* userdata)
{
    Q_UNUSED(userdata)
    char buffer[4096] = {};
    std::vsnprintf(buffer, sizeof(buffer), message, args);
    const char* name = "unknown";
    switch (level) {
    case SENTRY_LEVEL_TRACE:
        name = "trace";
        break;
    case SENTRY_LEVEL_DEBUG:
        name = "debug";
        break;
    case SENTRY_LEVEL_INFO:
        name = "info";
        break;
    case SENTRY_LEVEL_WARNING:
        name = "warning";
        break;
    case SENTRY_LEVEL_ERROR:
        name = "error";
        break;
    case SENTRY_LEVEL_FATAL:
        name = "fatal";
        break;
    }
    const QString text = QString::fromUtf8(buffer);
    if (level <= SENTRY_LEVEL_INFO) {
        qInfo() << "[SentryLogger]" << name << text;
    } else {
        qWarning() << "[SentryLogger]" << name << text;
    }
}

bool PrepareCrashRestartContext()
{
    const QString auxPath = getHelpersProgram(QStringLiteral("VelmoAuxiliary"));
    if (auxPath.isEmpty()) {
        qWarning() << "[PrepareCrashRestartContext] VelmoAuxiliary not found, crash restart disabled";
        return false;
    }
    if (g_restart.disabledForGood) {
        return false;
    }
    // Arguments go to the program as they are: no shell and no quoting, so blanks stay inside.
    g_restart.enabled = false;
    g_restart.applicationName = QFile::encodeName(auxPath);
    g_restart.currentDirectory = QFile::encodeName(QCoreApplication::applicationDirPath());
    g_restart.arguments = {g_restart.applicationName,
                           "CrashRestart",
                           "Normal",
                           QFile::encodeName(QCoreApplication::applicationFilePath()),
                           QByteArray::number(QCoreApplication::applicationPid()),
                           QFile::encodeName(getTempFileName(QStringLiteral("CrashRestartState.txt"))),
                           QFile::encodeName(getTempFileName(QStringLiteral("VelmoAuxiliary.log")))};
    g_restart.argv.clear();
    for (QByteArray& argument : g_restart.arguments) {
        g_restart.argv.push_back(argument.data());
    }
    g_restart.argv.push_back(nullptr);
    g_restart.enabled = true;
    qInfo() << "[PrepareCrashRestartContext] Crash restart enabled";
    return true;
}

void AddCrashLogAttachment(sentry_options_t* options)
{
    const QString logPath = getAppRootPath(QStringLiteral("velmo.log"));
    sentry_options_add_attachmentw(options, logPath.toStdWString().c_str());
    qInfo().noquote() << "[AddCrashLogAttachment] Crash log attachment configured:"
                      << describePathForLog(logPath) << "exists:" << QFile::exists(logPath);
}

void OnProcessExit()
{
    g_initialised = false;
    g_uploadEnabled = false;
    sentry_close();
}

void captureWithStack(const char* type, const char* value)
{
    if (!g_initialised || !g_uploadEnabled) {
        return;
    }
    sentry_value_t event = sentry_value_new_event();
    sentry_value_t exception = sentry_value_new_exception(type, value);
    sentry_value_set_stacktrace(exception, nullptr, 0);
    sentry_event_add_exception(event, exception);
    sentry_capture_event(event);
}

} // namespace

void InitBugReport(bool uploadAllowed)
{
    g_initialised = false;
    g_uploadEnabled = false;
    qInfo() << "[InitBugReport] Bug report enabled, upload:" << uploadAllowed;

    const QString handlerPath = getHelpersProgram(QStringLiteral("crashpad_handler"));
    if (handlerPath.isEmpty()) {
        qWarning() << "[InitBugReport] Crashpad handler not found, bug report disabled";
        return;
    }
    const QByteArray release =
        (QStringLiteral("Velmo@") + QCoreApplication::applicationVersion()).toLocal8Bit();
    const QString databasePath = getAppDataPath(AppDirCrashpad);

    sentry_options_t* options = sentry_options_new();
    if (uploadAllowed) {
        if (QByteArray(VELMO_CRASH_REPORT_DSN).isEmpty()) {
            qInfo() << "[InitBugReport] no report address built in, reports stay on this machine";
        }
        sentry_options_set_dsn(options, VELMO_CRASH_REPORT_DSN);
    } else {
        sentry_options_set_dsn(options, "");
        sentry_transport_t* transport = sentry_transport_new(&DiscardEnvelope);
        sentry_transport_set_startup_func(transport, &TransportSucceeds);
        sentry_transport_set_flush_func(transport, &TransportTimeoutSucceeds);
        sentry_transport_set_shutdown_func(transport, &TransportTimeoutSucceeds);
        sentry_options_set_transport(options, transport);
    }
    sentry_options_set_release(options, release.constData());
    sentry_options_set_database_pathw(options, databasePath.toStdWString().c_str());
    sentry_options_set_handler_pathw(options, handlerPath.toStdWString().c_str());
    if (PrepareCrashRestartContext()) {
        sentry_options_set_on_crash(options, &CrashRestartOnCrash, &g_restart);
    }
    if (uploadAllowed) {
        AddCrashLogAttachment(options);
    }
    sentry_options_set_debug(options, 1);
    sentry_options_set_logger_level(options, SENTRY_LEVEL_WARNING);
    sentry_options_set_logger(options, &SentryLogger, nullptr);
    sentry_options_set_environment(options, "production");

    const int code = sentry_init(options);
    if (code != 0) {
        qWarning().noquote() << "[InitBugReport] sentry_init failed with code:" << code
                             << "handlerPath:" << describePathForLog(handlerPath)
                             << "databasePath:" << describePathForLog(databasePath);
        return;
    }
    g_initialised = true;
    g_uploadEnabled = uploadAllowed;
    qInfo() << "[InitBugReport] Bug report initialized";
    static const bool exitHandlerRegistered = std::atexit(&OnProcessExit) == 0;
    Q_UNUSED(exitHandlerRegistered)
    if (uploadAllowed) {
        const QByteArray id = JuxDeviceInfo::instance()->devID().toLocal8Bit();
        sentry_set_user(sentry_value_new_user(id.constData(), "", "", "{{auto}}"));
    }
}

void DisableCrashRestart()
{
    g_restart.enabled = false;
    g_restart.disabledForGood = true;
    qInfo() << "[DisableCrashRestart] Crash restart disabled";
}

void sendErrorLogToBugReport(const char* message)
{
    captureWithStack("Error", message);
}

void sendExceptionToBugReport(const std::exception& exception)
{
    captureWithStack("Exception", exception.what());
}
