#pragma once

#include "movie/JuxMovieGlobal.h"

#include <QAudio>
#include <QObject>

#include <memory>

// Plays one WAV file of a recording through QAudioOutput in push mode, with a gain of up to 5
// (smoothed, soft-limited), muting, seeking and a playback speed between 0.1 and 3.
// Only a bounded read-ahead of the samples is held in memory.
class JUXMOVIE_EXPORT JuxAmplifiedAudioPlayer : public QObject
{
    Q_OBJECT
public:
    explicit JuxAmplifiedAudioPlayer(QObject* parent = nullptr);
    ~JuxAmplifiedAudioPlayer() override;

    bool setSource(const QString& path);
    void play();
    void pause();
    void stop();
    void seek(qint64 positionMs);
    void unload();

    qint64 position() const;
    qint64 duration() const;
    void setPlaybackRate(double rate);
    double playbackRate() const;
    void setGain(double gain);
    double gain() const;
    void setMuted(bool muted);
    bool isPlaying() const;
    QString errorString() const;
    // Bytes read from the file and not yet handed to the output: the read-ahead.
    qint64 bufferedBytes() const;

signals:
    void positionChanged(qlonglong position);
    void durationChanged(qlonglong duration);
    void stateChanged(bool playing);
    void errorOccurred(QString error);

public slots:
    void onAudioOutputStateChanged(QAudio::State state);
    void processAudioData();

private:
    struct Private;

    bool parseWavFile();
    void createAudioOutput();
    bool loadAudioData();
    bool refillQueue();
    void clearQueue();
    void releaseOutput();
    void fail(const QString& error, bool log = true);

    std::unique_ptr<Private> d;
};

// The WAV file of a track in a recording's Voice folder: the newest repaired copy
// (prefix + "*_recovered.wav"), else the newest original; empty when there is none.
JUXMOVIE_EXPORT QString findTrackWavFile(const QString& folder, const QString& prefix);
// The same lookup under the name the export uses.
inline QString findVoiceFile(const QString& folder, const QString& baseName)
{
    return findTrackWavFile(folder, baseName);
}
