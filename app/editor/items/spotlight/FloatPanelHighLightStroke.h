#pragma once

#include "editor/FloatPanelSliderRow.h"
#include "widget/FloatPanel.h"

#include <QColor>

class JuxColorPalette;

// The spotlight's outline panel: a width slider above the outline colour palette.
class FloatPanelHighLightStroke : public FloatPanel
{
    Q_OBJECT
public:
    static constexpr int kMinWidth = 1;
    static constexpr int kMaxWidth = 50;

    explicit FloatPanelHighLightStroke(QWidget* parent);

    // Shown without announcing a change.
    void setColor(const QColor& color);
    void setStrokeWidth(double width);
    int strokeWidth() const;
    const FloatPanelSliderRow& sliderRow() const { return mSliderRow; }
    JuxColorPalette* palette() const { return mPalette; }

signals:
    void sigColorChanged(QColor color);
    void sigStrokeWidthChanged(double width);

private:
    FloatPanelSliderRow mSliderRow;
    JuxColorPalette* mPalette = nullptr;
};
