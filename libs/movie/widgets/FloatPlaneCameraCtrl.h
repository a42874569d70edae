#pragma once

#include "movie/record/JuxRecordCameraTrack.h"
#include "widget/FloatPanel.h"

class CameraCtrlWidget;
class ColorSelectButton;
class JuxComboBox;
class JuxSlider;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QVBoxLayout;

// The camera label's panel: the overlay switch, the choice of at most two cameras and the look
// (shape, size, border, rotation, mirroring) of the camera picked in the selector.
class FloatPlaneCameraCtrl : public FloatPanel
{
    Q_OBJECT
public:
    FloatPlaneCameraCtrl(const QList<CameraDeviceInfo>& devices, CameraCtrlWidget* label);

    void setSizeLimit(int limit);
    int sizeLimit() const { return mSizeLimit; }
    // The camera slot (0 or 1) whose look the controls show.
    int selectedSlot() const;

    QCheckBox* enableBox() const { return mEnableBox; }
    JuxComboBox* deviceList() const { return mDeviceList; }
    QStandardItemModel* deviceModel() const { return mModel; }
    JuxComboBox* cameraSelector() const { return mSelector; }
    QPushButton* rotateButton() const { return mRotate; }
    QPushButton* mirrorButton() const { return mMirror; }
    QButtonGroup* shapeGroup() const { return mShapeGroup; }
    JuxSlider* sizeSlider() const { return mSizeSlider; }
    JuxSlider* borderSlider() const { return mBorderSlider; }
    ColorSelectButton* colorButton() const { return mColorButton; }

public slots:
    void updateQSS() override;
    void beforeVisible(bool visible) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QPushButton* createTransformButton(QChar glyph, const QString& toolTip);
    void fillDevices(const QList<CameraDeviceInfo>& devices);
    void toggleDeviceRow(int row);
    void updateDeviceText();
    void rebuildSelector();
    void syncControls();
    void setControlsEnabled(bool enabled);
    bool handlePopupEvent(QObject* watched, QEvent* event);

    void onEnableToggled(bool checked);
    void onRotate();
    void onMirrorToggled(bool checked);
    void onShapeToggled(int id, bool checked);
    void onSizeChanged(double value);
    void onColorChanged(const QColor& colour);
    void onBorderChanged(double value);

    CameraCtrlWidget* mLabel = nullptr;
    int mSizeLimit = 480;
    QVBoxLayout* mLayout = nullptr;
    QCheckBox* mEnableBox = nullptr;
    QLabel* mDeviceTitle = nullptr;
    JuxComboBox* mDeviceList = nullptr;
    QStandardItemModel* mModel = nullptr;
    JuxComboBox* mSelector = nullptr;
    QPushButton* mRotate = nullptr;
    QPushButton* mMirror = nullptr;
    QButtonGroup* mShapeGroup = nullptr;
    JuxSlider* mSizeSlider = nullptr;
    ColorSelectButton* mColorButton = nullptr;
    JuxSlider* mBorderSlider = nullptr;
};
