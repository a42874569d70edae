#pragma once

#include "widget2/JuxFolderRecord.h"

#include <QHash>
#include <QSet>
#include <QVector>

namespace JuxWidget2::Internal {

// The folder table of JuxFolderTree: records keyed by id, each with its ordered children, and the
// ordered top-level ids. Every operation keeps the invariants (unique non-empty ids, trimmed
// non-empty names, known parents, no cycles, every id listed exactly once among its siblings) and
// refuses as a whole, with one warning line, what would break them. Every walk is iterative, so
// any depth of nesting is safe.
class JUXWIDGET2_EXPORT FolderTreeModel
{
public:
    struct Node
    {
        JuxFolderRecord folder;
        QStringList childIds;
    };

    bool addFolder(const JuxFolderRecord& folder, const QString& beforeId);
    // The whole list is checked before the table changes.
    bool setFolders(const QVector<JuxFolderRecord>& folders);
    // Removes the folder with its whole subtree; false for an unknown id (silent).
    bool removeFolder(const QString& id);
    bool renameFolder(const QString& id, const QString& name);
    // Checks and moves; `changed` tells whether the table changed (a move before itself succeeds
    // without a change).
    bool moveFolder(const QString& id, const QString& newParentId, const QString& beforeId,
                    bool hierarchyChangesAllowed, bool* changed = nullptr);
    void clear();

    bool contains(const QString& id) const { return mNodes.contains(id); }
    int size() const { return mNodes.size(); }
    // Null for an unknown id.
    const Node* node(const QString& id) const;
    Node* node(const QString& id);
    // The default record for an unknown id.
    JuxFolderRecord folder(const QString& id) const;
    // The top-level ids for an empty parent, nothing for an unknown one.
    QStringList childIds(const QString& parentId) const;
    const QStringList& rootIds() const { return mRootIds; }
    // True when walking up from `id` meets `ancestor`; a folder is not its own descendant and
    // every stored folder descends from the empty id.
    bool isDescendantOf(const QString& id, const QString& ancestor) const;
    // Ids whose name contains `text` (case-insensitive) or that have such a descendant.
    QSet<QString> searchMatches(const QString& text) const;
    // Every stored id, in no particular order.
    QList<QString> ids() const { return mNodes.keys(); }

private:
    // Every name case-folded once, in one flat list: a search then compares exactly instead of
    // folding every character of every name again, and walks no hash buckets.
    struct SearchEntry
    {
        QString id;
        QString foldedName;
    };
    const QVector<SearchEntry>& searchIndex() const;
    // The list holding a parent's children; null for an unknown parent.
    QStringList* siblings(const QString& parentId);
    void removeSubtree(const QString& id);

    QHash<QString, Node> mNodes;
    QStringList mRootIds;
    mutable QVector<SearchEntry> mSearchIndex;
    mutable bool mSearchIndexValid = false; // cleared by every change of ids or names
};

} // namespace JuxWidget2::Internal
