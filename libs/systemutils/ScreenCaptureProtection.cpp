#include "systemutils/ScreenCaptureProtection.h"
#include "utils/AppBound.h"

#include <QDebug>
#include <QMutexLocker>

#include <algorithm>

namespace {
constexpr qint64 kCaptureLogIntervalMs = 60000;
constexpr qint64 kSlowCallMs = 2000;
constexpr qint64 kPauseAfterFailureMs = 5000;
constexpr qint64 kPauseAfterResumeMs = 2000;
} // namespace

ScreenCaptureProtection::ScreenCaptureProtection(QObject* parent) : ScreenCaptureProtection(Clock(), parent)
{
}

ScreenCaptureProtection::ScreenCaptureProtection(Clock clock, QObject* parent)
    : QObject(parent), m_clock(std::move(clock))
{
    m_timer.start();
}

ScreenCaptureProtection::~ScreenCaptureProtection() = default;

ScreenCaptureProtection* ScreenCaptureProtection::instance()
{
    return AppBound<ScreenCaptureProtection>::get([] { return new ScreenCaptureProtection; });
}

qint64 ScreenCaptureProtection::now() const
{
    return m_clock ? m_clock() : m_timer.elapsed();
}

bool ScreenCaptureProtection::tryBegin(Operation operation, const char* source)
{
    QMutexLocker lock(&m_mutex);
    const qint64 t = now();
    if (m_inProgress || m_reasons != 0 || t < m_blockedUntil) {
        return false;
    }
    m_inProgress = true;
    m_operation = operation;
    m_source = source;
    m_startedAt = t;
    if (operation == PermissionCheck) {
        m_logThis = true;
        qInfo() << "[ScreenCaptureProtection::tryBegin] Permission check started source=" << m_source;
        return true;
    }
    m_logThis = m_lastCaptureLog < 0 || t - m_lastCaptureLog >= kCaptureLogIntervalMs;
    if (m_logThis) {
        // Only a real capture moves the log window; other kinds just log alongside.
        if (operation == Capture) {
            m_lastCaptureLog = t;
        }
        qInfo() << "[ScreenCaptureProtection::tryBegin] Capture started source=" << m_source;
    }
    return true;
}

void ScreenCaptureProtection::finish(bool success)
{
    QMutexLocker lock(&m_mutex);
    if (!m_inProgress) {
        return;
    }
    const qint64 t = now();
    const qint64 elapsed = t - m_startedAt;
    if (success && elapsed < kSlowCallMs) {
        if (m_operation == PermissionCheck) {
            qInfo() << "[ScreenCaptureProtection::finish] Permission check finished source=" << m_source
                    << "elapsedMs=" << elapsed;
        } else if (m_logThis) {
            qInfo() << "[ScreenCaptureProtection::finish] Capture finished source=" << m_source
                    << "elapsedMs=" << elapsed;
        }
        m_inProgress = false;
        return;
    }
    m_blockedUntil = std::max(m_blockedUntil, t + kPauseAfterFailureMs);
    qWarning()
        << "[ScreenCaptureProtection::finish] Screen access suspended after failed or slow call source="
        << m_source << "success=" << success << "elapsedMs=" << elapsed;
    m_inProgress = false;
    lock.unlock();
    emit sigCaptureInterrupted();
}

void ScreenCaptureProtection::setSuspended(SuspensionReason reason, bool suspended)
{
    QMutexLocker lock(&m_mutex);
    const int old = m_reasons;
    const int reasons = suspended ? (old | reason) : (old & ~int(reason));
    if (reasons == old) {
        return;
    }
    m_reasons = reasons;
    if (reasons == 0) {
        m_blockedUntil = std::max(m_blockedUntil, now() + kPauseAfterResumeMs);
    }
    qInfo() << "[ScreenCaptureProtection::setSuspended] Session state changed reasons=" << reasons;
    lock.unlock();
    if (old == 0) {
        emit sigCaptureInterrupted();
    }
}

bool ScreenCaptureProtection::isAvailable() const
{
    QMutexLocker lock(&m_mutex);
    return m_reasons == 0 && now() >= m_blockedUntil;
}
