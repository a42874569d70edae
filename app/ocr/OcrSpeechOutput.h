#pragma once

#include "ocr/OcrSpeechCache.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class JuxNetworkReply;
class OcrSpeechAudioOutput;

// Reads recognised text aloud or saves it as WAV or MP3. The text is cut into segments; each one
// is synthesized by the speech service "TTSSynthesize" when one is configured (its audio fetched
// from the URL it answers) or else by espeak-ng on this machine (a language it has no voice for
// ends the run as if no service were there), kept in the private speech cache, and the cached
// files are played one after the other or merged into the target file.
class OcrSpeechOutput : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxSegmentWeight = 600;
    static constexpr int kTimeoutMs = 30000;
    static constexpr qint64 kMaxAudioBytes = 64 * 1024 * 1024;
    static constexpr int kSegmentPauseMs = 100;

    explicit OcrSpeechOutput(QObject* parent, const OcrSpeechCache& cache = OcrSpeechCache());
    ~OcrSpeechOutput() override;

    // Whether "TTSSynthesize" resolves to a web address; else speech is made locally.
    static bool isServiceConfigured();
    // Only web audio is fetched: never a local file or any other scheme.
    static bool isFetchableAudioUrl(const QString& url);

    void speakText(const QString& text, const QString& language);
    void saveSpeechAudio(const QString& text, const QString& language, const QString& path);
    void stopSpeech();

    bool isFetching() const { return mSpeechFetching; }
    bool isPlaying() const { return mSpeechPlaying; }
    bool isActive() const { return mSpeakingSession == 1; }
    // Where the running save writes; empty while the run is for playback.
    QString downloadTarget() const { return mSpeechSavePath; }
    QStringList synthesizedFiles() const { return mSynthesizedFiles; }
    const OcrSpeechCache& cache() const { return mCache; }

signals:
    void sigStateChanged();
    // The run ended with this reason (shown as "Failed to generate speech: <reason>").
    void sigSpeechError(const QString& message);
    // A save run ended; the reason of a failure goes to the log only.
    // On failure `failure` tells the user what failed and where.
    void sigAudioSaved(bool ok, const QString& path, const QString& failure);

private:
    void startSynthesis(const QString& text, const QString& language);
    void synthesizeNextSegment();
    void synthesizeLocally(const QString& segment, const QString& path);
    void onSynthesizeReply(const QByteArray& body);
    void downloadSpeechAudio(const QString& url, const QString& path);
    void onSpeechAudioDownloaded(const QByteArray& body);
    void segmentCached(const QString& path);
    void playNextSpeechSegment();
    void finishTTSDownload(const QStringList& files);
    void onSpeechError(const QString& message);
    bool allExist(const QStringList& files) const;
    void dropReplies();

    OcrSpeechCache mCache;
    OcrSpeechAudioOutput* mOutput = nullptr;
    QPointer<JuxNetworkReply> mSynthesisReply;
    QPointer<JuxNetworkReply> mDownloadReply;
    QString mLastText;
    QString mLastLanguage;
    QStringList mSynthesizedFiles;
    QStringList mSegments;
    QStringList mSynthesizedSoFar;
    QStringList mPlaylist;
    QString mSpeechLanguage;
    QString mCurrentCachePath;
    int mSynthesisIndex = 0;
    int mPlayIndex = 0;
    bool mSpeechFetching = false;
    bool mSpeechPlaying = false;
    QString mSpeechSavePath;
    int mSpeakingSession = 0;
    // Grows with every run, so late audio ends and local results of an older run are ignored.
    quint64 mRun = 0;
};
