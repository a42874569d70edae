#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QObject>

class QComboBox;
class QWheelEvent;
class QWidget;

// Lets the wheel step through a combo box's items one at a time, throttled, over the box and
// over its open list. Installed once per box as the box's child; it cannot be removed.
class JUXWIDGET_EXPORT ComboBoxWheelSwitcher : public QObject
{
public:
    static void Install(QComboBox* box, int limitGapMs);
    // Hands a wheel event to the switcher-equipped combo box under the cursor: true when one was
    // found (the event is then accepted), false when the caller should handle the event itself.
    static bool HandleGlobalWheelEvent(QWheelEvent* event, QWidget* fallbackRoot);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ComboBoxWheelSwitcher(QComboBox* box, int limitGapMs);
    static bool ApplyWheelStep(QComboBox* box, int limitGapMs, QWheelEvent* event);

    QComboBox* box;
    int limitGap;
};
