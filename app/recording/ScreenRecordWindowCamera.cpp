// The recording window's two camera overlays, run from the camera settings.
#include "ScreenRecordWindow.h"

#include "CameraOverlayWidget.h"

#include "movie/config/JuxMovieConfig.h"
#include "movie/widgets/CameraCtrlWidget.h"

#include <QDebug>

#include <algorithm>

namespace {

struct CameraSlot
{
    int deviceIndex;
    int shape;
    int size;
    QColor borderColor;
    int borderWidth;
    int rotation;
    bool mirrored;
};

CameraSlot cameraSlot(int slot)
{
    const auto& c = gJuxMovieConfig.record.camera;
    if (slot == 0) {
        return {c.deviceIndex, c.shape, c.size, c.borderColor, c.borderWidth, c.rotation, c.mirrored};
    }
    return {c.deviceIndex2, c.shape2, c.size2, c.borderColor2, c.borderWidth2, c.rotation2, c.mirrored2};
}

void setParams(CameraOverlayWidget* overlay, int slot)
{
    const CameraSlot s = cameraSlot(slot);
    overlay->setCameraParams(slot, s.shape, s.size, s.borderColor, s.borderWidth, s.rotation, s.mirrored);
}

} // namespace

void ScreenRecordWindow::connectCameraOverlays()
{
    mCameraOverlay = new CameraOverlayWidget(nullptr);
    mCameraOverlay2 = new CameraOverlayWidget(nullptr);
    for (CameraOverlayWidget* overlay : {mCameraOverlay, mCameraOverlay2}) {
        connect(overlay, &CameraOverlayWidget::sigCameraUnavailable, this,
                [this, overlay](const QString& reason) { onCameraUnavailable(overlay, reason); });
        connect(overlay, &CameraOverlayWidget::sigSizeReady, this, [this] {
            placeSecondCamera();
            updateCameraSizeLimit();
        });
    }
    connect(mCameraCtrl, &CameraCtrlWidget::sigConfigUpdated, this, &ScreenRecordWindow::applyCameraConfig);
    connect(mCameraCtrl, &CameraCtrlWidget::sigApplyConfigOnly, this, &ScreenRecordWindow::applyCameraLook);
}

void ScreenRecordWindow::applyCameraSlot(int slot)
{
    CameraOverlayWidget* overlay = cameraOverlay(slot);
    if (!overlay) {
        return;
    }
    const CameraSlot s = cameraSlot(slot);
    if (gJuxMovieConfig.record.camera.enabled && s.deviceIndex >= 0) {
        overlay->setBounds(shotRect());
        setParams(overlay, slot);
        overlay->updateOverlayGeometry();
        overlay->moveToDefaultCorner();
        overlay->show();
        overlay->startCamera(s.deviceIndex);
    } else {
        overlay->hide();
        overlay->stopCamera();
    }
}

void ScreenRecordWindow::applyCameraConfig()
{
    applyCameraSlot(0);
    applyCameraSlot(1);
    updateCameraSizeLimit();
}

void ScreenRecordWindow::applyCameraLook()
{
    for (int slot : {0, 1}) {
        CameraOverlayWidget* overlay = cameraOverlay(slot);
        if (overlay && overlay->isVisible()) {
            setParams(overlay, slot);
            overlay->updateOverlayGeometry();
        }
    }
    updateCameraSizeLimit();
}

void ScreenRecordWindow::onCameraUnavailable(CameraOverlayWidget* overlay, const QString& reason)
{
    qWarning() << "[ScreenRecordWindow::onCameraUnavailable] camera unavailable:" << reason;
    overlay->hide();
    overlay->stopCamera();
    CameraOverlayWidget* other = overlay == mCameraOverlay ? mCameraOverlay2 : mCameraOverlay;
    if (other && other->isVisible()) {
        return;
    }
    if (mCameraCtrl) {
        mCameraCtrl->markCameraUnavailable();
    }
}

void ScreenRecordWindow::placeSecondCamera()
{
    if (!mCameraOverlay || !mCameraOverlay2 || !mCameraOverlay->isVisible() || !mCameraOverlay2->isVisible()) {
        return;
    }
    const QRect first = mCameraOverlay->geometry();
    mCameraOverlay2->move(first.x() - mCameraOverlay2->width() - 8,
                          first.y() + first.height() - mCameraOverlay2->height());
}

void ScreenRecordWindow::updateCameraSizeLimit()
{
    if (!mCameraCtrl) {
        return;
    }
    int limit = 480;
    const bool first = mCameraOverlay && mCameraOverlay->isVisible();
    const bool second = mCameraOverlay2 && mCameraOverlay2->isVisible();
    if (first) {
        limit = mCameraOverlay->maxVideoSize();
    }
    if (second) {
        limit = first ? std::min(limit, mCameraOverlay2->maxVideoSize()) : mCameraOverlay2->maxVideoSize();
    }
    mCameraCtrl->setCameraSizeLimit(limit);
}

void ScreenRecordWindow::followAreaWithCameras()
{
    for (CameraOverlayWidget* overlay : {mCameraOverlay, mCameraOverlay2}) {
        if (overlay) {
            overlay->setBounds(shotRect());
        }
    }
    updateCameraSizeLimit();
}

void ScreenRecordWindow::hideCameraOverlays()
{
    for (CameraOverlayWidget* overlay : {mCameraOverlay, mCameraOverlay2}) {
        if (overlay) {
            overlay->hide();
        }
    }
}

void ScreenRecordWindow::dropCameraOverlays()
{
    for (CameraOverlayWidget** overlay : {&mCameraOverlay, &mCameraOverlay2}) {
        if (*overlay) {
            (*overlay)->stopCamera();
            (*overlay)->deleteLater();
            *overlay = nullptr;
        }
    }
}
