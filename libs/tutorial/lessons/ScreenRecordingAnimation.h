#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/lessons/MotionSequence.h"
#include "tutorial/lessons/SceneAnimation.h"

#include <QVector>

class CaptureSelectionOverlay;
class ClickRipple;
class DemoCursor;
class RecordingToolbar;
class SelectionToolbar;
class SoftwareSkeleton;

// The screen recording lesson: a window is chosen for recording, recorded for three seconds
// while the cursor works in it, played back, and done.
class VELMOTUTORIAL_EXPORT ScreenRecordingAnimation : public SceneAnimation
{
    Q_OBJECT
public:
    explicit ScreenRecordingAnimation(QWidget* parent = nullptr);

protected:
    void applySceneFrame(double ms) override;
    QSizeF sceneSize() const override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    static QStringList stepTitles();

    MotionSequence m_motion;
    SoftwareSkeleton* m_window;
    CaptureSelectionOverlay* m_selection;
    SelectionToolbar* m_toolbar;
    RecordingToolbar* m_recordingBar;
    RecordingToolbar* m_playbackBar;
    DemoCursor* m_cursor;
    QVector<ClickRipple*> m_ripples;
};
