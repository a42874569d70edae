#include "editor/items/pencil/EditItemPencil.h"

#include "editor/EditItemMeta.h"
#include "editor/PenOpacityWheel.h"
#include "editor/items/pencil/MarkPencilConfig.h"
#include "editor/items/pencil/PencilActions.h"

const QString EditItemPencil::kKindName = QStringLiteral("Pencil");

EditItemPencil::EditItemPencil(const QPointF& start, TrigerGraphicEditManage* manage)
    : EditItemCustom(start, kKindName, manage)
{
    setParam(kPenKey, startingPen());
    update();
}

EditItemPencil::EditItemPencil(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage)
    : EditItemCustom(params, manage)
{
}

EditItemPencil::~EditItemPencil() = default;

QPen EditItemPencil::startingPen()
{
    const MarkPencilConfig& config = MarkPencilConfig::instance();
    // Styles past the custom dash pattern would draw nothing visible.
    const int style = qBound(int(Qt::NoPen), config.penStyle, int(Qt::DashDotDotLine));
    return QPen(QBrush(MarkConfigBase::toolColor(config.color)), config.usablePenWidth(),
                static_cast<Qt::PenStyle>(style), Qt::RoundCap, Qt::RoundJoin);
}

void EditItemPencil::initParams()
{
    const QPen p = startingPen();
    setParam(kPenKey, p);
    if (hasStoredPath()) {
        update();
        return;
    }
    const double w = p.widthF();
    update(storedPath().boundingRect().adjusted(-w, -w, w, w));
}

void EditItemPencil::saveParamsToConfig()
{
    MarkPencilConfig& config = MarkPencilConfig::instance();
    const QPen p = penParam();
    MarkConfigBase::setIfDifferent(config.key("PenWidth"), config.penWidth, p.widthF());
    config.setColor(p.brush().color());
    MarkConfigBase::setIfDifferent(config.key("PenStyle"), config.penStyle, int(p.style()));
}

void EditItemPencil::ctrlWheelEvent(QGraphicsSceneWheelEvent* event)
{
    if (PenOpacityWheel::apply(this, event)) {
        update();
    }
}

EditItem* EditItemPencil::create(const QPointF& scenePos, TrigerGraphicEditManage* manage)
{
    return new EditItemPencil(scenePos, manage);
}

EditItem* EditItemPencil::createByData(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage)
{
    return new EditItemPencil(params, manage);
}

EditItemMeta* EditItemPencil::meta()
{
    static EditItemMeta record;
    if (record.name.isEmpty()) {
        record.name = kKindName;
        record.title = QT_TRANSLATE_NOOP("QObject", "Pencil");
        record.icon = QChar(0xE603);
        record.create = &EditItemPencil::create;
        record.createActions = &PencilActions::create;
        record.createByData = &EditItemPencil::createByData;
        record.createMode = EditItemMeta::CreateOnPress;
        record.shortcutId = 48;
    }
    return &record;
}
