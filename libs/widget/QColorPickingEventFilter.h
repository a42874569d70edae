#pragma once

#include <QObject>

class JuxColorPicker;

// Installed on the colour picker while it picks a screen colour: mouse moves follow the colour,
// a release or Space finishes, Return/Enter finishes and accepts, Escape cancels.
class QColorPickingEventFilter : public QObject
{
    Q_OBJECT
public:
    explicit QColorPickingEventFilter(JuxColorPicker* picker);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    JuxColorPicker* mPicker;
};
