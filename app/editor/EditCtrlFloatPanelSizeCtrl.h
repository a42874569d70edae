#pragma once

#include "editor/EditCtrlSizeCtrl.h"
#include "editor/FloatPanelSliderRow.h"
#include "widget/FloatPanel.h"

#include <QPointer>

class QLabel;

namespace EditCtrl {

// The slider panel of a size control: title, slider, value and an optional hint line. The wheel
// over it steps its control.
class FloatPanelSizeCtrl : public FloatPanel
{
    Q_OBJECT
public:
    explicit FloatPanelSizeCtrl(SizeCtrl* owner);

    void applyParams(const SizeCtrlParams& params);
    void setValue(double value);
    double value() const { return mParams.value; }
    const FloatPanelSliderRow& sliderRow() const { return mSliderRow; }
    QLabel* extraTextLabel() const { return mExtraText; }

signals:
    void sigValueChanged(double value);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void setupUi();

    QPointer<SizeCtrl> mOwner;
    FloatPanelSliderRow mSliderRow;
    QLabel* mExtraText = nullptr;
    SizeCtrlParams mParams;
};

} // namespace EditCtrl
