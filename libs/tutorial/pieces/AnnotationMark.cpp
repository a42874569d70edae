#include "tutorial/pieces/AnnotationMark.h"

AnnotationMark::AnnotationMark(const QJsonArray& sceneNodes, const QVector<int>& frameSources,
                               QWidget* parent)
    : MotionGraphic(sceneNodes, frameSources, parent, false)
{
}
