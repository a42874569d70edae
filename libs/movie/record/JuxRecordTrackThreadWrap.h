#pragma once

#include "movie/JuxMovieGlobal.h"

#include <QThread>

class JuxRecordTrack;
class JuxRecordTrackWorker;
class TrackCommandSync;

// Runs one track on a thread of its own. Commands go over queued signals; at most one is in
// flight, so a slow track drops frames instead of queueing them.
class JUXMOVIE_EXPORT JuxRecordTrackThreadWrap : public QThread
{
    Q_OBJECT
public:
    // Takes the track (which must have no parent) and starts the thread.
    JuxRecordTrackThreadWrap(JuxRecordTrack* track, QObject* parent);
    // Waits for the running command and the thread however long they take: the track may be
    // writing a file, and a killed thread would leave it half-written.
    ~JuxRecordTrackThreadWrap() override;

    JuxRecordTrack* track() const { return m_track; }

    // False when the frame was dropped because a command is pending.
    bool triggerFrame(int frameIndex);
    void startRecording();
    void pauseRecording();
    void stopRecording(qint64 frameCount, qint64 durationMs);
    bool waitForIdle(int msecs);

signals:
    void doFrameTriggered(int frameIndex);
    void doStartRecording();
    void doPauseRecording();
    void doStopRecording(qlonglong frameCount, qlonglong duration);

protected:
    void run() override;

private:
    TrackCommandSync* m_sync;
    JuxRecordTrack* m_track;
    JuxRecordTrackWorker* m_worker;
};
