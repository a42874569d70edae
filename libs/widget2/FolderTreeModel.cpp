#include "widget2/FolderTreeModel.h"

#include <QDebug>

#include <string_view>

namespace JuxWidget2::Internal {

namespace {

// Whether `folded` holds `needle`: a plain search, for the short names and texts of the tree.
bool holds(const QString& folded, const QString& needle)
{
    const std::u16string_view hay(reinterpret_cast<const char16_t*>(folded.constData()), size_t(folded.size()));
    const std::u16string_view part(reinterpret_cast<const char16_t*>(needle.constData()), size_t(needle.size()));
    return hay.find(part) != std::u16string_view::npos;
}

} // namespace

const QVector<FolderTreeModel::SearchEntry>& FolderTreeModel::searchIndex() const
{
    if (!mSearchIndexValid) {
        mSearchIndex.clear();
        mSearchIndex.reserve(mNodes.size());
        for (auto it = mNodes.constBegin(); it != mNodes.constEnd(); ++it) {
            mSearchIndex.append({it.key(), it->folder.name.toCaseFolded()});
        }
        mSearchIndexValid = true;
    }
    return mSearchIndex;
}

bool FolderTreeModel::addFolder(const JuxFolderRecord& folder, const QString& beforeId)
{
    const QString name = folder.name.trimmed();
    if (folder.id.isEmpty() || name.isEmpty() || mNodes.contains(folder.id)) {
        qWarning().noquote() << "[FolderTreeModel::addFolder] Invalid or duplicate folder ID/name";
        return false;
    }
    QStringList* list = siblings(folder.parentId);
    if (!list || (!beforeId.isEmpty() && !list->contains(beforeId))) {
        qWarning().noquote() << "[FolderTreeModel::addFolder] Invalid parent or insertion target";
        return false;
    }
    Node node{folder, {}};
    node.folder.name = name;
    if (beforeId.isEmpty()) {
        list->append(folder.id);
    } else {
        list->insert(list->indexOf(beforeId), folder.id);
    }
    mNodes.insert(folder.id, node);
    mSearchIndexValid = false;
    return true;
}

bool FolderTreeModel::setFolders(const QVector<JuxFolderRecord>& folders)
{
    QHash<QString, Node> nodes;
    nodes.reserve(folders.size());
    for (const JuxFolderRecord& folder : folders) {
        const QString name = folder.name.trimmed();
        if (folder.id.isEmpty() || name.isEmpty() || nodes.contains(folder.id)) {
            qWarning().noquote() << "[FolderTreeModel::setFolders] Invalid or duplicate folder";
            return false;
        }
        Node node{folder, {}};
        node.folder.name = name;
        nodes.insert(folder.id, node);
    }
    QStringList roots;
    for (const JuxFolderRecord& folder : folders) {
        if (folder.parentId.isEmpty()) {
            roots.append(folder.id);
            continue;
        }
        auto parent = nodes.find(folder.parentId);
        if (parent == nodes.end()) {
            qWarning().noquote() << "[FolderTreeModel::setFolders] Parent not found";
            return false;
        }
        parent->childIds.append(folder.id);
    }
    // Every id that is known to reach the top level ends later walks early, so the check is
    // linear in the number of folders whatever the depth.
    QSet<QString> reachesTop;
    reachesTop.reserve(folders.size());
    QSet<QString> walk;
    for (const JuxFolderRecord& folder : folders) {
        walk.clear();
        QString id = folder.id;
        while (!id.isEmpty() && !reachesTop.contains(id)) {
            if (walk.contains(id)) {
                qWarning().noquote() << "[FolderTreeModel::setFolders] Folder cycle detected";
                return false;
            }
            walk.insert(id);
            auto it = nodes.constFind(id);
            if (it == nodes.constEnd()) {
                break;
            }
            id = it->folder.parentId;
        }
        reachesTop.unite(walk);
    }
    mNodes.swap(nodes);
    mSearchIndexValid = false;
    mRootIds.swap(roots);
    return true;
}

bool FolderTreeModel::removeFolder(const QString& id)
{
    auto it = mNodes.constFind(id);
    if (it == mNodes.constEnd()) {
        return false;
    }
    if (QStringList* list = siblings(it->folder.parentId)) {
        list->removeOne(id);
    }
    removeSubtree(id);
    return true;
}

bool FolderTreeModel::renameFolder(const QString& id, const QString& name)
{
    Node* n = node(id);
    const QString trimmed = name.trimmed();
    if (!n || trimmed.isEmpty()) {
        qWarning().noquote() << "[FolderTreeModel::renameFolder] Invalid folder or name";
        return false;
    }
    n->folder.name = trimmed;
    mSearchIndexValid = false;
    return true;
}

bool FolderTreeModel::moveFolder(const QString& id, const QString& newParentId, const QString& beforeId,
                                 bool hierarchyChangesAllowed, bool* changed)
{
    if (changed) {
        *changed = false;
    }
    Node* moved = node(id);
    if (!moved || newParentId == id ||
        (!newParentId.isEmpty() && (!mNodes.contains(newParentId) || isDescendantOf(newParentId, id)))) {
        qWarning().noquote() << "[FolderTreeModel::moveFolder] Invalid folder relationship";
        return false;
    }
    if (!hierarchyChangesAllowed && newParentId != moved->folder.parentId) {
        qWarning().noquote() << "[FolderTreeModel::moveFolder] Hierarchy changes are disabled";
        return false;
    }
    QStringList* target = siblings(newParentId);
    if (!beforeId.isEmpty() && beforeId != id && !target->contains(beforeId)) {
        qWarning().noquote() << "[FolderTreeModel::moveFolder] Invalid insertion target";
        return false;
    }
    if (beforeId == id) {
        return true;
    }
    if (QStringList* old = siblings(moved->folder.parentId)) {
        old->removeOne(id);
    }
    if (beforeId.isEmpty()) {
        target->append(id);
    } else {
        target->insert(target->indexOf(beforeId), id);
    }
    moved->folder.parentId = newParentId;
    if (!newParentId.isEmpty()) {
        node(newParentId)->folder.expanded = true;
    }
    if (changed) {
        *changed = true;
    }
    return true;
}

void FolderTreeModel::clear()
{
    mNodes.clear();
    mSearchIndexValid = false;
    mRootIds.clear();
}

const FolderTreeModel::Node* FolderTreeModel::node(const QString& id) const
{
    auto it = mNodes.constFind(id);
    return it == mNodes.constEnd() ? nullptr : &it.value();
}

FolderTreeModel::Node* FolderTreeModel::node(const QString& id)
{
    auto it = mNodes.find(id);
    return it == mNodes.end() ? nullptr : &it.value();
}

JuxFolderRecord FolderTreeModel::folder(const QString& id) const
{
    const Node* n = node(id);
    return n ? n->folder : JuxFolderRecord();
}

QStringList FolderTreeModel::childIds(const QString& parentId) const
{
    if (parentId.isEmpty()) {
        return mRootIds;
    }
    const Node* n = node(parentId);
    return n ? n->childIds : QStringList();
}

bool FolderTreeModel::isDescendantOf(const QString& id, const QString& ancestor) const
{
    const Node* n = node(id);
    // A stored table has no cycles; the bound only guards against a broken one.
    for (int steps = 0; n && steps <= mNodes.size(); ++steps) {
        if (n->folder.parentId == ancestor) {
            return true;
        }
        n = node(n->folder.parentId);
    }
    return false;
}

QSet<QString> FolderTreeModel::searchMatches(const QString& text) const
{
    QSet<QString> matches;
    if (text.isEmpty()) {
        return matches;
    }
    const QString folded = text.toCaseFolded();
    for (const SearchEntry& entry : searchIndex()) {
        if (!holds(entry.foldedName, folded)) {
            continue;
        }
        // Upward from each match until an id already listed: each id is added once.
        QString id = entry.id;
        while (!id.isEmpty() && !matches.contains(id)) {
            matches.insert(id);
            const Node* n = node(id);
            id = n ? n->folder.parentId : QString();
        }
    }
    return matches;
}

QStringList* FolderTreeModel::siblings(const QString& parentId)
{
    if (parentId.isEmpty()) {
        return &mRootIds;
    }
    Node* n = node(parentId);
    return n ? &n->childIds : nullptr;
}

void FolderTreeModel::removeSubtree(const QString& id)
{
    QStringList pending{id};
    while (!pending.isEmpty()) {
        const QString current = pending.takeLast();
        auto it = mNodes.find(current);
        if (it == mNodes.end()) {
            continue;
        }
        pending.append(it->childIds);
        mNodes.erase(it);
        mSearchIndexValid = false;
    }
}

} // namespace JuxWidget2::Internal
