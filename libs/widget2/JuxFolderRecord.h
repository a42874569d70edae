#pragma once

#include "widget2/JuxWidget2Global.h"

#include <QChar>
#include <QString>
#include <QStringList>

namespace JuxWidget2 {

// One folder of a JuxFolderTree as the embedding code hands it in and gets it back
// (JuxFolderTree::Folder). The folders are records, not file-system folders.
struct JUXWIDGET2_EXPORT JuxFolderRecord
{
    QString id;
    // Empty for a top-level folder.
    QString parentId;
    // Stored trimmed; never empty once stored.
    QString name;
    // Drawn at the right end of the row; 0 draws nothing.
    int count = 0;
    bool expanded = false;
    bool enabled = true;
    // A null character means the default folder glyph.
    QChar icon;
};

} // namespace JuxWidget2
