#pragma once

#include "movie/record/JuxRecordTrack.h"
#include "movie/record/PeriodicSave.h"

#include <memory>

class JuxRecordKeyboardTrackPrivate;

// Records key presses and releases with the tick they arrived at, and writes them as
// "keyboard.keymeta" at the stop, and about once a second before it when keys came, so that a
// killed recording keeps them. Keys arrive on the GUI thread, ticks and commands on the track's
// thread. No key is recorded while paused or while capture is suspended.
class JUXMOVIE_EXPORT JuxRecordKeyboardTrack : public JuxRecordTrack
{
    Q_OBJECT
public:
    // The parent is not used: the wrapper owns the track.
    JuxRecordKeyboardTrack(QRect area, QString dir, QObject* parent = nullptr);
    ~JuxRecordKeyboardTrack() override;

    void onFrameTriggered(int frameIndex) override;
    void startRecording() override;
    void pauseRecording() override;
    void stopRecording(qint64 frameCount, qint64 durationMs) override;

    // Resumes or suspends capture during a recording; each change leaves a marker entry.
    void enableKeyHook();
    void disableKeyHook();

    static constexpr int SaveIntervalMs = 1000;

private:
    QString filePath() const;

    std::unique_ptr<JuxRecordKeyboardTrackPrivate> d;
    // Touched on the track's thread only.
    PeriodicSave m_save{SaveIntervalMs};
    bool m_saveStarted = false;
};
