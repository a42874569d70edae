#pragma once

#include "widget/FloatPanel.h"

class RecordAudioCtrlWidget;
class QCheckBox;
class QVBoxLayout;

// "Record System Audio" and "Record Microphone Audio".
class FloatPlaneRecordAudioCtrl : public FloatPanel
{
    Q_OBJECT
public:
    explicit FloatPlaneRecordAudioCtrl(RecordAudioCtrlWidget* label);

    QCheckBox* systemAudioBox() const { return mSystemAudio; }
    QCheckBox* microphoneBox() const { return mMicrophone; }

public slots:
    void updateQSS() override;
    void beforeVisible(bool visible) override;

private:
    RecordAudioCtrlWidget* mLabel = nullptr;
    QVBoxLayout* mLayout = nullptr;
    QCheckBox* mSystemAudio = nullptr;
    QCheckBox* mMicrophone = nullptr;
};
