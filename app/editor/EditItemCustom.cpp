#include "editor/EditItemCustom.h"

#include "base/GlobalSettings.h"
#include "base/StreamMetaTypes.h"
#include "editor/EditLinePath.h"
#include "editor/SceneFocus.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/TrigerGraphicEditManage.h"
#include "saving/PixmapUtils.h"

#include <QGraphicsSceneMouseEvent>
#include <QLineF>
#include <QPainter>

const QString EditItemCustom::kPathKey = QStringLiteral("Path");
const QString EditItemCustom::kStartPtKey = QStringLiteral("StartPt");
const QString EditItemCustom::kPenKey = QStringLiteral("Pen");

EditItemCustom::EditItemCustom(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage)
    : EditItem(manage), QGraphicsItem(manage)
{
    setItemFlags(itemFlags() | NoDragRepaint);
    // A saved stroke is final.
    mAddRecorded = true;
    loadSaveParams(params);
    rebuildGeometry();
}

EditItemCustom::EditItemCustom(QPointF scenePos, const QString& kindName, TrigerGraphicEditManage* manage)
    : EditItem(kindName, manage), QGraphicsItem(manage)
{
    setItemFlags(itemFlags() | NoDragRepaint);
    const QPointF p = mapFromScene(scenePos);
    mLastPoint = p;
    mCreating = true;
    mPoints.append(p);
    rebuildGeometry();
}

EditItemCustom::~EditItemCustom() = default;

void EditItemCustom::applyParams(bool, const QMap<QString, QVariant>&)
{
    rebuildGeometry();
}

QPen EditItemCustom::penParam() const
{
    const QVariant value = getParam(kPenKey);
    return value.userType() == qMetaTypeId<QPen>() ? value.value<QPen>() : QPen();
}

QPen EditItemCustom::pen() const
{
    return penParam();
}

void EditItemCustom::preparePainter(QPainter* painter)
{
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, true);
}

namespace EditItemCustomDetail {

int pathTypeId()
{
    int id = QMetaType::type("QPainterPath");
    if (id == QMetaType::UnknownType) {
        RegisterStreamMetaTypes();
        id = QMetaType::type("QPainterPath");
    }
    return id;
}

} // namespace EditItemCustomDetail

QVariant EditItemCustom::pathToVariant(const QPainterPath& path)
{
    return QVariant(EditItemCustomDetail::pathTypeId(), &path);
}

bool EditItemCustom::variantToPath(const QVariant& value, QPainterPath* path)
{
    const int id = EditItemCustomDetail::pathTypeId();
    if (id == QMetaType::UnknownType || value.userType() != id) {
        return false;
    }
    if (path) {
        *path = *static_cast<const QPainterPath*>(value.constData());
    }
    return true;
}

bool EditItemCustom::hasStoredPath() const
{
    return variantToPath(getParam(kPathKey), nullptr);
}

QPainterPath EditItemCustom::storedPath() const
{
    QPainterPath path;
    variantToPath(getParam(kPathKey), &path);
    return path;
}

void EditItemCustom::rebuildGeometry()
{
    prepareGeometryChange();
    const QPen p = pen();
    if (hasStoredPath()) {
        const QPainterPath path = storedPath();
        const double w = p.widthF();
        mBoundingRect = path.boundingRect().adjusted(-w, -w, w, w);
        mHitPath = StrokeShapeFromPath(path, p);
        return;
    }
    if (!mCreating && hasParam(kStartPtKey)) {
        const QPointF dot = getParam(kStartPtKey).toPointF();
        const double w = qMax(p.widthF(), 1.0);
        mBoundingRect = QRectF(dot.x() - w, dot.y() - w, 2 * w, 2 * w);
        mHitPath = QPainterPath();
        mHitPath.addEllipse(dot, w / 2, w / 2);
        return;
    }
    mHitPath = QPainterPath();
    if (!mCreating) {
        // A saved stroke without a usable path covers nothing: it must not catch every click.
        mBoundingRect = QRectF();
        return;
    }
    // Under construction the item covers the edit area, so it gets the pointer everywhere.
    const TrigerGraphicEditManage* owner = manage();
    mBoundingRect = owner ? owner->boundingRect() : QRectF();
    mHitPath.addRect(mBoundingRect);
}

void EditItemCustom::takeShiftState(bool shift, QPointF pos, bool appendPoints)
{
    if (shift == mStraightLine) {
        return;
    }
    mStraightLine = shift;
    mAnchor = pos;
    if (!appendPoints || mPoints.isEmpty()) {
        return;
    }
    if (shift) {
        // Two copies stay at the anchor, three follow the snapped end.
        for (int i = 0; i < 5; ++i) {
            mPoints.append(pos);
        }
    } else {
        const QPointF last = mPoints.last();
        mPoints.append(last);
        mPoints.append(last);
    }
}

void EditItemCustom::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!mCreating) {
        return;
    }
    const QPointF p = mapFromScene(event->scenePos());
    takeShiftState(event->modifiers() & Qt::ShiftModifier, p, true);
    if (QLineF(p, mLastPoint).length() <= kMoveThreshold) {
        return;
    }
    if (mStraightLine) {
        QPointF q = p;
        static const double kSteps[] = {45, 30, 15, 10, 5};
        const int mode = GlobalSettings::instance().mark.pencilShiftMode;
        if (mode >= 1 && mode <= 5) {
            q = SnapPointToAngle(mAnchor, p, kSteps[mode - 1]);
        }
        const int n = mPoints.size();
        for (int i = qMax(0, n - 3); i < n; ++i) {
            mPoints[i] = q;
        }
    } else {
        mPoints.append(p);
    }
    if (GlobalSettings::instance().mark.pencilSmoothHandwriting) {
        mLivePath = smoothPath(mPoints);
    } else {
        mLivePath = QPainterPath();
        mLivePath.moveTo(mPoints.first());
        for (int i = 1; i < mPoints.size(); ++i) {
            mLivePath.lineTo(mPoints.at(i));
        }
    }
    mLastPoint = p;
    const double w = pen().widthF();
    mDirtyRect = mDirtyRect.united(mLivePath.boundingRect().adjusted(-w, -w, w, w));
    update(mDirtyRect);
}

void EditItemCustom::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (!mCreating) {
        return;
    }
    mCreating = false;
    takeShiftState(event->modifiers() & Qt::ShiftModifier, mapFromScene(event->scenePos()), false);
    if (mLivePath.isEmpty()) {
        setParam(kStartPtKey, mLastPoint);
    } else {
        setParam(kPathKey, pathToVariant(mLivePath));
    }
    if (hasFocus()) {
        SceneFocus::dropItem(this);
    } else {
        focusOutEvent(nullptr);
    }
    mLivePath = QPainterPath();
    rebuildGeometry();
    update();
    onStrokeFinished();
}

void EditItemCustom::focusOutEvent(QFocusEvent*)
{
    setFlag(QGraphicsItem::ItemIsFocusable, false);
    rebuildGeometry();
    if (mCreating || mAddRecorded) {
        return;
    }
    mAddRecorded = true;
    if (TrigerGraphicEditManage* owner = manage()) {
        owner->unredo()->commitAdd(this);
    }
}

void EditItemCustom::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!isWithinRenderZLimit()) {
        return;
    }
    painter->save();
    preparePainter(painter);
    painter->setPen(pen());
    painter->setBrush(Qt::NoBrush);
    if (!mLivePath.isEmpty()) {
        painter->drawPath(mLivePath);
    } else if (hasStoredPath()) {
        painter->drawPath(storedPath());
    } else if (hasParam(kStartPtKey)) {
        painter->drawPoint(getParam(kStartPtKey).toPointF());
    }
    painter->restore();
}

QPainterPath smoothPath(const QVector<QPointF>& points)
{
    QPainterPath path;
    const int n = points.size();
    if (n <= 1) {
        return path;
    }
    if (n <= 5) {
        for (int i = 1; i < n; ++i) {
            path.moveTo(points.at(i - 1));
            path.lineTo(points.at(i));
        }
        return path;
    }
    QVector<QPointF> p = points;
    p.append(points.last());
    const auto pass = [](const QVector<QPointF>& in) {
        QVector<QPointF> out;
        out.reserve(in.size());
        out.append(in.first());
        for (int i = 1; i + 1 < in.size(); ++i) {
            out.append((in.at(i) + in.at(i + 1)) / 2);
        }
        return out;
    };
    const QVector<QPointF> q = pass(pass(pass(p)));
    path.moveTo(p.first());
    for (int i = 1; i <= q.size() - 3; ++i) {
        path.quadTo(q.at(i), (q.at(i) + q.at(i + 1)) / 2);
    }
    if (q.size() >= 2) {
        path.quadTo(q.at(q.size() - 2), q.last());
    }
    return path;
}
