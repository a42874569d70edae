#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/lessons/MotionSequence.h"
#include "tutorial/lessons/SceneAnimation.h"

#include <QPointF>
#include <QVector>

class CaptureSelectionOverlay;
class ClickRipple;
class DemoCursor;
class ResultWindow;
class SceneGraphic;
class SelectionToolbar;

// The base of the lessons in which a captured area is recognised: the capture cursor clicks the
// tool bar's action, a result window replaces the source, the pointer works on the result in
// three stages and copies it. Subclasses give the graphics, the path and how the result reacts.
class VELMOTUTORIAL_EXPORT RecognitionAnimation : public SceneAnimation
{
    Q_OBJECT
protected:
    // Takes the source as a child; the result window takes the result.
    RecognitionAnimation(SceneGraphic* source, SceneGraphic* result, QChar toolbarGlyph,
                         const QVector<QPointF>& pointerPath, QWidget* parent = nullptr);

    void initializeRecognition(const QStringList& stepNames, const QVector<int>& stepStarts);
    SceneGraphic* sourceGraphic() const;
    SceneGraphic* resultGraphic() const;
    ResultWindow* resultWindow() const;
    void setResultTitle(const QString& title);
    // The pointer's hot spot rests on that point of the result content during the phase.
    void setResultPointerAnchor(int phase, const QPointF& point);

    void applySceneFrame(double ms) override;
    QSizeF sceneSize() const override;

    // Stage 0..3 and emphasis 0..1 of the result, every frame.
    virtual void updateResult(double stage, double emphasis) = 0;
    virtual QPointF resultPosition() const;
    virtual QPointF resultCopyCenter() const;
    virtual QPointF resultSelectionAnchor() const;

private:
    MotionSequence m_motion;
    SceneGraphic* m_source;
    SceneGraphic* m_result;
    CaptureSelectionOverlay* m_selection;
    SelectionToolbar* m_toolbar;
    ResultWindow* m_window;
    DemoCursor* m_captureCursor;
    DemoCursor* m_pointer;
    ClickRipple* m_actionRipple;
    ClickRipple* m_copyRipple;
};
