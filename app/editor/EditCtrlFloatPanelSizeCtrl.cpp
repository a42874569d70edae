#include "editor/EditCtrlFloatPanelSizeCtrl.h"

#include "widget/JuxSlider.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace EditCtrl {

FloatPanelSizeCtrl::FloatPanelSizeCtrl(SizeCtrl* owner) : FloatPanel(owner, QssModeNormal), mOwner(owner) {}

void FloatPanelSizeCtrl::setupUi()
{
    QVBoxLayout* column = nullptr;
    mSliderRow = createFloatPanelSliderPage(this, 0, mParams.suffix, &column);
    mExtraText = new QLabel(centralWidget());
    mExtraText->setObjectName(QStringLiteral("FloatPanelSizeCtrlExtraText"));
    mExtraText->setWordWrap(true);
    column->addWidget(mExtraText);
    connect(mSliderRow.slider, &JuxSlider::valueChanged, this, &FloatPanelSizeCtrl::sigValueChanged);
}

void FloatPanelSizeCtrl::applyParams(const SizeCtrlParams& params)
{
    mParams = params;
    setupUi();
    mSliderRow.title->setText(params.title);
    const QSignalBlocker block(mSliderRow.slider);
    mSliderRow.slider->setRangeFloat(params.minimum, params.maximum);
    mSliderRow.slider->setSingleStep(params.step);
    mSliderRow.slider->setValueFloat(params.value);
    setSliderValueLabel(mSliderRow.valueLabel, params.value, params.decimals, params.suffix);
    mExtraText->setText(params.hint);
    mExtraText->setVisible(!params.hint.isEmpty());
}

void FloatPanelSizeCtrl::setValue(double value)
{
    if (value == mParams.value) {
        return;
    }
    mParams.value = value;
    if (mSliderRow.slider) {
        mSliderRow.slider->setValueFloat(value);
        setSliderValueLabel(mSliderRow.valueLabel, value, mParams.decimals, mParams.suffix);
    }
}

void FloatPanelSizeCtrl::wheelEvent(QWheelEvent* event)
{
    if (mOwner) {
        mOwner->handleWheel(event);
        event->accept();
    }
}

} // namespace EditCtrl
