#include "tutorial/pieces/AnnotationMagnifier.h"

#include "tutorial/pieces/AnnotationDocument.h"

#include <QPainterPath>

AnnotationMagnifier::AnnotationMagnifier(const QJsonArray& sceneNodes, const QVector<int>& frameSources,
                                         AnnotationDocument* document, QWidget* parent)
    : AnnotationMark(sceneNodes, frameSources, parent), m_document(document)
{
    hideNodes({QStringLiteral("Lens / Label")});
    if (document != nullptr) {
        connect(document, &SceneGraphic::sigArtworkChanged, this, [this]() {
            m_snapshot = QPixmap();
            invalidateGraphic();
        });
        // The lens falls back to the scene's own drawing; the cached picture still shows the badge.
        connect(document, &QObject::destroyed, this, [this]() {
            m_snapshot = QPixmap();
            invalidateGraphic();
        });
    }
}

bool AnnotationMagnifier::paintCustomNode(QPainter& painter, const MotionGraphicNode& node, const QRectF& box)
{
    if (node.name != QLatin1String("Lens / Surface") || m_document.isNull()) {
        return false;
    }
    if (m_snapshot.isNull()) {
        m_snapshot = m_document->grab();
    }
    const QRectF source = m_document->nodeBounds(QStringLiteral("Status / Badge"), 0).adjusted(-4, -4, 4, 4);
    const double s = m_snapshot.devicePixelRatioF() * PixelRatio();
    const QRectF sourcePixels(source.x() * s, source.y() * s, source.width() * s, source.height() * s);

    painter.save();
    QPainterPath lens;
    lens.addEllipse(box);
    painter.setClipPath(lens, Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(box, m_snapshot, sourcePixels);
    painter.restore();

    const double inset = painter.pen().widthF() / 2;
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(box.adjusted(inset, inset, -inset, -inset));
    return true;
}
