#include "ocr/OcrSpeechOutput.h"

#include "network/JuxNetwork.h"
#include "network/JuxNetworkReply.h"
#include "ocr/OcrSpeechAudioOutput.h"
#include "ocr/OcrSpeechFiles.h"
#include "platform/media/JuxSpeechSynth.h"

#include <QDebug>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace OcrSpeechService {
const QString kEndpoint = QStringLiteral("TTSSynthesize");
const QString kVoice = QStringLiteral("Cherry");

bool isWebUrl(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}
} // namespace OcrSpeechService

OcrSpeechOutput::OcrSpeechOutput(QObject* parent, const OcrSpeechCache& cache) : QObject(parent), mCache(cache)
{
    mOutput = OcrSpeechAudioOutput::create(this);
    connect(mOutput, &OcrSpeechAudioOutput::sigEndOfMedia, this, [this] {
        if (!mSpeechPlaying) {
            return;
        }
        ++mPlayIndex;
        const quint64 run = mRun;
        QTimer::singleShot(kSegmentPauseMs, this, [this, run] {
            if (run == mRun) {
                playNextSpeechSegment();
            }
        });
    });
    // A file that cannot be played would otherwise leave the run "playing" for ever.
    connect(mOutput, &OcrSpeechAudioOutput::sigFailed, this, [this](const QString& reason) {
        if (mSpeechPlaying) {
            onSpeechError(reason);
        }
    });
}

OcrSpeechOutput::~OcrSpeechOutput()
{
    ++mRun;
    dropReplies();
}

bool OcrSpeechOutput::isServiceConfigured()
{
    JuxNetwork* network = JuxNetwork::instance();
    return network->hasEndpoint(OcrSpeechService::kEndpoint) &&
           OcrSpeechService::isWebUrl(QUrl(network->endpointUrl(OcrSpeechService::kEndpoint)));
}

bool OcrSpeechOutput::isFetchableAudioUrl(const QString& url)
{
    return OcrSpeechService::isWebUrl(QUrl(url, QUrl::StrictMode));
}

void OcrSpeechOutput::dropReplies()
{
    if (mSynthesisReply) {
        mSynthesisReply->abortAndDeleteLater();
    }
    if (mDownloadReply) {
        mDownloadReply->abortAndDeleteLater();
    }
    mSynthesisReply = nullptr;
    mDownloadReply = nullptr;
}

bool OcrSpeechOutput::allExist(const QStringList& files) const
{
    for (const QString& file : files) {
        if (!mCache.contains(file)) {
            return false;
        }
    }
    return !files.isEmpty();
}

void OcrSpeechOutput::speakText(const QString& text, const QString& language)
{
    stopSpeech();
    mSpeakingSession = 1;
    mSpeechLanguage = language;
    if (text == mLastText && language == mLastLanguage && allExist(mSynthesizedFiles)) {
        mPlaylist = mSynthesizedFiles;
        mPlayIndex = 0;
        mSpeechPlaying = true;
        playNextSpeechSegment();
        return;
    }
    startSynthesis(text, language);
}

void OcrSpeechOutput::saveSpeechAudio(const QString& text, const QString& language, const QString& path)
{
    stopSpeech();
    mSpeechSavePath = path;
    mSpeakingSession = 1;
    mSpeechLanguage = language;
    if (text == mLastText && language == mLastLanguage && allExist(mSynthesizedFiles)) {
        finishTTSDownload(mSynthesizedFiles);
        return;
    }
    startSynthesis(text, language);
}

void OcrSpeechOutput::startSynthesis(const QString& text, const QString& language)
{
    mLastText = text;
    mLastLanguage = language;
    mSynthesizedFiles.clear();
    mSegments = OcrSpeechFiles::splitSpeechSegments(text, kMaxSegmentWeight);
    mSynthesizedSoFar.clear();
    mSynthesisIndex = 0;
    mSpeechFetching = true;
    emit sigStateChanged();
    synthesizeNextSegment();
}

void OcrSpeechOutput::stopSpeech()
{
    ++mRun;
    dropReplies();
    mOutput->stop();
    mSpeechFetching = false;
    mSpeechPlaying = false;
    mSpeakingSession = 0;
    mPlayIndex = 0;
    mSpeechSavePath.clear();
    emit sigStateChanged();
}

void OcrSpeechOutput::synthesizeNextSegment()
{
    while (mSynthesisIndex < mSegments.size()) {
        const QString segment = mSegments[mSynthesisIndex];
        const QString path = mCache.pathFor(segment, mSpeechLanguage);
        if (path.isEmpty()) {
            onSpeechError(tr("Failed to cache audio"));
            return;
        }
        mCurrentCachePath = path;
        if (mCache.contains(path)) {
            mSynthesizedSoFar << path;
            ++mSynthesisIndex;
            continue;
        }
        if (!isServiceConfigured()) {
            synthesizeLocally(segment, path);
            return;
        }
        QJsonObject body;
        body.insert(QStringLiteral("text"), segment);
        body.insert(QStringLiteral("language"), mSpeechLanguage);
        body.insert(QStringLiteral("voice"), OcrSpeechService::kVoice);
        JuxNetwork::PostParams params;
        params.api = OcrSpeechService::kEndpoint;
        params.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
        params.timeoutMs = kTimeoutMs;
        params.checkJsonError = true;
        JuxNetworkReply* reply = JuxNetwork::instance()->post(params, this);
        if (!reply) {
            onSpeechError(tr("Speech service is not available"));
            return;
        }
        mSynthesisReply = reply;
        connect(reply, &JuxNetworkReply::replyFinished, this, [this, reply](const QByteArray& data) {
            if (reply == mSynthesisReply) {
                onSynthesizeReply(data);
            }
        });
        connect(reply, &JuxNetworkReply::replyError, this, [this, reply](const QString& message) {
            if (reply == mSynthesisReply) {
                onSpeechError(message);
            }
        });
        return;
    }
    mSynthesizedFiles = mSynthesizedSoFar;
    if (mSpeechSavePath.isEmpty()) {
        mPlaylist = mSynthesizedFiles;
        mPlayIndex = 0;
        mSpeechFetching = false;
        mSpeechPlaying = true;
        playNextSpeechSegment();
    } else {
        finishTTSDownload(mSynthesizedFiles);
    }
}

void OcrSpeechOutput::synthesizeLocally(const QString& segment, const QString& path)
{
    struct Result
    {
        bool ok = false;
        bool noVoice = false;
        QByteArray wav;
        QString error;
    };
    auto result = std::make_shared<Result>();
    const QString language = mSpeechLanguage;
    QThread* thread = QThread::create([result, segment, language] {
        // Speaking another language's text in an English voice would be noise, not speech.
        result->noVoice = JuxSpeechSynth::voiceForLanguage(language).isEmpty();
        if (!result->noVoice) {
            result->ok = JuxSpeechSynth::synthesizeWav(segment, language, &result->wav, &result->error);
        }
    });
    const quint64 run = mRun;
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(thread, &QThread::finished, this, [this, run, result, path] {
        if (run != mRun) {
            return;
        }
        if (result->noVoice) {
            onSpeechError(tr("Speech service is not available"));
        } else if (!result->ok) {
            onSpeechError(result->error);
        } else if (!mCache.store(path, result->wav)) {
            onSpeechError(tr("Failed to cache audio"));
        } else {
            segmentCached(path);
        }
    });
    thread->start();
}

void OcrSpeechOutput::onSynthesizeReply(const QByteArray& body)
{
    mSynthesisReply = nullptr;
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) {
        onSpeechError(tr("Invalid response format"));
        return;
    }
    const QString url =
        document.object().value(QStringLiteral("data")).toObject().value(QStringLiteral("audioUrl")).toString();
    if (url.isEmpty()) {
        onSpeechError(tr("Audio URL is empty"));
        return;
    }
    downloadSpeechAudio(url, mCurrentCachePath);
}

void OcrSpeechOutput::downloadSpeechAudio(const QString& url, const QString& path)
{
    if (url.isEmpty()) {
        onSpeechError(tr("Audio URL is empty"));
        return;
    }
    if (mCache.contains(path)) {
        segmentCached(path);
        return;
    }
    if (!isFetchableAudioUrl(url)) {
        qWarning() << "[OcrSpeechOutput::downloadSpeechAudio] Refused an audio address that is not http(s)";
        onSpeechError(tr("Failed to download audio"));
        return;
    }
    if (mDownloadReply) {
        mDownloadReply->abortAndDeleteLater();
    }
    JuxNetwork::GetParams params;
    params.api = url;
    params.timeoutMs = kTimeoutMs;
    params.followRedirects = true;
    params.checkJsonError = false;
    params.maxBodyBytes = kMaxAudioBytes;
    JuxNetworkReply* reply = JuxNetwork::instance()->get(params, this);
    if (!reply) {
        onSpeechError(tr("Failed to download audio"));
        return;
    }
    mDownloadReply = reply;
    reply->setProperty("cacheFilePath", path);
    connect(reply, &JuxNetworkReply::replyFinished, this, [this, reply](const QByteArray& data) {
        if (reply == mDownloadReply) {
            onSpeechAudioDownloaded(data);
        }
    });
    connect(reply, &JuxNetworkReply::replyError, this, [this, reply](const QString& message) {
        if (reply == mDownloadReply) {
            mDownloadReply = nullptr;
            onSpeechError(message);
        }
    });
}

void OcrSpeechOutput::onSpeechAudioDownloaded(const QByteArray& body)
{
    if (!mDownloadReply) {
        return;
    }
    const QString path = mDownloadReply->property("cacheFilePath").toString();
    mDownloadReply = nullptr;
    if (body.isEmpty()) {
        onSpeechError(tr("Downloaded audio is empty"));
        return;
    }
    QByteArray wav = body;
    OcrSpeechFiles::fixWavHeaderSizes(&wav);
    OcrSpeechFiles::WavParts parts;
    if (!OcrSpeechFiles::parseWavParts(wav, &parts) || !mCache.store(path, wav)) {
        onSpeechError(tr("Failed to cache audio"));
        return;
    }
    segmentCached(path);
}

void OcrSpeechOutput::segmentCached(const QString& path)
{
    mSynthesizedSoFar << path;
    ++mSynthesisIndex;
    synthesizeNextSegment();
}

void OcrSpeechOutput::playNextSpeechSegment()
{
    if (!mSpeechPlaying) {
        return;
    }
    if (mPlayIndex >= mPlaylist.size()) {
        mPlayIndex = 0;
        mSpeechPlaying = false;
        mSpeakingSession = 0;
        emit sigStateChanged();
        return;
    }
    mOutput->play(mPlaylist[mPlayIndex]);
    emit sigStateChanged();
}

void OcrSpeechOutput::onSpeechError(const QString& message)
{
    ++mRun;
    dropReplies();
    mOutput->stop();
    mSpeechFetching = false;
    mSpeechPlaying = false;
    mSpeakingSession = 0;
    mSpeechSavePath.clear();
    emit sigStateChanged();
    qWarning() << "[OcrSpeechOutput::onSpeechError] Speech ended with an error";
    emit sigSpeechError(message);
}

void OcrSpeechOutput::finishTTSDownload(const QStringList& files)
{
    const QString path = mSpeechSavePath;
    mSpeechSavePath.clear();
    mSpeechFetching = false;
    mSpeechPlaying = false;
    mSpeakingSession = 0;
    emit sigStateChanged();
    QString error;
    const bool ok = OcrSpeechFiles::saveSpeechFiles(files, path, &error);
    QString failure;
    if (!ok) {
        qWarning().noquote() << "[OcrSpeechOutput::finishTTSDownload]" << error;
        failure =
            error + QStringLiteral("\n\n") + QObject::tr("File: %1").arg(QDir::toNativeSeparators(path));
    }
    emit sigAudioSaved(ok, path, failure);
}
