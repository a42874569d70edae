#include "movie/record/JuxRecordTrackWorker.h"

#include "movie/record/JuxRecordTrack.h"
#include "movie/record/TrackCommandSync.h"

JuxRecordTrackWorker::JuxRecordTrackWorker(JuxRecordTrack* track, TrackCommandSync* sync)
    : m_track(track), m_sync(sync)
{
}

void JuxRecordTrackWorker::onFrameTriggered(int frameIndex)
{
    m_track->onFrameTriggered(frameIndex);
    m_sync->finish();
}

void JuxRecordTrackWorker::onStartRecording()
{
    m_track->startRecording();
    m_sync->finish();
}

void JuxRecordTrackWorker::onPauseRecording()
{
    m_track->pauseRecording();
    m_sync->finish();
}

void JuxRecordTrackWorker::onStopRecording(qlonglong frameCount, qlonglong duration)
{
    m_track->stopRecording(frameCount, duration);
    m_sync->finish();
}
