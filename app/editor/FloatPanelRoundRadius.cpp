#include "editor/FloatPanelRoundRadius.h"

#include "style/PixelRatio.h"
#include "widget/JuxSlider.h"

#include <QLabel>
#include <QWheelEvent>

#include <algorithm>

FloatPanelRoundRadius::FloatPanelRoundRadius(QWidget* parent, int minimum, int maximum, int mode)
    : FloatPanel(parent, QssMode(mode)), mMinimum(minimum), mMaximum(maximum)
{
    mSliderRow = createFloatPanelSliderPage(this, 6, QString());
    mSliderRow.title->setText(tr("Corner radius"));
    const double r = getPixelRatio(this);
    mSliderRow.slider->setRange(minimum, maximum);
    mSliderRow.slider->setSingleStep(1);
    mSliderRow.slider->setTrackHeight(qRound(20 * r));
    mSliderRow.slider->setHandleHeight(qRound(14 * r));
    mSliderRow.slider->setHandleWidth(qRound(20 * r));
    showValue(minimum);
    connect(mSliderRow.slider, &JuxSlider::valueChanged, this, &FloatPanelRoundRadius::sigRoundRadiusChanged);
}

int FloatPanelRoundRadius::value() const
{
    return int(mSliderRow.slider->value());
}

void FloatPanelRoundRadius::setValue(int value)
{
    showValue(value);
}

void FloatPanelRoundRadius::showValue(int value)
{
    mSliderRow.slider->setValue(value);
    setSliderValueLabel(mSliderRow.valueLabel, value, 0, QString());
}

void FloatPanelRoundRadius::beforeVisible(bool visible)
{
    FloatPanel::beforeVisible(visible);
    if (visible && mValueGetter) {
        showValue(int(mValueGetter()));
    }
}

void FloatPanelRoundRadius::wheelEvent(QWheelEvent* event)
{
    JuxSlider* slider = mSliderRow.slider;
    if (!slider) {
        event->ignore();
        return;
    }
    const double step = slider->singleStep();
    double next = event->angleDelta().y() > 0 ? slider->value() + step : slider->value() - step;
    next = std::max(std::min(next, double(mMaximum)), double(mMinimum));
    if (next != slider->value()) {
        showValue(int(next));
        emit sigRoundRadiusChanged(next);
    }
    event->accept();
}
