#pragma once

#include "movie/JuxMovieGlobal.h"

#include <QObject>

class JuxRecordTrack;
class TrackCommandSync;

// Lives on a track's thread and turns the wrapper's queued commands into the track's calls;
// each command is counted as finished only after the track's work.
class JUXMOVIE_EXPORT JuxRecordTrackWorker : public QObject
{
    Q_OBJECT
public:
    JuxRecordTrackWorker(JuxRecordTrack* track, TrackCommandSync* sync);

public slots:
    void onFrameTriggered(int frameIndex);
    void onStartRecording();
    void onPauseRecording();
    void onStopRecording(qlonglong frameCount, qlonglong duration);

private:
    JuxRecordTrack* m_track;
    TrackCommandSync* m_sync;
};
