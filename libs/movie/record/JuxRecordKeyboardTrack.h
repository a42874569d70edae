#pragma once

#include "movie/record/JuxRecordTrack.h"

#include <memory>

class JuxRecordKeyboardTrackPrivate;

// Records key presses and releases with the tick they arrived at, and writes them at the stop
// as "keyboard.keymeta". Keys arrive on the GUI thread, ticks and commands on the track's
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

private:
    std::unique_ptr<JuxRecordKeyboardTrackPrivate> d;
};
