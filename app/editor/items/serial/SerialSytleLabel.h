#pragma once

#include "widget/WidgetWithFloatPanel.h"

class SerialStylePanel;

// The marker tool's badge on the bar: a preview of the next marker in the default style. Hovering
// shows the style panel; a left press asks for the number dialog.
class SerialSytleLabel : public WidgetWithFloatPanel
{
    Q_OBJECT
public:
    explicit SerialSytleLabel(QWidget* parent);

    int number() const { return mNumber; }
    void setNumber(int number);
    SerialStylePanel* stylePanel() const { return mPanel; }

signals:
    void sigPressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    SerialStylePanel* mPanel = nullptr;
    int mNumber = 1;
};
