#pragma once

#include "widget/JuxWidgetGlobal.h"

#include "platform/kits/JuxIconLabel.h"

class FloatPanel;

// The "more" dot of an option row, which opens its float panel on hover.
class JUXWIDGET_EXPORT DotLabelWidthFloatPanel : public JuxIconLabel
{
    Q_OBJECT
public:
    explicit DotLabelWidthFloatPanel(QWidget* parent = nullptr);

    // Attaches the panel to this widget; the panel is left to its Qt parent and deletes itself
    // with this widget. The pointer clears itself when the panel is destroyed.
    void setPanel(FloatPanel* panel);
    FloatPanel* currentPanel() const { return panel; }

protected:
    // Presses on the dot are taken here and reach neither the label nor its parent.
    void mousePressEvent(QMouseEvent* event) override;

private:
    FloatPanel* panel = nullptr;
};
