#pragma once

#include "download/JuxDownloadGlobal.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

class QCryptographicHash;
struct DownloadSidecar;
class QFile;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// One download task: tries its URLs in order, writes into "<task>.juxdownload" beside the target
// with a JSON sidecar "<task>.juxdownload.meta", resumes a part file of an earlier run when the
// server confirms the same content (If-Range), checks the MD5 and then replaces the target
// atomically. The outcome always arrives through the event loop, once per request.
class JUXDOWNLOAD_EXPORT JuxDownloadItem : public QObject
{
    Q_OBJECT
    friend class JuxDownload;

public:
    enum Status
    {
        Downloading = 0,
        Finished = 1,
        Failed = 2
    };

    JuxDownloadItem(QNetworkAccessManager* manager, const QStringList& urls, QString targetPath,
                    QString expectedMd5, QString taskName);
    JuxDownloadItem(QNetworkAccessManager* manager, QString url, QString targetPath, QString expectedMd5,
                    QString taskName);
    ~JuxDownloadItem() override;

    Status getStatus() const { return m_status; }
    const QString& getTaskName() const { return m_taskName; }
    const QString& getUrl() const { return m_url; }
    const QStringList& getUrlList() const { return m_urlList; }
    const QString& getError() const { return m_error; }
    void getProgress(int* downloaded, int* total);
    int getProgressPercent() const;
    bool hasKnownTotalSize() const { return m_totalBytes > 0; }
    QDateTime getLastActiveTime() const { return m_lastActiveTime; }
    qint64 getSecondsSinceLastActive() const;

    // No download grows past this: an upgrade package or a recognition model is far smaller, and
    // a server that sends more would only fill the disk.
    static constexpr qint64 kDefaultMaxBytes = qint64(1) << 30;
    // The bound of this task; a larger file stops the download with an error.
    void setMaxBytes(qint64 bytes) { m_maxBytes = bytes; }
    // A transfer that brings fewer than kStallBytes in kStallMs has stalled: that address is given
    // up with what it brought, and the next one is tried.
    static constexpr int kStallMs = 30000;
    static constexpr qint64 kStallBytes = 1024;
    // How far Qt reads ahead of what is written to the part file.
    static constexpr qint64 kReadWindowBytes = 512 * 1024;

    bool setUrl(const QString& url, const QString& expectedMd5);
    bool setUrls(const QStringList& urls, const QString& expectedMd5);

signals:
    void sigDownloadProgress(int progress);
    void sigDownloadFinished(bool success);

private slots:
    void onDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void onMetaDataChanged();
    void onReadyRead();
    void onFinished();
    void onRedirected(QUrl url);
    void onStallCheck();

private:
    void startDownload();
    void tryNextUrl();
    void restartFromBeginning();
    void handleMetaDataChanged(QNetworkReply* reply);
    bool writeData(const QByteArray& data);
    QString tooLargeText() const;
    bool prepareMd5ForResume(qint64 bytes);
    void updateMd5Calculator(const QString& md5);
    void resetMd5();
    bool verifyMd5();
    bool renameToFinalPath();
    bool hasValidTargetFile() const;
    bool matchesRequest(const QStringList& urls, const QString& targetPath, const QString& expectedMd5) const;
    bool loadMetadata(DownloadSidecar* out) const;
    bool saveMetadata() const;
    bool metadataMatchesRequest(const DownloadSidecar& metadata, bool withCurrentUrl) const;
    int metadataUrlIndex() const;
    QByteArray resumeValidator() const;
    void queueDownloadFinished(bool success);
    void replayCompleted();
    void cancel();
    void failCurrentReply(const QString& message, bool deleteFiles);
    void stopNetworkReply();
    void closeFile();
    void cleanupFiles();
    void removeMetadata() const;
    void updateActiveTime();
    QNetworkReply* currentReplyForSignal() const;
    QString urlForLog() const;

    // The reply goes with its manager, which may end first (the process's at the application's end).
    QPointer<QNetworkAccessManager> m_manager;
    QPointer<QNetworkReply> m_reply;
    QFile* m_file = nullptr;
    QTimer* m_stallTimer = nullptr;
    qint64 m_stallWindowBytes = 0;
    QCryptographicHash* m_md5 = nullptr;
    QString m_url;
    QStringList m_urlList;
    int m_currentUrlIndex = -1;
    qint64 m_resumeOffset = 0;
    qint64 m_totalBytes = -1;
    qint64 m_maxBytes = kDefaultMaxBytes;
    bool m_rangeRequested = false;
    bool m_headersHandled = false;
    bool m_stopped = false;
    bool m_ownsFiles = true;
    quint64 m_generation = 1;
    quint64 m_finishSequence = 0;
    quint64 m_queuedFinishGeneration = 0;
    QString m_taskName;
    QString m_targetPath;
    QString m_partPath;
    QString m_metaPath;
    QString m_error;
    QString m_expectedMd5;
    Status m_status = Downloading;
    QDateTime m_lastActiveTime;
    // Validators of the content in the part file: a resume is only asked for with one of them
    // in "If-Range", so a changed file on the server is never spliced onto an old beginning.
    QString m_etag;
    QString m_lastModified;
};
