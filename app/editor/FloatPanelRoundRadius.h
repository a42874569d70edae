#pragma once

#include "editor/FloatPanelSliderRow.h"
#include "widget/FloatPanel.h"

#include <functional>

// A float panel with one slider for a corner radius; the wheel over it steps the radius.
class FloatPanelRoundRadius : public FloatPanel
{
    Q_OBJECT
public:
    FloatPanelRoundRadius(QWidget* parent, int minimum, int maximum, int mode = QssModeNormal);

    int minimum() const { return mMinimum; }
    int maximum() const { return mMaximum; }
    int value() const;
    void setValue(int value);
    // Asked for the radius each time the panel is about to show.
    void setValueGetter(std::function<double()> getter) { mValueGetter = std::move(getter); }
    const FloatPanelSliderRow& sliderRow() const { return mSliderRow; }

signals:
    void sigRoundRadiusChanged(double value);

public slots:
    void beforeVisible(bool visible) override;

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void showValue(int value);

    int mMinimum = 0;
    int mMaximum = 0;
    std::function<double()> mValueGetter;
    FloatPanelSliderRow mSliderRow;
};
