#pragma once

#include "systemutils/JuxSystemUtilsGlobal.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QObject>

#include <functional>

// A process-wide guard around everything that reads the screen. One guarded operation runs at a
// time; none starts while the session is suspended; after a failed or slow operation screen
// access pauses for 5 s, and for 2 s after the last suspension reason is cleared. Any thread may
// call it; sigCaptureInterrupted is emitted on the caller's thread after the lock is released.
//
// Usage: when tryBegin() answers true, read the screen and then call finish() exactly once. The
// source is kept as a pointer until finish(), so pass a string literal.
class JUXSYSTEMUTILS_EXPORT ScreenCaptureProtection : public QObject
{
    Q_OBJECT
public:
    enum Operation
    {
        PermissionCheck = 0,
        Capture = 1,
    };

    enum SuspensionReason
    {
        SessionLocked = 0x1,
        SessionDisconnected = 0x2,
        DisplayAsleep = 0x4,
    };

    // Milliseconds of a monotonic clock.
    using Clock = std::function<qint64()>;

    explicit ScreenCaptureProtection(QObject* parent = nullptr);
    // Reads time from `clock` instead of its own monotonic timer.
    explicit ScreenCaptureProtection(Clock clock, QObject* parent = nullptr);
    ~ScreenCaptureProtection() override;

    static ScreenCaptureProtection* instance();

    bool tryBegin(Operation operation, const char* source);
    void finish(bool success);
    void setSuspended(SuspensionReason reason, bool suspended);
    // Whether an operation could start now, leaving aside one that is in progress.
    bool isAvailable() const;

signals:
    void sigCaptureInterrupted();

private:
    qint64 now() const;

    mutable QMutex m_mutex;
    QElapsedTimer m_timer;
    Clock m_clock;
    int m_reasons = 0;
    qint64 m_blockedUntil = 0;
    qint64 m_startedAt = 0;
    qint64 m_lastCaptureLog = -1;
    bool m_logThis = false;
    bool m_inProgress = false;
    int m_operation = PermissionCheck;
    const char* m_source = "Unknown";
};
