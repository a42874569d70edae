#include "FileManagerObject.h"

#include <QFile>

FileManagerObject::FileManagerObject(const QString& outputFile) : m_outputFile(outputFile) {}

void FileManagerObject::ShowItems(const QStringList& uris, const QString&)
{
    record(QStringLiteral("ShowItems"), uris);
}

void FileManagerObject::ShowFolders(const QStringList& uris, const QString&)
{
    record(QStringLiteral("ShowFolders"), uris);
}

void FileManagerObject::record(const QString& method, const QStringList& uris)
{
    QFile file(m_outputFile);
    if (file.open(QIODevice::Append)) {
        file.write((method + QLatin1Char(' ') + uris.join(QLatin1Char(' ')) + QLatin1Char('\n')).toUtf8());
    }
}
