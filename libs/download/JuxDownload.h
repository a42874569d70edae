#pragma once

#include "download/JuxDownloadGlobal.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class JuxDownloadItem;

// The process-wide registry of download tasks, one item per task name: asking again for a
// running task joins it, asking for a finished one whose target is still valid reports success
// once more, and any other request for the name replaces the old item.
class JUXDOWNLOAD_EXPORT JuxDownload : public QObject
{
    Q_OBJECT
public:
    static JuxDownload* getInstance();

    JuxDownloadItem* download(const QString& taskName, const QStringList& urls, const QString& targetPath,
                              const QString& expectedMd5);
    JuxDownloadItem* download(const QString& taskName, const QString& url, const QString& targetPath,
                              const QString& expectedMd5);
    JuxDownloadItem* downloadItem(const QString& taskName);
    QList<JuxDownloadItem*> downloadItems() const;
    // Stops the task without an outcome signal, deletes its part file and sidecar, and deletes
    // the item through the event loop.
    void cancel(JuxDownloadItem* item);

    // A task name made safe as a file name; "download" when nothing usable is left.
    static QString sanitizeFileName(const QString& name);

private:
    template <class T>
    friend class AppBound;
    JuxDownload();
    ~JuxDownload() override;

    QList<JuxDownloadItem*> m_items;
};
