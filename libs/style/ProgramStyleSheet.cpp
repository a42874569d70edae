#include "style/ProgramStyleSheet.h"

#include "utils/FileUtils.h"

#include <QDir>
#include <QFileInfo>

QString programStyleSheet(const QString& relativePath, const QString& resource)
{
    return styleSheetIn(programCopiesFolder(), relativePath, resource);
}

QString styleSheetIn(const QString& folder, const QString& relativePath, const QString& resource)
{
    const QString beside = QDir(folder).filePath(relativePath);
    return QFileInfo(beside).isFile() ? beside : resource;
}
