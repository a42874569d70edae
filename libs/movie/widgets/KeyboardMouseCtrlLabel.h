#pragma once

#include "movie/JuxMovieGlobal.h"
#include "widget/LabelWidthFloatPanel.h"

#include <QPointer>

class FloatPlaneKeyboardMouseCtrl;
class JuxMultiTrackRecorder;

// The tool-bar label that chooses whether keys and mouse actions are recorded. During a
// recording a track that runs can be switched off and on again; one that was off at the start
// stays off.
class JUXMOVIE_EXPORT KeyboardMouseCtrlLabel : public LabelWidthFloatPanel
{
    Q_OBJECT
public:
    explicit KeyboardMouseCtrlLabel(QWidget* parent = nullptr);

    // The recording window calls it when a recording starts (true) and ends (false); while
    // true, changes are passed on through the switch signals below.
    void setRecordingActive(bool active);
    // Passes the switches on to `recorder` while it records (null: no recorder); also sets
    // the recording state of the panel.
    void setRecorder(JuxMultiTrackRecorder* recorder);

    FloatPlaneKeyboardMouseCtrl* keyboardMousePanel() const { return mPanel; }

signals:
    void sigConfigUpdated();
    // A change during a recording, for the recorder's keyboard track and mouse hook.
    void sigKeyboardRecordingChanged(bool enabled);
    void sigMouseRecordingChanged(bool enabled);

private:
    FloatPlaneKeyboardMouseCtrl* mPanel = nullptr;
    QPointer<JuxMultiTrackRecorder> mRecorder;
    QMetaObject::Connection mKeyboardLink;
    QMetaObject::Connection mMouseLink;
};
