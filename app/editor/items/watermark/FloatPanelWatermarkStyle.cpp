#include "editor/items/watermark/FloatPanelWatermarkStyle.h"

#include "colorpalette/JuxColorPalette.h"
#include "editor/items/text/TextPanelParts.h"
#include "editor/items/watermark/WatermarkConfig.h"
#include "widget/FloatPanelDividerLine.h"
#include "widget/JuxSlider.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

FloatPanelWatermarkStyle::FloatPanelWatermarkStyle(QWidget* parent) : FloatPanel(parent, QssModeNormal)
{
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    column->addLayout(grid);
    const WatermarkConfig& config = WatermarkConfig::instance();
    mOpacity = TextPanelParts::makeRow(central, grid, nullptr, 0, tr("Opacity"), 10, 100, config.opacity);
    mSize = TextPanelParts::makeRow(central, grid, nullptr, 1, tr("Size"), 8, 80, config.fontSize);
    mGap = TextPanelParts::makeRow(central, grid, nullptr, 2, tr("Spacing"), 0, 100, config.gap);
    column->addWidget(new FloatPanelDividerLine(central));
    mPalette = TextPanelParts::makePalette(central, config.currentColor());
    column->addWidget(mPalette);
    setCentralWidget(central);

    connect(mOpacity.slider, &JuxSlider::valueChanged, this, &FloatPanelWatermarkStyle::sigOpacityChanged);
    connect(mSize.slider, &JuxSlider::valueChanged, this, &FloatPanelWatermarkStyle::sigSizeChanged);
    connect(mGap.slider, &JuxSlider::valueChanged, this, &FloatPanelWatermarkStyle::sigGapChanged);
    connect(mPalette, &JuxColorPalette::sigMainColorChanged, this, &FloatPanelWatermarkStyle::sigColorChanged);
}

void FloatPanelWatermarkStyle::setOpacity(double value)
{
    TextPanelParts::showValue(mOpacity, std::isfinite(value) ? int(value) : 0);
}

void FloatPanelWatermarkStyle::setFontSize(double value)
{
    TextPanelParts::showValue(mSize, std::isfinite(value) ? int(value) : 0);
}

void FloatPanelWatermarkStyle::setGap(double value)
{
    TextPanelParts::showValue(mGap, std::isfinite(value) ? int(value) : 0);
}

void FloatPanelWatermarkStyle::setColor(const QColor& color)
{
    const QSignalBlocker block(mPalette);
    mPalette->setMainColor(color, false);
}

void FloatPanelWatermarkStyle::beforeVisible(bool visible)
{
    if (visible) {
        const bool tiled = WatermarkConfig::instance().position == 0;
        mGap.title->setVisible(tiled);
        mGap.slider->setVisible(tiled);
        mGap.valueLabel->setVisible(tiled);
    }
    FloatPanel::beforeVisible(visible);
}
