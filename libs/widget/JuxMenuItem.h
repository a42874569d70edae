#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QChar>
#include <QString>
#include <QVariant>

// One entry of a popup menu button: its identity, glyph, title and shortcut text.
struct JUXWIDGET_EXPORT JuxMenuItem
{
    JuxMenuItem() = default;
    JuxMenuItem(const QVariant& value, const QChar& iconChar, const QString& titleText,
                const QString& shortcutText)
        : value(value), iconChar(iconChar), titleText(titleText), shortcutText(shortcutText)
    {
    }

    QVariant value;
    QChar iconChar;
    QString titleText;
    QString shortcutText;
};
