#pragma once

#include "widget/WidgetWithFloatPanel.h"

#include <QChar>
#include <QString>

class JuxIconLabel;
class QHBoxLayout;
class QLabel;
class QWheelEvent;

// What a size control shows and allows.
struct SizeCtrlParams
{
    double minimum = 0;
    double maximum = 100;
    double step = 1;
    double value = 50;
    QChar icon;
    QString title;     // the slider row's title in the panel
    QString hint;      // a line under the slider
    QString mainTitle; // shown instead of a null icon
    bool showValue = true;
    int decimals = 0;
    QString suffix;
    bool withFloatPanel = true;
};

namespace EditCtrl {

// A compact value display (icon and value) for a size option: the wheel steps it, hovering opens
// a slider panel.
class SizeCtrl : public WidgetWithFloatPanel
{
    Q_OBJECT
public:
    explicit SizeCtrl(QWidget* parent = nullptr);

    void init(const SizeCtrlParams& params);
    // Shows the value; the panel's slider follows.
    void setValue(double value);
    double value() const { return mParams.value; }
    const SizeCtrlParams& params() const { return mParams; }
    QLabel* valueLabel() const { return mValueLabel; }
    // One wheel step; the event is left for the caller to accept.
    void handleWheel(QWheelEvent* event);

signals:
    void sigValueChanged(double value);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    QHBoxLayout* mLayout = nullptr;
    JuxIconLabel* mIconLabel = nullptr;
    QLabel* mMainTitleLabel = nullptr;
    QLabel* mValueLabel = nullptr;
    SizeCtrlParams mParams;
};

} // namespace EditCtrl
