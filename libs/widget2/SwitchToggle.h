#pragma once

#include "widget2/BaseWidget.h"

class QPropertyAnimation;

namespace JuxWidget2 {

// The on/off switch: a pill-shaped track whose round knob slides from left (off) to right (on).
// knobPosition moves the knob and fades the track into the accent colour; pressProgress stretches
// the knob towards its direction of travel while the switch is held. No hover state.
class JUXWIDGET2_EXPORT SwitchToggle : public BaseWidget
{
    Q_OBJECT
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked NOTIFY sigToggled)
    Q_PROPERTY(double knobPosition READ knobPosition WRITE setKnobPosition)
    Q_PROPERTY(double pressProgress READ pressProgress WRITE setPressProgress)
public:
    explicit SwitchToggle(QWidget* parent = nullptr);
    ~SwitchToggle() override;

    bool isChecked() const { return mChecked; }
    // Programmatic changes emit sigToggled too.
    void setChecked(bool checked);

signals:
    void sigToggled(bool checked);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void onPixelRatioChanged() override;

private:
    double knobPosition() const { return mKnobPosition; }
    void setKnobPosition(double position);
    double pressProgress() const { return mPressProgress; }
    void setPressProgress(double progress);
    void setPressedState(bool pressed);
    void updateMetrics();
    bool animate() const;

    QPropertyAnimation* mKnobAnimation;
    QPropertyAnimation* mPressAnimation;
    double mKnobPosition = 0.0;
    double mPressProgress = 0.0;
    bool mChecked = false;
    bool mFocusRingVisible = false;
    bool mPressed = false;
};

} // namespace JuxWidget2
