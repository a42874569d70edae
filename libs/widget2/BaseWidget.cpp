#include "widget2/BaseWidget.h"

#include "style/PixelRatio.h"
#include "widget2/BaseWindow.h"
#include "widget2/ThemeControl.h"

namespace JuxWidget2 {

BaseWidget::BaseWidget(QWidget* parent) : QWidget(parent)
{
    ThemeControl* control = ThemeControl::instance();
    QWidget::setFont(control->currentFont());
    connect(control, &ThemeControl::sigThemeChanged, this, [this] { refreshTheme(); });
    connect(control, &ThemeControl::sigFontChanged, this,
            [this](const QFont& font) { QWidget::setFont(font); });
}

void BaseWidget::onPixelRatioChanged() {}

void BaseWidget::onThemeChanged() {}

const SemanticTheme& BaseWidget::ColorTheme() const
{
    return ThemeControl::instance()->colorTheme(this);
}

double BaseWidget::PixelRatio() const
{
    for (const QWidget* w = this; w; w = w->parentWidget()) {
        if (auto* window = qobject_cast<const BaseWindow*>(w)) {
            return window->PixelRatio();
        }
    }
    return getPixelRatio(static_cast<const QWidget*>(this)) * ThemeControl::instance()->uiScaleFactor();
}

bool BaseWidget::AnimationEnable() const
{
    return ThemeControl::instance()->animationEnable();
}

void BaseWidget::refreshTheme()
{
    onThemeChanged();
    update();
}

void BaseWidget::refreshTheme(QWidget* widget)
{
    if (!widget) {
        return;
    }
    if (auto* base = qobject_cast<BaseWidget*>(widget)) {
        base->onThemeChanged();
    }
    widget->update();
    const QObjectList children = widget->children();
    for (QObject* child : children) {
        auto* childWidget = qobject_cast<QWidget*>(child);
        // A nested top-level BaseWindow refreshes itself.
        if (childWidget && !qobject_cast<BaseWindow*>(childWidget)) {
            refreshTheme(childWidget);
        }
    }
}

void BaseWidget::refreshPixelRatioMetrics()
{
    onPixelRatioChanged();
    updateGeometry();
    update();
}

void BaseWidget::refreshPixelRatioMetrics(QWidget* widget)
{
    if (!widget) {
        return;
    }
    if (auto* base = qobject_cast<BaseWidget*>(widget)) {
        base->refreshPixelRatioMetrics();
    }
    const QList<BaseWidget*> descendants = widget->findChildren<BaseWidget*>();
    for (BaseWidget* base : descendants) {
        base->refreshPixelRatioMetrics();
    }
}

} // namespace JuxWidget2
