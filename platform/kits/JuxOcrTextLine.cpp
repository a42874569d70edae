#include "platform/kits/JuxOcrTextLine.h"

#include <QJsonArray>

namespace JuxOcr {

namespace TextLineJson {

QJsonArray numbers(const QList<float>& values)
{
    QJsonArray array;
    for (float v : values) {
        array.append(double(v));
    }
    return array;
}

QList<float> readNumbers(const QJsonValue& value)
{
    QList<float> out;
    const QJsonArray array = value.toArray();
    out.reserve(array.size());
    for (const QJsonValue& v : array) {
        out.append(float(v.toDouble()));
    }
    return out;
}

} // namespace TextLineJson

bool TextLine::isConsistent() const
{
    const int n = charCenters.size();
    return charLefts.size() == n && charRights.size() == n && text.size() == n;
}

bool TextLine::operator==(const TextLine& other) const
{
    return text == other.text && box == other.box && charLefts == other.charLefts &&
           charCenters == other.charCenters && charRights == other.charRights && vertical == other.vertical;
}

void TextLine::scaleCoordinates(double factor)
{
    if (box.isValid()) {
        QPolygonF corners = box.corners();
        for (QPointF& p : corners) {
            p *= factor;
        }
        box = TextBox(corners);
    }
    for (QList<float>* values : {&charLefts, &charCenters, &charRights}) {
        for (float& v : *values) {
            v = float(v * factor);
        }
    }
}

QJsonObject TextLine::toJson() const
{
    QJsonArray corners;
    for (const QPointF& p : box.corners()) {
        corners.append(QJsonArray{p.x(), p.y()});
    }
    QJsonObject object;
    object.insert(QStringLiteral("text"), text);
    object.insert(QStringLiteral("box"), corners);
    object.insert(QStringLiteral("leftPos"), TextLineJson::numbers(charLefts));
    object.insert(QStringLiteral("centerPos"), TextLineJson::numbers(charCenters));
    object.insert(QStringLiteral("rightPos"), TextLineJson::numbers(charRights));
    object.insert(QStringLiteral("vertical"), vertical);
    return object;
}

TextLine TextLine::fromJson(const QJsonObject& object)
{
    TextLine line;
    line.text = object.value(QStringLiteral("text")).toString();
    QPolygonF corners;
    for (const QJsonValue& point : object.value(QStringLiteral("box")).toArray()) {
        const QJsonArray xy = point.toArray();
        if (xy.size() >= 2) {
            corners << QPointF(xy.at(0).toDouble(), xy.at(1).toDouble());
        }
    }
    line.box = TextBox(corners);
    line.charLefts = TextLineJson::readNumbers(object.value(QStringLiteral("leftPos")));
    line.charCenters = TextLineJson::readNumbers(object.value(QStringLiteral("centerPos")));
    line.charRights = TextLineJson::readNumbers(object.value(QStringLiteral("rightPos")));
    line.vertical = object.value(QStringLiteral("vertical")).toBool();
    return line;
}

} // namespace JuxOcr
