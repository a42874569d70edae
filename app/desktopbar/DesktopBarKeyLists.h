#pragma once

#include "desktopbar/DesktopBarAction.h"

#include <QList>
#include <QString>
#include <QStringList>

// The three key lists of the desktop bar (always shown, more panel, always hidden), which come
// from settings, imports and sync and so may hold anything.
class DesktopBarKeyLists
{
public:
    // The keys of a list joined with ",": split at ",", each part trimmed, empty parts dropped.
    static QStringList split(const QString& keys);

    // The catalogue entries the keys name, in key order: a key the catalogue lacks yields
    // nothing, a repeated key yields its entry once at its first place, and of two entries
    // sharing a key the later one counts.
    static QList<DesktopBarAction> select(const QList<DesktopBarAction>& catalogue, const QString& keys);

    // Makes every catalogue key stand in exactly one list: unknown, repeated and blank keys go,
    // the first list naming a key keeps it, and keys no list names join the more-panel list in
    // catalogue order. An empty catalogue empties all three. Null pointers count as empty lists
    // and are left alone.
    static void normalize(const QList<DesktopBarAction>& catalogue, QString* alwaysShow, QString* morePanel,
                          QString* alwaysHide);
};
