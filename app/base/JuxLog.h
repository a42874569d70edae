#pragma once

#include <QMessageLogContext>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The process log: every Qt message of the process goes through QtLogOutputMessage into the
// rotating file "velmo.log" once set_rotating_log has run, else to the console.
namespace JuxLog {

// The program's log: "velmo.log" of at most this size, and this many older files beside it
// ("velmo.1.log" the newer), so a burst of lines never erases the start of a run.
constexpr int kProgramLogMaxBytes = 524288;
constexpr int kProgramLogBackups = 2;

// Installs the file logger once. A file that cannot be opened leaves the console logger in
// place (with a warning), so the program still starts.
void set_rotating_log(const QString& path, int maxFileSize, int maxFiles);
// True once a file logger is installed.
bool hasFileLogger();
// The log file and its older files as the rotation names them, newest first, whether they exist
// or not.
QStringList logFiles(const QString& path, int backups);
void flushAll();

} // namespace JuxLog

void QtLogOutputMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);
void WriteFallbackLogLine(QtMsgType type, const QString& message);
void FlushLogAtExit();
