#pragma once

#include "widget/FloatPanel.h"

class QCheckBox;
class QVBoxLayout;

// "Record Keyboard Actions" and "Record Mouse Actions".
class FloatPlaneKeyboardMouseCtrl : public FloatPanel
{
    Q_OBJECT
public:
    FloatPlaneKeyboardMouseCtrl();

    void setRecordingActive(bool active);
    QCheckBox* keyboardBox() const { return mKeyboard; }
    QCheckBox* mouseBox() const { return mMouse; }

signals:
    void sigConfigUpdated();
    void sigKeyboardRecordingChanged(bool enabled);
    void sigMouseRecordingChanged(bool enabled);

public slots:
    void updateQSS() override;

private:
    void onKeyboardChanged(int state);
    void onMouseChanged(int state);
    void onTrackSwitched(const QString& key, bool& member, int state,
                         void (FloatPlaneKeyboardMouseCtrl::*recorderSwitch)(bool));

    QVBoxLayout* mLayout = nullptr;
    QCheckBox* mKeyboard = nullptr;
    QCheckBox* mMouse = nullptr;
    bool mRecording = false;
};
