#include "CrashReportUploader.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace {
constexpr qint64 kMaxAttachmentBytes = 20 * 1024 * 1024;
// The service answers with an event id; anything longer is no answer of it.
constexpr qint64 kMaxAnswerBytes = 64 * 1024;
} // namespace

CrashReportUploader::CrashReportUploader(QString reportFolder, QByteArray url, QByteArray authHeader)
    : m_folder(std::move(reportFolder)), m_url(std::move(url)), m_auth(std::move(authHeader))
{
}

int CrashReportUploader::uploadPending(int timeoutMs)
{
    QNetworkAccessManager network;
    const QFileInfoList files = QDir(m_folder).entryInfoList({QStringLiteral("*.envelope")}, QDir::Files,
                                                             QDir::Time | QDir::Reversed);
    int sent = 0;
    for (const QFileInfo& file : files) {
        if (!upload(network, file.filePath(), timeoutMs)) {
            break;
        }
        QFile::remove(file.filePath());
        ++sent;
    }
    return sent;
}

bool CrashReportUploader::upload(QNetworkAccessManager& network, const QString& path, int timeoutMs)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    QNetworkRequest request{QUrl::fromEncoded(m_url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-sentry-envelope"));
    request.setRawHeader("X-Sentry-Auth", m_auth);
    // Named, so that Qt never inflates an answer (a whole read at once, past any bound): the
    // answer is counted as it comes.
    request.setRawHeader("Accept-Encoding", "identity");
    QNetworkReply* reply = network.post(request, file.readAll());
    // The answer is read as it comes and thrown away; one past its bound ends the upload. Qt's
    // network thread takes a POST up on the next turn of the loop and learns the read window
    // only from a size given after that, before the first byte.
    reply->setReadBufferSize(kMaxAnswerBytes);
    QTimer::singleShot(0, reply, [reply] { reply->setReadBufferSize(kMaxAnswerBytes); });
    qint64 answered = 0;
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        answered += reply->readAll().size();
        if (answered > kMaxAnswerBytes) {
            loop.quit();
        }
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool ok = reply->isFinished() && reply->error() == QNetworkReply::NoError && status >= 200 &&
                    status < 300 && answered <= kMaxAnswerBytes;
    reply->abort();
    reply->deleteLater();
    return ok;
}

bool appendAttachments(const QString& reportPath, const QStringList& attachments)
{
    QFile report(reportPath);
    if (!report.open(QIODevice::Append)) {
        return false;
    }
    for (const QString& path : attachments) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxAttachmentBytes) {
            continue;
        }
        const QByteArray content = file.readAll();
        QJsonObject header{{QStringLiteral("type"), QStringLiteral("attachment")},
                           {QStringLiteral("length"), content.size()},
                           {QStringLiteral("filename"), QFileInfo(path).fileName()}};
        report.write(QJsonDocument(header).toJson(QJsonDocument::Compact) + '\n' + content + '\n');
    }
    return report.error() == QFile::NoError;
}
