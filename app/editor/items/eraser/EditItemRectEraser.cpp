#include "editor/items/eraser/EditItemRectEraser.h"

#include "base/GlobalSettings.h"
#include "editor/SceneFocus.h"
#include "editor/items/eraser/EraserPen.h"
#include "editor/items/eraser/MarkEraserConfig.h"

EditItemRectEraser::EditItemRectEraser(QPointF scenePos, TrigerGraphicEditManage* manage)
    : EditItemCustomShape(scenePos, QStringLiteral("Eraser"), manage)
{
    setShapeFlags(0);
    initParams();
}

EditItemRectEraser::EditItemRectEraser(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage)
    : EditItemCustomShape(params, manage)
{
    setShapeFlags(0);
}

EditItemRectEraser::~EditItemRectEraser() = default;

bool EditItemRectEraser::isEditable() const
{
    return GlobalSettings::instance().mark.eraserReEditing && pathMode() == PathRect;
}

void EditItemRectEraser::initParams()
{
    const MarkEraserConfig& config = MarkEraserConfig::instance();
    const int mode = config.pathMode;
    if (mode != PathRect && mode != PathEllipse) {
        SceneFocus::dropItem(this);
        return;
    }
    setParam(QStringLiteral("PathMode"), mode);
    setParam(QStringLiteral("RoundRadius"), config.rectRoundRadius);
    setParam(QStringLiteral("Pen"), EraserPen::storedPen(config.usablePenWidth()));
    refreshHandles();
    setParam(QStringLiteral("IsFilling"), true);
    updateShape();
    update();
}

void EditItemRectEraser::saveParamsToConfig()
{
    MarkEraserConfig& config = MarkEraserConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("PathMode"), config.pathMode, pathMode());
    MarkConfigBase::setIfDifferent(config.key("RectRoundRadius"), config.rectRoundRadius, roundRadius());
}

QPen EditItemRectEraser::pen() const
{
    return EraserPen::erasePen(EditItemCustomShape::pen(), graphicScene(), this);
}

void EditItemRectEraser::preparePainter(QPainter* painter)
{
    EraserPen::prepareEraseMode(painter, graphicScene());
}

void EditItemRectEraser::focusOutEvent(QFocusEvent* event)
{
    if (!isEditable()) {
        setEditEnabled(false);
    }
    EditItemCustomShape::focusOutEvent(event);
}
