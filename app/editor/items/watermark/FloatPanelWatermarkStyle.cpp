#include "editor/items/watermark/FloatPanelWatermarkStyle.h"

#include "colorpalette/JuxColorPalette.h"
#include "config/GlobalSettings.h"
#include "editor/items/watermark/WatermarkConfig.h"
#include "style/PixelRatio.h"
#include "widget/FloatPanelDividerLine.h"
#include "widget/JuxSlider.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace FloatPanelWatermarkStyleRows {

FloatPanelSliderRow makeRow(QWidget* parent, QGridLayout* grid, int row, const QString& title, int low, int high)
{
    FloatPanelSliderRow made = createFloatPanelSlider(parent, nullptr, QString());
    made.title->setText(title);
    made.title->setProperty("VLayout", true);
    made.slider->setRange(low, high);
    grid->addWidget(made.title, row, 0);
    grid->addWidget(made.slider, row, 1);
    grid->addWidget(made.valueLabel, row, 2);
    return made;
}

void show(const FloatPanelSliderRow& row, double value)
{
    const int shown = std::isfinite(value) ? int(value) : 0;
    {
        const QSignalBlocker block(row.slider);
        row.slider->setValue(shown);
    }
    setSliderValueLabel(row.valueLabel, shown, 0, QString());
}

} // namespace FloatPanelWatermarkStyleRows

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
    mOpacity = FloatPanelWatermarkStyleRows::makeRow(central, grid, 0, tr("Opacity"), 10, 100);
    mSize = FloatPanelWatermarkStyleRows::makeRow(central, grid, 1, tr("Size"), 8, 80);
    mGap = FloatPanelWatermarkStyleRows::makeRow(central, grid, 2, tr("Spacing"), 0, 100);
    const WatermarkConfig& config = WatermarkConfig::instance();
    setOpacity(config.opacity);
    setFontSize(config.fontSize);
    setGap(config.gap);
    column->addWidget(new FloatPanelDividerLine(central));

    const GlobalSettings::Mark& mark = GlobalSettings::instance().mark;
    JuxColorPalette::Params params;
    params.blockSize = int(getPixelRatio(this) * 24);
    params.paletteString = mark.paletteCommon;
    params.paletteLayout = mark.paletteLayout;
    mPalette = new JuxColorPalette(params, central);
    mPalette->setMainColor(config.currentColor(), false);
    column->addWidget(mPalette);
    setCentralWidget(central);

    connect(mOpacity.slider, &JuxSlider::valueChanged, this, [this](double v) { emit sigOpacityChanged(v); });
    connect(mSize.slider, &JuxSlider::valueChanged, this, [this](double v) { emit sigSizeChanged(v); });
    connect(mGap.slider, &JuxSlider::valueChanged, this, [this](double v) { emit sigGapChanged(v); });
    connect(mPalette, &JuxColorPalette::sigMainColorChanged, this, &FloatPanelWatermarkStyle::sigColorChanged);
}

void FloatPanelWatermarkStyle::setOpacity(double value)
{
    FloatPanelWatermarkStyleRows::show(mOpacity, value);
}

void FloatPanelWatermarkStyle::setFontSize(double value)
{
    FloatPanelWatermarkStyleRows::show(mSize, value);
}

void FloatPanelWatermarkStyle::setGap(double value)
{
    FloatPanelWatermarkStyleRows::show(mGap, value);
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
