#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/engine/MotionGraphic.h"

// The document under the annotations; with wrapText its texts are laid out word by word, so a
// longer translation grows the boxes downwards instead of running out of the card.
class VELMOTUTORIAL_EXPORT AnnotationDocument : public MotionGraphic
{
    Q_OBJECT
public:
    AnnotationDocument(const QJsonArray& sceneNodes, const QVector<int>& frameSources,
                       QWidget* parent = nullptr, bool wrapText = true);
};
