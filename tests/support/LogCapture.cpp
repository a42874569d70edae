#include "support/LogCapture.h"

#include <QMutex>
#include <QMutexLocker>
#include <QVector>

#include <utility>

namespace velmo::test {

namespace {
QMutex g_mutex;
QVector<std::pair<QtMsgType, QString>> g_lines;
QtMessageHandler g_previous = nullptr;
int g_active = 0;

void handler(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    QMutexLocker lock(&g_mutex);
    g_lines.append({type, msg});
}
} // namespace

LogCapture::LogCapture()
{
    QMutexLocker lock(&g_mutex);
    if (g_active++ == 0) {
        g_lines.clear();
        g_previous = qInstallMessageHandler(handler);
    }
}

LogCapture::~LogCapture()
{
    QMutexLocker lock(&g_mutex);
    if (--g_active == 0) {
        qInstallMessageHandler(g_previous);
    }
}

QStringList LogCapture::lines() const
{
    QMutexLocker lock(&g_mutex);
    QStringList out;
    for (const auto& l : std::as_const(g_lines)) {
        out << l.second;
    }
    return out;
}

QStringList LogCapture::lines(QtMsgType type) const
{
    QMutexLocker lock(&g_mutex);
    QStringList out;
    for (const auto& l : std::as_const(g_lines)) {
        if (l.first == type) {
            out << l.second;
        }
    }
    return out;
}

bool LogCapture::contains(const QString& fragment) const
{
    return count(fragment) > 0;
}

int LogCapture::count(const QString& fragment) const
{
    int n = 0;
    for (const QString& l : lines()) {
        if (l.contains(fragment)) {
            ++n;
        }
    }
    return n;
}

void LogCapture::clear()
{
    QMutexLocker lock(&g_mutex);
    g_lines.clear();
}

} // namespace velmo::test
