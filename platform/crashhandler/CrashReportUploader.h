#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QNetworkAccessManager;

// Sends the pending envelope files of a report folder, oldest first, and deletes each one the
// server took. Stops at the first failure; what is left goes out on a later run.
class CrashReportUploader
{
public:
    CrashReportUploader(QString reportFolder, QByteArray url, QByteArray authHeader);

    // The number of reports sent.
    int uploadPending(int timeoutMs);

private:
    bool upload(QNetworkAccessManager& network, const QString& path, int timeoutMs);

    QString m_folder;
    QByteArray m_url;
    QByteArray m_auth;
};

// Appends the files as attachment items to the envelope file of a crash report.
bool appendAttachments(const QString& reportPath, const QStringList& attachments);
