#include "widget/WidgetWithFloatPanel.h"

#include "widget/FloatPanel.h"

WidgetWithFloatPanel::WidgetWithFloatPanel(QWidget* parent) : QWidget(parent) {}

void WidgetWithFloatPanel::setPanel(FloatPanel* newPanel)
{
    if (panel) {
        disconnect(panel, nullptr, this, nullptr);
    }
    panel = newPanel;
    if (panel) {
        connect(panel, &QObject::destroyed, this, [this] { panel = nullptr; });
        panel->setAttachParentWidget(this);
    }
}
