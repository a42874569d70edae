#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One button of the desktop bar as the ball, the menu and the more panel show it: a stable key,
// the translated name, the script the application runs, one glyph of the icon font and the tool
// tip. A value type, copied freely.
struct ToolBallActionRecord
{
    QString key;
    QString name;
    QString script;
    QString icon;
    QString toolTip;
};

using ToolBallActionList = QList<ToolBallActionRecord>;

// A comma-separated key list: parts trimmed, empty parts dropped, order kept.
QStringList splitKeyList(const QString& keys);

// The catalogue entries the keys name, in key order: a key the catalogue lacks yields nothing, a
// repeated key yields its entry once at its first place, and of two entries sharing a key the
// later one counts.
ToolBallActionList selectActionsByKeys(const ToolBallActionList& catalogue, const QString& keys);

// The entries of a program list separated by commas, semicolons, full-width commas or line
// breaks that are not blank.
int countListEntries(const QString& text);
