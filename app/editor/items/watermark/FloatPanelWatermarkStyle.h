#pragma once

#include "editor/FloatPanelSliderRow.h"
#include "widget/FloatPanel.h"

#include <QColor>

class JuxColorPalette;

// The watermark's style panel: opacity, size and tile spacing sliders above the colour palette.
class FloatPanelWatermarkStyle : public FloatPanel
{
    Q_OBJECT
public:
    explicit FloatPanelWatermarkStyle(QWidget* parent);

    // Shown without announcing a change.
    void setOpacity(double value);
    void setFontSize(double value);
    void setGap(double value);
    void setColor(const QColor& color);

    const FloatPanelSliderRow& opacityRow() const { return mOpacity; }
    const FloatPanelSliderRow& sizeRow() const { return mSize; }
    const FloatPanelSliderRow& gapRow() const { return mGap; }
    JuxColorPalette* palette() const { return mPalette; }

signals:
    void sigOpacityChanged(double value);
    void sigSizeChanged(double value);
    void sigGapChanged(double value);
    void sigColorChanged(QColor color);

protected:
    // The spacing only matters for tiles.
    void beforeVisible(bool visible) override;

private:
    FloatPanelSliderRow mOpacity;
    FloatPanelSliderRow mSize;
    FloatPanelSliderRow mGap;
    JuxColorPalette* mPalette = nullptr;
};
