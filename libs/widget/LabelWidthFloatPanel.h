#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QLabel>

class FloatPanel;

// A text label that carries a float panel, shown while it is hovered.
class JUXWIDGET_EXPORT LabelWidthFloatPanel : public QLabel
{
    Q_OBJECT
public:
    explicit LabelWidthFloatPanel(QWidget* parent = nullptr);

    // Attaches the panel to this widget; the panel is left to its Qt parent and deletes itself
    // with this widget. The pointer clears itself when the panel is destroyed.
    void setPanel(FloatPanel* panel);
    FloatPanel* getPanel() const { return panel; }

private:
    FloatPanel* panel = nullptr;
};
