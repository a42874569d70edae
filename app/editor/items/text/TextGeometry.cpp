#include "editor/items/text/TextGeometry.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGraphicsItem>
#include <QLineF>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRawFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

double availableTextWidth(const QGraphicsItem* item, const QRectF& sceneRect)
{
    if (!item || sceneRect.isEmpty()) {
        return -1;
    }
    const QPointF p0 = item->mapToScene(QPointF(0, 0));
    const QPointF p1 = item->mapToScene(QPointF(1, 0));
    const double unit = QLineF(p0, p1).length();
    if (unit <= 1e-12) {
        return -1;
    }
    const QPointF hit = rayExitPoint(p0, p1, sceneRect);
    if (!std::isfinite(hit.x()) || !std::isfinite(hit.y())) {
        return -1;
    }
    return QLineF(p0, hit).length() / unit;
}

QPointF rayExitPoint(const QPointF& origin, const QPointF& through, const QRectF& rect)
{
    const QLineF ray(origin, through);
    const QLineF edges[] = {QLineF(rect.topLeft(), rect.topRight()), QLineF(rect.topRight(), rect.bottomRight()),
                            QLineF(rect.bottomRight(), rect.bottomLeft()),
                            QLineF(rect.bottomLeft(), rect.topLeft())};
    QVector<QPointF> ahead;
    for (const QLineF& edge : edges) {
        QPointF crossing;
        if (ray.intersects(edge, &crossing) == QLineF::NoIntersection) {
            continue;
        }
        const QLineF toCrossing(origin, crossing);
        if (toCrossing.length() <= 0) {
            continue;
        }
        const double angle = ray.angleTo(toCrossing);
        if (angle < 30 || angle > 330) {
            ahead.append(crossing);
        }
    }
    if (ahead.isEmpty()) {
        const double inf = std::numeric_limits<double>::infinity();
        return QPointF(inf, inf);
    }
    std::sort(ahead.begin(), ahead.end(), [&origin](const QPointF& a, const QPointF& b) {
        return QLineF(origin, a).length() < QLineF(origin, b).length();
    });
    if (rect.contains(origin) || ahead.size() == 1) {
        return ahead.first();
    }
    return ahead.at(1);
}

double fontOutlineWidth(const QFont& font)
{
    return QFontInfo(font).pixelSize() * 0.1;
}

QPainterPath strokeOutlinePath(const QPainterPath& path, double width)
{
    if (path.isEmpty() || !(width > 0)) {
        return path;
    }
    QPainterPathStroker stroker;
    stroker.setWidth(2 * width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path);
}

QPainterPath textDocumentToPath(QTextDocument* doc)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    if (!doc) {
        return path;
    }
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        QTextLayout* textLayout = block.layout();
        if (!textLayout) {
            continue;
        }
        const QPointF blockPos = layout ? layout->blockBoundingRect(block).topLeft() : QPointF();
        const QList<QGlyphRun> runs = textLayout->glyphRuns();
        for (const QGlyphRun& run : runs) {
            const QRawFont font = run.rawFont();
            const QVector<quint32> glyphs = run.glyphIndexes();
            const QVector<QPointF> positions = run.positions();
            for (int i = 0; i < glyphs.size() && i < positions.size(); ++i) {
                QPainterPath glyph = font.pathForGlyph(glyphs.at(i));
                glyph.translate(blockPos + positions.at(i));
                path.addPath(glyph);
            }
        }
    }
    return path;
}

void fillPathOutline(QPainter* painter, const QPainterPath& path, double width, const QColor& color)
{
    if (!painter) {
        return;
    }
    const QPainterPath band = strokeOutlinePath(path, width);
    if (band.isEmpty()) {
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->fillPath(band, QBrush(color));
    painter->restore();
}
