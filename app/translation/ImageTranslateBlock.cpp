#include "translation/ImageTranslateBlock.h"

#include "translation/TranslateResultJson.h"
#include "translation/TranslateTextLayout.h"
#include "utils/ShownText.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QPainter>
#include <QStringList>

#include <cmath>

namespace ImageTranslateBlocks {

namespace {

QString firstString(const QJsonObject& object, std::initializer_list<const char*> keys)
{
    for (const char* key : keys) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isString()) {
            return value.toString();
        }
    }
    return QString();
}

// The texts' context, where lupdate can see it.
struct BlockTexts
{
    Q_DECLARE_TR_FUNCTIONS(ImageTranslateResultWidget)
};

} // namespace

QPolygonF readPolygon(const QJsonObject& object)
{
    QPolygonF polygon;
    QJsonArray points = object.value(QStringLiteral("box")).toArray();
    if (points.isEmpty()) {
        points = object.value(QStringLiteral("points")).toArray();
    }
    for (const QJsonValue& value : points) {
        const QJsonArray xy = value.toArray();
        if (value.isArray() && xy.size() >= 2) {
            polygon << QPointF(xy.at(0).toDouble(), xy.at(1).toDouble());
        }
    }
    if (!polygon.isEmpty()) {
        return polygon;
    }
    const QJsonObject rect = object.value(QStringLiteral("rect")).toObject();
    const double x = rect.value(QStringLiteral("x")).toDouble();
    const double y = rect.value(QStringLiteral("y")).toDouble();
    const double width = rect.value(QStringLiteral("width")).toDouble();
    const double height = rect.value(QStringLiteral("height")).toDouble();
    if (width > 0 && height > 0) {
        return QPolygonF({QPointF(x, y), QPointF(x + width, y), QPointF(x + width, y + height), QPointF(x, y + height)});
    }
    for (int i = 0; i < 4; ++i) {
        const QStringList parts = object.value(QStringLiteral("pt%1").arg(i)).toString().split(QLatin1Char(','));
        if (parts.size() == 2) {
            polygon << QPointF(parts[0].toDouble(), parts[1].toDouble());
        }
    }
    return polygon;
}

QColor readColor(const QJsonValue& value, const QColor& fallback)
{
    if (value.isString()) {
        const QColor colour(value.toString());
        return colour.isValid() ? colour : fallback;
    }
    const QJsonArray array = value.toArray();
    if (value.isArray() && array.size() >= 3) {
        const auto channel = [&array](int i, int missing) {
            return i < array.size() ? qBound(0, array.at(i).toInt(), 255) : missing;
        };
        return QColor(channel(0, 0), channel(1, 0), channel(2, 0), channel(3, 255));
    }
    return fallback;
}

constexpr int kMaxBlockChars = 20000;

ImageTranslateBlock readBlock(const QJsonObject& object)
{
    ImageTranslateBlock block;
    block.polygon = readPolygon(object);
    for (const QJsonValue& line : object.value(QStringLiteral("sourceTextLines")).toArray()) {
        block.sourceLines << JuxOcr::TextLine::fromJson(line.toObject());
    }
    // A block is a patch of a screenshot: its text is fitted into it, a page at the very most.
    block.sourceText = ShownText::bounded(firstString(object, {"sourceText", "srcText", "originalText"}), kMaxBlockChars);
    block.translatedText =
        ShownText::bounded(firstString(object, {"translatedText", "targetText", "text"}), kMaxBlockChars);
    block.foreground = readColor(object.value(QStringLiteral("foregroundColor")), Qt::black);
    block.background = readColor(object.value(QStringLiteral("backgroundColor")), Qt::white);
    block.textDirection = object.value(QStringLiteral("textDirection")).toInt();
    block.averageLineThickness = object.value(QStringLiteral("averageLineThickness")).toDouble();
    const int alignment = object.value(QStringLiteral("textAlignment")).toInt();
    if (alignment >= 0 && alignment <= 2) {
        block.textAlignment = alignment;
    }
    const QJsonValue recognised = object.value(QStringLiteral("recognitionSucceeded"));
    block.recognitionSucceeded = recognised.isBool() ? recognised.toBool() : !block.sourceText.isEmpty();
    const QJsonValue status = object.value(QStringLiteral("status"));
    block.statusOk = !status.isString() || status.toString() == QLatin1String("ok");
    return block;
}

QList<ImageTranslateBlock> readBlocks(const QJsonObject& result)
{
    QList<ImageTranslateBlock> blocks;
    for (const QJsonValue& value : TranslateResultJson::resultBlocks(result)) {
        ImageTranslateBlock block = readBlock(value.toObject());
        if (!block.polygon.isEmpty()) {
            blocks << block;
        }
    }
    return blocks;
}

QString displayText(const ImageTranslateBlock& block)
{
    if (!block.statusOk) {
        return BlockTexts::tr("Translation failed");
    }
    if (!block.translatedText.isEmpty() || block.recognitionSucceeded) {
        return block.translatedText;
    }
    return BlockTexts::tr("Unable to recognize");
}

bool isUnchanged(const ImageTranslateBlock& block)
{
    return block.statusOk && !block.sourceText.isEmpty() &&
           block.translatedText.trimmed() == block.sourceText.trimmed();
}

QRectF textFrame(const ImageTranslateBlock& block, QTransform* transform, bool* mapped)
{
    *transform = QTransform();
    *mapped = false;
    if (block.polygon.isEmpty()) {
        return QRectF();
    }
    QRectF frame;
    *mapped = block.textDirection == 1 ? TranslateTextLayout::mapQuadToVerticalFrame(block.polygon, transform, &frame)
                                       : TranslateTextLayout::mapQuadToFrame(block.polygon, transform, &frame);
    if (!*mapped) {
        *transform = QTransform();
        frame = block.polygon.boundingRect();
    }
    return frame.adjusted(1, 0, -1, 0);
}

void paintBlockText(QPainter* painter, const ImageTranslateBlock& block, double scale, const QFont& baseFont)
{
    const QString text = displayText(block);
    if (!painter || block.polygon.isEmpty() || text.isEmpty()) {
        return;
    }
    QTransform transform;
    bool mapped = false;
    const QRectF frame = textFrame(block, &transform, &mapped);
    if (frame.isEmpty()) {
        return;
    }
    painter->save();
    if (mapped) {
        painter->setWorldTransform(transform, true);
    }
    painter->setPen(block.foreground);
    if (block.textDirection == 1) {
        if (block.fontSize > 0) {
            const VerticalTextLayout layout = TranslateTextLayout::layoutVerticalBlockText(
                text, TranslateTextLayout::antialiasedFont(baseFont, block.fontSize), frame, block.textAlignment);
            for (const VerticalTextCell& cell : layout.cells) {
                for (const QGlyphRun& run : cell.glyphRuns) {
                    painter->drawGlyphRun(cell.glyphOffset, run);
                }
            }
        }
    } else {
        const double s = std::max(scale, 0.01);
        const QRectF r(frame.left() * s, frame.top() * s, frame.width() * s, frame.height() * s);
        const BlockTextLayout layout = TranslateTextLayout::layoutBlockText(
            text, TranslateTextLayout::fontWithPointSize(baseFont, block.fontSize * s), r.width(),
            TranslateTextLayout::horizontalAlignmentFlag(block.textAlignment));
        painter->scale(1 / s, 1 / s);
        painter->setClipRect(r, Qt::IntersectClip);
        const double top = r.top() + std::max(r.height() - layout.height, 0.0) * 0.5;
        for (const BlockTextLine& line : layout.lines) {
            for (const QGlyphRun& run : line.glyphRuns) {
                painter->drawGlyphRun(QPointF(r.left(), top + line.y - line.inkTop), run);
            }
        }
    }
    painter->restore();
}

void addLayoutCharacterBoxes(JuxImageView::TextSelectionData& selection, const ImageTranslateBlock& block,
                             int blockIndex, const QString& text, int fontSize, double scale, const QFont& baseFont)
{
    if (text.isEmpty() || block.polygon.isEmpty() || fontSize <= 0) {
        return;
    }
    QTransform transform;
    bool mapped = false;
    const QRectF frame = textFrame(block, &transform, &mapped);
    if (frame.isEmpty()) {
        return;
    }
    const bool vertical = block.textDirection == 1;
    const QString added = vertical ? text.simplified() : text;
    if (added.isEmpty()) {
        return;
    }
    if (!selection.text.isEmpty()) {
        selection.text += QLatin1Char('\n');
    }
    const int start = selection.text.size();
    selection.text += added;
    const auto append = [&](const QRectF& local, int index, int line) {
        if (local.isEmpty()) {
            return;
        }
        JuxImageView::CharacterBox box;
        box.localRect = local;
        box.polygon = mapped ? transform.map(QPolygonF(local)) : QPolygonF(local);
        box.lineTransform = mapped ? transform : QTransform();
        box.textIndex = index;
        box.lineIndex = line;
        box.blockIndex = blockIndex;
        selection.characters << box;
    };
    if (vertical) {
        const VerticalTextLayout layout = TranslateTextLayout::layoutVerticalBlockText(
            added, TranslateTextLayout::antialiasedFont(baseFont, fontSize), frame, block.textAlignment);
        const int base = selection.lineCount;
        selection.lineCount += layout.columnCount;
        for (const VerticalTextCell& cell : layout.cells) {
            append(cell.cellRect, start + cell.characterIndex, base + cell.column);
        }
        return;
    }
    const double s = std::max(scale, 0.01);
    const QRectF r(frame.left() * s, frame.top() * s, frame.width() * s, frame.height() * s);
    const BlockTextLayout layout = TranslateTextLayout::layoutBlockText(
        added, TranslateTextLayout::fontWithPointSize(baseFont, fontSize * s), r.width(),
        TranslateTextLayout::horizontalAlignmentFlag(block.textAlignment));
    const double top = r.top() + std::max(r.height() - layout.height, 0.0) * 0.5;
    for (const BlockTextLine& line : layout.lines) {
        const int number = selection.lineCount++;
        for (int i = 0; i < line.textLength && i + 1 < line.caretX.size(); ++i) {
            const double t = line.caretX[i];
            const double u = line.caretX[i + 1];
            append(QRectF((std::min(t, u) + r.left()) / s, (top + line.y) / s, std::abs(u - t) / s, line.inkHeight / s),
                   start + line.textStart + i, number);
        }
    }
}

bool addOcrLineCharacterBoxes(JuxImageView::TextSelectionData& selection, const ImageTranslateBlock& block,
                              int blockIndex)
{
    bool added = false;
    for (const JuxOcr::TextLine& line : block.sourceLines) {
        const int n = line.text.size();
        if (n <= 0 || !line.box.isValid() || line.charLefts.size() != n || line.charRights.size() != n) {
            continue;
        }
        const JuxOcr::RotatedRect rotated = line.box.toRotatedRect();
        if (rotated.size.isEmpty()) {
            continue;
        }
        bool anyWidth = false;
        for (int k = 0; k < n; ++k) {
            anyWidth = anyWidth || line.charRights[k] > line.charLefts[k];
        }
        if (!anyWidth) {
            continue;
        }
        if (!selection.text.isEmpty()) {
            selection.text += QLatin1Char('\n');
        }
        const int lineStart = selection.text.size();
        selection.text += line.text;
        const int number = selection.lineCount++;
        QTransform transform;
        transform.translate(rotated.center.x(), rotated.center.y());
        transform.rotate(rotated.angle);
        transform.translate(-rotated.size.width() / 2, -rotated.size.height() / 2);
        for (int k = 0; k < n; ++k) {
            const double startX = line.charLefts[k];
            const double endX = line.charRights[k];
            if (!(startX < endX)) {
                continue;
            }
            JuxImageView::CharacterBox box;
            box.localRect = QRectF(startX, 0, endX - startX, rotated.size.height());
            box.polygon = transform.map(QPolygonF(box.localRect));
            box.lineTransform = transform;
            box.textIndex = lineStart + k;
            box.lineIndex = number;
            box.blockIndex = blockIndex;
            selection.characters << box;
            added = true;
        }
    }
    return added;
}

} // namespace ImageTranslateBlocks
