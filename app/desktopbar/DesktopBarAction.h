#pragma once

#include <QList>
#include <QString>

// One button of the desktop bar: ball menu, toolbar and more panel show it, the customisation
// dialog places it.
struct DesktopBarAction
{
    // Stable identifier: names the button in the key lists, in usage events and when triggered.
    QString key;
    QString name;
    // Script text the application runs when the button is triggered.
    QString script;
    // One character: the glyph's code point in the icon font.
    QString icon;
    QString toolTip;
};

inline bool operator==(const DesktopBarAction& a, const DesktopBarAction& b)
{
    return a.key == b.key && a.name == b.name && a.script == b.script && a.icon == b.icon &&
           a.toolTip == b.toolTip;
}
