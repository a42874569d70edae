#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/lessons/MotionSequence.h"
#include "tutorial/lessons/SceneAnimation.h"

class CaptureSelectionOverlay;
class ClickRipple;
class DemoCursor;
class PinnedSurface;
class SelectionToolbar;
class SvgArtwork;

// The pin lesson: a selected region becomes a glowing pin through the tool bar's action, the
// pointer drags the pin away, then switches to another window while the pin stays in front.
class VELMOTUTORIAL_EXPORT PinAnimation : public SceneAnimation
{
    Q_OBJECT
public:
    explicit PinAnimation(QWidget* parent = nullptr);

protected:
    void applySceneFrame(double ms) override;
    void changeEvent(QEvent* event) override;

private:
    static QStringList stepTitles();

    MotionSequence m_motion;
    SvgArtwork* m_appWindow;
    SvgArtwork* m_wordWindow;
    SvgArtwork* m_captureWindow;
    PinnedSurface* m_pin;
    CaptureSelectionOverlay* m_selection;
    SelectionToolbar* m_toolbar;
    DemoCursor* m_captureCursor;
    DemoCursor* m_pointer;
    ClickRipple* m_pressRipple;
    ClickRipple* m_switchRipple;
};
