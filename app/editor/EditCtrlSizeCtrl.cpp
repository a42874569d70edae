#include "editor/EditCtrlSizeCtrl.h"

#include "editor/EditCtrlFloatPanelSizeCtrl.h"
#include "keymouse/KeyMouseHelpers.h"
#include "platform/kits/JuxIconLabel.h"
#include "style/PixelRatio.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace EditCtrl {

namespace SizeCtrlText {
// Fuzzy equality as Qt's qFuzzyCompare, which also holds for two zeros here.
bool sameValue(double a, double b)
{
    return a == b || std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

QString format(double value, int decimals, const QString& suffix)
{
    const QString number = decimals < 1 ? QString::number(static_cast<long long>(value))
                                        : QString::number(value, 'f', decimals);
    return number + suffix;
}
} // namespace SizeCtrlText

SizeCtrl::SizeCtrl(QWidget* parent) : WidgetWithFloatPanel(parent) {}

void SizeCtrl::init(const SizeCtrlParams& params)
{
    mParams = params;
    mLayout = new QHBoxLayout(this);
    mLayout->setContentsMargins(0, 0, 0, 0);
    mLayout->setSpacing(0);
    if (params.icon.isNull() && !params.mainTitle.isEmpty()) {
        mMainTitleLabel = new QLabel(params.mainTitle, this);
        mMainTitleLabel->setObjectName(QStringLiteral("EditCtrlSizeCtrlMainTitleLabel"));
        mMainTitleLabel->setAlignment(Qt::AlignCenter);
        mMainTitleLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
        mLayout->addWidget(mMainTitleLabel);
    } else {
        mIconLabel = new JuxIconLabel(this);
        mIconLabel->setObjectName(QStringLiteral("EditCtrlSizeCtrlIcon"));
        mIconLabel->setIconChar(params.icon);
        mLayout->addWidget(mIconLabel);
    }
    if (params.showValue) {
        mValueLabel = new QLabel(this);
        mValueLabel->setObjectName(QStringLiteral("EditCtrlSizeCtrlLabel"));
        mValueLabel->setAlignment(Qt::AlignCenter);
        mValueLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
        mValueLabel->setMinimumWidth(int(getPixelRatio(this) * 32));
        mLayout->addWidget(mValueLabel);
    }
    mLayout->addStretch();
    // The stored value is shown as given, even where it lies outside the range.
    mParams.value = std::nan("");
    setValue(params.value);
    if (params.withFloatPanel) {
        auto* panel = new FloatPanelSizeCtrl(this);
        panel->applyParams(params);
        connect(panel, &FloatPanelSizeCtrl::sigValueChanged, this, [this](double x) {
            setValue(x);
            emit sigValueChanged(x);
        });
        setPanel(panel);
    }
}

void SizeCtrl::setValue(double value)
{
    if (!SizeCtrlText::sameValue(value, mParams.value)) {
        mParams.value = value;
    }
    if (auto* panel = qobject_cast<FloatPanelSizeCtrl*>(currentPanel())) {
        panel->setValue(mParams.value);
    }
    if (mValueLabel) {
        mValueLabel->setText(SizeCtrlText::format(mParams.value, mParams.decimals, mParams.suffix));
    }
}

void SizeCtrl::handleWheel(QWheelEvent* event)
{
    if (!isVisible() || WheelEventLimit(event, 50, false)) {
        return;
    }
    const int delta = event->angleDelta().y();
    double next = mParams.value;
    if (delta > 0) {
        next += mParams.step;
    } else if (delta < 0) {
        next -= mParams.step;
    }
    next = std::min(mParams.maximum, std::max(next, mParams.minimum));
    if (!SizeCtrlText::sameValue(next, mParams.value)) {
        setValue(next);
        emit sigValueChanged(mParams.value);
    }
}

void SizeCtrl::wheelEvent(QWheelEvent* event)
{
    handleWheel(event);
    event->accept();
}

} // namespace EditCtrl
