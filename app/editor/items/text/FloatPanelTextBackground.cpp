#include "editor/items/text/FloatPanelTextBackground.h"

#include "colorpalette/JuxColorPalette.h"
#include "editor/items/text/MarkTextConfig.h"
#include "editor/items/text/TextPanelParts.h"
#include "widget/FloatPanelDividerLine.h"
#include "widget/JuxSlider.h"

#include <QGridLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

FloatPanelTextBackground::FloatPanelTextBackground(QWidget* parent) : FloatPanel(parent, QssModeNormal)
{
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    const MarkTextConfig& config = MarkTextConfig::instance();
    mOpacity = TextPanelParts::makeRow(central, grid, nullptr, 0, tr("Opacity"), 0, 100, config.backgroundOpacity);
    mRounded = TextPanelParts::makeRow(central, grid, nullptr, 1, tr("Rounded"), 0, 30, config.backgroundRounded);
    mPadding = TextPanelParts::makeRow(central, grid, nullptr, 2, tr("Padding"), 0, 50, config.backgroundPadding);
    column->addLayout(grid);
    column->addWidget(new FloatPanelDividerLine(central));
    mPalette = TextPanelParts::makePalette(central, config.backgroundColor);
    column->addWidget(mPalette);
    setCentralWidget(central);
    connect(mPalette, &JuxColorPalette::sigMainColorChanged, this, &FloatPanelTextBackground::sigColorChanged);
    connect(mOpacity.slider, &JuxSlider::valueChanged, this, &FloatPanelTextBackground::sigOpacityChanged);
    connect(mRounded.slider, &JuxSlider::valueChanged, this, &FloatPanelTextBackground::sigRoundedChanged);
    connect(mPadding.slider, &JuxSlider::valueChanged, this, &FloatPanelTextBackground::sigPaddingChanged);
}

void FloatPanelTextBackground::setColor(const QColor& color)
{
    const QSignalBlocker block(this);
    const QSignalBlocker paletteBlock(mPalette);
    mPalette->setMainColor(color, false);
}

void FloatPanelTextBackground::setOpacity(int value)
{
    const QSignalBlocker block(this);
    TextPanelParts::showValue(mOpacity, value);
}

void FloatPanelTextBackground::setRounded(int value)
{
    const QSignalBlocker block(this);
    TextPanelParts::showValue(mRounded, value);
}

void FloatPanelTextBackground::setPadding(int value)
{
    const QSignalBlocker block(this);
    TextPanelParts::showValue(mPadding, value);
}
