#include "widget2/ClearButtonState.h"

namespace JuxWidget2 {
namespace Internal {

bool ClearButtonState::move(const QPointF& pos, bool offered, const QRectF& area)
{
    const bool hovered = offered && area.contains(pos);
    if (hovered == mHovered) {
        return false;
    }
    mHovered = hovered;
    return true;
}

bool ClearButtonState::press(const QPointF& pos, bool offered, const QRectF& area)
{
    mPressed = offered && area.contains(pos);
    return mPressed;
}

bool ClearButtonState::release(const QPointF& pos, bool offered, const QRectF& area)
{
    const bool clicked = mPressed && offered && area.contains(pos);
    mPressed = false;
    return clicked;
}

void ClearButtonState::reset()
{
    mHovered = false;
    mPressed = false;
}

} // namespace Internal
} // namespace JuxWidget2
