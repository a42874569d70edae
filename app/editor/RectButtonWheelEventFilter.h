#pragma once

#include <QObject>
#include <QPointer>

class FloatPanelRoundRadius;

// Sends the wheel over a rectangle button to its corner-radius panel, so the radius changes while
// the panel is closed. Parent: the button.
class RectButtonWheelEventFilter : public QObject
{
    Q_OBJECT
public:
    RectButtonWheelEventFilter(QObject* button, FloatPanelRoundRadius* target);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<FloatPanelRoundRadius> mTarget;
};
