#pragma once

#include "systemutils/JuxSystemUtilsGlobal.h"

#include <QList>
#include <QRect>
#include <QString>

#include <optional>

// Geometry rules of the file-manager sources: which folder pane an item or list belongs to and
// which list the user works in. Rectangles are screen pixels; right and bottom edges are the
// first pixel outside (x + width, y + height), as the controls report them.

// A folder box or label: the folder it shows and where it is.
struct JUXSYSTEMUTILS_EXPORT SelectionPane
{
    QString folder;
    QRect rect;
    QString className;
};

// The pane of a selected item among panes that overlap it horizontally: the nearest, where a
// pane above counts its gap to the item and any other its smaller edge distance; the first wins
// a tie. No overlapping pane: the first pane; no pane: nullopt (index into `panes`).
JUXSYSTEMUTILS_EXPORT std::optional<int> nearestPaneForItem(const QList<SelectionPane>& panes,
                                                            const QRect& item);

// As nearestPaneForItem, but a pane lying wholly above the item always beats one that does not;
// with no overlapping pane, the first pane with a folder.
JUXSYSTEMUTILS_EXPORT std::optional<int> abovePaneForItem(const QList<SelectionPane>& panes,
                                                          const QRect& item);

// The folder box of a list: among panes overlapping the list horizontally and lying wholly
// above it, the lowest score, score = list top - pane bottom, less 1000 for an address box
// ("ComboBoxEx32"); the first wins a tie.
JUXSYSTEMUTILS_EXPORT std::optional<int> folderPaneForList(const QList<SelectionPane>& panes,
                                                           const QRect& list);

// The list that holds the focus window by geometry: the first list containing the focus's centre,
// else the one with the largest overlap (a later one only when strictly larger). Lists without a
// rectangle are skipped.
JUXSYSTEMUTILS_EXPORT std::optional<int> listUnderFocus(const QList<std::optional<QRect>>& lists,
                                                        const QRect& focus);

// Of two or more selected items, those in the focused element's pane: items with a size that
// overlap the focused rectangle, or whose horizontal centre lies within max(32, half the smaller
// width) of its centre. Indexes of the kept items; all items when none would be kept.
JUXSYSTEMUTILS_EXPORT QList<int> itemsInFocusedPane(const QList<QRect>& items, const QRect& focused);
