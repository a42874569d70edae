#pragma once

#include "widget/JuxSlider.h"

class QLabel;
class QPushButton;

// A slider with a bound value label, plus and minus buttons and wheel forwarding from any bound
// widget; its wheel moves at most one step per 50 ms.
class JUXWIDGET_EXPORT SliderWithLabel : public JuxSlider
{
    Q_OBJECT
public:
    explicit SliderWithLabel(QWidget* parent = nullptr);

    void bindLabelValue(QLabel* label);
    void bindCtrlButton(QPushButton* plusButton, QPushButton* minusButton);
    void bindQWidgetForWheel(QWidget* widget);
    void setLabelValue(int value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QLabel* label = nullptr;
};
