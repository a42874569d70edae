#pragma once

#include "platform/kits/CrashReportKit.h"

#include <QByteArray>
#include <QList>

// The crash side of the kit: signal handlers that run the on-crash hook, write the report with
// async-signal-safe calls into buffers prepared here, and start the handler program.
namespace velmo::kits::detail {

struct CrashSetup
{
    QByteArray reportPath;         // final name of the crash report
    QByteArray handlerPath;        // program started after the report is written ...
    QList<QByteArray> handlerArgs; // ... with these arguments (argv[0] excluded); none: not started
    sentry_crash_function_t onCrash = nullptr;
    void* closure = nullptr;
};

// Installs the handlers (again: replaces the setup). envelopeHead is the envelope's header and
// item line, eventHead the event's JSON up to its closing brace.
void installCrashHandler(const CrashSetup& setup, const QByteArray& envelopeHead,
                         const QByteArray& eventHead);
// Replaces the event's JSON head (the user changed) without a window in which a crash sees half.
void updateCrashEventHead(const QByteArray& eventHead);
void uninstallCrashHandler();

} // namespace velmo::kits::detail
