#pragma once

#include "AnimatedValue.h"
#include "../WideText.h"

#include <cstdint>

namespace juxui {

enum ElementStyle : int32_t {
    StylePrimary = 0,
    StyleSecondary = 1,
    StyleLink = 2,
    StyleDanger = 3,
    StyleMinimize = 4,
    StyleClose = 5,
    StyleCheckBox = 6,
    StyleBusy = 7,
    StyleMenuItem = 8,
};

// One clickable thing: its label (a text key, or a language's display name), box in DIP of the
// 720 x 480 canvas, action and style, and the window that shows it once realized.
struct UiElement
{
    WString label;
    float left = 0, top = 0, right = 0, bottom = 0;
    int32_t action = 0;
    int32_t style = StylePrimary;
    uint32_t window = 0;
    bool hovered = false;
    AnimatedValue hover;
    AnimatedValue press;
    AnimatedValue check;
    AnimatedValue focus;

    float width() const { return right - left; }
    float height() const { return bottom - top; }
};

} // namespace juxui
