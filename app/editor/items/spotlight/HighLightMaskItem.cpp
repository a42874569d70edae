#include "editor/items/spotlight/HighLightMaskItem.h"

#include "base/GlobalSettings.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/items/spotlight/EditItemHighLight.h"
#include "editor/items/spotlight/EditItemHighLightTypeParams.h"
#include "editor/items/spotlight/MarkHighLightConfig.h"

#include <QGraphicsScene>
#include <QPainter>

HighLightMaskItem::HighLightMaskItem(TrigerGraphicEditManage* manage) : QGraphicsObject(manage), mManage(manage)
{
    setZValue(kZValue);
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    connect(manage, &TrigerGraphicEditManage::sigEditLimitRectChange, this,
            [manage]() { HighLightMaskItem::refreshMask(manage); });
    bool created = false;
    auto* params = dynamic_cast<EditItemHighLightTypeParams*>(
        manage->getEditTypeParams(EditItemHighLight::kKindName, true, &created));
    if (params && created) {
        const MarkHighLightConfig& config = MarkHighLightConfig::instance();
        params->setParam(QStringLiteral("Opacity"), config.opacity);
        params->setParam(QStringLiteral("Stroke"), config.stroke);
        params->setParam(QStringLiteral("StrokeWidth"), config.strokeWidth);
        params->setParam(QStringLiteral("StrokeColor"), MarkConfigBase::toolColor(config.strokeColor));
    }
}

HighLightMaskItem::~HighLightMaskItem() = default;

EditItemHighLightTypeParams* HighLightMaskItem::typeParams() const
{
    if (!mManage) {
        return nullptr;
    }
    return dynamic_cast<EditItemHighLightTypeParams*>(mManage->getEditTypeParams(EditItemHighLight::kKindName, false));
}

QRectF HighLightMaskItem::boundingRect() const
{
    return mManage ? mManage->editLimitRect() : QRectF();
}

HighLightMaskItem* HighLightMaskItem::find(TrigerGraphicEditManage* manage)
{
    if (!manage) {
        return nullptr;
    }
    for (QGraphicsItem* child : manage->childItems()) {
        if (auto* mask = dynamic_cast<HighLightMaskItem*>(child)) {
            return mask;
        }
    }
    return nullptr;
}

void HighLightMaskItem::refreshMask(TrigerGraphicEditManage* manage)
{
    if (!manage) {
        return;
    }
    HighLightMaskItem* mask = nullptr;
    QList<EditItemHighLight*> areas;
    for (QGraphicsItem* child : manage->childItems()) {
        if (auto* found = dynamic_cast<HighLightMaskItem*>(child)) {
            mask = mask ? mask : found;
        } else if (auto* area = dynamic_cast<EditItemHighLight*>(child)) {
            // Hidden areas are on their way out (deleted, or undone).
            if (area->isVisible() && !area->isDeletePending()) {
                areas.append(area);
            }
        }
    }
    if (areas.isEmpty()) {
        if (mask) {
            if (mask->scene()) {
                mask->scene()->removeItem(mask);
            }
            manage->removeEditTypeParams(EditItemHighLight::kKindName);
            delete mask;
            // The mosaics read the darkening too.
            manage->refreshMosaicItems();
        }
        return;
    }
    const bool created = !mask;
    if (created) {
        mask = new HighLightMaskItem(manage);
    }
    QPainterPath united;
    for (EditItemHighLight* area : qAsConst(areas)) {
        united = united.united(area->mappedShapePath(true).translated(area->pos()));
    }
    QPainterPath full;
    full.addRect(mask->boundingRect());
    // Areas are told of many things that leave the darkening as it is (Qt reports a new item as
    // shown when it polishes it, at the start of a scene render): the mosaics below the mask,
    // which render the scene to refresh, are refreshed only for a real change.
    if (!created && united == mask->mAreasPath && full.boundingRect() == mask->mBuiltBounds) {
        return;
    }
    mask->mBuiltBounds = full.boundingRect();
    mask->prepareGeometryChange();
    mask->mMaskPath = full.subtracted(united);
    mask->mAreasPath = united;
    mask->update();
    manage->refreshMosaicItems();
}

void HighLightMaskItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const EditItemHighLightTypeParams* params = typeParams();
    const double opacity = params ? params->opacity() : MarkHighLightConfig::instance().opacity;
    const bool smooth = MarkHighLightConfig::instance().isSmooth();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, smooth);
    QColor shade(Qt::black);
    shade.setAlphaF(qBound(0.0, opacity / 100.0, 1.0));
    painter->fillPath(mMaskPath, shade);
    if (params && params->stroke()) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(QBrush(params->strokeColor()), params->strokeWidth(), Qt::SolidLine,
                             smooth ? Qt::RoundCap : Qt::FlatCap, smooth ? Qt::RoundJoin : Qt::MiterJoin));
        painter->drawPath(mAreasPath);
    }
    painter->restore();
}
