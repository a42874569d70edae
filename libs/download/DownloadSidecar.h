#pragma once

#include "download/JuxDownloadGlobal.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The JSON sidecar "<task>.juxdownload.meta" beside a part file: the request the part belongs to
// and what the server said of the file, so a later run can resume it.
struct JUXDOWNLOAD_EXPORT DownloadSidecar
{
    QString taskName;
    QString targetPath;
    QString expectedMd5;
    QStringList urlList;
    QString currentUrl;
    int currentUrlIndex = -1;
    qint64 downloadedBytes = 0;
    qint64 totalBytes = -1; // -1: unknown
    QString updatedAt;
    QString etag;
    QString lastModified;

    QByteArray toJson() const;
    // False for anything but a JSON object. Members missing or of the wrong kind read as their
    // defaults; sizes and the URL index outside their range read as unknown.
    static bool fromJson(const QByteArray& json, DownloadSidecar* out);

    bool operator==(const DownloadSidecar& other) const;
    bool operator!=(const DownloadSidecar& other) const { return !(*this == other); }
};
