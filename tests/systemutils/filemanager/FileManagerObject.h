#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class FileManagerObject : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    explicit FileManagerObject(const QString& outputFile);

public slots:
    void ShowItems(const QStringList& uris, const QString& startupId);
    void ShowFolders(const QStringList& uris, const QString& startupId);

private:
    void record(const QString& method, const QStringList& uris);

    QString m_outputFile;
};
