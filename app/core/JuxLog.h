#pragma once

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

// The process log: every Qt message of the process goes through QtLogOutputMessage into the
// rotating file "velmo.log" once set_rotating_log has run, else to the console.
namespace JuxLog {

// Installs the file logger once. A file that cannot be opened leaves the console logger in
// place (with a warning), so the program still starts.
void set_rotating_log(const QString& path, int maxFileSize, int maxFiles);
// True once a file logger is installed.
bool hasFileLogger();
void flushAll();

} // namespace JuxLog

void QtLogOutputMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);
void WriteFallbackLogLine(QtMsgType type, const QString& message);
void FlushLogAtExit();
