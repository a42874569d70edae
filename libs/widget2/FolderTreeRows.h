#pragma once

#include "widget2/FolderTreeModel.h"

#include <functional>

namespace JuxWidget2::Internal {

// One visible row of the folder tree. The guide-line flags of a row come from the chain of its
// ancestors' rows (guideFlags), so the list stays linear in memory however deep the nesting.
struct FolderTreeRow
{
    QString id;
    int depth = 0;
    // Row of the parent folder, -1 at the top level.
    int parentRow = -1;
    // The folder has a later visible sibling.
    bool hasLaterSibling = false;
    // At least one child is visible (under the current search).
    bool hasChildren = false;
};

// The flat list of visible rows in display order, built by an iterative depth-first walk.
class JUXWIDGET2_EXPORT FolderTreeRows
{
public:
    // `searchVisible` is null outside a search; `isExpanded` decides whether children follow.
    void rebuild(const FolderTreeModel& model, const QSet<QString>* searchVisible,
                 const std::function<bool(const QString&)>& isExpanded);
    void clear();

    int count() const { return mRows.size(); }
    const FolderTreeRow& at(int row) const { return mRows.at(row); }
    // -1 when the id has no row.
    int indexOf(const QString& id) const { return mIndex.value(id, -1); }
    // Flag k is true when the folder at depth k + 1 on the path down to this row has a later
    // visible sibling (the row's own folder for the last flag).
    QVector<bool> guideFlags(int row) const;
    // Number of consecutive rows after `row` that are deeper than it.
    int subtreeRowCount(int row) const;

private:
    QVector<FolderTreeRow> mRows;
    QHash<QString, int> mIndex;
};

} // namespace JuxWidget2::Internal
