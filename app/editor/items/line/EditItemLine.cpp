#include "editor/items/line/EditItemLine.h"

#include "base/GlobalSettings.h"
#include "editor/EditItemCustomShape.h"
#include "editor/EditLinePath.h"
#include "editor/SceneFocus.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/items/comment/EmbedTextPaths.h"
#include "saving/PaintFlags.h"
#include "saving/PixmapUtils.h"
#include "utils/ArrowGeometry.h"
#include "utils/JuxCursor.h"

#include <QCursor>
#include <QDebug>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QLineF>
#include <QPainter>

#include <cmath>
#include <limits>

const QString EditItemLine::kPtListKey = QStringLiteral("PtList");
const QString EditItemLine::kPenKey = QStringLiteral("Pen");
const QString EditItemLine::kMidCtrlPointKey = QStringLiteral("MidCtrlPoint");
const QString EditItemLine::kStraightCurveModeKey = QStringLiteral("StraightCurveMode");
const QString EditItemLine::kEmbedTextKey = QStringLiteral("EmbedText");
const QString EditItemLine::kFillPathKey = QStringLiteral("FillPath");
const QString EditItemLine::kLineShapeKey = QStringLiteral("LineShape");
const QString EditItemLine::kStartArrowTypeKey = QStringLiteral("StartArrowType");
const QString EditItemLine::kEndArrowTypeKey = QStringLiteral("EndArrowType");
const QString EditItemLine::kMarkBlendModeKey = QStringLiteral("MarkBlendMode");

namespace EditItemLineDetail {

constexpr double kMinPointDistance = 2.0;
constexpr int kSecondaryEditingOff = 2;

bool isFinitePoint(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

double distance(QPointF a, QPointF b)
{
    return QLineF(a, b).length();
}

} // namespace EditItemLineDetail

EditItemLine::EditItemLine(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage)
    : EditItem(manage), QGraphicsItem(manage)
{
    initLine();
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    loadSaveParams(params);
    setState(StateFinished);
}

EditItemLine::EditItemLine(QPointF scenePos, const QString& kindName, TrigerGraphicEditManage* manage)
    : EditItem(kindName, manage), QGraphicsItem(manage)
{
    initLine();
    const QPointF p = mapFromScene(scenePos);
    setPoints({p});
    mAnchorPoint = p;
    mMovePoint = p;
    mState = StateCreating;
    setAcceptHoverEvents(true);
    prepareGeometryChange();
    updateGeometry();
}

EditItemLine::~EditItemLine() = default;

void EditItemLine::initLine()
{
    setFlag(QGraphicsItem::ItemIsFocusable, true);
}

// --- parameters -------------------------------------------------------------------------------

void EditItemLine::applyParams(bool, const QMap<QString, QVariant>& params)
{
    if (params.contains(kEmbedTextKey)) {
        const QVariant value = params.value(kEmbedTextKey);
        if (value.userType() == QMetaType::QByteArray && !value.toByteArray().isEmpty()) {
            ensureEmbedTexts()->fromByteArray(value.toByteArray());
        } else {
            mEmbedTexts.reset();
        }
    }
    updateGeometry();
}

EmbedTextPaths* EditItemLine::ensureEmbedTexts()
{
    if (!mEmbedTexts) {
        mEmbedTexts = std::make_unique<EmbedTextPaths>(penParam().widthF(), this);
        mEmbedTexts->setChangeCallback([this]() {
            updateGeometry();
            setParam(kEmbedTextKey, mEmbedTexts->toByteArray());
            if (TrigerGraphicEditManage* owner = manage()) {
                owner->unredo()->commitEditChange(this);
            }
        });
    }
    return mEmbedTexts.get();
}

void EditItemLine::relayoutTexts()
{
    if (!mEmbedTexts) {
        return;
    }
    mEmbedTexts->setPenWidth(penParam().widthF());
    for (EmbedTextPath& text : mEmbedTexts->texts()) {
        QPointF centre;
        double angle = 0;
        segmentTextAnchor(text.id, &centre, &angle);
        text.moveTo(centre, angle);
    }
    setParam(kEmbedTextKey, mEmbedTexts->toByteArray());
}

void EditItemLine::editSegmentText(int segment)
{
    QPointF centre;
    double angle = 0;
    segmentTextAnchor(segment, &centre, &angle);
    ensureEmbedTexts()->editText(segment, centre, angle);
}

QVector<QPointF> EditItemLine::points() const
{
    const QVariant value = getParam(kPtListKey);
    QVector<QPointF> raw;
    if (value.userType() == qMetaTypeId<QVector<QPointF>>()) {
        raw = value.value<QVector<QPointF>>();
    } else if (value.canConvert<QVariantList>()) {
        const QVariantList list = value.toList();
        raw.reserve(list.size());
        for (const QVariant& item : list) {
            if (item.userType() == QMetaType::QPointF || item.userType() == QMetaType::QPoint) {
                raw.append(item.toPointF());
            }
        }
    }
    QVector<QPointF> out;
    out.reserve(raw.size());
    for (const QPointF& p : qAsConst(raw)) {
        if (EditItemLineDetail::isFinitePoint(p)) {
            out.append(p);
        }
    }
    return out;
}

void EditItemLine::setPoints(const QVector<QPointF>& points)
{
    setParam(kPtListKey, QVariant::fromValue(points));
}

QPen EditItemLine::penParam() const
{
    const QVariant value = getParam(kPenKey);
    return value.userType() == qMetaTypeId<QPen>() ? value.value<QPen>() : QPen();
}

bool EditItemLine::hasMidCtrlPoint() const
{
    if (!hasParam(kMidCtrlPointKey)) {
        return false;
    }
    const QVariant value = getParam(kMidCtrlPointKey);
    if (value.userType() != QMetaType::QPointF && value.userType() != QMetaType::QPoint) {
        return false;
    }
    return EditItemLineDetail::isFinitePoint(value.toPointF());
}

QPointF EditItemLine::midCtrlPoint() const
{
    return hasMidCtrlPoint() ? getParam(kMidCtrlPointKey).toPointF() : QPointF(0, 0);
}

QPointF EditItemLine::midCtrlPointOrCentre() const
{
    if (hasMidCtrlPoint()) {
        return midCtrlPoint();
    }
    const QVector<QPointF> pts = points();
    if (pts.size() < 2) {
        return pts.isEmpty() ? QPointF(0, 0) : pts.first();
    }
    return (pts.at(0) + pts.at(1)) / 2;
}

int EditItemLine::lineShape() const
{
    bool ok = false;
    const int value = getParam(kLineShapeKey).toInt(&ok);
    return ok ? value : 0;
}

int EditItemLine::straightCurveMode() const
{
    bool ok = false;
    const int value = getParam(kStraightCurveModeKey).toInt(&ok);
    return ok ? value : 0;
}

QPen EditItemLine::pen() const
{
    return penParam();
}

void EditItemLine::preparePainter(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
}

void EditItemLine::addDecorationShape(QPainterPath&) {}

void EditItemLine::segmentTextAnchor(int segment, QPointF* point, double* angle)
{
    const QVector<QPointF> pts = points();
    if (segment < 0 || segment >= pts.size() - 1) {
        return;
    }
    const QLineF line(pts.at(segment), pts.at(segment + 1));
    if (point) {
        *point = line.center();
    }
    if (angle) {
        *angle = line.angle();
    }
}

// --- state and geometry -----------------------------------------------------------------------

void EditItemLine::setState(int state)
{
    const int old = mState;
    mState = state;
    if (state == StateCreating) {
        setAcceptHoverEvents(true);
        prepareGeometryChange();
    } else if (state == StateFinished) {
        if (points().size() == 1) {
            deleteSelf();
            return;
        }
        if (old == StateCreating) {
            if (TrigerGraphicEditManage* owner = manage()) {
                owner->unredo()->commitAdd(this);
            }
        }
        prepareGeometryChange();
        setAcceptHoverEvents(true);
    }
    updateGeometry();
    if (state == StateFinished &&
        GlobalSettings::instance().mark.markSecondaryEditing == EditItemLineDetail::kSecondaryEditingOff) {
        SceneFocus::dropItem(this);
    }
}

void EditItemLine::buildLinePath(const QVector<QPointF>& pts)
{
    mLinePath = QPainterPath();
    if (pts.isEmpty()) {
        return;
    }
    const bool creating = isCreating();
    if (straightCurveMode() == 1 && (pts.size() > 2 || (creating && pts.size() >= 2))) {
        QVector<QPointF> through = pts;
        if (creating) {
            through.append(mMovePoint);
        }
        mLinePath = GenerateCurvePath(through, 0.5);
        return;
    }
    mLinePath.moveTo(pts.first());
    for (int i = 1; i < pts.size(); ++i) {
        mLinePath.lineTo(pts.at(i));
    }
    if (creating) {
        mLinePath.lineTo(mMovePoint);
    }
}

void EditItemLine::updateGeometry()
{
    const QPen p = pen();
    const QVector<QPointF> pts = points();
    buildLinePath(pts);
    const double f = screenToSceneFactor();
    const double handle = EditItemCustomShape::kSquareHandleSize * f;
    QPainterPath hit;
    hit.setFillRule(Qt::WindingFill);
    if (!mLinePath.isEmpty()) {
        QPen hitPen = p;
        hitPen.setWidthF(qMax(p.widthF(), handle));
        hit.addPath(StrokeShapeFromPath(mLinePath, hitPen));
    }
    if (!mFillPath.isEmpty()) {
        hit.addPath(mFillPath);
    }
    const double side = qMax(p.widthF(), 1.0);
    for (const QPointF& point : pts) {
        hit.addRect(QRectF(point.x() - side / 2, point.y() - side / 2, side, side));
    }
    if (mState == StateCreating && mMovePoint.x() > 0) {
        hit.addRect(QRectF(mMovePoint.x() - side / 2, mMovePoint.y() - side / 2, side, side));
    }
    if (mEmbedTexts) {
        // The line is not drawn under its comments, and a comment's box hits the line.
        for (const EmbedTextPath& text : mEmbedTexts->texts()) {
            hit.addPath(text.boxPath);
            mLinePath = mLinePath.subtracted(text.boxPath);
            mFillPath = mFillPath.subtracted(text.boxPath);
        }
    }
    addDecorationShape(hit);
    prepareGeometryChange();
    mHitPath = hit;
    // The point handles and the dashed outline reach a little beyond the hit shape.
    const double margin = handle + 2 * f;
    mBoundingRect = hit.boundingRect().adjusted(-margin, -margin, margin, margin);
    update();
}

void EditItemLine::updateCacheMode()
{
    const bool idle = mCacheWhenIdle && !hasFocus() && !isHovered();
    setCacheMode(idle ? QGraphicsItem::DeviceCoordinateCache : QGraphicsItem::NoCache);
}

QRectF EditItemLine::clampRect() const
{
    const TrigerGraphicEditManage* owner = manage();
    if (!owner) {
        return QRectF();
    }
    if (owner->canvasType() == TrigerGraphicEditManage::ScreenShot &&
        !GlobalSettings::instance().mark.limitContentToSelection) {
        return owner->editLimitRect();
    }
    return owner->contentLimitRect();
}

void EditItemLine::commitChange()
{
    if (TrigerGraphicEditManage* owner = manage()) {
        owner->unredo()->commitEditChange(this);
    }
}

int EditItemLine::hitTest(QPointF pos) const
{
    const double reach = EditItemCustomShape::kSquareHandleSize * screenToSceneFactor();
    const QVector<QPointF> pts = points();
    for (int i = 0; i < pts.size(); ++i) {
        if (EditItemLineDetail::distance(pts.at(i), pos) < reach) {
            return i;
        }
    }
    return mHitPath.contains(pos) ? HitBody : HitNothing;
}

// --- input ------------------------------------------------------------------------------------

bool EditItemLine::isShiftHeld(const QGraphicsSceneMouseEvent* event, const TrigerGraphicScene* scene)
{
    return (event && (event->modifiers() & Qt::ShiftModifier)) || (scene && scene->isShiftPressed());
}

QPointF EditItemLine::snapAndClamp(QPointF pos, QPointF centre, double step, bool shift) const
{
    QPointF p = pos;
    if (shiftSnapEnabled(shift)) {
        p = SnapPointToAngle(centre, p, step);
    }
    const QRectF rect = clampRect();
    if (!rect.isEmpty()) {
        p = clampToRect(centre, p, rect);
    }
    return p;
}

void EditItemLine::moveAllPoints(QPointF delta)
{
    QVector<QPointF> pts = points();
    for (QPointF& p : pts) {
        p += delta;
    }
    setPoints(pts);
    if (hasMidCtrlPoint()) {
        setParam(kMidCtrlPointKey, midCtrlPoint() + delta);
    }
}

void EditItemLine::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    const QPointF pos = mapFromScene(event->scenePos());
    mLastPointerPos = pos;
    if (mState == StateCreating) {
        const bool shift = (event->modifiers() & Qt::ShiftModifier) || (graphicScene() && graphicScene()->isShiftPressed());
        mMovePoint = snapAndClamp(pos, mAnchorPoint, 45, shift);
        updateGeometry();
        return;
    }
    const TrigerGraphicScene* s = graphicScene();
    if (s && s->isAltPressed() && supportsAltDragCopy()) {
        setCursor(JuxCursor::getJuxCursor(JuxCursor::DragCopy, 0));
        return;
    }
    const int part = hitTest(pos);
    if (part == HitBody) {
        setCursor(Qt::SizeAllCursor);
    } else if (part >= 0) {
        setCursor(Qt::SizeVerCursor);
    } else {
        setCursor(Qt::ArrowCursor);
    }
}

void EditItemLine::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    const QPointF pos = mapFromScene(event->scenePos());
    mPressPos = pos;
    mDragOffset = QPointF(0, 0);
    if (mState == StateCreating) {
        if (event->button() != Qt::LeftButton) {
            setState(StateFinished);
            return;
        }
        QVector<QPointF> pts = points();
        QPointF p = snapAndClamp(pos, mAnchorPoint, 45, isShiftHeld(event, graphicScene()));
        const QRectF rect = clampRect();
        if (!pts.isEmpty() && !rect.isEmpty()) {
            p = clampToRect(pts.last(), p, rect);
        }
        if (pts.isEmpty() || EditItemLineDetail::distance(p, pts.last()) > EditItemLineDetail::kMinPointDistance) {
            pts.append(p);
            setPoints(pts);
            mAnchorPoint = p;
        }
        event->accept();
        if (pts.size() >= mMaxPoints) {
            setState(StateFinished);
        } else {
            updateGeometry();
        }
        return;
    }
    if (event->button() != Qt::LeftButton) {
        SceneFocus::dropItem(this);
        return;
    }
    mHitIndex = hitTest(pos);
    event->accept();
}

void EditItemLine::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    const QPointF pos = mapFromScene(event->scenePos());
    mLastPointerPos = pos;
    const bool shift = isShiftHeld(event, graphicScene());
    if (mState == StateCreating) {
        mMovePoint = snapAndClamp(pos, mAnchorPoint, 45, shift);
        updateGeometry();
        return;
    }
    if (mHitIndex == HitBody) {
        QPointF q = pos;
        if (shiftSnapEnabled(shift)) {
            q = SnapPointToAngle(mPressPos, q, 90);
        }
        const QPointF offset = q - mPressPos;
        moveAllPoints(offset - mDragOffset);
        mDragOffset = offset;
        relayoutTexts();
        updateGeometry();
        return;
    }
    if (mHitIndex >= 0) {
        QVector<QPointF> pts = points();
        if (mHitIndex >= pts.size()) {
            return;
        }
        const int i = mHitIndex;
        QPointF q = pos;
        if (pts.size() > 1 && shiftSnapEnabled(shift)) {
            q = SnapPointToAngle(pts.at(i == 0 ? 1 : i - 1), q, 45);
        }
        const QRectF rect = clampRect();
        if (!rect.isEmpty()) {
            QPointF neighbour = q;
            if (i > 0) {
                neighbour = pts.at(i - 1);
            } else if (pts.size() > 1) {
                neighbour = pts.at(1);
            }
            q = clampToRect(neighbour, q, rect);
        }
        pts[i] = q;
        setPoints(pts);
        relayoutTexts();
        updateGeometry();
    }
}

void EditItemLine::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (mState == StateCreating) {
        const QPointF pos = mapFromScene(event->scenePos());
        const QPointF p = snapAndClamp(pos, mAnchorPoint, 45, isShiftHeld(event, graphicScene()));
        QVector<QPointF> pts = points();
        if (pts.size() == 1 && EditItemLineDetail::distance(mMovePoint, pts.first()) > EditItemLineDetail::kMinPointDistance) {
            pts.append(p);
            setPoints(pts);
            mAnchorPoint = p;
            updateGeometry();
            setState(StateFinished);
        }
        return;
    }
    if (hasPendingChanges()) {
        commitChange();
    }
    mHitIndex = HitNothing;
    updateGeometry();
}

void EditItemLine::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    const QVector<QPointF> pts = points();
    if (pts.size() <= 1) {
        SceneFocus::dropItem(this);
        event->ignore();
        return;
    }
    if (mState == StateCreating) {
        setState(StateFinished);
        event->accept();
        return;
    }
    const int segment = nearestSegment(pts, mapFromScene(event->scenePos()));
    event->accept();
    if (segment >= 0 && mTextOnDoubleClick && !GlobalSettings::instance().mark.arrowDisableDoubleClickComment) {
        // Runs a modal dialog: nothing of this item may be touched after it returns.
        editSegmentText(segment);
    }
}

bool EditItemLine::offsetBy(QPoint offset, bool)
{
    if (isCreating()) {
        return false;
    }
    moveAllPoints(offset);
    relayoutTexts();
    updateGeometry();
    return true;
}

void EditItemLine::ctrlWheelEvent(QGraphicsSceneWheelEvent* event)
{
    QPen p = penParam();
    QColor color = p.brush().color();
    if (!adjustOpacityByWheel(event, color, 10, 100, 5)) {
        event->ignore();
        return;
    }
    p.setBrush(QBrush(color));
    setParam(kPenKey, p);
    saveParamsToConfig();
    if (TrigerGraphicEditManage* owner = manage()) {
        owner->unredo()->commit(this);
        owner->refreshCurrentActions();
    }
    updateGeometry();
    event->accept();
}

// --- painting and graphics events -------------------------------------------------------------

void EditItemLine::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!isWithinRenderZLimit()) {
        return;
    }
    painter->save();
    preparePainter(painter);
    const QPen p = pen();
    painter->setPen(p);
    const QColor colour = p.brush().color();
    if (!mLinePath.isEmpty()) {
        if (editTypeName() == QLatin1String("BrokenLine")) {
            painter->fillPath(mLinePath, QBrush(colour));
        } else {
            painter->setBrush(Qt::NoBrush);
            painter->drawPath(mLinePath);
        }
    }
    if (!mFillPath.isEmpty()) {
        painter->fillPath(mFillPath, QBrush(colour));
    }
    if (mEmbedTexts) {
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        mEmbedTexts->paint(painter, colour);
    }
    painter->setRenderHint(QPainter::Antialiasing, false);
    const TrigerGraphicScene* s = graphicScene();
    const bool noBoard = s && (s->paintFlags() & QPainterFlag::NoItemBoard);
    if (!noBoard && mState == StateFinished) {
        if (hasFocus()) {
            paintControlPoints(painter);
        } else if (isHovered()) {
            paintControlPoints(painter);
            QPen dash(Qt::white, 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
            dash.setCosmetic(true);
            painter->setPen(dash);
            painter->setBrush(Qt::NoBrush);
            painter->setCompositionMode(QPainter::RasterOp_SourceAndNotDestination);
            const QVector<QPointF> pts = points();
            painter->drawPolyline(pts.constData(), pts.size());
        }
    }
    painter->restore();
}

void EditItemLine::paintControlPoints(QPainter* painter)
{
    const double f = screenToSceneFactor();
    const double side = EditItemCustomShape::kSquareHandleSize * f;
    painter->save();
    painter->setPen(QPen(Qt::white, f, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::NoBrush);
    painter->setCompositionMode(QPainter::RasterOp_SourceAndNotDestination);
    for (const QPointF& p : points()) {
        painter->drawRect(QRectF(p.x() - side / 2, p.y() - side / 2, side, side));
    }
    painter->restore();
}

void EditItemLine::focusInEvent(QFocusEvent*)
{
    if (mState == StateFinished) {
        setAcceptHoverEvents(true);
    }
    updateCacheMode();
    bringToFront();
    update();
}

void EditItemLine::focusOutEvent(QFocusEvent*)
{
    if (mState == StateCreating) {
        setState(StateFinished);
    }
    updateCacheMode();
    unsetCursor();
    update();
}

void EditItemLine::hoverEnterEvent(QGraphicsSceneHoverEvent*)
{
    setHovered(true);
    updateCacheMode();
    updateGeometry();
}

void EditItemLine::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    setHovered(false);
    updateCacheMode();
    updateGeometry();
}

QVariant EditItemLine::itemChange(GraphicsItemChange change, const QVariant& value)
{
    handleEditItemZValueChange(this, change);
    return QGraphicsItem::itemChange(change, value);
}

// --- free helpers -----------------------------------------------------------------------------

int nearestSegment(const QVector<QPointF>& points, QPointF pos)
{
    int best = -1;
    double bestDistance = std::numeric_limits<double>::max();
    for (int i = 0; i + 1 < points.size(); ++i) {
        const QPointF a = points.at(i);
        const QPointF b = points.at(i + 1);
        const QPointF ab = b - a;
        const double lengthSq = QPointF::dotProduct(ab, ab);
        double t = lengthSq > 0 ? QPointF::dotProduct(pos - a, ab) / lengthSq : 0;
        t = qBound(0.0, t, 1.0);
        const double d = EditItemLineDetail::distance(pos, a + ab * t);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

QPointF clampToRect(QPointF anchor, QPointF point, const QRectF& rect)
{
    // QRectF::contains leaves the right and bottom edges out when the size is exact; count them in.
    const auto inside = [&rect](QPointF p) {
        return p.x() >= rect.left() && p.x() <= rect.right() && p.y() >= rect.top() && p.y() <= rect.bottom();
    };
    if (inside(point)) {
        return point;
    }
    if (inside(anchor)) {
        const QLineF segment(anchor, point);
        const QLineF edges[] = {QLineF(rect.topLeft(), rect.topRight()), QLineF(rect.bottomLeft(), rect.bottomRight()),
                                QLineF(rect.topLeft(), rect.bottomLeft()), QLineF(rect.topRight(), rect.bottomRight())};
        bool found = false;
        QPointF best;
        double bestDistance = std::numeric_limits<double>::max();
        for (const QLineF& edge : edges) {
            QPointF hit;
            if (segment.intersects(edge, &hit) != QLineF::BoundedIntersection) {
                continue;
            }
            const double d = EditItemLineDetail::distance(anchor, hit);
            if (d > 0.01 && d < bestDistance) {
                bestDistance = d;
                best = hit;
                found = true;
            }
        }
        return found ? best : point;
    }
    return QPointF(qBound(rect.left(), point.x(), rect.right()), qBound(rect.top(), point.y(), rect.bottom()));
}
