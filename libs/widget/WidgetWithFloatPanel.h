#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QWidget>

class FloatPanel;

// A plain widget that carries a float panel, shown while it is hovered.
class JUXWIDGET_EXPORT WidgetWithFloatPanel : public QWidget
{
    Q_OBJECT
public:
    explicit WidgetWithFloatPanel(QWidget* parent = nullptr);

    // Attaches the panel to this widget; the panel is left to its Qt parent and deletes itself
    // with this widget. The pointer clears itself when the panel is destroyed.
    void setPanel(FloatPanel* panel);
    FloatPanel* currentPanel() const { return panel; }

private:
    FloatPanel* panel = nullptr;
};
