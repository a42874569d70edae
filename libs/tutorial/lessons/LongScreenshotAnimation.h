#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/lessons/MotionSequence.h"
#include "tutorial/lessons/SceneAnimation.h"

class CaptureSelectionOverlay;
class ClickRipple;
class DemoCursor;
class ScrollMouse;
class ScrollingTable;
class SelectionToolbar;

// The long screenshot lesson: a table is framed, the long-screenshot button is clicked, a mouse
// scrolls the table while the stitched image grows beside it and its size is reported, and the
// copy button is clicked.
class VELMOTUTORIAL_EXPORT LongScreenshotAnimation : public SceneAnimation
{
    Q_OBJECT
public:
    explicit LongScreenshotAnimation(QWidget* parent = nullptr);

protected:
    void applySceneFrame(double ms) override;
    QSizeF sceneSize() const override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    static QStringList stepTitles();

    MotionSequence m_motion;
    ScrollingTable* m_table;
    CaptureSelectionOverlay* m_captureOverlay;
    SelectionToolbar* m_longShotToolbar;
    ScrollingTable* m_previewTable;
    SelectionToolbar* m_copyToolbar;
    ScrollMouse* m_scrollMouse;
    DemoCursor* m_cursor;
    ClickRipple* m_startRipple;
    ClickRipple* m_copyRipple;
};
