#include "widget/IconLabelWithFloatPanel.h"

#include "widget/FloatPanel.h"

IconLabelWithFloatPanel::IconLabelWithFloatPanel(QWidget* parent) : JuxIconLabel(parent) {}

void IconLabelWithFloatPanel::setPanel(FloatPanel* newPanel)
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
