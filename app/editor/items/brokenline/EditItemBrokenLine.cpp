#include "editor/items/brokenline/EditItemBrokenLine.h"

#include "base/GlobalSettings.h"
#include "editor/EditItemMeta.h"
#include "editor/items/brokenline/BrokenLineActions.h"
#include "editor/items/brokenline/MarkBrokenLineConfig.h"
#include "utils/ArrowGeometry.h"

#include <QLineF>

const QString EditItemBrokenLine::kKindName = QStringLiteral("BrokenLine");

EditItemBrokenLine::EditItemBrokenLine(QPointF scenePos, TrigerGraphicEditManage* manage)
    : EditItemLine(scenePos, kKindName, manage)
{
    initParams();
}

EditItemBrokenLine::EditItemBrokenLine(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage)
    : EditItemLine(params, manage)
{
    updateGeometry();
}

EditItemBrokenLine::~EditItemBrokenLine() = default;

void EditItemBrokenLine::initParams()
{
    const MarkBrokenLineConfig& config = MarkBrokenLineConfig::instance();
    const GlobalSettings::Mark& mark = GlobalSettings::instance().mark;
    const int style = config.penStyle >= 1 && config.penStyle <= 5 ? config.penStyle : 1;
    QPen p(QBrush(MarkConfigBase::toolColor(config.color)), config.usablePenWidth(), static_cast<Qt::PenStyle>(style),
           mark.brokenLineCapStyle == 1 ? Qt::RoundCap : Qt::SquareCap,
           mark.brokenLineJoinStyle == 1 ? Qt::RoundJoin : Qt::MiterJoin);
    setParam(kStraightCurveModeKey, config.straightCurveMode);
    setParam(kStartArrowTypeKey, MarkBrokenLineConfig::usableHeadType(config.startArrowType));
    setParam(kEndArrowTypeKey, MarkBrokenLineConfig::usableHeadType(config.endArrowType));
    setParam(kPenKey, p);
    setParam(kFillPathKey, config.fill);
    updateGeometry();
}

void EditItemBrokenLine::saveParamsToConfig()
{
    MarkBrokenLineConfig& config = MarkBrokenLineConfig::instance();
    const QPen p = penParam();
    MarkConfigBase::setIfDifferent(config.key("Fill"), config.fill, isFill());
    MarkConfigBase::setIfDifferent(config.key("PenWidth"), config.penWidth, p.widthF());
    MarkConfigBase::setIfDifferent(config.key("PenStyle"), config.penStyle, int(p.style()));
    config.setColor(p.brush().color());
    MarkConfigBase::setIfDifferent(config.key("StraightCurveMode"), config.straightCurveMode, straightCurveMode());
    MarkConfigBase::setIfDifferent(config.key("StartArrowType"), config.startArrowType, startArrowType());
    MarkConfigBase::setIfDifferent(config.key("EndArrowType"), config.endArrowType, endArrowType());
}

bool EditItemBrokenLine::isFill() const
{
    return getParam(kFillPathKey, false).toBool();
}

int EditItemBrokenLine::startArrowType() const
{
    return MarkBrokenLineConfig::usableHeadType(getParam(kStartArrowTypeKey, 0).toInt());
}

int EditItemBrokenLine::endArrowType() const
{
    return MarkBrokenLineConfig::usableHeadType(getParam(kEndArrowTypeKey, 0).toInt());
}

double EditItemBrokenLine::headLengthFactor(int headType)
{
    switch (headType) {
    case 2:
    case 3:
        return 3;
    case 4:
    case 8:
        return 5;
    case 5:
        return 1.5;
    case 7:
    case 9:
        return 4;
    case 11:
        return 3.5;
    case 12:
        return 2.2;
    case 1:
    case 6:
    case 10:
        return 2.5;
    default:
        return headType > 12 ? 5 : 0;
    }
}

void EditItemBrokenLine::buildLinePath(const QVector<QPointF>& pts)
{
    setLinePath(QPainterPath());
    setFillPath(QPainterPath());
    const int n = pts.size();
    const bool creating = isCreating();
    const int curveMode = straightCurveMode();
    if (isFill() && (n > 2 || (n == 2 && creating))) {
        QVector<QPointF> outline = pts;
        if (creating) {
            outline.append(movePoint());
        }
        QPainterPath area;
        if (curveMode == 1 && (n > 2 || (creating && n > 1))) {
            outline.append(pts.first());
            area = GenerateCurvePath(outline, 0.5);
        } else {
            area.moveTo(outline.first());
            for (int i = 1; i < outline.size(); ++i) {
                area.lineTo(outline.at(i));
            }
            area.closeSubpath();
        }
        setFillPath(area);
        return;
    }
    if (n < 1) {
        return;
    }
    const QPen p = penParam();
    const int endType = endArrowType();
    QVector<QPointF> line = pts;
    if (creating) {
        if (n < 2 || endType == 0 ||
            QLineF(movePoint(), pts.last()).length() > headLengthFactor(endType) * p.widthF()) {
            line.append(movePoint());
        }
    }
    GenerateBrokenLinePathParams params;
    params.points = line;
    params.startArrowType = startArrowType();
    params.endArrowType = endType;
    params.penStyle = p.style();
    params.width = p.widthF();
    params.straightCurveMode = curveMode;
    params.windingCombine = creating || hitIndex() != HitNothing;
    params.capStyle = p.capStyle();
    params.joinStyle = p.joinStyle();
    setLinePath(GenerateBrokenLinePath(params));
}

EditItem* EditItemBrokenLine::create(const QPointF& scenePos, TrigerGraphicEditManage* manage)
{
    return new EditItemBrokenLine(scenePos, manage);
}

EditItem* EditItemBrokenLine::createByData(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage)
{
    return new EditItemBrokenLine(params, manage);
}

EditItemMeta* EditItemBrokenLine::meta()
{
    static EditItemMeta record;
    if (record.name.isEmpty()) {
        record.name = kKindName;
        record.title = QT_TRANSLATE_NOOP("QObject", "Broken line");
        record.create = &EditItemBrokenLine::create;
        record.createByData = &EditItemBrokenLine::createByData;
        record.createActions = &BrokenLineActions::create;
        record.createMode = EditItemMeta::CreateOnPress;
        record.icon = QChar(0xE600);
        record.shortcutId = 50;
    }
    return &record;
}
