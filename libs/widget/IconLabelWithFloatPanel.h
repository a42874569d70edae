#pragma once

#include "widget/JuxWidgetGlobal.h"

#include "platform/kits/JuxIconLabel.h"

class FloatPanel;

// An icon-font label that carries a float panel, shown while it is hovered.
class JUXWIDGET_EXPORT IconLabelWithFloatPanel : public JuxIconLabel
{
    Q_OBJECT
public:
    explicit IconLabelWithFloatPanel(QWidget* parent = nullptr);

    // Attaches the panel to this widget; the panel is left to its Qt parent and deletes itself
    // with this widget. The pointer clears itself when the panel is destroyed.
    void setPanel(FloatPanel* panel);
    FloatPanel* currentPanel() const { return panel; }

private:
    FloatPanel* panel = nullptr;
};
