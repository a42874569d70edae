#include "movie/widgets/CameraCtrlWidget.h"

#include "movie/config/JuxMovieConfig.h"
#include "movie/widgets/FloatPlaneCameraCtrl.h"
#include "movie/widgets/RecordSettingWriter.h"

#include <QDebug>

CameraCtrlWidget::CameraCtrlWidget(QWidget* parent) : LabelWidthFloatPanel(parent)
{
    setObjectName(QStringLiteral("CameraCtrlWidget"));
    setText(QString(QChar(0xE6AD)));
    // Drawn as a glyph: a screen reader says what it is.
    setAccessibleName(tr("Camera"));
    const QList<CameraDeviceInfo> devices = JuxRecordCameraTrack::enumerateDevices();
    mCameraAvailable = !devices.isEmpty();
    auto& camera = gJuxMovieConfig.record.camera;
    // An index left from a longer list counts as none.
    if (devices.size() == 1 && (camera.deviceIndex < 0 || camera.deviceIndex >= devices.size())) {
        writeRecordSetting(QStringLiteral("JuxMovie.record.camera.deviceIndex"), camera.deviceIndex, 0);
    }
    if (!mCameraAvailable) {
        qInfo() << "[CameraCtrlWidget::CameraCtrlWidget] No camera; overlay off";
        camera.enabled = false;
        hide();
    }
    mPanel = new FloatPlaneCameraCtrl(devices, this);
    setPanel(mPanel);
}

void CameraCtrlWidget::setVisible(bool visible)
{
    if (visible && !mCameraAvailable) {
        return;
    }
    LabelWidthFloatPanel::setVisible(visible);
}

void CameraCtrlWidget::markCameraUnavailable()
{
    mCameraAvailable = false;
    writeRecordSetting(QStringLiteral("JuxMovie.record.camera.enabled"),
                       gJuxMovieConfig.record.camera.enabled, false);
    hide();
}

void CameraCtrlWidget::setCameraSizeLimit(int limit)
{
    if (mPanel) {
        mPanel->setSizeLimit(limit);
    }
}
