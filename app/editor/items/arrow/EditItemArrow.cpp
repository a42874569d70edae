#include "editor/items/arrow/EditItemArrow.h"

#include "base/GlobalSettings.h"
#include "editor/EditLinePath.h"
#include "editor/EditItemMeta.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/items/arrow/ArrowActions.h"
#include "editor/items/arrow/MarkArrowConfig.h"
#include "saving/PaintFlags.h"
#include "utils/ArrowGeometry.h"

#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QLineF>
#include <QPainter>

const QString EditItemArrow::kKindName = QStringLiteral("Arrow");

namespace EditItemArrowDetail {
constexpr double kControlPointReach = 6.0;
constexpr double kControlPointShapeRadius = 8.0;
} // namespace EditItemArrowDetail

EditItemArrow::EditItemArrow(QPointF scenePos, TrigerGraphicEditManage* manage)
    : EditItemLine(scenePos, kKindName, manage)
{
    setMaxPoints(2);
    setTextOnDoubleClick(true);
    initParams();
}

EditItemArrow::EditItemArrow(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage)
    : EditItemLine(params, manage)
{
    setMaxPoints(2);
    setTextOnDoubleClick(true);
    updateGeometry();
}

EditItemArrow::~EditItemArrow() = default;

void EditItemArrow::initParams()
{
    const MarkArrowConfig& config = MarkArrowConfig::instance();
    QPen p(QBrush(MarkConfigBase::toolColor(config.color)), config.usablePenWidth(),
           static_cast<Qt::PenStyle>(qBound(1, config.penStyle, 5)), Qt::RoundCap, Qt::RoundJoin);
    setParam(kPenKey, p);
    setParam(kLineShapeKey, MarkArrowConfig::usableLineShape(config.lineShape));
    relayoutTexts();
    updateGeometry();
}

void EditItemArrow::saveParamsToConfig()
{
    MarkArrowConfig& config = MarkArrowConfig::instance();
    const QPen p = penParam();
    MarkConfigBase::setIfDifferent(config.key("PenWidth"), config.penWidth, p.widthF());
    config.setColor(p.brush().color());
    MarkConfigBase::setIfDifferent(config.key("PenStyle"), config.penStyle, int(p.style()));
    MarkConfigBase::setIfDifferent(config.key("LineShape"), config.lineShape, arrowStyle());
}

int EditItemArrow::arrowStyle() const
{
    return MarkArrowConfig::usableLineShape(lineShape());
}

bool EditItemArrow::isControlPointEnabled() const
{
    return state() == StateFinished && points().size() >= 2 &&
           !GlobalSettings::instance().mark.arrowDisableCurveControlPoint;
}

bool EditItemArrow::nearControlPoint(QPointF pos) const
{
    return QLineF(pos, midCtrlPointOrCentre()).length() <=
           EditItemArrowDetail::kControlPointReach * screenToSceneFactor();
}

void EditItemArrow::buildLinePath(const QVector<QPointF>& pts)
{
    const int s = arrowStyle();
    QPainterPath path;
    if (!pts.isEmpty()) {
        const QPen stored = penParam();
        if (hasMidCtrlPoint() && pts.size() >= 2) {
            path = BuildEditLinePath({pts.at(0), midCtrlPoint(), pts.at(1)}, s, stored, true);
        } else {
            const QPointF end = isCreating() ? movePoint() : (pts.size() >= 2 ? pts.at(1) : pts.at(0));
            if (end != pts.at(0)) {
                path = GenerateLineShapePath(pts.at(0), end, s, stored);
            }
        }
    }
    mPenWidthFactor = 1.0;
    if (s == 3) {
        setLinePath(path);
        setFillPath(QPainterPath());
        mPenWidthFactor = kThinStyleWidthFactor;
    } else {
        setLinePath(QPainterPath());
        setFillPath(path);
    }
}

QPen EditItemArrow::pen() const
{
    QPen p = penParam();
    p.setWidthF(p.widthF() * mPenWidthFactor);
    return p;
}

QPainterPath EditItemArrow::strokeShape() const
{
    return StrokeShapeFromPath(linePath(), penParam());
}

void EditItemArrow::segmentTextAnchor(int segment, QPointF* point, double* angle)
{
    const QVector<QPointF> pts = points();
    if (hasMidCtrlPoint() && pts.size() >= 2) {
        const QPainterPath curve = GenerateCurvePath({pts.at(0), midCtrlPoint(), pts.at(1)}, 0.5);
        if (point) {
            *point = curve.pointAtPercent(0.5);
        }
        if (angle) {
            *angle = curve.angleAtPercent(0.5);
        }
        return;
    }
    EditItemLine::segmentTextAnchor(segment, point, angle);
}

void EditItemArrow::addDecorationShape(QPainterPath& shape)
{
    if ((hasFocus() || isHovered()) && isControlPointEnabled()) {
        const double r = EditItemArrowDetail::kControlPointShapeRadius * screenToSceneFactor();
        shape.addEllipse(midCtrlPointOrCentre(), r, r);
    }
}

void EditItemArrow::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    const QPointF pos = mapFromScene(event->scenePos());
    if (isControlPointEnabled() && nearControlPoint(pos)) {
        if (event->button() == Qt::RightButton) {
            // Straight at once; the release records the removal, so undo brings the curve back.
            markParamChanged(kMidCtrlPointKey);
            updateGeometry();
        } else {
            mMidPointDragging = true;
        }
        event->accept();
        return;
    }
    EditItemLine::mousePressEvent(event);
}

void EditItemArrow::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!mMidPointDragging) {
        EditItemLine::mouseMoveEvent(event);
        return;
    }
    setParam(kMidCtrlPointKey, mapFromScene(event->scenePos()));
    relayoutTexts();
    updateGeometry();
}

void EditItemArrow::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (!mMidPointDragging) {
        EditItemLine::mouseReleaseEvent(event);
        return;
    }
    mMidPointDragging = false;
    commitChange();
    updateGeometry();
}

void EditItemArrow::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    if (!isCreating() && (hasFocus() || isHovered()) && isControlPointEnabled() &&
        nearControlPoint(mapFromScene(event->scenePos()))) {
        setCursor(Qt::SizeVerCursor);
        return;
    }
    EditItemLine::hoverMoveEvent(event);
}

void EditItemArrow::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    if (!isWithinRenderZLimit()) {
        return;
    }
    EditItemLine::paint(painter, option, widget);
    const TrigerGraphicScene* s = graphicScene();
    const bool noBoard = s && (s->paintFlags() & QPainterFlag::NoItemBoard);
    if (noBoard || !(hasFocus() || isHovered()) || !isControlPointEnabled()) {
        return;
    }
    const double f = screenToSceneFactor();
    const double r = EditItemArrowDetail::kControlPointReach * f;
    const QPointF c = midCtrlPointOrCentre();
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(Qt::black, 3 * f));
    painter->setBrush(QColor(255, 255, 255, 128));
    painter->drawEllipse(c, r, r);
    painter->setPen(QPen(Qt::white, f));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(c, r, r);
    painter->restore();
}

EditItem* EditItemArrow::create(const QPointF& scenePos, TrigerGraphicEditManage* manage)
{
    return new EditItemArrow(scenePos, manage);
}

EditItem* EditItemArrow::createByData(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage)
{
    return new EditItemArrow(params, manage);
}

EditItemMeta* EditItemArrow::meta()
{
    static EditItemMeta record;
    if (record.name.isEmpty()) {
        record.name = kKindName;
        record.title = QT_TRANSLATE_NOOP("QObject", "Arrow");
        record.create = &EditItemArrow::create;
        record.createByData = &EditItemArrow::createByData;
        record.createActions = &ArrowActions::create;
        record.createMode = EditItemMeta::CreateOnPress;
        record.icon = QChar(0xE62A);
        record.shortcutId = 51;
    }
    return &record;
}
