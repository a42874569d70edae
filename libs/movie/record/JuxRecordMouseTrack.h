#pragma once

#include "movie/record/JuxRecordTrack.h"
#include "movie/record/PeriodicSave.h"

#include <memory>

class JuxRecordMouseTrackPrivate;

// Records the pointer apart from the screen picture: one cursor snapshot per tick gives moves,
// disappearances and the cursor images; the global hook gives presses, releases and wheel steps.
// It writes "mousemoves-0.json", "mouseclicks-0.json", "cursor.json" and the folder "cursors"
// at the stop, and about once a second before it when something new came, so that a killed
// recording keeps its pointer. The hook is off while paused, so nothing done during a pause is
// recorded.
class JUXMOVIE_EXPORT JuxRecordMouseTrack : public JuxRecordTrack
{
    Q_OBJECT
public:
    // The parent is not used: the wrapper owns the track.
    JuxRecordMouseTrack(QRect area, QString dir, QObject* parent = nullptr);
    ~JuxRecordMouseTrack() override;

    void onFrameTriggered(int frameIndex) override;
    void startRecording() override;
    void pauseRecording() override;
    void stopRecording(qint64 frameCount, qint64 durationMs) override;

    // Whether presses, releases and wheel steps are recorded; callable from any thread.
    void setRecordMouseActions(bool record);

    static constexpr int SaveIntervalMs = 1000;

private:
    std::unique_ptr<JuxRecordMouseTrackPrivate> d;
    // Touched on the track's thread only.
    PeriodicSave m_save{SaveIntervalMs};
    bool m_saveStarted = false;
};
