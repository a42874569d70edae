#include "JuxCameraReader.h"

#include "JuxCameraCaptureThread.h"

#include <QDebug>

JuxCameraReader::JuxCameraReader(QObject* parent, int closeWaitMs)
    : QObject(parent), mCloseWaitMs(closeWaitMs)
{
}

JuxCameraReader::~JuxCameraReader()
{
    close();
}

bool JuxCameraReader::open(const QString& deviceId)
{
    close();
    if (deviceId.isEmpty()) {
        qWarning() << "[JuxCameraReader::open] deviceId is empty";
        return false;
    }
    auto* thread = new JuxCameraCaptureThread(deviceId, this);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // The thread tells on this thread, in turns of their own. What it sent before its close is
    // still queued then; it is dropped, not passed on.
    connect(thread, &JuxCameraCaptureThread::sigFrameCaptured, this, [this, thread](const QImage& image) {
        if (mThread == thread) {
            emit sigFrameReady(image);
        }
    });
    connect(thread, &JuxCameraCaptureThread::sigFailed, this, [this, thread](const QString& message) {
        if (mThread == thread) {
            emit sigError(message);
        }
    });
    mThread = thread;
    thread->start(QThread::InheritPriority);
    return true;
}

void JuxCameraReader::close()
{
    JuxCameraCaptureThread* thread = mThread.data();
    mThread.clear();
    if (!thread) {
        return;
    }
    disconnect(thread, nullptr, this, nullptr);
    thread->requestStop();
    if (thread->wait(mCloseWaitMs)) {
        delete thread;
        return;
    }
    // Still inside a driver call: it ends at that call's return and deletes itself then.
    qWarning() << "[JuxCameraReader::close] Capture thread still reading after" << mCloseWaitMs
               << "ms; it ends by itself";
    thread->setParent(nullptr);
}
