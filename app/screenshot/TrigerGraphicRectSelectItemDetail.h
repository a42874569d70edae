#pragma once

// Helpers shared by the source files of TrigerGraphicRectSelectItem.

#include "base/ShotSettings.h"

#include <QRectF>
#include <QString>

#include <algorithm>

namespace RectSelectItemDetail {

inline QString rectText(const QRectF& r)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(r.x(), 0, 'g', 6)
        .arg(r.y(), 0, 'g', 6)
        .arg(r.width(), 0, 'g', 6)
        .arg(r.height(), 0, 'g', 6);
}

inline int borderWidthSetting()
{
    return std::clamp(ShotSettings::getInt(QStringLiteral("Appearance.Screenshot.SelectionBorderWidth"), 4),
                      0, 20);
}

} // namespace RectSelectItemDetail
