#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/lessons/MotionSequence.h"
#include "tutorial/lessons/SceneAnimation.h"

class CaptureSelectionOverlay;
class ClickRipple;
class DemoCursor;
class FloatingBallSurface;
class SvgArtwork;

// The floating ball lesson: clicking the ball starts a capture; hovering it opens its tool bar,
// along which the pointer runs with a moving highlight.
class VELMOTUTORIAL_EXPORT FloatingBallAnimation : public SceneAnimation
{
    Q_OBJECT
public:
    explicit FloatingBallAnimation(QWidget* parent = nullptr);

protected:
    void applySceneFrame(double ms) override;
    void changeEvent(QEvent* event) override;

private:
    static QStringList stepLabels();

    MotionSequence m_motion;
    SvgArtwork* m_windowArtwork;
    CaptureSelectionOverlay* m_captureOverlay;
    FloatingBallSurface* m_ball;
    FloatingBallSurface* m_ballToolBar;
    FloatingBallSurface* m_closeBadge;
    DemoCursor* m_cursor;
    ClickRipple* m_ripple;
};
