#include "base/DisplayLossEnd.h"

#include "base/JuxLog.h"
#include "platform/desktop/DisplayConnection.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdlib>

namespace DisplayLossEnd {

namespace {

std::function<void()> gSaveOnDisplayLoss;
bool gEndingOnDisplayLoss = false;

} // namespace

void install(std::function<void()> saveEverything)
{
    gSaveOnDisplayLoss = std::move(saveEverything);
}

void onWarning(const QString& message)
{
    if (!gSaveOnDisplayLoss || gEndingOnDisplayLoss || !QCoreApplication::instance() ||
        QThread::currentThread() != QCoreApplication::instance()->thread() ||
        !velmo::platform::DisplayConnection::instance().isLossWarning(message)) {
        return;
    }
    gEndingOnDisplayLoss = true;
    // Inside the log's own handler: Qt sends what the steps below log to the console, so the
    // log file hears of the end from here.
    QtLogOutputMessage(QtWarningMsg, QMessageLogContext(),
                       QStringLiteral("[DisplayLossEnd::onWarning] The display is gone: saving and ending"));
    gSaveOnDisplayLoss();
    QtLogOutputMessage(QtInfoMsg, QMessageLogContext(),
                       QStringLiteral("[DisplayLossEnd::onWarning] Velmo ended without its display"));
    FlushLogAtExit();
    // Nothing of the process is torn down: the toolkit cannot take down what it no longer reaches.
    std::_Exit(0);
}

} // namespace DisplayLossEnd
