#include "JuxLog.h"

#include "base/DisplayLossEnd.h"
#include "platform/files/PrivateFiles.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct LoggerHolder
{
    QMutex mutex;
    std::shared_ptr<spdlog::logger> logger;
    bool installed = false;
};

LoggerHolder& holder()
{
    static LoggerHolder* h = new LoggerHolder; // never destroyed: messages may come during exit
    return *h;
}

std::shared_ptr<spdlog::logger> installedLogger()
{
    LoggerHolder& h = holder();
    QMutexLocker lock(&h.mutex);
    return h.logger;
}

spdlog::level::level_enum levelOf(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return spdlog::level::debug;
    case QtWarningMsg:
        return spdlog::level::warn;
    case QtCriticalMsg:
    case QtFatalMsg:
        return spdlog::level::err;
    case QtInfoMsg:
    default:
        return spdlog::level::info;
    }
}

} // namespace

namespace JuxLog {

void set_rotating_log(const QString& path, int maxFileSize, int maxFiles)
{
    const std::string file = path.toLocal8Bit().toStdString();
    const std::string name = QCoreApplication::applicationVersion().toLocal8Bit().toStdString();
    LoggerHolder& h = holder();
    std::shared_ptr<spdlog::logger> logger;
    {
        QMutexLocker lock(&h.mutex);
        if (h.installed) {
            lock.unlock();
            qWarning() << "[JuxLog::set_rotating_log] Logger already initialized; ignoring repeated call";
            return;
        }
        try {
            // The log holds what the user did: the file is made private before the library opens
            // it, at the start and after every rotation.
            spdlog::file_event_handlers handlers;
            handlers.before_open = [](const spdlog::filename_t& name) {
                velmo::platform::PrivateFiles::ensureFile(QString::fromLocal8Bit(name.c_str()));
            };
            auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
                file, static_cast<std::size_t>(maxFileSize), static_cast<std::size_t>(maxFiles), false,
                handlers);
            logger = std::make_shared<spdlog::logger>(name, sink);
            // The library's default pattern, with the line end the log has always had.
            logger->set_formatter(std::make_unique<spdlog::pattern_formatter>(
                "%+", spdlog::pattern_time_type::local, std::string("\r\n")));
        } catch (const std::exception&) {
            logger.reset();
        }
        if (logger) {
            h.logger = logger;
            h.installed = true;
        }
    }
    if (!logger) {
        qWarning().noquote() << "[JuxLog::set_rotating_log] Cannot open the log file, logging to the console";
        return;
    }
    spdlog::set_default_logger(logger);
    logger->flush_on(spdlog::level::warn);
    // A killed or crashed run loses at most the last second of lines.
    spdlog::flush_every(std::chrono::seconds(1));
    std::atexit(FlushLogAtExit);
}

bool hasFileLogger()
{
    return installedLogger() != nullptr;
}

QStringList logFiles(const QString& path, int backups)
{
    QStringList files{path};
    const spdlog::filename_t base = path.toLocal8Bit().toStdString();
    for (int i = 1; i <= backups; ++i) {
        files << QString::fromLocal8Bit(
            spdlog::sinks::rotating_file_sink_mt::calc_filename(base, static_cast<std::size_t>(i)).c_str());
    }
    return files;
}

void flushAll()
{
    if (auto logger = installedLogger()) {
        logger->flush();
    }
}

} // namespace JuxLog

void QtLogOutputMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    Q_UNUSED(context);
    std::shared_ptr<spdlog::logger> logger = installedLogger();
    if (!logger) {
        logger = spdlog::default_logger();
    }
    if (!logger) {
        WriteFallbackLogLine(type, message);
        return;
    }
    try {
        logger->log(levelOf(type), "Qt: {}", message.toUtf8().toStdString());
    } catch (...) {
        WriteFallbackLogLine(type, message);
    }
    if (type == QtWarningMsg) {
        DisplayLossEnd::onWarning(message);
    }
}

void WriteFallbackLogLine(QtMsgType type, const QString& message)
{
    const char* level = "INFO";
    switch (type) {
    case QtDebugMsg:
        level = "DEBUG";
        break;
    case QtWarningMsg:
        level = "WARN";
        break;
    case QtCriticalMsg:
    case QtFatalMsg:
        level = "ERROR";
        break;
    default:
        break;
    }
    const QByteArray line = QStringLiteral("[%1] Qt: %2\n").arg(QLatin1String(level), message).toUtf8();
    std::fputs(line.constData(), stderr);
}

void FlushLogAtExit()
{
    if (QCoreApplication* app = QCoreApplication::instance()) {
        if (app->thread() != QThread::currentThread()) {
            return;
        }
    }
    std::shared_ptr<spdlog::logger> logger = installedLogger();
    if (logger) {
        logger->flush();
    }
    std::shared_ptr<spdlog::logger> fallback = spdlog::default_logger();
    if (fallback && fallback != logger) {
        fallback->flush();
    }
}
