#include "editor/items/text/TextPanelParts.h"

#include "colorpalette/JuxColorPalette.h"
#include "base/GlobalSettings.h"
#include "style/PixelRatio.h"
#include "widget/JuxSlider.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVariant>

#include <cmath>

namespace TextPanelParts {

FloatPanelSliderRow makeRow(QWidget* parent, QGridLayout* grid, QLayout* layout, int row, const QString& title, int low,
                            int high, double value)
{
    FloatPanelSliderRow made = createFloatPanelSlider(parent, grid ? nullptr : layout, QString());
    made.title->setText(title);
    made.title->setProperty("VLayout", true);
    made.slider->setRange(low, high);
    if (grid) {
        grid->addWidget(made.title, row, 0);
        grid->addWidget(made.slider, row, 1);
        grid->addWidget(made.valueLabel, row, 2);
    }
    showValue(made, std::isfinite(value) ? int(value) : low);
    return made;
}

void showValue(const FloatPanelSliderRow& row, int value)
{
    {
        const QSignalBlocker block(row.slider);
        row.slider->setValue(value);
    }
    setSliderValueLabel(row.valueLabel, value, 0, QString());
}

JuxColorPalette* makePalette(QWidget* parent, const QColor& main)
{
    const GlobalSettings::Mark& mark = GlobalSettings::instance().mark;
    JuxColorPalette::Params params;
    params.blockSize = int(getPixelRatio(parent) * 24);
    params.paletteString = mark.paletteCommon;
    params.paletteLayout = mark.paletteLayout;
    auto* palette = new JuxColorPalette(params, parent);
    palette->setMainColor(main, false);
    return palette;
}

} // namespace TextPanelParts
