#pragma once

#include "widget2/JuxWidget2Global.h"

#include <QColor>

namespace JuxWidget2 {

class IconButton;
class PushButton;
class SwitchToggle;

namespace Internal {

class ButtonPressState;

// Helpers that the button-like controls share. Their interaction progress runs from 0 (rest)
// over 1 (hovered or focused) to 2 (pressed).
class JUXWIDGET2_EXPORT ButtonInteraction
{
public:
    ButtonInteraction& operator=(const ButtonInteraction&) = default;
    ButtonInteraction& operator=(ButtonInteraction&&) = default;

    // Channel by channel (alpha included) from + (to - from) * t, with t clamped to [0, 1] and NaN
    // taken as 0.
    static QColor blendColor(const QColor& from, const QColor& to, double t);
    // 80 ms into the pressed state, 100 ms out of it, 120 ms otherwise.
    static int transitionDuration(double current, double target);

private:
    friend class JuxWidget2::IconButton;
    friend class JuxWidget2::PushButton;
    friend class JuxWidget2::SwitchToggle;
    friend class ButtonPressState;
    static bool isActivationKey(int key);
};

} // namespace Internal
} // namespace JuxWidget2
