#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <QDataStream>
#include <QMetaType>
#include <QString>

// One named colour format of the user's list: a template for JuxColorFormatString.
// Registered as the meta type "ColorFormatItem" with data-stream operators.
struct JUXUTILS_EXPORT ColorFormatItem
{
    bool enabled = true;
    QString name;
    QString format;

    ColorFormatItem() = default;
    ColorFormatItem(bool enabled, QString name, QString format)
        : enabled(enabled), name(std::move(name)), format(std::move(format))
    {
    }

    bool operator==(const ColorFormatItem& other) const
    {
        return enabled == other.enabled && name == other.name && format == other.format;
    }
    bool operator!=(const ColorFormatItem& other) const { return !(*this == other); }
};

JUXUTILS_EXPORT QDataStream& operator<<(QDataStream& stream, const ColorFormatItem& item);
JUXUTILS_EXPORT QDataStream& operator>>(QDataStream& stream, ColorFormatItem& item);

Q_DECLARE_METATYPE(ColorFormatItem)
