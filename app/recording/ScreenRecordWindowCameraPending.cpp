// The camera overlays while they are not part of the build: none is made.
#include "ScreenRecordWindow.h"

#include "movie/widgets/CameraCtrlWidget.h"

void ScreenRecordWindow::connectCameraOverlays() {}
void ScreenRecordWindow::applyCameraSlot(int) {}
void ScreenRecordWindow::applyCameraConfig()
{
    updateCameraSizeLimit();
}
void ScreenRecordWindow::applyCameraLook() {}
void ScreenRecordWindow::onCameraUnavailable(CameraOverlayWidget*, const QString&) {}
void ScreenRecordWindow::placeSecondCamera() {}
void ScreenRecordWindow::updateCameraSizeLimit()
{
    if (mCameraCtrl) {
        mCameraCtrl->setCameraSizeLimit(480);
    }
}
void ScreenRecordWindow::followAreaWithCameras() {}
void ScreenRecordWindow::hideCameraOverlays() {}
void ScreenRecordWindow::dropCameraOverlays() {}
