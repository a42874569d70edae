#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/engine/MotionGraphic.h"

// The default layer of an annotation scene (marks, scene-drawn cursors, targets, markers): the
// renderer's drawing unchanged. Base of the magnifier and the drawn path.
class VELMOTUTORIAL_EXPORT AnnotationMark : public MotionGraphic
{
    Q_OBJECT
public:
    AnnotationMark(const QJsonArray& sceneNodes, const QVector<int>& frameSources, QWidget* parent = nullptr);
};
