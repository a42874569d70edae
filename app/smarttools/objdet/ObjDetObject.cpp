#include "smarttools/objdet/ObjDetObject.h"

#include "utils/GeometryUtils.h"

#include <QPainterPath>
#include <QPolygonF>

namespace {

// The object's outline: its polygon when it has one, else its rectangle (none when empty).
QPolygonF objectShape(const ObjDetObject& object)
{
    if (object.polygon.size() >= 3) {
        return QPolygonF(object.polygon);
    }
    if (object.rect.isEmpty()) {
        return {};
    }
    return QPolygonF({object.rect.topLeft(), object.rect.topRight(), object.rect.bottomRight(),
                      object.rect.bottomLeft()});
}

} // namespace

double rectArea(const QRectF& r)
{
    return r.width() * r.height();
}

bool isKnownObjDetKind(int kind)
{
    return kind >= ObjDetText && kind <= ObjDetLastKind;
}

bool isSpecificObjDetKind(int kind)
{
    return isKnownObjDetKind(kind) && kind != ObjDetText && kind != ObjDetNumber;
}

bool isPrivateObjDetKind(int kind)
{
    return isSpecificObjDetKind(kind) && kind != ObjDetButton;
}

bool isTextObjDetKind(int kind)
{
    switch (kind) {
    case ObjDetText:
    case ObjDetNumber:
    case ObjDetPhone:
    case ObjDetEmail:
    case ObjDetIP:
    case ObjDetURL:
    case ObjDetNickname:
    case ObjDetIban:
    case ObjDetPaymentCard:
        return true;
    default:
        return false;
    }
}

int objDetKindPriority(int kind)
{
    switch (kind) {
    case ObjDetPhone:
    case ObjDetEmail:
    case ObjDetIP:
    case ObjDetURL:
    case ObjDetQRCode:
    case ObjDetIban:
    case ObjDetPaymentCard:
        return 4;
    case ObjDetNickname:
    case ObjDetAvatar:
        return 3;
    case ObjDetButton:
        return 1;
    default:
        return 0;
    }
}

double shapeArea(const ObjDetObject& object)
{
    return polygonArea(objectShape(object));
}

double shapeOverlap(const ObjDetObject& a, const ObjDetObject& b)
{
    const QPolygonF shapeA = objectShape(a);
    const QPolygonF shapeB = objectShape(b);
    if (shapeA.size() < 3 || shapeB.size() < 3) {
        return 0.0;
    }
    QPainterPath pathA;
    pathA.addPolygon(shapeA);
    pathA.closeSubpath();
    QPainterPath pathB;
    pathB.addPolygon(shapeB);
    pathB.closeSubpath();
    double area = 0.0;
    for (const QPolygonF& piece : pathA.intersected(pathB).toSubpathPolygons()) {
        area += polygonArea(piece);
    }
    return area;
}

bool nearlySame(const QRectF& a, const QRectF& b)
{
    if (a.isEmpty() || b.isEmpty()) {
        return false;
    }
    const QRectF overlap = a.intersected(b);
    const double areaA = rectArea(a);
    const double areaB = rectArea(b);
    if (overlap.isEmpty() || areaA <= 0 || areaB <= 0) {
        return false;
    }
    const double o = rectArea(overlap);
    return o >= 0.92 * areaA && o >= 0.92 * areaB;
}
