#pragma once

#include "editor/FloatPanelSliderRow.h"
#include "widget/FloatPanel.h"

#include <QColor>

class JuxColorPalette;

// The text tool's outline panel: the outline width above the outline colour.
class FloatPanelTextOutline : public FloatPanel
{
    Q_OBJECT
public:
    explicit FloatPanelTextOutline(QWidget* parent);

    // Shown without announcing a change.
    void setColor(const QColor& color);
    void setOutlineSize(int value);
    const FloatPanelSliderRow& sizeRow() const { return mSize; }
    JuxColorPalette* palette() const { return mPalette; }

signals:
    void sigColorChanged(QColor color);
    void sigOutlineSizeChanged(double size);

private:
    FloatPanelSliderRow mSize;
    JuxColorPalette* mPalette = nullptr;
};
