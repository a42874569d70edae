#include "screenshot/RoundedButton.h"

#include "screenshot/ShotConfSetters.h"
#include "editor/FloatPanelRoundRadius.h"
#include "screenshot/ScreenShotView.h"
#include "base/ShotSettings.h"

#include <QSignalBlocker>
#include <QWheelEvent>
#include <QtMath>

#include <algorithm>

namespace {

int roundHalfUp(double value)
{
    return qFloor(value + 0.5);
}

bool roundRectEnabled()
{
    return ShotSettings::getBool(QStringLiteral("Screenshot.enableRoundRect"), false);
}

// Raised while the button sets the view's radius, so the view's report back is not taken for a
// new radius.
class GuardScope
{
public:
    explicit GuardScope(bool& flag) : mFlag(flag), mWas(flag) { mFlag = true; }
    ~GuardScope() { mFlag = mWas; }

private:
    bool& mFlag;
    bool mWas;
};

} // namespace

RoundedButton::RoundedButton(ScreenShotView* view, QWidget* parent)
    : ButtonWithFloatPanel(parent), mView(view)
{
    setCheckable(true);
    setDispalyArrow(false);
    mPanel = new FloatPanelRoundRadius(this, 0, 100, FloatPanel::QssModeInfoBar);
    mPanel->setValue(1);
    setPanel(mPanel);
    connect(this, &QPushButton::clicked, this, &RoundedButton::onButtonClicked);
    connect(mPanel, &FloatPanelRoundRadius::sigRoundRadiusChanged, this,
            &RoundedButton::onSliderValueChanged);
}

void RoundedButton::syncFromSettings()
{
    const double ratio = ShotSettings::getDouble(QStringLiteral("Screenshot.roundRectRatio"), 0.0);
    const bool enabled = roundRectEnabled();
    {
        const QSignalBlocker blocker(mPanel);
        mPanel->setValue(int(ratio));
    }
    setChecked(enabled);
    if (mView) {
        const GuardScope guard(mGuard);
        mView->setShotRectRoundRadius(enabled ? ratio : 0.0);
    }
}

void RoundedButton::applyRadiusToView()
{
    if (!mView) {
        return;
    }
    const GuardScope guard(mGuard);
    mView->setShotRectRoundRadius(isChecked() ? double(mPanel->value()) : 0.0);
}

void RoundedButton::onButtonClicked()
{
    if (isChecked() != roundRectEnabled()) {
        setConfScreenshotEnableRoundRect(isChecked());
    }
    applyRadiusToView();
    emit roundRadiusChanged();
}

void RoundedButton::onSliderValueChanged(double value)
{
    const int v = int(value);
    if (v > 0 && !isChecked()) {
        const QSignalBlocker blocker(this);
        setChecked(true);
    }
    if (isChecked() &&
        v != roundHalfUp(ShotSettings::getDouble(QStringLiteral("Screenshot.roundRectRatio"), 0.0))) {
        setConfScreenshotRoundRectRatio(v);
    }
    applyRadiusToView();
    emit roundRadiusChanged();
}

void RoundedButton::setRadiusFromView(double radius)
{
    if (mGuard) {
        return;
    }
    const GuardScope guard(mGuard);
    const int r = roundHalfUp(radius);
    if (r == mPanel->value()) {
        return;
    }
    {
        const QSignalBlocker blocker(mPanel);
        mPanel->setValue(r);
    }
    if (radius > 0) {
        const QSignalBlocker blocker(this);
        setChecked(true);
    }
    if (mView) {
        mView->setShotRectRoundRadius(isChecked() ? double(mPanel->value()) : 0.0);
    }
}

void RoundedButton::wheelEvent(QWheelEvent* event)
{
    if (!isChecked()) {
        QWidget::wheelEvent(event);
        return;
    }
    event->accept();
    const int step = event->angleDelta().y() > 0 ? 1 : -1;
    const int next = std::max(mPanel->minimum(), std::min(mPanel->maximum(), mPanel->value() + step));
    {
        const QSignalBlocker blocker(mPanel);
        mPanel->setValue(next);
    }
    onSliderValueChanged(next);
}
