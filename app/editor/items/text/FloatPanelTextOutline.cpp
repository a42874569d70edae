#include "editor/items/text/FloatPanelTextOutline.h"

#include "colorpalette/JuxColorPalette.h"
#include "editor/items/text/MarkTextConfig.h"
#include "editor/items/text/TextPanelParts.h"
#include "widget/FloatPanelDividerLine.h"
#include "widget/JuxSlider.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

FloatPanelTextOutline::FloatPanelTextOutline(QWidget* parent) : FloatPanel(parent, QssModeNormal)
{
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const MarkTextConfig& config = MarkTextConfig::instance();
    mSize = TextPanelParts::makeRow(central, nullptr, row, 0, tr("Outline Size"), 1, 50, config.outlineSize);
    column->addLayout(row);
    column->addWidget(new FloatPanelDividerLine(central));
    mPalette = TextPanelParts::makePalette(central, config.outlineColor);
    column->addWidget(mPalette);
    setCentralWidget(central);
    connect(mPalette, &JuxColorPalette::sigMainColorChanged, this, &FloatPanelTextOutline::sigColorChanged);
    connect(mSize.slider, &JuxSlider::valueChanged, this, &FloatPanelTextOutline::sigOutlineSizeChanged);
}

void FloatPanelTextOutline::setColor(const QColor& color)
{
    const QSignalBlocker block(this);
    const QSignalBlocker paletteBlock(mPalette);
    mPalette->setMainColor(color, false);
}

void FloatPanelTextOutline::setOutlineSize(int value)
{
    const QSignalBlocker block(this);
    TextPanelParts::showValue(mSize, value);
}
