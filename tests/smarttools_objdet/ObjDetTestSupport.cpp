#include "ObjDetTestSupport.h"

#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>

namespace ObjDetTestSupport {

QJsonArray pointsArray(const QVector<QPointF>& points)
{
    QJsonArray array;
    for (const QPointF& p : points) {
        array.append(QJsonArray {p.x(), p.y()});
    }
    return array;
}

QJsonObject textLine(const QString& text, QPointF origin, double advance, double height)
{
    QJsonArray left;
    QJsonArray right;
    QJsonArray centre;
    for (int i = 0; i < text.size(); ++i) {
        left.append(i * advance);
        right.append((i + 1) * advance);
        centre.append((i + 0.5) * advance);
    }
    const double width = text.size() * advance;
    QJsonObject line;
    line.insert(QStringLiteral("box"), pointsArray({origin, origin + QPointF(width, 0), origin + QPointF(width, height),
                                                    origin + QPointF(0, height)}));
    line.insert(QStringLiteral("leftPos"), left);
    line.insert(QStringLiteral("rightPos"), right);
    line.insert(QStringLiteral("centerPos"), centre);
    line.insert(QStringLiteral("text"), text);
    return line;
}

QJsonObject textBlockWithBox(const QVector<QJsonObject>& lines, const QVector<QPointF>& box)
{
    QJsonArray array;
    for (const QJsonObject& line : lines) {
        array.append(line);
    }
    QJsonObject block;
    block.insert(QStringLiteral("box"), pointsArray(box));
    block.insert(QStringLiteral("textLines"), array);
    return block;
}

QJsonObject textBlock(const QVector<QJsonObject>& lines)
{
    QRectF bounds;
    for (const QJsonObject& line : lines) {
        for (const QJsonValue& point : line.value(QStringLiteral("box")).toArray()) {
            const QPointF p(point.toArray().at(0).toDouble(), point.toArray().at(1).toDouble());
            bounds = bounds.isNull() ? QRectF(p, p) : bounds.united(QRectF(p, p));
        }
    }
    return textBlockWithBox(lines, {bounds.topLeft(), bounds.topRight(), bounds.bottomRight(), bounds.bottomLeft()});
}

QJsonDocument textDocument(const QVector<QJsonObject>& blocks)
{
    QJsonArray array;
    for (const QJsonObject& block : blocks) {
        array.append(block);
    }
    return QJsonDocument(QJsonObject {{QStringLiteral("blocks"), array}});
}

ObjDetObject object(int kind, const QRectF& rect, int id, const QString& text, const QVector<QPointF>& polygon)
{
    ObjDetObject o;
    o.kind = kind;
    o.rect = rect;
    o.id = id;
    o.text = text;
    o.polygon = polygon;
    return o;
}

bool Recorder::isCovered(const QVector<QRectF>& rects) const
{
    for (const QRectF& r : rects) {
        if (!covered.contains(r)) {
            return false;
        }
    }
    return !rects.isEmpty();
}

void Recorder::install(JuxMosaicObjDetGraphicItem::Params& params)
{
    params.isCovered = [this](const QVector<QRectF>& rects) { return isCovered(rects); };
    params.setMosaic = [this](const QVector<QRectF>& rects, bool add) {
        calls << QStringLiteral("setMosaic");
        mosaics.append({rects, add});
        for (const QRectF& r : rects) {
            covered.removeAll(r);
            if (add) {
                covered.append(r);
            }
        }
    };
    params.objectsChanged = [this](const QVector<ObjDetObject>& objects) {
        calls << QStringLiteral("objectsChanged");
        changes.append(objects);
    };
    params.editFinished = [this]() { calls << QStringLiteral("editFinished"); };
    params.editStarted = [this](int index) { calls << QStringLiteral("editStarted %1").arg(index); };
    params.blankDoubleClicked = [this]() { calls << QStringLiteral("blankDoubleClicked"); };
}

SceneItem::SceneItem(const QVector<ObjDetObject>& objects, bool selectSame, bool startDone)
{
    JuxMosaicObjDetGraphicItem::Params params;
    params.rect = QRectF(0, 0, 400, 300);
    params.useCachedObjects = true;
    params.cachedObjects = objects;
    params.selectSame = selectSame ? 1 : 0;
    params.startDone = startDone;
    params.message = QStringLiteral("Click to add/remove mosaic");
    recorder.install(params);
    item = new JuxMosaicObjDetGraphicItem(params);
    scene.addItem(item);
}

SceneItem::SceneItem(JuxMosaicObjDetGraphicItem::Params params)
{
    recorder.install(params);
    item = new JuxMosaicObjDetGraphicItem(params);
    scene.addItem(item);
}

void SceneItem::hover(QPointF p)
{
    QGraphicsSceneHoverEvent event(QEvent::GraphicsSceneHoverMove);
    event.setPos(p);
    event.setScenePos(p);
    scene.sendEvent(item, &event);
}

void SceneItem::leave()
{
    QGraphicsSceneHoverEvent event(QEvent::GraphicsSceneHoverLeave);
    scene.sendEvent(item, &event);
}

namespace {

bool sendMouse(QGraphicsScene& scene, QGraphicsItem* item, QEvent::Type type, QPointF p, Qt::MouseButton button)
{
    QGraphicsSceneMouseEvent event(type);
    event.setPos(p);
    event.setScenePos(p);
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : button);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
    event.setAccepted(false);
    scene.sendEvent(item, &event);
    return event.isAccepted();
}

} // namespace

bool SceneItem::press(QPointF p, Qt::MouseButton button)
{
    return sendMouse(scene, item, QEvent::GraphicsSceneMousePress, p, button);
}

bool SceneItem::move(QPointF p)
{
    return sendMouse(scene, item, QEvent::GraphicsSceneMouseMove, p, Qt::LeftButton);
}

bool SceneItem::release(QPointF p, Qt::MouseButton button)
{
    return sendMouse(scene, item, QEvent::GraphicsSceneMouseRelease, p, button);
}

bool SceneItem::doubleClick(QPointF p)
{
    return sendMouse(scene, item, QEvent::GraphicsSceneMouseDoubleClick, p, Qt::LeftButton);
}

void SceneItem::click(QPointF p)
{
    hover(p);
    press(p);
    release(p);
}

void SceneItem::drag(QPointF from, QPointF to, int steps)
{
    hover(from);
    press(from);
    for (int i = 1; i <= steps; ++i) {
        move(from + (to - from) * (double(i) / steps));
    }
    release(to);
}

} // namespace ObjDetTestSupport
