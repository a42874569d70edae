#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/pieces/AnnotationMark.h"

#include <QPixmap>
#include <QPointer>

class AnnotationDocument;

// The magnifier annotation: its lens ("Lens / Surface") shows the document's status badge
// enlarged, from a snapshot of the document taken again after the document's artwork changed.
class VELMOTUTORIAL_EXPORT AnnotationMagnifier : public AnnotationMark
{
    Q_OBJECT
public:
    AnnotationMagnifier(const QJsonArray& sceneNodes, const QVector<int>& frameSources,
                        AnnotationDocument* document, QWidget* parent = nullptr);

    // The snapshot the lens last drew from; null until the next paint after a document change.
    QPixmap snapshot() const { return m_snapshot; }

protected:
    bool paintCustomNode(QPainter& painter, const MotionGraphicNode& node, const QRectF& box) override;

private:
    QPointer<AnnotationDocument> m_document;
    QPixmap m_snapshot;
};
