#pragma once

#include "movie/playback/JuxPlaybackTrack.h"

#include <memory>

// The sound of a recording: the system audio and the microphone of its Voice folder, each through
// its own player, kept in step with each other. It paints nothing; the manager moves it in
// milliseconds.
class JUXMOVIE_EXPORT JuxPlaybackVoiceTrack : public JuxPlaybackTrack
{
    Q_OBJECT
public:
    explicit JuxPlaybackVoiceTrack(const QString& voiceFolder);
    ~JuxPlaybackVoiceTrack() override;

    bool isSystemAudioAvailable() const;
    bool isMicrophoneAvailable() const;
    bool isSystemAudioMuted() const;
    bool isMicrophoneMuted() const;
    double systemAudioGain() const;
    double microphoneGain() const;
    double speed() const;

    void setSystemAudioEnabled(bool enabled);
    void setMicrophoneEnabled(bool enabled);
    void setSystemAudioMuted(bool muted);
    void setMicrophoneMuted(bool muted);
    void setSystemAudioGain(double gain);
    void setMicrophoneGain(double gain);
    void setSpeed(double speed);

    void play();
    void pause();
    // Stops and unloads both players for good.
    void stop();
    void seek(qint64 ms);

    // Moves to frame × 1000 / 25 ms.
    void seekToFrame(int frame) override;
    void paint(QPainter* painter) override;
    // It draws nothing over the picture.
    bool isPaintEnabled() const override;
    int nextFrame() override;

public slots:
    void onSystemAudioPositionChanged(qlonglong position);
    void onMicrophonePositionChanged(qlonglong position);

private:
    struct Private;

    void startPlayers();
    void sourceSettingChanged();

    std::unique_ptr<Private> d;
};
