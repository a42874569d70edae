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
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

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

QPointF moveInside(const QRectF& box, const QRectF& canvas)
{
    if (box.isEmpty() || canvas.isEmpty()) {
        return QPointF();
    }
    const auto along = [](double low, double high, double min, double max) {
        if (high > max) {
            return low - (high - max) < min ? min - low : max - high;
        }
        return low < min ? min - low : 0.0;
    };
    return QPointF(along(box.left(), box.right(), canvas.left(), canvas.right()),
                   along(box.top(), box.bottom(), canvas.top(), canvas.bottom()));
}

double widestWordWidth(const QTextDocument* document)
{
    if (!document || document->isEmpty()) {
        return 0;
    }
    // Laid out as narrow as words allow, each line holds one word.
    std::unique_ptr<QTextDocument> words(document->clone());
    QTextOption option = words->defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    words->setDefaultTextOption(option);
    for (QTextBlock block = words->begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        format.clearProperty(QTextFormat::BlockNonBreakableLines);
        QTextCursor(block).setBlockFormat(format);
    }
    words->setTextWidth(0);
    return words->idealWidth();
}

double wrapTextWidth(const QGraphicsItem* item, const QTextDocument* document, const QRectF& sceneRect)
{
    const double room = availableTextWidth(item, sceneRect);
    if (room < 0) {
        return room;
    }
    // The rectangle's whole span along the text's axis, through the item's origin.
    const QPointF p0 = item->mapToScene(QPointF(0, 0));
    const QPointF p1 = item->mapToScene(QPointF(1, 0));
    const QPointF behind = rayExitPoint(p0, p0 - (p1 - p0), sceneRect);
    double span = room;
    if (sceneRect.contains(p0) && std::isfinite(behind.x()) && std::isfinite(behind.y())) {
        span += QLineF(p0, behind).length() / QLineF(p0, p1).length();
    }
    return std::max(room, std::min(widestWordWidth(document), span));
}

QPointF rayExitPoint(const QPointF& origin, const QPointF& through, const QRectF& rect)
{
    const QLineF ray(origin, through);
    const QLineF edges[] = {
        QLineF(rect.topLeft(), rect.topRight()), QLineF(rect.topRight(), rect.bottomRight()),
        QLineF(rect.bottomRight(), rect.bottomLeft()), QLineF(rect.bottomLeft(), rect.topLeft())};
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
    // Laying out fixes the lines; the document's own layouts then drop their shaping data, so
    // each line is shaped again to reach its glyphs.
    doc->documentLayout()->documentSize();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* laidOut = block.layout();
        if (!laidOut || laidOut->lineCount() == 0) {
            continue;
        }
        // The boxes hold plain text: one font for the whole block.
        QTextCharFormat format = block.charFormat();
        if (block.begin() != block.end() && block.begin().fragment().isValid()) {
            format = block.begin().fragment().charFormat();
        }
        const QFont font = format.font().resolve(doc->defaultFont());
        const QPointF origin = laidOut->position();
        // Each line shaped on its own at its place: a word broken anywhere (a narrow box) keeps
        // its break, which filling a line by its number of characters would undo.
        QTextOption option = laidOut->textOption();
        option.setWrapMode(QTextOption::NoWrap);
        for (int i = 0; i < laidOut->lineCount(); ++i) {
            const QTextLine original = laidOut->lineAt(i);
            QTextLayout shaped(block.text().mid(original.textStart(), original.textLength()), font);
            shaped.setTextOption(option);
            shaped.setCacheEnabled(true);
            shaped.beginLayout();
            QTextLine line = shaped.createLine();
            if (line.isValid()) {
                line.setLineWidth(original.width());
                line.setPosition(original.position());
            }
            shaped.endLayout();
            for (const QGlyphRun& run : shaped.glyphRuns()) {
                const QRawFont raw = run.rawFont();
                const QVector<quint32> glyphs = run.glyphIndexes();
                const QVector<QPointF> positions = run.positions();
                for (int g = 0; g < glyphs.size() && g < positions.size(); ++g) {
                    QPainterPath glyph = raw.pathForGlyph(glyphs.at(g));
                    glyph.translate(origin + positions.at(g));
                    path.addPath(glyph);
                }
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
