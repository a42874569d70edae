#pragma once

#include "widget2/JuxFolderTree.h"

namespace FolderTreeTestSupport {

// A folder named after its id in capitals.
inline JuxWidget2::JuxFolderTree::Folder folder(const QString& id, const QString& parent = QString(),
                                                bool expanded = false)
{
    JuxWidget2::JuxFolderTree::Folder f;
    f.id = id;
    f.parentId = parent;
    f.name = id.toUpper();
    f.expanded = expanded;
    return f;
}

} // namespace FolderTreeTestSupport
