#pragma once

#include "editor/FloatPanelSliderRow.h"
#include "widget/FloatPanel.h"

#include <QColor>

class JuxColorPalette;

// The text tool's background panel: opacity, corner radius and padding above the colour.
class FloatPanelTextBackground : public FloatPanel
{
    Q_OBJECT
public:
    explicit FloatPanelTextBackground(QWidget* parent);

    // Shown without announcing a change.
    void setColor(const QColor& color);
    void setOpacity(int value);
    void setRounded(int value);
    void setPadding(int value);
    const FloatPanelSliderRow& opacityRow() const { return mOpacity; }
    const FloatPanelSliderRow& roundedRow() const { return mRounded; }
    const FloatPanelSliderRow& paddingRow() const { return mPadding; }
    JuxColorPalette* palette() const { return mPalette; }

signals:
    void sigColorChanged(QColor color);
    void sigOpacityChanged(double value);
    void sigRoundedChanged(double value);
    void sigPaddingChanged(double value);

private:
    FloatPanelSliderRow mOpacity;
    FloatPanelSliderRow mRounded;
    FloatPanelSliderRow mPadding;
    JuxColorPalette* mPalette = nullptr;
};
