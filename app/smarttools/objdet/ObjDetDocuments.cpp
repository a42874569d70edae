#include "smarttools/objdet/ObjDetDocuments.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QVector<double> readNumbers(const QJsonValue& value)
{
    const QJsonArray array = value.toArray();
    QVector<double> numbers;
    numbers.reserve(array.size());
    for (const QJsonValue& item : array) {
        numbers.append(item.toDouble(0.0));
    }
    return numbers;
}

QVector<QPointF> readPoints(const QJsonValue& value)
{
    const QJsonArray array = value.toArray();
    QVector<QPointF> points;
    points.reserve(array.size());
    for (const QJsonValue& item : array) {
        const QJsonArray xy = item.toArray();
        points.append(QPointF(xy.at(0).toDouble(0.0), xy.at(1).toDouble(0.0)));
    }
    return points;
}

ParsedLine readLine(const QJsonObject& object)
{
    ParsedLine line;
    line.box = readPoints(object.value(QStringLiteral("box")));
    line.centerPos = readNumbers(object.value(QStringLiteral("centerPos")));
    line.leftPos = readNumbers(object.value(QStringLiteral("leftPos")));
    line.rightPos = readNumbers(object.value(QStringLiteral("rightPos")));
    line.text = object.value(QStringLiteral("text")).toString();
    return line;
}

// Integer coordinates stay within ±2^24 pixels (far beyond any screen), so that a rectangle's
// far edge and size never overflow an int whatever a document holds.
constexpr double kCoordinateLimit = 16777216.0;

int truncated(double value)
{
    if (!(value > -kCoordinateLimit)) {
        return -static_cast<int>(kCoordinateLimit);
    }
    if (value >= kCoordinateLimit) {
        return static_cast<int>(kCoordinateLimit);
    }
    return static_cast<int>(value);
}

// Nearest integer, halves upward.
int roundHalfUp(double value)
{
    return truncated(std::floor(value + 0.5));
}

} // namespace

QVector<ParsedBlock> parseTextDocument(const QJsonDocument& document)
{
    QVector<ParsedBlock> blocks;
    const QJsonArray array = document.object().value(QStringLiteral("blocks")).toArray();
    blocks.reserve(array.size());
    for (const QJsonValue& value : array) {
        const QJsonObject object = value.toObject();
        ParsedBlock block;
        block.box = readPoints(object.value(QStringLiteral("box")));
        const QJsonArray lines = object.value(QStringLiteral("textLines")).toArray();
        block.lines.reserve(lines.size());
        for (const QJsonValue& line : lines) {
            block.lines.append(readLine(line.toObject()));
        }
        blocks.append(block);
    }
    return blocks;
}

ParsedCodes parseCodeDocument(const QJsonDocument& document)
{
    ParsedCodes codes;
    const QJsonObject object = document.object();
    for (const QJsonValue& text : object.value(QStringLiteral("textList")).toArray()) {
        codes.texts.append(text.toString());
    }
    for (const QJsonValue& entry : object.value(QStringLiteral("posList")).toArray()) {
        const QJsonArray numbers = entry.toArray();
        QVector<QPointF> corners;
        for (int i = 0; i < 4; ++i) {
            corners.append(QPointF(numbers.at(2 * i).toDouble(0.0), numbers.at(2 * i + 1).toDouble(0.0)));
        }
        codes.corners.append(corners);
    }
    return codes;
}

QRect truncatedBoundingRect(const QVector<QPointF>& points)
{
    const QRectF bounds = pointsBoundingRect(points);
    if (points.isEmpty()) {
        return QRect(0, 0, 0, 0);
    }
    return QRect(truncated(bounds.x()), truncated(bounds.y()), truncated(bounds.width()), truncated(bounds.height()));
}

QRect codeRect(const QVector<QPointF>& corners)
{
    if (corners.isEmpty()) {
        return QRect();
    }
    int minX = std::numeric_limits<int>::max();
    int minY = std::numeric_limits<int>::max();
    int maxX = std::numeric_limits<int>::min();
    int maxY = std::numeric_limits<int>::min();
    for (const QPointF& p : corners) {
        const int x = roundHalfUp(p.x());
        const int y = roundHalfUp(p.y());
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    return QRect(minX, minY, maxX - minX + 1, maxY - minY + 1);
}

QRectF pointsBoundingRect(const QVector<QPointF>& points)
{
    if (points.isEmpty()) {
        return QRectF();
    }
    double minX = points.first().x();
    double minY = points.first().y();
    double maxX = minX;
    double maxY = minY;
    for (const QPointF& p : points) {
        minX = std::min(minX, p.x());
        minY = std::min(minY, p.y());
        maxX = std::max(maxX, p.x());
        maxY = std::max(maxY, p.y());
    }
    return QRectF(QPointF(minX, minY), QPointF(maxX, maxY));
}
