#include "platform/kits/QRCodeResult.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPolygonF>

#include <iterator>

namespace {

const char* const kTypeNames[] = {
    "Unknown",  "QR Code", "Micro QR Code", "Data Matrix", "Aztec",    "PDF417",
    "MaxiCode", "Codabar", "Code 39",       "Code 93",     "Code 128", "EAN-8",
    "EAN-13",   "ITF",     "UPC-A",         "UPC-E",       "DataBar",  "DataBar Expanded",
};

} // namespace

void QRCodeResult::append(const QString& text, const Code& code)
{
    texts.append(text);
    codes.append(code);
}

QRect QRCodeResult::boundRect(int index) const
{
    if (index < 0 || index >= codes.size()) {
        return {};
    }
    const auto& c = codes.at(index).corners;
    return QPolygonF({c[0], c[1], c[2], c[3]}).boundingRect().toAlignedRect();
}

void QRCodeResult::translate(const QPointF& offset)
{
    for (Code& code : codes) {
        for (QPointF& p : code.corners) {
            p += offset;
        }
    }
}

QString QRCodeResult::toJson() const
{
    QJsonArray list;
    for (int i = 0; i < texts.size() && i < codes.size(); ++i) {
        QJsonArray points;
        for (const QPointF& p : codes.at(i).corners) {
            points.append(QJsonArray{p.x(), p.y()});
        }
        list.append(QJsonObject{{"text", texts.at(i)}, {"type", int(codes.at(i).type)}, {"points", points}});
    }
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"codes", list}}).toJson(QJsonDocument::Compact));
}

QRCodeResult QRCodeResult::fromJson(const QString& json)
{
    QRCodeResult result;
    const QJsonArray list = QJsonDocument::fromJson(json.toUtf8()).object().value("codes").toArray();
    for (const QJsonValue& v : list) {
        const QJsonObject o = v.toObject();
        const QJsonArray points = o.value("points").toArray();
        if (points.size() != 4) {
            continue;
        }
        Code code;
        const int type = o.value("type").toInt();
        code.type = type >= 0 && type < int(std::size(kTypeNames)) ? CodeType(type) : Unknown;
        for (int k = 0; k < 4; ++k) {
            const QJsonArray p = points.at(k).toArray();
            code.corners[size_t(k)] = QPointF(p.at(0).toDouble(), p.at(1).toDouble());
        }
        result.append(o.value("text").toString(), code);
    }
    return result;
}

QString CodeTypeName(QRCodeResult::CodeType type)
{
    const int i = int(type);
    return QString::fromLatin1(i >= 0 && i < int(std::size(kTypeNames)) ? kTypeNames[i] : kTypeNames[0]);
}
