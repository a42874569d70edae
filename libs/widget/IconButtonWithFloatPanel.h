#pragma once

#include "widget/JuxWidgetGlobal.h"

#include "platform/kits/JuxIconButton.h"

class FloatPanel;

// A checkable icon-font button that carries a float panel, shown while it is checked and hovered.
class JUXWIDGET_EXPORT IconButtonWithFloatPanel : public JuxIconButton
{
    Q_OBJECT
public:
    explicit IconButtonWithFloatPanel(QWidget* parent = nullptr);

    // Attaches the panel to this widget; the panel is left to its Qt parent and deletes itself
    // with this widget. The pointer clears itself when the panel is destroyed.
    void setPanel(FloatPanel* panel);
    // Stored only: the icon button draws no drop arrow.
    void setDispalyArrow(bool display) { displayArrow = display; }
    bool isArrowDisplayed() const { return displayArrow; }
    FloatPanel* currentPanel() const { return panel; }

private:
    bool displayArrow = true;
    FloatPanel* panel = nullptr;
};
