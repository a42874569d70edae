#pragma once

// Shared by the object selector's tests: recognition documents built from a few values, an item
// in a scene whose callbacks record what they were told, and the events a user would send it.

#include "smarttools/objdet/JuxMosaicObjDetGraphicItem.h"

#include <QGraphicsScene>
#include <QJsonArray>
#include <QJsonObject>
#include <QRectF>
#include <QStringList>
#include <QVector>

#include <memory>

namespace ObjDetTestSupport {

// A text line along the x axis: one character every `advance` pixels from `origin`.
QJsonObject textLine(const QString& text, QPointF origin, double advance = 10, double height = 20);
// A block around its lines (their boxes' bounding rectangle as four points).
QJsonObject textBlock(const QVector<QJsonObject>& lines);
QJsonObject textBlockWithBox(const QVector<QJsonObject>& lines, const QVector<QPointF>& box);
QJsonDocument textDocument(const QVector<QJsonObject>& blocks);
QJsonArray pointsArray(const QVector<QPointF>& points);

ObjDetObject object(int kind, const QRectF& rect, int id, const QString& text = {}, const QVector<QPointF>& polygon = {});

// The callbacks' calls in order, and the mosaic the owner keeps: a rectangle is covered when it
// was last set with add true.
struct Recorder {
    QStringList calls;
    QVector<QPair<QVector<QRectF>, bool>> mosaics;
    QVector<QRectF> covered;
    QVector<QVector<ObjDetObject>> changes;

    bool isCovered(const QVector<QRectF>& rects) const;
    void install(JuxMosaicObjDetGraphicItem::Params& params);
};

struct SceneItem {
    Recorder recorder;
    QGraphicsScene scene;
    JuxMosaicObjDetGraphicItem* item = nullptr;

    // An item over (0, 0, 400, 300) built from stored objects, in the done state unless told.
    explicit SceneItem(const QVector<ObjDetObject>& objects, bool selectSame = true, bool startDone = true);
    SceneItem(JuxMosaicObjDetGraphicItem::Params params);

    void hover(QPointF p);
    void leave();
    // Returns whether the item accepted the event.
    bool press(QPointF p, Qt::MouseButton button = Qt::LeftButton);
    bool move(QPointF p);
    bool release(QPointF p, Qt::MouseButton button = Qt::LeftButton);
    bool doubleClick(QPointF p);
    void click(QPointF p);
    void drag(QPointF from, QPointF to, int steps = 4);
};

} // namespace ObjDetTestSupport
