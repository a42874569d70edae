#include "tutorial/pieces/AnnotationDocument.h"

AnnotationDocument::AnnotationDocument(const QJsonArray& sceneNodes, const QVector<int>& frameSources,
                                       QWidget* parent, bool wrapText)
    : MotionGraphic(sceneNodes, frameSources, parent, wrapText)
{
}
