#pragma once

#include "movie/JuxMovieGlobal.h"
#include "movie/record/JuxRecordCameraTrack.h"
#include "widget/LabelWidthFloatPanel.h"

class FloatPlaneCameraCtrl;

// The camera overlay's tool-bar label: switches the overlay, picks up to two cameras and sets
// their look. Hidden for good when there is no camera.
class JUXMOVIE_EXPORT CameraCtrlWidget : public LabelWidthFloatPanel
{
    Q_OBJECT
public:
    explicit CameraCtrlWidget(QWidget* parent = nullptr);

    // Showing is refused while no camera is available.
    void setVisible(bool visible) override;
    bool isCameraAvailable() const { return mCameraAvailable; }
    // For a camera that cannot be opened: switches the overlay off and hides the label.
    void markCameraUnavailable();
    void setCameraSizeLimit(int limit);

    FloatPlaneCameraCtrl* cameraPanel() const { return mPanel; }

signals:
    // The camera set or the overlay switch changed: the overlay is to be rebuilt.
    void sigConfigUpdated();
    // Only the look changed: rotation, mirroring, shape, size, border.
    void sigApplyConfigOnly();

private:
    bool mCameraAvailable = false;
    FloatPlaneCameraCtrl* mPanel = nullptr;
};
