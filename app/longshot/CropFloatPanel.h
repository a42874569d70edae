#pragma once

#include "platform/kits/JuxIconButton.h"

#include "editor/EditCtrlCheckBox.h"
#include "longshot/LongShotDir.h"
#include "widget/FloatPanel.h"

#include <QKeySequence>
#include <QPointer>

class ActionsGapLine;

// The float panel of the long screenshot's "Crop" button: crop at the start side and at the end
// side (top/bottom or left/right by the direction) and the "Auto cropping" check box.
class CropFloatPanel : public FloatPanel
{
    Q_OBJECT
public:
    CropFloatPanel(QWidget* attachWidget, double scale, LongShotDir direction);

    void setDirection(LongShotDir direction);
    LongShotDir direction() const { return mDirection; }
    void setCropShortcuts(const QKeySequence& startKeys, const QKeySequence& endKeys);
    bool isAutoCropChecked() const;
    void setAutoCropChecked(bool checked);
    Q_INVOKABLE void setAutoCropVisible(bool visible);
    void setCropButtonsEnabled(bool enabled);
    JuxIconButton* startButton() const { return mStartButton; }
    JuxIconButton* endButton() const { return mEndButton; }
    EditCtrl::CheckBox* autoCropBox() const { return mAutoCrop; }

signals:
    void sigCropTop();
    void sigCropBottom();
    void sigCropLeft();
    void sigCropRight();
    void sigAutoCropChanged(bool enabled);

private:
    void applyDirection();

    QPointer<JuxIconButton> mStartButton;
    QPointer<JuxIconButton> mEndButton;
    QPointer<EditCtrl::CheckBox> mAutoCrop;
    QPointer<ActionsGapLine> mSeparator;
    LongShotDir mDirection = LongShotDir::Vertical;
    double mScale = 1.0;
};
