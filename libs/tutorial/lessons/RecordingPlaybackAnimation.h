#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/lessons/MotionSequence.h"
#include "tutorial/lessons/SceneAnimation.h"

class RecordingPlaybackScene;

// The base of the lessons replayed in a recording's playback window: everything shown, and
// when, comes from a scene file whose frames become the motion's phases. A missing or invalid
// file leaves the lesson blank, with a warning.
class VELMOTUTORIAL_EXPORT RecordingPlaybackAnimation : public SceneAnimation
{
    Q_OBJECT
protected:
    // stepPhases: the frame at which each step begins.
    RecordingPlaybackAnimation(const QString& scenePath, const QVector<int>& stepPhases,
                               const QStringList& stepNames, QWidget* parent = nullptr);

    void applySceneFrame(double ms) override;
    int resetDuration() const override;

private:
    MotionSequence m_motion;
    RecordingPlaybackScene* m_scene = nullptr;
    int m_frameCount = 0;
    int m_resetDuration = 250;
};
