#include "editor/items/automosaic/AutoMosaicState.h"

#include <QDataStream>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace AutoMosaicState {

namespace Detail {

// Four doubles and a bool.
constexpr qint64 kRegionBytes = 4 * 8 + 1;

double finite(const QJsonValue& value)
{
    const double d = value.toDouble(0.0);
    return std::isfinite(d) ? d : 0.0;
}

} // namespace Detail

using namespace Detail;

bool rectsMatch(const QRectF& a, const QRectF& b)
{
    if (a.isEmpty() || b.isEmpty()) {
        return false;
    }
    const QRectF common = a.intersected(b);
    if (common.isEmpty()) {
        return false;
    }
    const double areaA = a.width() * a.height();
    const double areaB = b.width() * b.height();
    if (!(areaA > 0) || !(areaB > 0)) {
        return false;
    }
    const double areaCommon = common.width() * common.height();
    return areaCommon >= 0.92 * areaA && areaCommon >= 0.92 * areaB;
}

QByteArray writeRegions(const QVector<AutoMosaicRegion>& regions)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out << qint32(regions.size());
    for (const AutoMosaicRegion& region : regions) {
        out << region.rect << region.masked;
    }
    return data;
}

QVector<AutoMosaicRegion> readRegions(const QByteArray& data)
{
    QVector<AutoMosaicRegion> regions;
    if (data.isEmpty()) {
        return regions;
    }
    QDataStream in(data);
    qint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count <= 0) {
        return regions;
    }
    const qint64 left = data.size() - in.device()->pos();
    const qint64 fits = left / kRegionBytes;
    const qint64 n = std::min<qint64>(count, fits);
    regions.reserve(int(n));
    for (qint64 i = 0; i < n; ++i) {
        AutoMosaicRegion region;
        in >> region.rect >> region.masked;
        if (in.status() != QDataStream::Ok) {
            break;
        }
        regions.append(region);
    }
    return regions;
}

QByteArray writeObjects(const QVector<ObjDetObject>& objects)
{
    QJsonArray list;
    for (const ObjDetObject& object : objects) {
        QJsonArray points;
        for (const QPointF& p : object.polygon) {
            points.append(QJsonArray{p.x(), p.y()});
        }
        list.append(QJsonObject{{QStringLiteral("x"), object.rect.x()},
                                {QStringLiteral("y"), object.rect.y()},
                                {QStringLiteral("w"), object.rect.width()},
                                {QStringLiteral("h"), object.rect.height()},
                                {QStringLiteral("type"), object.kind},
                                {QStringLiteral("id"), object.id},
                                {QStringLiteral("text"), object.text},
                                {QStringLiteral("originalGeometry"), points}});
    }
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

QVector<ObjDetObject> readObjects(const QByteArray& data)
{
    QVector<ObjDetObject> objects;
    if (data.isEmpty()) {
        return objects;
    }
    const QJsonDocument document = QJsonDocument::fromJson(data);
    if (!document.isArray()) {
        return objects;
    }
    const QJsonArray list = document.array();
    for (const QJsonValue& entry : list) {
        if (objects.size() >= kMaxObjects) {
            break;
        }
        const QJsonObject o = entry.toObject();
        ObjDetObject object;
        object.rect = QRectF(finite(o.value(QStringLiteral("x"))), finite(o.value(QStringLiteral("y"))),
                             finite(o.value(QStringLiteral("w"))), finite(o.value(QStringLiteral("h"))));
        object.kind = o.value(QStringLiteral("type")).toInt(0);
        object.id = o.value(QStringLiteral("id")).toInt(0);
        object.text = o.value(QStringLiteral("text")).toString();
        const QJsonArray points = o.value(QStringLiteral("originalGeometry")).toArray();
        for (const QJsonValue& point : points) {
            if (object.polygon.size() >= kMaxPoints) {
                break;
            }
            const QJsonArray xy = point.toArray();
            if (xy.size() < 2) {
                continue;
            }
            object.polygon.append(QPointF(finite(xy.at(0)), finite(xy.at(1))));
        }
        objects.append(object);
    }
    return objects;
}

} // namespace AutoMosaicState
