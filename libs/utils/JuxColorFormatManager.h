#pragma once

#include "utils/ColorFormatItem.h"

#include <QList>

// The user's list of colour formats: the default list, the active and next format, and the
// one-line text form kept in the settings: items joined by ";", each "1|0:name:format", with
// "\", ":" and ";" inside name and format escaped by a backslash.
class JUXUTILS_EXPORT JuxColorFormatManager
{
public:
    static QList<ColorFormatItem> getDefaultFormats();
    static QList<ColorFormatItem> getEnabledFormats(const QList<ColorFormatItem>& formats);
    // The first enabled item; the first item when none is enabled; enabled "RGB" for an empty list.
    static ColorFormatItem getFirstEnabledFormat(const QList<ColorFormatItem>& formats);
    // The next enabled item after the one named like current, cyclically; current itself when
    // no other item is enabled; the first enabled item when current's name is not in the list.
    static ColorFormatItem getNextEnabledFormat(const QList<ColorFormatItem>& formats,
                                                const ColorFormatItem& current);
    // The default list when the text holds no valid item.
    static QList<ColorFormatItem> parseFromString(const QString& text);
    static QString serializeToString(const QList<ColorFormatItem>& formats);
};
