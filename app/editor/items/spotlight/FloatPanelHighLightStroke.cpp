#include "editor/items/spotlight/FloatPanelHighLightStroke.h"

#include "colorpalette/JuxColorPalette.h"
#include "base/GlobalSettings.h"
#include "editor/MarkConfigBase.h"
#include "editor/items/spotlight/MarkHighLightConfig.h"
#include "style/PixelRatio.h"
#include "widget/FloatPanelDividerLine.h"
#include "widget/JuxSlider.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

FloatPanelHighLightStroke::FloatPanelHighLightStroke(QWidget* parent) : FloatPanel(parent, QssModeNormal)
{
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    column->addLayout(row);
    mSliderRow = createFloatPanelSlider(central, row, QString());
    mSliderRow.title->setText(tr("Stroke Width"));
    mSliderRow.slider->setRange(kMinWidth, kMaxWidth);
    setStrokeWidth(MarkHighLightConfig::instance().strokeWidth);
    column->addWidget(new FloatPanelDividerLine(central));

    const GlobalSettings::Mark& mark = GlobalSettings::instance().mark;
    JuxColorPalette::Params params;
    params.blockSize = int(getPixelRatio(this)) * 24;
    params.paletteString = mark.paletteCommon;
    params.paletteLayout = mark.paletteLayout;
    mPalette = new JuxColorPalette(params, central);
    mPalette->setMainColor(MarkConfigBase::toolColor(MarkHighLightConfig::instance().strokeColor), false);
    column->addWidget(mPalette);
    setCentralWidget(central);

    connect(mPalette, &JuxColorPalette::sigMainColorChanged, this, &FloatPanelHighLightStroke::sigColorChanged);
    connect(mSliderRow.slider, &JuxSlider::valueChanged, this, &FloatPanelHighLightStroke::sigStrokeWidthChanged);
}

void FloatPanelHighLightStroke::setColor(const QColor& color)
{
    const QSignalBlocker block(mPalette);
    mPalette->setMainColor(color, false);
}

void FloatPanelHighLightStroke::setStrokeWidth(double width)
{
    const int value = qBound(kMinWidth, int(width), kMaxWidth);
    {
        const QSignalBlocker block(mSliderRow.slider);
        mSliderRow.slider->setValue(value);
    }
    setSliderValueLabel(mSliderRow.valueLabel, value, 0, QString());
}

int FloatPanelHighLightStroke::strokeWidth() const
{
    return int(mSliderRow.slider->value());
}
