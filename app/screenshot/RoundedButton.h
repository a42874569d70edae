#pragma once

#include "widget/ButtonWithFloatPanel.h"

#include <QPointer>

class FloatPanelRoundRadius;
class ScreenShotView;

// Switches rounded corners of the selection on and off; its panel (and the wheel while it is
// checked) sets the radius. The user's choices are stored; a radius the view reports is only shown.
class RoundedButton : public ButtonWithFloatPanel
{
    Q_OBJECT
public:
    explicit RoundedButton(ScreenShotView* view, QWidget* parent = nullptr);

    FloatPanelRoundRadius* radiusPanel() const { return mPanel; }
    void syncFromSettings();
    // The view's corner radius changed (a handle was dragged or a record restored).
    void setRadiusFromView(double radius);

signals:
    void roundRadiusChanged();

public slots:
    void onButtonClicked();
    void onSliderValueChanged(double value);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void applyRadiusToView();

    QPointer<ScreenShotView> mView;
    FloatPanelRoundRadius* mPanel = nullptr;
    bool mGuard = false;
};
