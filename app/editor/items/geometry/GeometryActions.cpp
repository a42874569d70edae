#include "editor/items/geometry/GeometryActions.h"

#include "editor/items/geometry/MarkGeometryConfig.h"

#include <QDebug>

GeometryActions::GeometryActions(QObject* parent) : EditActions(parent), mCursor(Qt::CrossCursor) {}

EditActions* GeometryActions::create(QObject* parent)
{
    return new GeometryActions(parent);
}

void GeometryActions::refreshWidgets()
{
    // The bar's controls come with the tool bar; the defaults are read by the items themselves.
}

void GeometryActions::setActionsBar(ActionsBar*, int)
{
    qWarning() << "[GeometryActions::setActionsBar] not available";
}

bool GeometryActions::setColor(const QColor& color)
{
    if (!color.isValid()) {
        return false;
    }
    onColorChanged(color);
    return true;
}

bool GeometryActions::isPenEnabled() const
{
    return !MarkGeometryConfig::instance().filling;
}

bool GeometryActions::isRoundRadiusEnabled() const
{
    return MarkGeometryConfig::instance().pathMode == 2;
}

void GeometryActions::onShapeSelected(int pathMode)
{
    MarkGeometryConfig& config = MarkGeometryConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("PathMode"), config.pathMode, pathMode);
    emit sigConfigUpdated();
}

void GeometryActions::onFillingClicked(bool filling)
{
    MarkGeometryConfig& config = MarkGeometryConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("Filling"), config.filling, filling);
    emit sigConfigUpdated();
}

void GeometryActions::onPenStyleChanged(int style)
{
    MarkGeometryConfig& config = MarkGeometryConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("PenStyle"), config.penStyle, style);
    emit sigConfigUpdated();
}

void GeometryActions::onPenWidthChanged(double width)
{
    MarkGeometryConfig& config = MarkGeometryConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("PenWidth"), config.penWidth, width);
    emit sigConfigUpdated();
}

void GeometryActions::onRoundRadiusChanged(double radius)
{
    MarkGeometryConfig& config = MarkGeometryConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("RectRoundRadius"), config.rectRoundRadius, radius);
    emit sigConfigUpdated();
}

void GeometryActions::onColorChanged(const QColor& color)
{
    MarkGeometryConfig::instance().setColor(color);
    emit sigConfigUpdated();
}
