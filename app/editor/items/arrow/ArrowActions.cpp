#include "editor/items/arrow/ArrowActions.h"

#include "editor/items/arrow/MarkArrowConfig.h"

#include <QDebug>

ArrowActions::ArrowActions(QObject* parent) : EditActions(parent), mCursor(Qt::CrossCursor) {}

EditActions* ArrowActions::create(QObject* parent)
{
    return new ArrowActions(parent);
}

void ArrowActions::refreshWidgets()
{
    // The bar's controls come with the tool bar; they read shownLineShape and the defaults.
}

void ArrowActions::setActionsBar(ActionsBar*, int)
{
    qWarning() << "[ArrowActions::setActionsBar] not available";
}

int ArrowActions::shownLineShape() const
{
    return MarkArrowConfig::usableLineShape(MarkArrowConfig::instance().lineShape);
}

bool ArrowActions::setColor(const QColor& color)
{
    if (!color.isValid()) {
        return false;
    }
    onColorChanged(color);
    return true;
}

void ArrowActions::onLineShapeChanged(int shape)
{
    // A box without a current entry reports 0 or -1: that is no style to store.
    MarkArrowConfig& config = MarkArrowConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("LineShape"), config.lineShape, MarkArrowConfig::usableLineShape(shape));
    emit sigConfigUpdated();
}

void ArrowActions::onPenStyleChanged(int style)
{
    MarkArrowConfig& config = MarkArrowConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("PenStyle"), config.penStyle, style);
    emit sigConfigUpdated();
}

void ArrowActions::onPenWidthChanged(double width)
{
    MarkArrowConfig& config = MarkArrowConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("PenWidth"), config.penWidth, width);
    emit sigConfigUpdated();
}

void ArrowActions::onColorChanged(const QColor& color)
{
    MarkArrowConfig::instance().setColor(color);
    emit sigConfigUpdated();
}
