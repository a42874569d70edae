#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/engine/MotionGraphic.h"

// The secondary (style) tool bar of an annotation lesson. Its labels are centred vertically in
// the free band of their parent, between the siblings above and below them, on a copy of the
// node table made before the renderer prepares it.
class VELMOTUTORIAL_EXPORT AnnotationToolbar : public MotionGraphic
{
    Q_OBJECT
public:
    AnnotationToolbar(const QJsonArray& sceneNodes, const QVector<int>& frameSources,
                      QWidget* parent = nullptr);

    static QJsonArray centredTexts(const QJsonArray& sceneNodes, const QVector<int>& frameSources);
};
