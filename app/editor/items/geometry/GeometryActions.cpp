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

template <class T> void GeometryActions::change(const char* param, const T& current, T value)
{
    MarkConfigBase::setIfDifferent(MarkGeometryConfig::instance().key(param), current, value);
    emit sigConfigUpdated();
}

void GeometryActions::onShapeSelected(int pathMode)
{
    change("PathMode", MarkGeometryConfig::instance().pathMode, pathMode);
}

void GeometryActions::onFillingClicked(bool filling)
{
    change("Filling", MarkGeometryConfig::instance().filling, filling);
}

void GeometryActions::onPenStyleChanged(int style)
{
    change("PenStyle", MarkGeometryConfig::instance().penStyle, style);
}

void GeometryActions::onPenWidthChanged(double width)
{
    change("PenWidth", MarkGeometryConfig::instance().penWidth, width);
}

void GeometryActions::onRoundRadiusChanged(double radius)
{
    change("RectRoundRadius", MarkGeometryConfig::instance().rectRoundRadius, radius);
}

void GeometryActions::onColorChanged(const QColor& color)
{
    MarkGeometryConfig::instance().setColor(color);
    emit sigConfigUpdated();
}
