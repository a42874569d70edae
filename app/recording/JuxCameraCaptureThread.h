#pragma once

#include <QImage>
#include <QString>
#include <QThread>

#include <atomic>

// Reads one camera through the platform's camera service and hands on each picture as 32-bit RGB.
// Every read waits at most kReadTimeoutMs, so the thread sees its stop flag that often and ends
// by itself: nobody ever needs to terminate it.
class JuxCameraCaptureThread : public QThread
{
    Q_OBJECT
public:
    static constexpr int kReadTimeoutMs = 100;

    JuxCameraCaptureThread(const QString& deviceId, QObject* parent);

    // Safe from any thread; the loop ends at its next read.
    void requestStop() { mStop.store(true); }

signals:
    // Emitted on the capture thread; receivers connect queued.
    void sigFrameCaptured(const QImage& image);
    void sigFailed(const QString& message);

protected:
    void run() override;

private:
    void tellFailed(const QString& error);

    const QString mDeviceId;
    std::atomic<bool> mStop{false};
};
