#include "movie/widgets/KeyboardMouseCtrlLabel.h"

#include "movie/recorder/JuxMultiTrackRecorder.h"
#include "movie/widgets/FloatPlaneKeyboardMouseCtrl.h"

KeyboardMouseCtrlLabel::KeyboardMouseCtrlLabel(QWidget* parent) : LabelWidthFloatPanel(parent)
{
    setObjectName(QStringLiteral("KeyboardMouseCtrlLabel"));
    setText(QString(QChar(0xE676)));
    // Drawn as a glyph: a screen reader says what it is.
    setAccessibleName(tr("Keys and mouse"));
    mPanel = new FloatPlaneKeyboardMouseCtrl;
    setPanel(mPanel);
    connect(mPanel, &FloatPlaneKeyboardMouseCtrl::sigConfigUpdated, this,
            &KeyboardMouseCtrlLabel::sigConfigUpdated);
    connect(mPanel, &FloatPlaneKeyboardMouseCtrl::sigKeyboardRecordingChanged, this,
            &KeyboardMouseCtrlLabel::sigKeyboardRecordingChanged);
    connect(mPanel, &FloatPlaneKeyboardMouseCtrl::sigMouseRecordingChanged, this,
            &KeyboardMouseCtrlLabel::sigMouseRecordingChanged);
}

void KeyboardMouseCtrlLabel::setRecordingActive(bool active)
{
    if (mPanel) {
        mPanel->setRecordingActive(active);
    }
}

void KeyboardMouseCtrlLabel::setRecorder(JuxMultiTrackRecorder* recorder)
{
    disconnect(mKeyboardLink);
    disconnect(mMouseLink);
    mRecorder = recorder;
    setRecordingActive(recorder != nullptr);
    if (!recorder) {
        return;
    }
    mKeyboardLink =
        connect(this, &KeyboardMouseCtrlLabel::sigKeyboardRecordingChanged, recorder, [this](bool enabled) {
            if (mRecorder && mRecorder->isRecording()) {
                mRecorder->setKeyboardRecordingEnabled(enabled);
            }
        });
    mMouseLink =
        connect(this, &KeyboardMouseCtrlLabel::sigMouseRecordingChanged, recorder, [this](bool enabled) {
            if (mRecorder && mRecorder->isRecording()) {
                mRecorder->setMouseRecordingEnabled(enabled);
            }
        });
}
