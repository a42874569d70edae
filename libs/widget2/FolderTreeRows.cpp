#include "widget2/FolderTreeRows.h"

namespace JuxWidget2::Internal {

void FolderTreeRows::rebuild(const FolderTreeModel& model, const QSet<QString>* searchVisible,
                             const std::function<bool(const QString&)>& isExpanded)
{
    clear();
    auto visibleChildren = [&](const QStringList& ids) {
        if (!searchVisible) {
            return ids;
        }
        QStringList shown;
        for (const QString& id : ids) {
            if (searchVisible->contains(id)) {
                shown.append(id);
            }
        }
        return shown;
    };
    struct Pending
    {
        QString id;
        int depth;
        int parentRow;
        bool hasLaterSibling;
    };
    QVector<Pending> stack;
    const QStringList roots = visibleChildren(model.rootIds());
    for (int i = roots.size() - 1; i >= 0; --i) {
        stack.append({roots.at(i), 0, -1, i < roots.size() - 1});
    }
    while (!stack.isEmpty()) {
        const Pending item = stack.takeLast();
        const FolderTreeModel::Node* node = model.node(item.id);
        if (!node) {
            continue;
        }
        const QStringList children = visibleChildren(node->childIds);
        const int row = mRows.size();
        mRows.append({item.id, item.depth, item.parentRow, item.hasLaterSibling, !children.isEmpty()});
        mIndex.insert(item.id, row);
        if (children.isEmpty() || !isExpanded(item.id)) {
            continue;
        }
        for (int i = children.size() - 1; i >= 0; --i) {
            stack.append({children.at(i), item.depth + 1, row, i < children.size() - 1});
        }
    }
}

void FolderTreeRows::clear()
{
    mRows.clear();
    mIndex.clear();
}

QVector<bool> FolderTreeRows::guideFlags(int row) const
{
    if (row < 0 || row >= mRows.size()) {
        return {};
    }
    const int depth = mRows.at(row).depth;
    QVector<bool> flags(depth, false);
    // The row itself answers the last flag, its parent the one before, and so on up.
    for (int k = depth - 1, r = row; k >= 0 && r >= 0; --k) {
        flags[k] = mRows.at(r).hasLaterSibling;
        r = mRows.at(r).parentRow;
    }
    return flags;
}

int FolderTreeRows::subtreeRowCount(int row) const
{
    if (row < 0 || row >= mRows.size()) {
        return 0;
    }
    const int depth = mRows.at(row).depth;
    int n = 0;
    while (row + 1 + n < mRows.size() && mRows.at(row + 1 + n).depth > depth) {
        ++n;
    }
    return n;
}

} // namespace JuxWidget2::Internal
