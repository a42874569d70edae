#include "widget/LabelWidthFloatPanel.h"

#include "widget/FloatPanel.h"

LabelWidthFloatPanel::LabelWidthFloatPanel(QWidget* parent) : QLabel(parent) {}

void LabelWidthFloatPanel::setPanel(FloatPanel* newPanel)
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
