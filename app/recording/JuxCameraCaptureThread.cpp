#include "JuxCameraCaptureThread.h"

#include "platform/media/CameraCapture.h"

JuxCameraCaptureThread::JuxCameraCaptureThread(const QString& deviceId, QObject* parent)
    : QThread(parent), mDeviceId(deviceId)
{
}

void JuxCameraCaptureThread::run()
{
    using velmo::platform::CameraStream;
    QString error;
    std::unique_ptr<CameraStream> stream = velmo::platform::CameraCapture::instance().open(mDeviceId, &error);
    if (!stream) {
        emit sigFailed(error.isEmpty()
                           ? QStringLiteral("[JuxCameraCaptureThread::run] Camera could not be opened")
                           : error);
        return;
    }
    while (!mStop.load()) {
        QImage frame;
        switch (stream->read(&frame, &error, kReadTimeoutMs)) {
        case CameraStream::Read::Frame:
            if (!frame.isNull()) {
                emit sigFrameCaptured(frame.format() == QImage::Format_RGB32 ||
                                              frame.format() == QImage::Format_ARGB32
                                          ? frame
                                          : frame.convertToFormat(QImage::Format_RGB32));
            }
            break;
        case CameraStream::Read::NoFrame:
            break;
        case CameraStream::Read::Failed:
            // An error ends the camera for good; a stop in the meantime is no error.
            if (!mStop.load()) {
                emit sigFailed(error);
            }
            return;
        }
    }
}
