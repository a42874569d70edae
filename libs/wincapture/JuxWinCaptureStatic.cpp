#include "wincapture/JuxWinCaptureStatic.h"

#include "wincapture/JuxToneMappingPass.h"

#include "capturecore/JuxWin32CaptureCoreStatic.h"

#include "platform/capture/GraphicsCapture.h"

#include <QDebug>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

namespace {

constexpr int kIdleReleaseMs = 3000;

QString hexAddress(quintptr value)
{
    return QStringLiteral("0x") + QString::number(value, 16);
}

QString hexAddress(const void* p)
{
    return hexAddress(reinterpret_cast<quintptr>(p));
}

QString boolText(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

JuxWinCaptureStatic::JuxWinCaptureStatic(const JuxScreenInfo& info)
    : mMonitor(info.monitor), mAdvancedColor(info.advancedColor), mPrepareTimer(new QTimer)
{
    const auto caps = velmo::platform::GraphicsCapture::instance().capabilities();
    JuxWin32CaptureCoreStatic::Params params;
    params.targetKind = 0;
    params.handle = info.monitor;
    // The cursor is left out wherever the system allows it: screenshots draw it as a layer.
    params.captureCursor = !caps.cursorCanBeHidden;
    params.keepBorder = !caps.borderCanBeRemoved;
    params.pixelFormat = 2;
    if (mAdvancedColor) {
        params.shaderPasses.push_back(JuxToneMappingPass::buildToneMappingPass(info));
        params.hdr = true;
    }
    mShaderCount = static_cast<int>(params.shaderPasses.size());
    logState(QStringLiteral("JuxWinCaptureStatic"), QStringLiteral("Creating capture core"));
    try {
        mCore = std::make_unique<JuxWin32CaptureCoreStatic>(params);
    } catch (const std::exception& e) {
        logException(QStringLiteral("JuxWinCaptureStatic"), e);
    } catch (...) {
        logUnknownException(QStringLiteral("JuxWinCaptureStatic"));
    }
    if (mCore) {
        logState(QStringLiteral("JuxWinCaptureStatic"), QStringLiteral("Capture core created"));
        QObject::connect(
            mPrepareTimer, &QTimer::timeout, mPrepareTimer,
            [this] {
                if (!mDestroying) {
                    onPrepareTimeout();
                }
            },
            Qt::DirectConnection);
        mPrepareTimer->setTimerType(Qt::VeryCoarseTimer);
        mPrepareTimer->setInterval(kIdleReleaseMs);
        mPrepareTimer->setSingleShot(true);
        mPrepareTimer->start();
    } else {
        qWarning().noquote() << QStringLiteral(
                                    "[JuxWinCaptureStatic::JuxWinCaptureStatic] Capture core creation "
                                    "failed this=%1 monitor=%2 advancedColor=%3 shaderCount=%4")
                                    .arg(hexAddress(this), hexAddress(mMonitor), boolText(mAdvancedColor))
                                    .arg(mShaderCount);
    }
}

JuxWinCaptureStatic::~JuxWinCaptureStatic()
{
    logState(QStringLiteral("~JuxWinCaptureStatic"), QStringLiteral("Destroying capture"));
    mDestroying = true;
    mPrepareTimer->stop();
    {
        QMutexLocker lock(&mCaptureMutex);
        mCore.reset();
    }
    delete mPrepareTimer;
}

bool JuxWinCaptureStatic::prepareCapture()
{
    qInfo().noquote() << "[JuxWinCaptureStatic::prepareCapture] Capture preparation requested";
    QMutexLocker lock(&mCaptureMutex);
    qInfo().noquote() << "[JuxWinCaptureStatic::prepareCapture] Capture mutex acquired";
    if (mDestroying) {
        qWarning().noquote() << "[JuxWinCaptureStatic::prepareCapture] Capture is destroying";
        return false;
    }
    if (!mCore) {
        qWarning().noquote() << "[JuxWinCaptureStatic::prepareCapture] Capture core is null";
        return false;
    }
    try {
        qInfo().noquote() << "[JuxWinCaptureStatic::prepareCapture] Capture core preparation started";
        const bool prepared = mCore->prepareCapture();
        qInfo().noquote()
            << QStringLiteral(
                   "[JuxWinCaptureStatic::prepareCapture] Capture core preparation finished prepared=%1")
                   .arg(boolText(prepared));
        if (!prepared) {
            logState(QStringLiteral("prepareCapture"), QStringLiteral("prepareCapture returned false"));
        }
        return prepared;
    } catch (const std::exception& e) {
        logException(QStringLiteral("prepareCapture"), e);
    } catch (...) {
        logUnknownException(QStringLiteral("prepareCapture"));
    }
    return false;
}

bool JuxWinCaptureStatic::releaseCapture()
{
    QMutexLocker lock(&mCaptureMutex);
    if (mDestroying) {
        qWarning().noquote() << "[JuxWinCaptureStatic::releaseCapture] Capture is destroying";
        return false;
    }
    if (!mCore) {
        qWarning().noquote() << "[JuxWinCaptureStatic::releaseCapture] Capture core is null";
        return false;
    }
    try {
        const bool released = mCore->releaseCapture();
        if (!released) {
            logState(QStringLiteral("releaseCapture"), QStringLiteral("releaseCapture returned false"));
        }
        return released;
    } catch (const std::exception& e) {
        logException(QStringLiteral("releaseCapture"), e);
    } catch (...) {
        logUnknownException(QStringLiteral("releaseCapture"));
    }
    return false;
}

bool JuxWinCaptureStatic::captureToBuffer(ImageBuffer* buffer)
{
    if (!buffer || !buffer->data || buffer->width <= 0 || buffer->height <= 0 || buffer->stride <= 0) {
        qWarning().noquote() << "[JuxWinCaptureStatic::captureToBuffer] Image buffer is invalid";
        return false;
    }
    QMutexLocker lock(&mCaptureMutex);
    qDebug().noquote() << "[JuxWinCaptureStatic::captureToBuffer] Capture mutex acquired";
    if (mDestroying) {
        qWarning().noquote() << "[JuxWinCaptureStatic::captureToBuffer] Capture is destroying";
        return false;
    }
    if (!mCore) {
        qWarning().noquote() << QStringLiteral(
                                    "[JuxWinCaptureStatic::captureToBuffer] Capture core is null this=%1 "
                                    "buffer=%2x%3 stride=%4 bpp=%5 data=%6")
                                    .arg(hexAddress(this))
                                    .arg(buffer->width)
                                    .arg(buffer->height)
                                    .arg(buffer->stride)
                                    .arg(buffer->bytesPerPixel)
                                    .arg(hexAddress(buffer->data));
        return false;
    }
    if (captureBufferOnce(buffer, QStringLiteral("captureToBuffer"))) {
        restartPrepareTimer();
        return true;
    }
    qWarning().noquote()
        << "[JuxWinCaptureStatic::captureToBuffer] Capture failed, rebuilding session and retrying once";
    if (!rebuildCapture(QStringLiteral("captureToBuffer"))) {
        qWarning().noquote() << "[JuxWinCaptureStatic::captureToBuffer] Failed to rebuild capture session";
        return false;
    }
    if (captureBufferOnce(buffer, QStringLiteral("captureToBufferRetry"))) {
        restartPrepareTimer();
        qInfo().noquote() << "[JuxWinCaptureStatic::captureToBuffer] Capture retry succeeded";
        return true;
    }
    qWarning().noquote() << "[JuxWinCaptureStatic::captureToBuffer] Capture retry failed";
    return false;
}

bool JuxWinCaptureStatic::captureBufferOnce(ImageBuffer* buffer, const QString& name)
{
    try {
        qDebug().noquote() << "[JuxWinCaptureStatic::captureBufferOnce] Capture core buffer request started";
        JuxWin32CaptureCoreStatic::ImageBuffer coreBuffer;
        coreBuffer.width = buffer->width;
        coreBuffer.height = buffer->height;
        coreBuffer.stride = buffer->stride;
        coreBuffer.bytesPerPixel = buffer->bytesPerPixel;
        coreBuffer.data = buffer->data;
        mCore->captureToBuffer(&coreBuffer);
        qDebug().noquote() << "[JuxWinCaptureStatic::captureBufferOnce] Capture core buffer request finished";
        return true;
    } catch (const std::exception& e) {
        logException(name, e);
    } catch (...) {
        logUnknownException(name);
    }
    return false;
}

bool JuxWinCaptureStatic::rebuildCapture(const QString& name)
{
    try {
        const bool released = mCore->releaseCapture();
        const bool prepared = mCore->prepareCapture();
        qWarning().noquote() << QStringLiteral("[JuxWinCaptureStatic::%1] Rebuilt capture after failure "
                                               "releaseResult=%2 prepareResult=%3")
                                    .arg(name, boolText(released), boolText(prepared));
        return prepared;
    } catch (const std::exception& e) {
        logException(name, e);
    } catch (...) {
        logUnknownException(name);
    }
    return false;
}

void JuxWinCaptureStatic::restartPrepareTimer()
{
    if (mDestroying || !mCore) {
        return;
    }
    if (QThread::currentThread() == mPrepareTimer->thread()) {
        mPrepareTimer->start();
    } else {
        // A Qt timer is only started from its own thread.
        QMetaObject::invokeMethod(mPrepareTimer, "start", Qt::QueuedConnection);
    }
}

void JuxWinCaptureStatic::onPrepareTimeout()
{
    QMutexLocker lock(&mCaptureMutex);
    if (mDestroying) {
        return;
    }
    if (!mCore) {
        qWarning().noquote() << "[JuxWinCaptureStatic::onPrepareTimeout] Capture core is null";
        return;
    }
    try {
        logState(QStringLiteral("onPrepareTimeout"), QStringLiteral("Releasing idle prepared capture"));
        const bool released = mCore->releaseCapture();
        const QString line =
            QStringLiteral("[JuxWinCaptureStatic::onPrepareTimeout] Idle release result this=%1 "
                           "core=%2 releaseResult=%3")
                .arg(hexAddress(this), hexAddress(mCore.get()), boolText(released));
        if (released) {
            qInfo().noquote() << line;
        } else {
            qWarning().noquote() << line;
        }
    } catch (const std::exception& e) {
        logException(QStringLiteral("onPrepareTimeout"), e);
    } catch (...) {
        logUnknownException(QStringLiteral("onPrepareTimeout"));
    }
}

bool JuxWinCaptureStatic::captureToQImage(QImage& image)
{
    // Once per frame of a long screenshot: the routine steps log at debug level only.
    qDebug().noquote() << QStringLiteral(
                             "[JuxWinCaptureStatic::captureToQImage] Capture requested image=%1x%2 "
                             "format=%3")
                             .arg(image.width())
                             .arg(image.height())
                             .arg(static_cast<int>(image.format()));
    if (image.format() != QImage::Format_ARGB32_Premultiplied) {
        image = QImage(image.size(), QImage::Format_ARGB32_Premultiplied);
        qDebug().noquote() << "[JuxWinCaptureStatic::captureToQImage] Image format normalized";
    }
    if (image.isNull()) {
        qWarning().noquote() << "[JuxWinCaptureStatic::captureToQImage] Image is null";
        return false;
    }
    ImageBuffer buffer;
    buffer.width = image.width();
    buffer.height = image.height();
    buffer.stride = static_cast<int32_t>(image.bytesPerLine());
    buffer.bytesPerPixel = 4;
    buffer.data = image.bits();
    const bool captured = captureToBuffer(&buffer);
    if (!captured) {
        image = QImage();
    }
    return captured;
}

QImage JuxWinCaptureStatic::captureSharedImage()
{
    QMutexLocker lock(&mCaptureMutex);
    if (mDestroying || !mCore) {
        return QImage();
    }
    int width = 0;
    int height = 0;
    int bytesPerPixel = 0;
    int stride = 0;
    mCore->getExpectedImageSize(&width, &height, nullptr, &bytesPerPixel);
    if (width <= 0 || height <= 0 || bytesPerPixel != 4) {
        return QImage();
    }
    std::shared_ptr<uint8_t> pixels = mCore->captureShared(&stride);
    if (!pixels || stride < width * 4) {
        return QImage();
    }
    // The image holds the memory until its last copy goes.
    auto* holder = new std::shared_ptr<uint8_t>(std::move(pixels));
    QImage image(
        holder->get(), width, height, stride, QImage::Format_ARGB32_Premultiplied,
        [](void* info) { delete static_cast<std::shared_ptr<uint8_t>*>(info); }, holder);
    if (image.isNull()) {
        delete holder;
        return QImage();
    }
    restartPrepareTimer();
    return image;
}

void JuxWinCaptureStatic::getExpectedImageSize(int* width, int* height, int* stride, int* bytesPerPixel)
{
    qDebug().noquote() << "[JuxWinCaptureStatic::getExpectedImageSize] Image size query requested";
    QMutexLocker lock(&mCaptureMutex);
    qDebug().noquote() << "[JuxWinCaptureStatic::getExpectedImageSize] Capture mutex acquired";
    if (mDestroying) {
        qWarning().noquote() << "[JuxWinCaptureStatic::getExpectedImageSize] Capture is destroying";
        return;
    }
    if (!mCore) {
        qWarning().noquote() << "[JuxWinCaptureStatic::getExpectedImageSize] Capture core is null";
        return;
    }
    try {
        mCore->getExpectedImageSize(width, height, stride, bytesPerPixel);
        qDebug().noquote() << QStringLiteral(
                                 "[JuxWinCaptureStatic::getExpectedImageSize] Capture core image size "
                                 "query finished image=%1x%2 stride=%3 bpp=%4")
                                 .arg(width ? *width : 0)
                                 .arg(height ? *height : 0)
                                 .arg(stride ? *stride : 0)
                                 .arg(bytesPerPixel ? *bytesPerPixel : 0);
    } catch (const std::exception& e) {
        logException(QStringLiteral("getExpectedImageSize"), e);
    } catch (...) {
        logUnknownException(QStringLiteral("getExpectedImageSize"));
    }
}

bool JuxWinCaptureStatic::isValid() const
{
    QMutexLocker lock(&mCaptureMutex);
    return mCore != nullptr;
}

void JuxWinCaptureStatic::logState(const QString& name, const QString& message) const
{
    qInfo().noquote() << QStringLiteral(
                             "[JuxWinCaptureStatic::%1] %2 this=%3 core=%4 monitor=%5 advancedColor=%6 "
                             "shaderCount=%7 destroying=%8 timerActive=%9")
                             .arg(name, message, hexAddress(this), hexAddress(mCore.get()),
                                  hexAddress(mMonitor), boolText(mAdvancedColor),
                                  QString::number(mShaderCount), boolText(mDestroying),
                                  boolText(mPrepareTimer && mPrepareTimer->isActive()));
}

void JuxWinCaptureStatic::logException(const QString& name, const std::exception& e) const
{
    qWarning().noquote()
        << QStringLiteral("[JuxWinCaptureStatic::%1] %2").arg(name, QString::fromLocal8Bit(e.what()));
}

void JuxWinCaptureStatic::logUnknownException(const QString& name) const
{
    qWarning().noquote() << QStringLiteral("[JuxWinCaptureStatic::%1] Unknown exception").arg(name);
}
