#include "platform/kits/JuxOcrTextBlockList.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace JuxOcr {

namespace TextBlockListJson {

QJsonArray points(const QPolygonF& polygon)
{
    QJsonArray array;
    for (const QPointF& p : polygon) {
        array.append(QJsonArray{p.x(), p.y()});
    }
    return array;
}

bool finite(const QJsonValue& value)
{
    return value.isDouble() && std::isfinite(value.toDouble());
}

bool readPoints(const QJsonValue& value, QPolygonF* out)
{
    if (!value.isArray()) {
        return false;
    }
    for (const QJsonValue& point : value.toArray()) {
        const QJsonArray xy = point.toArray();
        if (xy.size() != 2 || !finite(xy.at(0)) || !finite(xy.at(1))) {
            return false;
        }
        *out << QPointF(xy.at(0).toDouble(), xy.at(1).toDouble());
    }
    return true;
}

// Character positions are kept as floats: a number beyond their range is no position.
bool numbersOnly(const QJsonValue& value)
{
    if (!value.isArray()) {
        return false;
    }
    for (const QJsonValue& v : value.toArray()) {
        if (!finite(v) || std::fabs(v.toDouble()) > double(std::numeric_limits<float>::max())) {
            return false;
        }
    }
    return true;
}

// TextLine::fromJson reads anything; the stored form must be exactly what toJson wrote.
bool readLine(const QJsonValue& value, TextLine* line)
{
    if (!value.isObject()) {
        return false;
    }
    const QJsonObject object = value.toObject();
    QPolygonF box;
    if (!object.value(QStringLiteral("text")).isString() || !readPoints(object.value(QStringLiteral("box")), &box) ||
        (box.size() != 0 && box.size() != 4) || !object.value(QStringLiteral("vertical")).isBool()) {
        return false;
    }
    for (const char* key : {"leftPos", "centerPos", "rightPos"}) {
        if (!numbersOnly(object.value(QLatin1String(key)))) {
            return false;
        }
    }
    *line = TextLine::fromJson(object);
    return line->isConsistent();
}

bool readColour(const QJsonObject& object, const QString& key, QColor* colour)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined()) {
        *colour = QColor();
        return true;
    }
    if (!value.isString()) {
        return false;
    }
    *colour = QColor(value.toString());
    return colour->isValid();
}

bool readBlock(const QJsonValue& value, TextBlock* block)
{
    if (!value.isObject()) {
        return false;
    }
    const QJsonObject object = value.toObject();
    const QJsonValue lines = object.value(QStringLiteral("lines"));
    if (!lines.isArray()) {
        return false;
    }
    QList<TextLine> read;
    for (const QJsonValue& line : lines.toArray()) {
        TextLine one;
        if (!readLine(line, &one)) {
            return false;
        }
        read << one;
    }
    QPolygonF outline;
    QColor text;
    QColor background;
    const QJsonValue region = object.value(QStringLiteral("textRegion"));
    const QJsonValue direction = object.value(QStringLiteral("direction"));
    const QJsonValue alignment = object.value(QStringLiteral("alignment"));
    if (!readPoints(object.value(QStringLiteral("outline")), &outline) || !region.isBool() ||
        !finite(direction) || !finite(alignment) || !readColour(object, QStringLiteral("textColor"), &text) ||
        !readColour(object, QStringLiteral("backgroundColor"), &background)) {
        return false;
    }
    *block = TextBlock(read);
    block->setOutline(outline);
    block->setTextRegion(region.toBool());
    block->setTextDirection(direction.toInt());
    block->setTextAlignment(alignment.toInt());
    block->setTextColor(text);
    block->setBackgroundColor(background);
    return true;
}

} // namespace TextBlockListJson

QJsonDocument TextBlockList::toJson() const
{
    QJsonArray blocks;
    for (const TextBlock& block : m_blocks) {
        QJsonArray lines;
        for (const TextLine& line : block.lines()) {
            lines.append(line.toJson());
        }
        QJsonObject object;
        object.insert(QStringLiteral("lines"), lines);
        object.insert(QStringLiteral("outline"), TextBlockListJson::points(block.outline()));
        object.insert(QStringLiteral("textRegion"), block.isTextRegion());
        object.insert(QStringLiteral("direction"), block.textDirection());
        object.insert(QStringLiteral("alignment"), block.textAlignment());
        if (block.textColor().isValid()) {
            object.insert(QStringLiteral("textColor"), block.textColor().name(QColor::HexArgb));
        }
        if (block.backgroundColor().isValid()) {
            object.insert(QStringLiteral("backgroundColor"), block.backgroundColor().name(QColor::HexArgb));
        }
        blocks.append(object);
    }
    QJsonObject root;
    root.insert(QStringLiteral("language"), m_language);
    root.insert(QStringLiteral("logicalPixel"), m_logicalPixel);
    root.insert(QStringLiteral("blocks"), blocks);
    return QJsonDocument(root);
}

TextBlockList TextBlockList::fromJson(const QJsonDocument& document, bool* ok)
{
    if (ok) {
        *ok = false;
    }
    if (!document.isObject()) {
        return {};
    }
    const QJsonObject root = document.object();
    const QJsonValue language = root.value(QStringLiteral("language"));
    const QJsonValue logical = root.value(QStringLiteral("logicalPixel"));
    const QJsonValue blocks = root.value(QStringLiteral("blocks"));
    if (!language.isString() || !logical.isBool() || !blocks.isArray()) {
        return {};
    }
    QList<TextBlock> read;
    for (const QJsonValue& value : blocks.toArray()) {
        TextBlock block;
        if (!TextBlockListJson::readBlock(value, &block)) {
            return {};
        }
        read << block;
    }
    if (ok) {
        *ok = true;
    }
    return TextBlockList(read, language.toString(), logical.toBool());
}

} // namespace JuxOcr
