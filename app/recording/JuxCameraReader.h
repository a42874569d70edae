#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>

class JuxCameraCaptureThread;

// One running camera: its capture thread, whose pictures and error arrive here on the thread
// the reader lives on.
class JuxCameraReader : public QObject
{
    Q_OBJECT
public:
    static constexpr int kCloseWaitMs = 5000;

    explicit JuxCameraReader(QObject* parent = nullptr, int closeWaitMs = kCloseWaitMs);
    ~JuxCameraReader() override;

    bool open(const QString& deviceId);
    // Stops the capture thread. It ends at its next read time-out; one that is still inside a
    // driver after the wait is left to end and delete itself, never terminated.
    void close();

signals:
    void sigFrameReady(const QImage& image);
    void sigError(const QString& message);

private:
    QPointer<JuxCameraCaptureThread> mThread;
    const int mCloseWaitMs;
};
