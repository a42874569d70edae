#include "download/JuxDownloadItem.h"

#include "download/DownloadSidecar.h"
#include "download/JuxDownload.h"
#include "network/JuxReadWindow.h"
#include "platform/files/SafeFile.h"
#include "utils/LogSafe.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <filesystem>
#include <system_error>

namespace {

constexpr qint64 kReadChunk = 1024 * 1024;

// The first byte position of "bytes <first>-<last>/<total>", or -1.
qint64 contentRangeStart(const QByteArray& header)
{
    const QByteArray value = header.trimmed();
    if (!value.startsWith("bytes ")) {
        return -1;
    }
    const int dash = value.indexOf('-');
    if (dash < 0) {
        return -1;
    }
    bool ok = false;
    const qint64 first = value.mid(6, dash - 6).trimmed().toLongLong(&ok);
    return ok ? first : -1;
}

bool isStrongEtag(const QString& etag)
{
    return !etag.isEmpty() && !etag.startsWith(QLatin1String("W/"));
}

} // namespace

JuxDownloadItem::JuxDownloadItem(QNetworkAccessManager* manager, const QStringList& urls, QString targetPath,
                                 QString expectedMd5, QString taskName)
    : QObject(nullptr), m_manager(manager), m_urlList(urls), m_taskName(std::move(taskName)),
      m_targetPath(std::move(targetPath)), m_expectedMd5(std::move(expectedMd5))
{
    if (m_taskName.isEmpty()) {
        m_taskName = QFileInfo(m_targetPath).fileName();
    }
    const QDir folder(QFileInfo(m_targetPath).absolutePath());
    m_partPath = folder.filePath(JuxDownload::sanitizeFileName(m_taskName) + QStringLiteral(".juxdownload"));
    m_metaPath = m_partPath + QStringLiteral(".meta");
    updateActiveTime();
    if (!m_expectedMd5.isEmpty()) {
        m_md5 = new QCryptographicHash(QCryptographicHash::Md5);
    }
    m_stallTimer = new QTimer(this);
    m_stallTimer->setInterval(kStallMs);
    connect(m_stallTimer, &QTimer::timeout, this, &JuxDownloadItem::onStallCheck);

    if (!m_expectedMd5.isEmpty() && hasValidTargetFile()) {
        m_status = Finished;
        queueDownloadFinished(true);
    } else if (m_urlList.isEmpty()) {
        m_error = tr("No URLs provided");
        m_status = Failed;
        queueDownloadFinished(false);
    } else {
        tryNextUrl();
    }
}

JuxDownloadItem::JuxDownloadItem(QNetworkAccessManager* manager, QString url, QString targetPath,
                                 QString expectedMd5, QString taskName)
    : JuxDownloadItem(manager, QStringList{url}, std::move(targetPath), std::move(expectedMd5),
                      std::move(taskName))
{
}

JuxDownloadItem::~JuxDownloadItem()
{
    if (!m_stopped) {
        ++m_generation;
        ++m_finishSequence;
        m_stopped = true;
        stopNetworkReply();
        closeFile();
        cleanupFiles();
    }
    delete m_md5;
}

void JuxDownloadItem::getProgress(int* downloaded, int* total)
{
    const qint64 received = m_reply ? m_reply->property("downloadedBytes").toLongLong() : 0;
    const qint64 expected = m_reply ? m_totalBytes : 0;
    if (downloaded) {
        *downloaded = static_cast<int>(received);
    }
    if (total) {
        *total = static_cast<int>(expected);
    }
}

int JuxDownloadItem::getProgressPercent() const
{
    if (m_status == Finished) {
        return 100;
    }
    if (!m_reply || m_totalBytes <= 0) {
        return 0;
    }
    const qint64 received =
        qBound<qint64>(0, m_reply->property("downloadedBytes").toLongLong(), m_totalBytes);
    return static_cast<int>(static_cast<double>(received) * 100.0 / static_cast<double>(m_totalBytes));
}

qint64 JuxDownloadItem::getSecondsSinceLastActive() const
{
    return m_lastActiveTime.secsTo(QDateTime::currentDateTime());
}

bool JuxDownloadItem::setUrl(const QString& url, const QString& expectedMd5)
{
    return setUrls(QStringList{url}, expectedMd5);
}

bool JuxDownloadItem::setUrls(const QStringList& urls, const QString& expectedMd5)
{
    if (urls.isEmpty()) {
        m_error = tr("No URLs provided");
        return false;
    }
    ++m_generation;
    ++m_finishSequence;
    m_queuedFinishGeneration = 0;
    m_stopped = false;
    stopNetworkReply();
    closeFile();
    cleanupFiles();
    if (m_status == Finished) {
        QFile::remove(m_targetPath);
    }
    m_urlList = urls;
    m_url.clear();
    m_currentUrlIndex = -1;
    m_resumeOffset = 0;
    m_totalBytes = -1;
    m_rangeRequested = false;
    m_headersHandled = false;
    m_etag.clear();
    m_lastModified.clear();
    m_error.clear();
    m_status = Downloading;
    updateMd5Calculator(expectedMd5);
    tryNextUrl();
    return true;
}

void JuxDownloadItem::onDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal)
{
    QNetworkReply* reply = currentReplyForSignal();
    if (!reply || reply->error() != QNetworkReply::NoError) {
        return;
    }
    updateActiveTime();
    if (bytesTotal < 0) {
        m_totalBytes = -1;
    } else {
        m_totalBytes = bytesTotal + (m_rangeRequested ? m_resumeOffset : 0);
    }
    reply->setProperty("downloadedBytes", static_cast<qint64>(bytesReceived + m_resumeOffset));
    reply->setProperty("totalBytes", m_totalBytes);
    saveMetadata();
    emit sigDownloadProgress(getProgressPercent());
}

void JuxDownloadItem::onMetaDataChanged()
{
    if (QNetworkReply* reply = currentReplyForSignal()) {
        handleMetaDataChanged(reply);
    }
}

void JuxDownloadItem::onReadyRead()
{
    QNetworkReply* reply = currentReplyForSignal();
    if (!reply) {
        return;
    }
    updateActiveTime();
    const QByteArray data = reply->readAll();
    m_stallWindowBytes += data.size();
    if (!writeData(data)) {
        failCurrentReply(m_error, true);
        return;
    }
    reply->setProperty("downloadedBytes", m_file->size());
    reply->setProperty("totalBytes", m_totalBytes);
    saveMetadata();
}

void JuxDownloadItem::onFinished()
{
    QNetworkReply* reply = currentReplyForSignal();
    if (!reply) {
        return;
    }
    updateActiveTime();
    handleMetaDataChanged(reply);
    if (m_reply != reply) {
        return; // restarted from the beginning
    }
    if (!writeData(reply->readAll())) {
        failCurrentReply(m_error, true);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        m_error = reply->errorString();
        stopNetworkReply();
        closeFile();
        tryNextUrl();
        return;
    }
    if (!m_file || !m_file->flush()) {
        m_error = m_file ? m_file->errorString() : QStringLiteral("Download file is not open");
        stopNetworkReply();
        closeFile();
        cleanupFiles();
        tryNextUrl();
        return;
    }
    stopNetworkReply();
    closeFile();
    if (!verifyMd5()) {
        cleanupFiles();
        tryNextUrl();
        return;
    }
    if (!renameToFinalPath()) {
        // The verified data stays in the part file and the old target is untouched; another
        // mirror would only fetch the same bytes and fail to move them the same way.
        m_status = Failed;
        queueDownloadFinished(false);
        return;
    }
    m_status = Finished;
    removeMetadata();
    queueDownloadFinished(true);
}

void JuxDownloadItem::onRedirected(QUrl)
{
    if (currentReplyForSignal()) {
        updateActiveTime();
    }
}

void JuxDownloadItem::onStallCheck()
{
    if (!m_reply || m_stopped) {
        m_stallTimer->stop();
        return;
    }
    if (m_stallWindowBytes >= kStallBytes) {
        m_stallWindowBytes = 0;
        return;
    }
    qWarning().noquote() << "[JuxDownloadItem::onStallCheck] Download stalled:" << m_stallWindowBytes
                         << "bytes in" << kStallMs << "ms" << urlForLog();
    failCurrentReply(tr("The download stalled and was stopped."), true);
}

void JuxDownloadItem::startDownload()
{
    if (m_stopped) {
        return;
    }
    m_ownsFiles = true;
    const QDir folder = QFileInfo(m_partPath).absoluteDir();
    if (!folder.exists() && !folder.mkpath(QStringLiteral("."))) {
        m_error = tr("Failed to create download directory");
        m_status = Failed;
        queueDownloadFinished(false);
        return;
    }

    DownloadSidecar metadata;
    m_etag.clear();
    m_lastModified.clear();
    if (loadMetadata(&metadata) && metadataMatchesRequest(metadata, true)) {
        m_resumeOffset = QFileInfo(m_partPath).size();
        m_totalBytes = metadata.totalBytes;
        m_etag = metadata.etag;
        m_lastModified = metadata.lastModified;
        if (m_resumeOffset > 0 && resumeValidator().isEmpty()) {
            // Without a validator the server cannot tell us whether the file is still the same.
            qInfo().noquote()
                << "[JuxDownloadItem::startDownload] Partial download has no validator, starting over:"
                << urlForLog();
            QFile::remove(m_partPath);
            removeMetadata();
            m_resumeOffset = 0;
            m_totalBytes = -1;
        }
    } else {
        if (QFile::exists(m_partPath)) {
            QFile::remove(m_partPath);
            removeMetadata();
        }
        m_resumeOffset = 0;
        m_totalBytes = -1;
    }
    if (m_totalBytes < -1) {
        m_totalBytes = -1;
    }
    m_rangeRequested = m_resumeOffset > 0;
    m_headersHandled = false;
    resetMd5();
    if (!prepareMd5ForResume(m_resumeOffset)) {
        QFile::remove(m_partPath);
        removeMetadata();
        m_resumeOffset = 0;
        m_totalBytes = -1;
        m_rangeRequested = false;
        m_etag.clear();
        m_lastModified.clear();
        resetMd5();
    }

    m_file = new QFile(m_partPath);
    const QIODevice::OpenMode mode =
        QIODevice::WriteOnly | (m_rangeRequested ? QIODevice::Append : QIODevice::Truncate);
    if (!m_file->open(mode)) {
        m_error = m_file->errorString();
        closeFile();
        m_status = Failed;
        queueDownloadFinished(false);
        return;
    }
    if (!m_manager) {
        m_error = tr("Network access manager is unavailable");
        closeFile();
        m_status = Failed;
        queueDownloadFinished(false);
        return;
    }

    QNetworkRequest request(QUrl(m_url, QUrl::TolerantMode));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(50);
    // Byte offsets must count the bytes we store, not a compressed form of them.
    request.setRawHeader(QByteArrayLiteral("Accept-Encoding"), QByteArrayLiteral("identity"));
    if (m_rangeRequested) {
        request.setRawHeader(QByteArrayLiteral("Range"),
                             QByteArrayLiteral("bytes=") + QByteArray::number(m_resumeOffset) + '-');
        request.setRawHeader(QByteArrayLiteral("If-Range"), resumeValidator());
    }
    m_reply = m_manager->get(request);
    if (!m_reply) {
        m_error = tr("Failed to create network request");
        closeFile();
        m_status = Failed;
        queueDownloadFinished(false);
        return;
    }
    // Taken as it arrives, so Qt holds no more than a window of it however fast it comes.
    limitReadAhead(m_reply, kReadWindowBytes);
    m_reply->setProperty("downloadedBytes", m_resumeOffset);
    m_reply->setProperty("totalBytes", m_totalBytes);
    m_stallWindowBytes = 0;
    m_stallTimer->start();
    saveMetadata();
    connect(m_reply, &QNetworkReply::downloadProgress, this, &JuxDownloadItem::onDownloadProgress);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &JuxDownloadItem::onMetaDataChanged);
    connect(m_reply, &QNetworkReply::readyRead, this, &JuxDownloadItem::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &JuxDownloadItem::onFinished);
    connect(m_reply, &QNetworkReply::redirected, this, &JuxDownloadItem::onRedirected);
}

void JuxDownloadItem::tryNextUrl()
{
    if (m_stopped) {
        return;
    }
    closeFile();
    resetMd5();
    int index = m_currentUrlIndex + 1;
    if (m_currentUrlIndex < 0) {
        index = qMax(metadataUrlIndex(), 0);
    }
    if (index >= m_urlList.size()) {
        m_status = Failed;
        removeMetadata();
        if (m_error.isEmpty()) {
            m_error = tr("All URLs failed to download");
        }
        queueDownloadFinished(false);
        return;
    }
    m_currentUrlIndex = index;
    m_url = m_urlList.at(index);
    if (QFile::exists(m_partPath)) {
        DownloadSidecar metadata;
        if (!loadMetadata(&metadata) || !metadataMatchesRequest(metadata, true)) {
            cleanupFiles();
        }
    }
    startDownload();
}

void JuxDownloadItem::restartFromBeginning()
{
    stopNetworkReply();
    closeFile();
    cleanupFiles();
    resetMd5();
    m_resumeOffset = 0;
    m_totalBytes = -1;
    m_rangeRequested = false;
    m_headersHandled = false;
    m_etag.clear();
    m_lastModified.clear();
    startDownload();
}

void JuxDownloadItem::handleMetaDataChanged(QNetworkReply* reply)
{
    if (reply != m_reply || m_stopped || m_headersHandled) {
        return;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0 || (status >= 300 && status <= 399)) {
        return;
    }
    const QVariant lengthHeader = reply->header(QNetworkRequest::ContentLengthHeader);
    bool lengthOk = false;
    const qint64 length = lengthHeader.toLongLong(&lengthOk);
    if (lengthHeader.isValid() && lengthOk && length >= 0) {
        m_totalBytes = length + (m_rangeRequested ? m_resumeOffset : 0);
    } else {
        m_totalBytes = -1;
    }
    m_headersHandled = true;
    if (m_totalBytes > m_maxBytes) {
        m_error = tooLargeText();
        qWarning().noquote() << "[JuxDownloadItem::handleMetaDataChanged] Announced download above its bound:"
                             << m_totalBytes << urlForLog();
        failCurrentReply(m_error, true);
        return;
    }

    const QString etag = QString::fromLatin1(reply->rawHeader(QByteArrayLiteral("ETag")));
    const QString lastModified = QString::fromLatin1(reply->rawHeader(QByteArrayLiteral("Last-Modified")));
    if (m_rangeRequested && status == 206) {
        // The tail must continue exactly where our part file ends, and of the same file.
        const bool sameFile = m_etag.isEmpty() || etag.isEmpty() || etag == m_etag;
        if (contentRangeStart(reply->rawHeader(QByteArrayLiteral("Content-Range"))) != m_resumeOffset ||
            !sameFile) {
            qWarning().noquote() << "[JuxDownloadItem::handleMetaDataChanged] Partial content does not "
                                    "continue the part file, "
                                    "restarting:"
                                 << urlForLog();
            restartFromBeginning();
            return;
        }
        if (!etag.isEmpty()) {
            m_etag = etag;
        }
        if (!lastModified.isEmpty()) {
            m_lastModified = lastModified;
        }
    } else if (status >= 200 && status < 300) {
        m_etag = etag;
        m_lastModified = lastModified;
    }
    saveMetadata();

    if (!m_rangeRequested) {
        return;
    }
    if (status == 200) {
        qWarning().noquote()
            << "[JuxDownloadItem::handleMetaDataChanged] Server ignored range request, restarting:"
            << urlForLog();
        restartFromBeginning();
    } else if (status == 416) {
        qWarning().noquote()
            << "[JuxDownloadItem::handleMetaDataChanged] Range is not satisfiable, restarting:"
            << urlForLog();
        restartFromBeginning();
    }
}

bool JuxDownloadItem::writeData(const QByteArray& data)
{
    if (data.isEmpty()) {
        return true;
    }
    if (!m_file) {
        m_error = tr("Download file is not open");
        return false;
    }
    if (m_file->size() + data.size() > m_maxBytes) {
        m_error = tooLargeText();
        qWarning().noquote() << "[JuxDownloadItem::writeData] Download above its bound stopped:"
                             << urlForLog();
        return false;
    }
    qint64 written = 0;
    while (written < data.size()) {
        const qint64 n = m_file->write(data.constData() + written, data.size() - written);
        if (n < 1) {
            break;
        }
        if (m_md5) {
            m_md5->addData(data.constData() + written, static_cast<int>(n));
        }
        written += n;
    }
    if (written < data.size()) {
        m_error = m_file->errorString();
        if (m_error.isEmpty()) {
            m_error = tr("Failed to write all download data");
        }
        return false;
    }
    return true;
}

QString JuxDownloadItem::tooLargeText() const
{
    const QString bound = m_maxBytes >= (1 << 20) ? tr("%1 MB").arg(m_maxBytes >> 20)
                                                  : tr("%1 KB").arg(qMax<qint64>(1, m_maxBytes >> 10));
    return tr("The download is larger than %1 and was stopped.").arg(bound);
}

bool JuxDownloadItem::prepareMd5ForResume(qint64 bytes)
{
    if (!m_md5 || bytes <= 0) {
        return true;
    }
    QFile part(m_partPath);
    if (!part.open(QIODevice::ReadOnly)) {
        m_error = part.errorString();
        return false;
    }
    qint64 left = bytes;
    while (left > 0) {
        const QByteArray chunk = part.read(qMin(left, kReadChunk));
        if (chunk.isEmpty()) {
            break;
        }
        m_md5->addData(chunk);
        left -= chunk.size();
    }
    if (left > 0) {
        m_error = tr("Failed to read partial download for MD5 resume");
        return false;
    }
    return true;
}

void JuxDownloadItem::updateMd5Calculator(const QString& md5)
{
    delete m_md5;
    m_md5 = nullptr;
    m_expectedMd5 = md5;
    if (!m_expectedMd5.isEmpty()) {
        m_md5 = new QCryptographicHash(QCryptographicHash::Md5);
    }
}

void JuxDownloadItem::resetMd5()
{
    if (m_md5) {
        m_md5->reset();
    }
}

bool JuxDownloadItem::verifyMd5()
{
    if (m_expectedMd5.isEmpty()) {
        return true;
    }
    if (!m_md5) {
        m_error = tr("MD5 calculator is unavailable");
        return false;
    }
    const QString actual = QString::fromLatin1(m_md5->result().toHex());
    if (actual.compare(m_expectedMd5, Qt::CaseInsensitive) != 0) {
        m_error =
            QStringLiteral("MD5 verification failed: expected[%1], actual[%2]").arg(m_expectedMd5, actual);
        qWarning().noquote() << "[JuxDownloadItem::verifyMd5]" << m_error;
        return false;
    }
    return true;
}

bool JuxDownloadItem::renameToFinalPath()
{
    // rename(2) replaces the target in one step: readers see the old file or the new one, and
    // a failure leaves both the old target and the verified part file as they were.
    std::error_code code;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(m_partPath).toStdString()),
                            std::filesystem::path(QFile::encodeName(m_targetPath).toStdString()), code);
    if (code) {
        m_error = tr("Failed to move completed download to its target path");
        qWarning().noquote() << "[JuxDownloadItem::renameToFinalPath] Rename failed:"
                             << QString::fromStdString(code.message()) << describePathForLog(m_targetPath);
        m_ownsFiles = false;
        return false;
    }
    m_ownsFiles = false;
    return true;
}

bool JuxDownloadItem::hasValidTargetFile() const
{
    const QFileInfo info(m_targetPath);
    if (!info.exists() || !info.isFile()) {
        return false;
    }
    if (m_expectedMd5.isEmpty()) {
        return true;
    }
    QFile target(m_targetPath);
    if (!target.open(QIODevice::ReadOnly)) {
        return false;
    }
    QCryptographicHash hash(QCryptographicHash::Md5);
    while (true) {
        const QByteArray chunk = target.read(kReadChunk);
        if (chunk.isEmpty()) {
            if (target.error() != QFileDevice::NoError) {
                return false;
            }
            break;
        }
        hash.addData(chunk);
    }
    return QString::fromLatin1(hash.result().toHex()).compare(m_expectedMd5, Qt::CaseInsensitive) == 0;
}

bool JuxDownloadItem::matchesRequest(const QStringList& urls, const QString& targetPath,
                                     const QString& expectedMd5) const
{
    return m_urlList == urls && m_targetPath == targetPath && m_expectedMd5 == expectedMd5;
}

bool JuxDownloadItem::loadMetadata(DownloadSidecar* out) const
{
    if (!out) {
        return false;
    }
    QFile sidecar(m_metaPath);
    if (!sidecar.open(QIODevice::ReadOnly)) {
        return false;
    }
    return DownloadSidecar::fromJson(sidecar.readAll(), out);
}

bool JuxDownloadItem::saveMetadata() const
{
    DownloadSidecar metadata;
    metadata.taskName = m_taskName;
    metadata.targetPath = m_targetPath;
    metadata.expectedMd5 = m_expectedMd5;
    metadata.urlList = m_urlList;
    metadata.currentUrl = m_url;
    metadata.currentUrlIndex = m_currentUrlIndex;
    metadata.downloadedBytes = QFileInfo(m_partPath).size();
    metadata.totalBytes = m_totalBytes;
    metadata.updatedAt = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    metadata.etag = m_etag;
    metadata.lastModified = m_lastModified;

    const QString folder = QFileInfo(m_metaPath).absolutePath();
    if (!QDir().mkpath(folder)) {
        qWarning().noquote() << "[JuxDownloadItem::saveMetadata] Failed to create metadata directory:"
                             << describePathForLog(folder);
        return false;
    }
    velmo::platform::WriteFailure failure;
    if (!velmo::platform::SafeFile::writeAll(m_metaPath, metadata.toJson(), &failure)) {
        qWarning().noquote() << "[JuxDownloadItem::saveMetadata] Failed to write metadata:" << failure.detail;
        return false;
    }
    return true;
}

bool JuxDownloadItem::metadataMatchesRequest(const DownloadSidecar& metadata, bool withCurrentUrl) const
{
    if (metadata.taskName != m_taskName || metadata.targetPath != m_targetPath ||
        metadata.expectedMd5 != m_expectedMd5 || metadata.urlList != m_urlList) {
        return false;
    }
    return !withCurrentUrl || metadata.currentUrl == m_url;
}

int JuxDownloadItem::metadataUrlIndex() const
{
    DownloadSidecar metadata;
    if (!loadMetadata(&metadata) || !metadataMatchesRequest(metadata, false)) {
        return -1;
    }
    return metadata.currentUrlIndex;
}

QByteArray JuxDownloadItem::resumeValidator() const
{
    if (isStrongEtag(m_etag)) {
        return m_etag.toLatin1();
    }
    return m_lastModified.toLatin1();
}

void JuxDownloadItem::queueDownloadFinished(bool success)
{
    if (m_stopped || m_queuedFinishGeneration == m_generation) {
        return;
    }
    ++m_finishSequence;
    m_queuedFinishGeneration = m_generation;
    const quint64 generation = m_generation;
    const quint64 sequence = m_finishSequence;
    QTimer::singleShot(0, this, [this, generation, sequence, success] {
        if (m_stopped || m_generation != generation || m_finishSequence != sequence ||
            m_queuedFinishGeneration != generation) {
            return;
        }
        emit sigDownloadFinished(success);
    });
}

void JuxDownloadItem::replayCompleted()
{
    ++m_generation;
    m_queuedFinishGeneration = 0;
    queueDownloadFinished(true);
}

void JuxDownloadItem::cancel()
{
    if (m_stopped) {
        return;
    }
    ++m_generation;
    ++m_finishSequence;
    m_stopped = true;
    m_queuedFinishGeneration = 0;
    stopNetworkReply();
    closeFile();
    cleanupFiles();
}

void JuxDownloadItem::failCurrentReply(const QString& message, bool deleteFiles)
{
    m_error = message;
    stopNetworkReply();
    closeFile();
    if (deleteFiles) {
        cleanupFiles();
    }
    tryNextUrl();
}

void JuxDownloadItem::stopNetworkReply()
{
    if (!m_reply) {
        return;
    }
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    m_stallTimer->stop();
    disconnect(reply, nullptr, this, nullptr);
    if (!reply->isFinished()) {
        reply->abort();
    }
    reply->deleteLater();
}

void JuxDownloadItem::closeFile()
{
    if (m_file) {
        m_file->close();
        delete m_file;
        m_file = nullptr;
    }
}

void JuxDownloadItem::cleanupFiles()
{
    if (!m_ownsFiles) {
        return;
    }
    if (!m_partPath.isEmpty()) {
        QFile::remove(m_partPath);
    }
    if (!m_metaPath.isEmpty()) {
        QFile::remove(m_metaPath);
    }
    m_ownsFiles = false;
}

void JuxDownloadItem::removeMetadata() const
{
    QFile::remove(m_metaPath);
}

void JuxDownloadItem::updateActiveTime()
{
    m_lastActiveTime = QDateTime::currentDateTime();
}

QNetworkReply* JuxDownloadItem::currentReplyForSignal() const
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    return (reply && reply == m_reply && !m_stopped) ? reply : nullptr;
}

QString JuxDownloadItem::urlForLog() const
{
    return m_url.isEmpty() ? QStringLiteral("empty") : describeUrlForLog(QUrl(m_url, QUrl::TolerantMode));
}
