#include "editor/items/spotlight/HighLightActions.h"

#include "editor/TrigerGraphicEditManage.h"
#include "editor/items/spotlight/EditItemHighLightTypeParams.h"
#include "editor/items/spotlight/HighLightMaskItem.h"
#include "editor/items/spotlight/MarkHighLightConfig.h"

#include <QDebug>

HighLightActions::HighLightActions(QObject* parent) : EditActions(parent), mCursor(Qt::CrossCursor) {}

EditActions* HighLightActions::create(QObject* parent)
{
    return new HighLightActions(parent);
}

HighLightMaskItem* HighLightActions::mask() const
{
    return HighLightMaskItem::find(qobject_cast<TrigerGraphicEditManage*>(parent()));
}

EditItemHighLightTypeParams* HighLightActions::canvasParams(const char* caller) const
{
    HighLightMaskItem* m = mask();
    if (!m) {
        return nullptr;
    }
    EditItemHighLightTypeParams* params = m->typeParams();
    if (!params) {
        qWarning().noquote() << QStringLiteral("[HighLightActions::%1] getEditTypeParams fail").arg(QLatin1String(caller));
    }
    return params;
}

void HighLightActions::refreshWidgets()
{
    // The bar's controls come with the tool bar; they read the defaults.
}

void HighLightActions::setActionsBar(ActionsBar*, int)
{
    saveTypeParamsToConfig();
    qWarning() << "[HighLightActions::setActionsBar] bar controls not available";
}

void HighLightActions::saveTypeParamsToConfig()
{
    EditItemHighLightTypeParams* params = canvasParams("saveTypeParamsToConfig");
    if (!params) {
        return;
    }
    MarkHighLightConfig& config = MarkHighLightConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("Opacity"), config.opacity, params->opacity());
    MarkConfigBase::setIfDifferent(config.key("Stroke"), config.stroke, params->stroke());
    MarkConfigBase::setIfDifferent(config.key("StrokeWidth"), config.strokeWidth, params->strokeWidth());
    config.setStrokeColor(params->strokeColor());
}

bool HighLightActions::setColor(const QColor& color)
{
    if (!color.isValid()) {
        return false;
    }
    configSetStrokeColor(color);
    return true;
}

void HighLightActions::configSetOpacity(double value)
{
    MarkHighLightConfig& config = MarkHighLightConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("Opacity"), config.opacity, value);
    if (EditItemHighLightTypeParams* params = canvasParams("configSetOpacity")) {
        params->setParam(QStringLiteral("Opacity"), value);
        mask()->update();
    }
}

void HighLightActions::configSetStroke(bool on)
{
    MarkHighLightConfig& config = MarkHighLightConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("Stroke"), config.stroke, on);
    if (EditItemHighLightTypeParams* params = canvasParams("configSetStroke")) {
        params->setParam(QStringLiteral("Stroke"), on);
        mask()->update();
        emit sigConfigUpdated();
    }
}

void HighLightActions::configSetStrokeColor(const QColor& color)
{
    MarkHighLightConfig::instance().setStrokeColor(color);
    if (EditItemHighLightTypeParams* params = canvasParams("configSetStrokeColor")) {
        params->setParam(QStringLiteral("StrokeColor"), color);
        mask()->update();
    }
}

void HighLightActions::configSetStrokeWidth(double width)
{
    MarkHighLightConfig& config = MarkHighLightConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("StrokeWidth"), config.strokeWidth, width);
    if (EditItemHighLightTypeParams* params = canvasParams("configSetStrokeWidth")) {
        params->setParam(QStringLiteral("StrokeWidth"), width);
        mask()->update();
    }
}

void HighLightActions::onPathModeSelected(int mode)
{
    MarkHighLightConfig& config = MarkHighLightConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("PathMode"), config.pathMode, mode);
    emit sigConfigUpdated();
}

void HighLightActions::onRoundRadiusChanged(double radius)
{
    MarkHighLightConfig& config = MarkHighLightConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("RectRoundRadius"), config.rectRoundRadius, radius);
    emit sigConfigUpdated();
}

void HighLightActions::onBarWheel(int angleDelta)
{
    if (angleDelta == 0) {
        return;
    }
    const double current = MarkHighLightConfig::instance().opacity;
    configSetOpacity(qBound(1.0, current + (angleDelta > 0 ? 5 : -5), 100.0));
}
