#pragma once

#include "widget2/JuxWidget2Global.h"

#include <QPointF>
#include <QRectF>

namespace JuxWidget2 {
namespace Internal {

// Hover and press of the clear button inside a text field: a click counts when the left button
// goes down and comes up on the button while it is offered. `offered` says whether the button
// can be used now (enabled control, button shown); `area` is its hit area.
class JUXWIDGET2_EXPORT ClearButtonState
{
public:
    bool isHovered() const { return mHovered; }
    bool isPressed() const { return mPressed; }

    // True when the hover changed.
    bool move(const QPointF& pos, bool offered, const QRectF& area);
    // True when the press landed on the button.
    bool press(const QPointF& pos, bool offered, const QRectF& area);
    // True when the release completes a click; the press ends either way.
    bool release(const QPointF& pos, bool offered, const QRectF& area);
    void reset();
    void endPress() { mPressed = false; }
    void endHover() { mHovered = false; }

private:
    bool mHovered = false;
    bool mPressed = false;
};

} // namespace Internal
} // namespace JuxWidget2
