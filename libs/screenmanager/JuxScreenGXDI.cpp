#include "screenmanager/JuxScreenGXDI.h"

#include "screenmanager/JuxScreenQt.h"
#include "utils/JuxBugReport.h"
#include "utils/GeometryUtils.h"

#include "wincapture/JuxScreenInfoManager.h"
#include "wincapture/JuxWinCaptureStatic.h"

#include "platform/capture/GraphicsCapture.h"

#include <QGuiApplication>
#include <QScreen>

JuxScreenGXDI::JuxScreenGXDI(const JuxScreenInfo& info, int /*hdrFilter*/)
{
    mName = info.gdiDeviceName;
    mAdapter = info.adapterDescription;
    mGeometry = info.geometry;
    mAvailableGeometry = info.availableGeometry;
    mPrimary = info.isPrimary;
    qInfo() << "[JuxScreenGXDI::JuxScreenGXDI] Static capture initialization started"
            << "screenGeometry=" << mGeometry;
    mCapture = std::make_unique<JuxWinCaptureStatic>(info);
    const bool prepared = mCapture->prepareCapture();
    qInfo() << "[JuxScreenGXDI::JuxScreenGXDI] Static capture initialization finished"
            << "screenGeometry=" << mGeometry << "prepared=" << prepared;
}

JuxScreenGXDI::~JuxScreenGXDI() = default;

QString JuxScreenGXDI::toString() const
{
    return QStringLiteral("JuxScreenGXDI: %1 %2 %3")
        .arg(mName, mAdapter, rectText(mGeometry) + (mPrimary ? QStringLiteral(" Primary") : QString()));
}

QImage JuxScreenGXDI::captureToImage(const QSize& fallbackSize)
{
    auto expectedSize = [this](const QSize& fallback) {
        int width = 0;
        int height = 0;
        mCapture->getExpectedImageSize(&width, &height, nullptr, nullptr);
        return width > 0 && height > 0 ? QSize(width, height) : fallback;
    };
    const QSize size = expectedSize(fallbackSize);
    // Over the memory the screen was read into: no second pass, no fresh picture.
    QImage shared = mCapture->captureSharedImage();
    if (!shared.isNull() && shared.size() == size) {
        return shared;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (!image.isNull() && !mCapture->captureToQImage(image)) {
        image = QImage();
    }
    const QSize after = expectedSize(size);
    if (after.isValid() && after != image.size()) {
        // The monitor changed size during the capture: one more try at the new size.
        qWarning() << "[JuxScreenGXDI::captureToImage] Capture size changed, retrying with size:" << after;
        QImage retry(after, QImage::Format_ARGB32_Premultiplied);
        if (retry.isNull()) {
            return QImage();
        }
        qInfo() << "[JuxScreenGXDI::captureToImage] Static capture retry started";
        if (!mCapture->captureToQImage(retry)) {
            return QImage();
        }
        qInfo() << "[JuxScreenGXDI::captureToImage] Static capture retry finished"
                << "imageSize=" << retry.size() << "isNull=" << retry.isNull();
        return retry;
    }
    return image;
}

// Every frame of a long screenshot comes through here: the routine steps log at debug level only.
QImage JuxScreenGXDI::grabWindowImage(int x, int y, int width, int height)
{
    return grabImage(x, y, width, height, nullptr);
}

QImage JuxScreenGXDI::grabImage(int x, int y, int width, int height, bool* captured)
{
    qDebug() << "[JuxScreenGXDI::grabImage] Full-screen image capture started"
            << "screenGeometry=" << mGeometry;
    const QImage image = captureToImage(mGeometry.size());
    qDebug() << "[JuxScreenGXDI::grabImage] Full-screen image capture finished"
            << "imageSize=" << image.size() << "isNull=" << image.isNull();
    if (image.isNull()) {
        qWarning() << "[JuxScreenGXDI::grabImage] High-performance capture failed, using compatibility "
                      "capture";
        return grabWindowByQt(mGeometry.center(), x, y, width, height).toImage();
    }
    if (captured) {
        *captured = true;
    }
    const QRect requested(x, y, width, height);
    if (requested.isEmpty()) {
        qDebug() << "[JuxScreenGXDI::grabImage] Image capture finished without cropping";
        return image;
    }
    const QRect part = requested.intersected(image.rect());
    if (part.isEmpty()) {
        return QImage();
    }
    if (part.size() == image.size()) {
        qDebug() << "[JuxScreenGXDI::grabImage] Image capture finished without cropping";
        return image;
    }
    qDebug() << "[JuxScreenGXDI::grabImage] Image crop started"
            << "cropRect=" << part;
    const QImage cropped = image.copy(part);
    qDebug() << "[JuxScreenGXDI::grabImage] Image crop finished"
            << "imageSize=" << cropped.size() << "isNull=" << cropped.isNull();
    return cropped;
}

void JuxScreenGXDI::markOpaque(QImage& image)
{
    if (image.format() == QImage::Format_ARGB32_Premultiplied) {
        image.reinterpretAsFormat(QImage::Format_RGB32);
    }
}

QImage JuxScreenGXDI::grabStill()
{
    // The capture's own read only: Qt's fallback grab is for the GUI thread.
    try {
        QImage image = captureToImage(mGeometry.size());
        markOpaque(image);
        return image;
    } catch (const std::exception& e) {
        qWarning() << "[JuxScreenGXDI::grabStill] Capture failed:" << e.what();
    } catch (...) {
        qWarning() << "[JuxScreenGXDI::grabStill] Capture failed";
    }
    return QImage();
}

QPixmap JuxScreenGXDI::grabWindow(int x, int y, int width, int height)
{
    qDebug() << "[JuxScreenGXDI::grabWindow] Capture started"
            << "screenGeometry=" << mGeometry << "region=" << QRect(x, y, width, height);
    try {
        bool captured = false;
        QImage image = grabImage(x, y, width, height, &captured);
        if (captured) {
            markOpaque(image);
        }
        qDebug() << "[JuxScreenGXDI::grabWindow] Pixmap conversion started"
                << "imageSize=" << image.size() << "isNull=" << image.isNull();
        const QPixmap pixmap = QPixmap::fromImage(std::move(image)); // takes the memory over
        qDebug() << "[JuxScreenGXDI::grabWindow] Capture finished"
                << "pixmapSize=" << pixmap.size() << "isNull=" << pixmap.isNull();
        return pixmap;
    } catch (const std::exception& e) {
        sendExceptionToBugReport(e);
        qWarning() << "[JuxScreenGXDI::grabWindow] exception:" << e.what();
    } catch (...) {
        sendErrorLogToBugReport("JuxScreenManager::grabScreen unknown exception");
        qWarning() << "[JuxScreenGXDI::grabWindow] unknown exception";
    }
    qInfo() << "[JuxScreenGXDI::grabWindow] Switching to Qt fallback capture";
    return grabWindowByQt(mGeometry.center(), x, y, width, height);
}

QPixmap JuxScreenGXDI::grabWindowByQt(const QPoint& screenPoint, int x, int y, int width, int height)
{
    qInfo() << "[JuxScreenGXDI::grabWindowByQt] Qt fallback capture started"
            << "screenPoint=" << screenPoint << "region=" << QRect(x, y, width, height);
    QScreen* screen = JuxScreenAt(screenPoint);
    if (!screen) {
        qWarning() << "[JuxScreenGXDI::grabWindowByQt] No Qt screen found";
        return QPixmap();
    }
    const QPixmap pixmap = screen->grabWindow(0, x, y, width, height);
    qInfo() << "[JuxScreenGXDI::grabWindowByQt] Qt fallback capture finished"
            << "pixmapSize=" << pixmap.size() << "isNull=" << pixmap.isNull();
    return pixmap;
}

QList<JuxScreen*> JuxScreenGXDI::enumScreens(int engineType, int hdrFilter)
{
    QList<JuxScreen*> list;
    const auto caps = velmo::platform::GraphicsCapture::instance().capabilities();
    const QList<JuxScreenInfo> infos = JuxScreenInfoManager().getScreenInfos();
    for (const JuxScreenInfo& info : infos) {
        JuxScreen* chosen = nullptr;
        try {
            if (!caps.borderCanBeRemoved && !info.hdrEnabled) {
                // A forced capture border is only worth it where Qt cannot give HDR pixels.
                qInfo().noquote() << "[JuxScreenGXDI::enumScreens] Screen"
                                  << JuxScreenInfoManager::genScreenDesc(info)
                                  << "does not support DXGI mode on this Windows version without HDR";
            } else if (engineType != 0) {
                auto screen = std::make_unique<JuxScreenGXDI>(info, hdrFilter);
                if (screen->capture() && screen->capture()->isValid()) {
                    chosen = screen.release();
                }
            }
        } catch (const std::exception& e) {
            qWarning() << "[JuxScreenGXDI::enumScreens] Failed to create JuxScreenGXDI:" << e.what();
        } catch (...) {
            qWarning() << "[JuxScreenGXDI::enumScreens] Failed to create JuxScreenGXDI: unknown error";
        }
        if (chosen) {
            list.append(chosen);
            continue;
        }
        qWarning() << "[JuxScreenGXDI::enumScreens] Cannot find screen use JuxScreenQt";
        for (QScreen* screen : QGuiApplication::screens()) {
            if (screen->geometry() == info.geometry) {
                list.append(new JuxScreenQt(screen));
                break;
            }
        }
    }
    return list;
}
