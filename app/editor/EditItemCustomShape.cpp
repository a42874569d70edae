#include "editor/EditItemCustomShape.h"

#include "base/GlobalSettings.h"
#include "editor/EditLinePath.h"
#include "editor/SceneFocus.h"
#include "editor/ShapeRectSelection.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/TrigerGraphicScene.h"
#include "saving/PaintFlags.h"
#include "utils/JuxCursor.h"

#include <QCursor>
#include <QDebug>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QPainter>

#include <cmath>

namespace EditItemCustomShapeKeys {
const QString kSelectionRect = QStringLiteral("SelectionRect");
const QString kPathMode = QStringLiteral("PathMode");
const QString kPen = QStringLiteral("Pen");
const QString kIsFilling = QStringLiteral("IsFilling");
const QString kAngle = QStringLiteral("Angle");
const QString kRoundRadius = QStringLiteral("RoundRadius");
const QString kSectorStart = QStringLiteral("SectorStart");
const QString kSectorSweep = QStringLiteral("SectorSweep");
const QString kSectorInnerRadius = QStringLiteral("SectorInnerRadius");
constexpr int kSecondaryEditingOff = 2;
} // namespace EditItemCustomShapeKeys

EditItemCustomShape::EditItemCustomShape(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage)
    : EditItem(manage), QGraphicsItem(manage)
{
    initShape();
    loadSaveParams(params);
}

EditItemCustomShape::EditItemCustomShape(QPointF scenePos, const QString& kindName, TrigerGraphicEditManage* manage)
    : EditItem(kindName, manage), QGraphicsItem(manage)
{
    initShape();
    mDragging = true;
    mSelection->beginDrag(mapFromScene(scenePos));
    refreshHandles();
    updateShape();
}

EditItemCustomShape::~EditItemCustomShape() = default;

void EditItemCustomShape::initShape()
{
    mSelection = std::make_unique<ShapeRectSelection>(this);
    mSelection->onChanged = [this]() { onSelectionChanged(); };
    setAcceptHoverEvents(true);
}

void EditItemCustomShape::onSelectionChanged()
{
    setAngle(angle());
}

double EditItemCustomShape::angle() const
{
    return getParam(EditItemCustomShapeKeys::kAngle, 0.0).toDouble();
}

bool EditItemCustomShape::isFilling() const
{
    return getParam(EditItemCustomShapeKeys::kIsFilling, false).toBool();
}

int EditItemCustomShape::pathMode() const
{
    return getParam(EditItemCustomShapeKeys::kPathMode, 0).toInt();
}

double EditItemCustomShape::roundRadius() const
{
    return getParam(EditItemCustomShapeKeys::kRoundRadius, 0.0).toDouble();
}

double EditItemCustomShape::sectorStart() const
{
    return getParam(EditItemCustomShapeKeys::kSectorStart, 0.0).toDouble();
}

double EditItemCustomShape::sectorSweep() const
{
    if (!hasParam(EditItemCustomShapeKeys::kSectorSweep)) {
        return 1.0;
    }
    return getParam(EditItemCustomShapeKeys::kSectorSweep).toDouble();
}

double EditItemCustomShape::sectorInnerRadius() const
{
    return getParam(EditItemCustomShapeKeys::kSectorInnerRadius, 0.0).toDouble();
}

QPen EditItemCustomShape::pen() const
{
    const QVariant value = getParam(EditItemCustomShapeKeys::kPen);
    return value.canConvert<QPen>() ? value.value<QPen>() : QPen();
}

QRectF EditItemCustomShape::selectionRect() const
{
    return mSelection ? mSelection->rect : QRectF();
}

void EditItemCustomShape::setSelectionRect(const QRectF& rect)
{
    if (!mSelection || rect.isEmpty()) {
        return;
    }
    mSelection->rect = rect;
    onSelectionChanged();
    refreshHandles();
    storeSelectionRect(rect);
    updateShape();
}

void EditItemCustomShape::storeSelectionRect(const QRectF& rect)
{
    setParam(EditItemCustomShapeKeys::kSelectionRect, rect);
}

void EditItemCustomShape::setAngle(double value)
{
    storeSelectionRect(selectionRect());
    if (value != angle()) {
        setParam(EditItemCustomShapeKeys::kAngle, value);
        applyRotation(value);
    }
    updateShape();
}

void EditItemCustomShape::applyRotation(double value)
{
    const QPointF c = selectionRect().center();
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(value);
    t.translate(-c.x(), -c.y());
    setTransform(t);
}

double EditItemCustomShape::effectiveRoundRadius() const
{
    const QRectF r = selectionRect();
    return qMax(0.0, qMin(qMin(r.width(), r.height()) / 2, roundRadius()));
}

bool EditItemCustomShape::roundHandlePositions(QPointF* topLeft, QPointF* topRight, QPointF* bottomRight,
                                               QPointF* bottomLeft) const
{
    const QRectF r = selectionRect();
    const double inset = 16 * screenToSceneFactor();
    if (inset > qMin(r.width(), r.height()) / 2) {
        return false;
    }
    double radius = effectiveRoundRadius();
    if (!mRoundRadiusDrag) {
        radius = qMax(radius, inset);
    }
    *topLeft = r.topLeft() + QPointF(radius, radius);
    *topRight = r.topRight() + QPointF(-radius, radius);
    *bottomRight = r.bottomRight() + QPointF(-radius, -radius);
    *bottomLeft = r.bottomLeft() + QPointF(radius, -radius);
    return true;
}

void EditItemCustomShape::refreshHandles()
{
    if (mSelection) {
        mSelection->refreshHandles();
    }
}

QPointF EditItemCustomShape::ellipsePoint(const QRectF& rect, double t)
{
    if (!(rect.width() > 0 && rect.height() > 0)) {
        return QPointF(0, 0);
    }
    const double radians = t * M_PI / 180.0;
    return rect.center() + QPointF(rect.width() / 2 * std::cos(radians), rect.height() / 2 * std::sin(radians));
}

QPainterPath EditItemCustomShape::outlinePath() const
{
    const QRectF rect = selectionRect();
    const double sweep = sectorSweep();
    const double start = sectorStart();
    const double inner = sectorInnerRadius();
    const double radius = effectiveRoundRadius();
    const int mode = pathMode();
    PathCache& c = mPathCache;
    if (c.pathMode == mode && c.rect == rect && c.sweep == sweep && c.start == start && c.innerRadius == inner &&
        c.roundRadius == radius) {
        return c.path;
    }
    c.pathMode = mode;
    c.rect = rect;
    c.sweep = sweep;
    c.start = start;
    c.innerRadius = inner;
    c.roundRadius = radius;
    QPainterPath path;
    if (mode == PathRect) {
        if (radius > 0) {
            path.addRoundedRect(rect, radius, radius, Qt::AbsoluteSize);
        } else {
            path.addRect(rect);
        }
    } else if (mode == PathEllipse) {
        if (sweep != 1.0) {
            path.moveTo(rect.center());
            path.arcTo(rect, -start, -sweep * 360.0);
            path.closeSubpath();
        } else {
            path.addEllipse(rect);
        }
        if (inner > 0) {
            QPainterPath hole;
            const QSizeF size(rect.width() * inner, rect.height() * inner);
            hole.addEllipse(QRectF(rect.center() - QPointF(size.width() / 2, size.height() / 2), size));
            path = path.subtracted(hole);
        }
    }
    c.path = path;
    return path;
}

QPainterPath EditItemCustomShape::mappedShapePath(bool withTransform) const
{
    const QPainterPath path = outlinePath();
    return withTransform ? transform().map(path) : path;
}

void EditItemCustomShape::updateShape()
{
    prepareGeometryChange();
    const QPainterPath outline = outlinePath();
    const QPen p = pen();
    const double f = screenToSceneFactor();
    if (hasFocus()) {
        const double grow = qMax(2 * kSquareHandleSize * f, p.widthF());
        QPainterPath grown;
        grown.addRect(selectionRect().adjusted(-grow, -grow, grow, grow));
        mHitPath = grown;
    } else if (isFilling()) {
        mHitPath = outline;
    } else {
        mHitPath = StrokeShapeFromPath(outline, p);
    }
    const double margin = p.widthF() / 2 + 2 * f + kSquareHandleSize * f;
    mBoundingRect = mHitPath.boundingRect().united(outline.boundingRect().adjusted(-margin, -margin, margin, margin));
    update();
}

void EditItemCustomShape::applyParams(bool, const QMap<QString, QVariant>&)
{
    const QVariant rect = getParam(EditItemCustomShapeKeys::kSelectionRect);
    mSelection->rect = rect.canConvert<QRectF>() ? rect.toRectF() : QRectF();
    onSelectionChanged();
    refreshHandles();
    applyRotation(angle());
    updateShape();
}

void EditItemCustomShape::commitToUndo()
{
    if (TrigerGraphicEditManage* owner = manage()) {
        owner->unredo()->commit(this);
    }
}

void EditItemCustomShape::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Alt with a tool selected copies the item: the press belongs to the manager below.
    const TrigerGraphicScene* s = graphicScene();
    TrigerGraphicEditManage* owner = manage();
    if (event->button() == Qt::LeftButton && s && s->isAltPressed() && supportsAltDragCopy() && !mDragging &&
        owner && owner->isEditMode()) {
        event->ignore();
        return;
    }
    const QPointF p = mapFromScene(event->scenePos());
    const int part = mSelection->hitTest(p);
    mRotationDrag.reset();
    mRoundRadiusDrag.reset();
    mSectorDrag.reset();
    if (part == ShapeRectSelection::PartSectorSweep || part == ShapeRectSelection::PartSectorStart ||
        part == ShapeRectSelection::PartSectorInnerRadius) {
        mSectorDrag = std::make_unique<SectorDrag>();
        mSectorDrag->rect = selectionRect();
        mSectorDrag->handles = sectorHandles();
        mSectorDrag->start = sectorStart();
        mSectorDrag->sweep = sectorSweep();
        mSectorDrag->innerRadius = sectorInnerRadius();
        mSectorDrag->part = part;
        const QPointF c = mSectorDrag->rect.center();
        mSectorDrag->winding.lastRelativeAngle =
            QLineF(c, mSectorDrag->handles.startHandle).angleTo(QLineF(c, mSectorDrag->handles.sweepHandle));
        mSectorDrag->winding.positiveWinding = mSectorDrag->sweep > 0;
    } else if (part == ShapeRectSelection::PartRotate) {
        mRotationDrag = std::make_unique<RotationDrag>();
        mRotationDrag->centre = mapToScene(selectionRect().center());
        mRotationDrag->startAngle = angle();
        mRotationDrag->pressLine = QLineF(mRotationDrag->centre, event->scenePos());
    } else if (part == ShapeRectSelection::PartRoundRadius) {
        mRoundRadiusDrag = std::make_unique<RoundRadiusDrag>();
        const QRectF r = selectionRect();
        mRoundRadiusDrag->rect = r;
        mRoundRadiusDrag->pressPos = p;
        const bool right = p.x() > r.center().x();
        const bool bottom = p.y() > r.center().y();
        mRoundRadiusDrag->corner = bottom ? (right ? 2 : 3) : (right ? 1 : 0);
    } else {
        mSelection->beginDrag(p, part);
    }
    updateShape();
}

void EditItemCustomShape::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    mDragging = true;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (mRotationDrag) {
        const QLineF line(mRotationDrag->centre, event->scenePos());
        double value = mRotationDrag->startAngle - (line.angle() - mRotationDrag->pressLine.angle());
        if (shift) {
            value = std::round(value / 15.0) * 15.0;
        }
        setAngle(value);
        setCursor(cursorForPart(ShapeRectSelection::PartRotate, event->scenePos()));
        return;
    }
    if (mSectorDrag) {
        dragSector(mapFromScene(event->scenePos()), shift);
        return;
    }
    if (mRoundRadiusDrag) {
        const QPointF p = mapFromScene(event->scenePos());
        const QRectF r = mRoundRadiusDrag->rect;
        double into = 0;
        switch (mRoundRadiusDrag->corner) {
        case 0:
            into = qMin(p.x() - r.left(), p.y() - r.top());
            break;
        case 1:
            into = qMin(r.right() - p.x(), p.y() - r.top());
            break;
        case 2:
            into = qMin(r.right() - p.x(), r.bottom() - p.y());
            break;
        default:
            into = qMin(p.x() - r.left(), r.bottom() - p.y());
            break;
        }
        const double radius = qMax(0.0, qMin(into, qMin(r.width(), r.height()) / 2));
        setParam(EditItemCustomShapeKeys::kRoundRadius, radius);
        onRoundRadiusChanged(radius);
        updateShape();
        return;
    }
    const TrigerGraphicScene* s = graphicScene();
    const bool sceneShift = s ? s->isShiftPressed() : shift;
    const bool space = s && s->isSpacePressed();
    const bool alt = s && s->isAltPressed();
    mSelection->dragTo(mapFromScene(event->scenePos()), QRectF(), sceneShift, sceneShift, space, alt);
}

void EditItemCustomShape::mouseReleaseEvent(QGraphicsSceneMouseEvent*)
{
    mDragging = false;
    if (mRotationDrag) {
        mRotationDrag.reset();
    } else if (mSectorDrag) {
        mSectorDrag.reset();
    } else if (mRoundRadiusDrag) {
        mRoundRadiusDrag.reset();
        saveParamsToConfig();
    } else {
        mSelection->dragState = 0;
        mSelection->grabbed = 0;
        refreshHandles();
        const double a = angle();
        if (a != 0) {
            // Keep the shape where it was drawn: the rotation centre moves with the rectangle.
            const QRectF r = selectionRect();
            const QPointF visualCentre = transform().map(r.center());
            mSelection->rect = r.translated(visualCentre - r.center());
            onSelectionChanged();
            refreshHandles();
            applyRotation(a);
        }
    }
    commitToUndo();
    updateShape();
    if (GlobalSettings::instance().mark.markSecondaryEditing == EditItemCustomShapeKeys::kSecondaryEditingOff) {
        SceneFocus::dropItem(this);
    }
}

void EditItemCustomShape::endDragging()
{
    mDragging = false;
    mSelection->dragState = 0;
    mSelection->grabbed = 0;
}

void EditItemCustomShape::simulateDragTo(QPointF scenePos)
{
    QGraphicsSceneMouseEvent move(QEvent::GraphicsSceneMouseMove);
    move.setScenePos(scenePos);
    move.setPos(mapFromScene(scenePos));
    move.setButtons(Qt::LeftButton);
    mouseMoveEvent(&move);
    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    release.setScenePos(scenePos);
    release.setPos(mapFromScene(scenePos));
    release.setButton(Qt::LeftButton);
    mouseReleaseEvent(&release);
}

void EditItemCustomShape::shiftWheelEvent(QGraphicsSceneWheelEvent* event)
{
    const double step = event->delta() > 0 ? 2 : -2;
    const QRectF r = selectionRect().adjusted(-step, -step, step, step);
    if (r.width() > 10 && r.height() > 10) {
        mSelection->rect = r;
        onSelectionChanged();
        refreshHandles();
        commitToUndo();
        update();
    }
    event->accept();
}

void EditItemCustomShape::altWheelEvent(QGraphicsSceneWheelEvent* event)
{
    if (pathMode() != PathRect) {
        event->ignore();
        return;
    }
    const QRectF r = selectionRect();
    const double radius =
        qBound(0.0, roundRadius() + (event->delta() > 0 ? 2 : -2), qMin(r.width(), r.height()) / 2);
    setParam(EditItemCustomShapeKeys::kRoundRadius, radius);
    updateShape();
    commitToUndo();
    saveParamsToConfig();
    event->accept();
}

bool EditItemCustomShape::offsetBy(QPoint offset, bool resize)
{
    QRectF r = selectionRect();
    if (!resize) {
        r.translate(offset);
    } else {
        if (offset.x() < 0) {
            r.setLeft(r.left() + offset.x());
        } else {
            r.setRight(r.right() + offset.x());
        }
        if (offset.y() < 0) {
            r.setTop(r.top() + offset.y());
        } else {
            r.setBottom(r.bottom() + offset.y());
        }
    }
    mSelection->rect = r;
    onSelectionChanged();
    refreshHandles();
    return true;
}

void EditItemCustomShape::preparePainter(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
}

void EditItemCustomShape::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!isWithinRenderZLimit()) {
        return;
    }
    const QPainterPath outline = outlinePath();
    const QPen p = pen();
    if (!(itemFlags() & BodyHidden)) {
        painter->save();
        preparePainter(painter);
        if (isFilling()) {
            painter->fillPath(outline, p.brush());
        } else {
            const double a = std::fmod(std::abs(angle()), 90.0);
            const bool square = a < 0.01 || a > 89.99;
            const bool crisp = pathMode() == PathRect && roundRadius() < 1 && p.widthF() < 6 && square;
            if (crisp) {
                painter->setRenderHint(QPainter::Antialiasing, false);
            }
            painter->setPen(p);
            painter->setBrush(Qt::NoBrush);
            painter->drawPath(outline);
        }
        painter->restore();
    }
    const TrigerGraphicScene* s = graphicScene();
    const bool noBoard = s && (s->paintFlags() & QPainterFlag::NoItemBoard);
    if (!noBoard && (hasFocus() || isHovered())) {
        painter->save();
        paintDecoration(painter, outline, !isFilling() && p.widthF() < 2 * screenToSceneFactor());
        painter->restore();
    }
}

void EditItemCustomShape::paintDecoration(QPainter* painter, const QPainterPath& outline, bool thinOutline)
{
    const QColor theme = GlobalSettings::instance().appearance.themeColor;
    const double f = screenToSceneFactor();
    const bool focused = hasFocus();
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setRenderHint(QPainter::Antialiasing, true);
    const bool hoverOnly = mShapeFlags & HoverOutlineOnly;
    if ((!hoverOnly || !focused) && (isHovered() || !hoverOnly)) {
        QPen outlinePen(theme, focused ? f : 2 * f, thinOutline ? Qt::DashLine : Qt::SolidLine);
        painter->setPen(outlinePen);
        painter->setBrush(Qt::NoBrush);
        if (focused && !mDragging) {
            painter->drawRect(selectionRect());
        }
        painter->drawPath(outline);
    }
    if (focused && !mDragging) {
        const double side = kSquareHandleSize * f;
        painter->setPen(QPen(theme, f));
        painter->setBrush(QColor(255, 255, 255, 200));
        for (const QPointF& handle : mSelection->handles()) {
            painter->drawRect(QRectF(handle.x() - side / 2, handle.y() - side / 2, side, side));
        }
        // "Display of rounded corner control points": 0 never, 1 always, 2 while hovered.
        const int display = GlobalSettings::instance().mark.geometryControlPointDisplay;
        if (display == 1 || (display == 2 && isHovered())) {
            paintRoundAndSectorHandles(painter, theme, f);
        }
    }
}

void EditItemCustomShape::paintRoundAndSectorHandles(QPainter* painter, const QColor& theme, double f)
{
    const double d = kRoundHandleSize * f;
    const auto circle = [&](QPointF centre, bool withDot) {
        painter->setPen(QPen(theme, f));
        painter->setBrush(Qt::white);
        painter->drawEllipse(centre, d / 2, d / 2);
        if (withDot) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(theme);
            painter->drawEllipse(centre, d / 8, d / 8);
        }
    };
    if (pathMode() == PathRect && !(mShapeFlags & NoRoundHandles)) {
        QPointF corners[4];
        if (roundHandlePositions(&corners[0], &corners[1], &corners[2], &corners[3])) {
            for (const QPointF& corner : corners) {
                circle(corner, true);
            }
        }
    } else if (pathMode() == PathEllipse && !(mShapeFlags & NoSectorHandles)) {
        const ShapeSectorGeometry::SectorHandles h = sectorHandles();
        if (!h.fullEllipse) {
            circle(h.startHandle, true);
            circle(h.innerHandle, false);
        }
        circle(h.sweepHandle, false);
    }
}

void EditItemCustomShape::dragSector(QPointF itemPos, bool snap)
{
    SectorDrag& drag = *mSectorDrag;
    switch (drag.part) {
    case ShapeRectSelection::PartSectorSweep:
        setParam(EditItemCustomShapeKeys::kSectorSweep,
                 ShapeSectorGeometry::sweepFor(drag.rect, drag.handles, itemPos, snap, drag.winding));
        break;
    case ShapeRectSelection::PartSectorStart:
        setParam(EditItemCustomShapeKeys::kSectorStart, ShapeSectorGeometry::startFor(drag.rect, itemPos, snap));
        break;
    case ShapeRectSelection::PartSectorInnerRadius: {
        double sweep = drag.sweep;
        const double ratio =
            ShapeSectorGeometry::innerRadiusFor(drag.rect, drag.handles, drag.sweep, itemPos, snap, &sweep);
        setParam(EditItemCustomShapeKeys::kSectorSweep, sweep);
        setParam(EditItemCustomShapeKeys::kSectorInnerRadius, ratio);
        break;
    }
    default:
        qWarning() << "[EditItemCustomShape::dragSector] mSectorControlPoint lastAdjustFlag error"
                   << drag.part;
        return;
    }
    updateShape();
}

ShapeSectorGeometry::SectorHandles EditItemCustomShape::sectorHandles() const
{
    return ShapeSectorGeometry::sectorHandles(selectionRect(), sectorStart(), sectorSweep(), sectorInnerRadius(),
                                              1.5 * kRoundHandleSize * screenToSceneFactor());
}

QCursor EditItemCustomShape::cursorForPart(int part, QPointF scenePos) const
{
    static const JuxCursor::CursorType kRotation[] = {
        JuxCursor::RotateAngle0,   JuxCursor::RotateAngle45,  JuxCursor::RotateAngle90,
        JuxCursor::RotateAngle135, JuxCursor::RotateAngle180, JuxCursor::RotateAngle225,
        JuxCursor::RotateAngle270, JuxCursor::RotateAngle315,
    };
    switch (part) {
    case ShapeRectSelection::PartRotate: {
        const double a = QLineF(mapToScene(selectionRect().center()), scenePos).angle();
        const int sector = int(std::fmod(a + 22.5, 360.0) / 45.0) % 8;
        return JuxCursor::getJuxCursor(kRotation[sector], 0);
    }
    case ShapeRectSelection::PartRoundRadius:
    case ShapeRectSelection::PartSectorSweep:
    case ShapeRectSelection::PartSectorStart:
    case ShapeRectSelection::PartSectorInnerRadius:
        return JuxCursor::getJuxCursor(JuxCursor::RectRound, 0);
    default:
        return QCursor(plainCursorForPart(part));
    }
}

Qt::CursorShape EditItemCustomShape::plainCursorForPart(int part)
{
    switch (part) {
    case RectSelection::TopRight:
    case RectSelection::BottomLeft:
        return Qt::SizeBDiagCursor;
    case RectSelection::BottomRight:
    case RectSelection::TopLeft:
        return Qt::SizeFDiagCursor;
    case RectSelection::Inside:
        return Qt::SizeAllCursor;
    case RectSelection::Left:
    case RectSelection::Right:
        return Qt::SizeHorCursor;
    case RectSelection::Top:
    case RectSelection::Bottom:
        return Qt::SizeVerCursor;
    default:
        return Qt::ArrowCursor;
    }
}

void EditItemCustomShape::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    const TrigerGraphicScene* s = graphicScene();
    if (s && s->isAltPressed() && supportsAltDragCopy()) {
        setCursor(Qt::DragCopyCursor);
        return;
    }
    setCursor(cursorForPart(mSelection->hitTest(event->pos()), event->scenePos()));
}

void EditItemCustomShape::hoverEnterEvent(QGraphicsSceneHoverEvent*)
{
    setHovered(true);
    update();
}

void EditItemCustomShape::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    setHovered(false);
    update();
}

void EditItemCustomShape::focusInEvent(QFocusEvent*)
{
    bringToFront();
    updateShape();
}

void EditItemCustomShape::focusOutEvent(QFocusEvent*)
{
    if (mShapeFlags & NotEditable) {
        setEditEnabled(false);
    }
    unsetCursor();
    updateShape();
}
