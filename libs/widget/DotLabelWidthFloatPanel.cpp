#include "widget/DotLabelWidthFloatPanel.h"

#include "widget/FloatPanel.h"

DotLabelWidthFloatPanel::DotLabelWidthFloatPanel(QWidget* parent) : JuxIconLabel(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setIconChar(QChar(0xE65C));
}

void DotLabelWidthFloatPanel::setPanel(FloatPanel* newPanel)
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

void DotLabelWidthFloatPanel::mousePressEvent(QMouseEvent*) {}
