#include "JuxCameraCaptureThread.h"

#include "platform/media/CameraCapture.h"

JuxCameraCaptureThread::JuxCameraCaptureThread(const QString& deviceId, QObject* parent)
    : QThread(parent), mDeviceId(deviceId)
{
}

// What the capture tells goes to this object's thread, where its receivers run, direct ones too.
void JuxCameraCaptureThread::tellFailed(const QString& error)
{
    QMetaObject::invokeMethod(this, [this, error] { emit sigFailed(error); }, Qt::QueuedConnection);
}

void JuxCameraCaptureThread::run()
{
    using velmo::platform::CameraStream;
    QString error;
    std::unique_ptr<CameraStream> stream = velmo::platform::CameraCapture::instance().open(mDeviceId, &error);
    if (!stream) {
        tellFailed(error.isEmpty() ? QStringLiteral("[JuxCameraCaptureThread::run] Camera could not be opened")
                                   : error);
        return;
    }
    while (!mStop.load()) {
        QImage frame;
        switch (stream->read(&frame, &error, kReadTimeoutMs)) {
        case CameraStream::Read::Frame:
            if (!frame.isNull()) {
                const QImage picture = frame.format() == QImage::Format_RGB32 || frame.format() == QImage::Format_ARGB32
                                           ? frame
                                           : frame.convertToFormat(QImage::Format_RGB32);
                QMetaObject::invokeMethod(
                    this, [this, picture] { emit sigFrameCaptured(picture); }, Qt::QueuedConnection);
            }
            break;
        case CameraStream::Read::NoFrame:
            break;
        case CameraStream::Read::Failed:
            // An error ends the camera for good; a stop in the meantime is no error.
            if (!mStop.load()) {
                tellFailed(error);
            }
            return;
        }
    }
}
