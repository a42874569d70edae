#include "widget/IconButtonWithFloatPanel.h"

#include "widget/FloatPanel.h"

IconButtonWithFloatPanel::IconButtonWithFloatPanel(QWidget* parent) : JuxIconButton(parent)
{
    setCheckable(true);
}

void IconButtonWithFloatPanel::setPanel(FloatPanel* newPanel)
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
