#include "systemutils/WindowQueryRules.h"

#include <algorithm>

std::optional<std::pair<QPoint, QPoint>> fullScreenProbePoints(const QRect& screen)
{
    if (screen.isNull() || screen.isEmpty()) {
        return std::nullopt;
    }
    const int inset = std::min({screen.width() / 4, screen.height() / 4, 8});
    const QPoint last(screen.x() + screen.width() - 1, screen.y() + screen.height() - 1);
    return std::make_pair(screen.topLeft() + QPoint(inset, inset), last - QPoint(inset, inset));
}

int scrollWheelData(bool vertical, bool downOrRight, int amount)
{
    const bool negate = vertical ? downOrRight : !downOrRight;
    return negate ? -amount : amount;
}
