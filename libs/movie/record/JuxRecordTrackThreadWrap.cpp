#include "movie/record/JuxRecordTrackThreadWrap.h"

#include "movie/record/JuxRecordTrack.h"
#include "movie/record/JuxRecordTrackWorker.h"
#include "movie/record/TrackCommandSync.h"

#include <QDebug>

namespace {
constexpr int kPauseSliceMs = 100;
constexpr int kShutdownSliceMs = 3000;
} // namespace

JuxRecordTrackThreadWrap::JuxRecordTrackThreadWrap(JuxRecordTrack* track, QObject* parent)
    : QThread(parent), m_sync(new TrackCommandSync), m_track(track)
{
    m_track->moveToThread(this);
    m_worker = new JuxRecordTrackWorker(m_track, m_sync);
    m_worker->moveToThread(this);
    start(QThread::InheritPriority);
    while (!isRunning()) {
        QThread::msleep(1);
    }
    connect(this, &JuxRecordTrackThreadWrap::doFrameTriggered, m_worker, &JuxRecordTrackWorker::onFrameTriggered,
            Qt::QueuedConnection);
    connect(this, &JuxRecordTrackThreadWrap::doStartRecording, m_worker, &JuxRecordTrackWorker::onStartRecording,
            Qt::QueuedConnection);
    connect(this, &JuxRecordTrackThreadWrap::doPauseRecording, m_worker, &JuxRecordTrackWorker::onPauseRecording,
            Qt::QueuedConnection);
    connect(this, &JuxRecordTrackThreadWrap::doStopRecording, m_worker, &JuxRecordTrackWorker::onStopRecording,
            Qt::QueuedConnection);
}

JuxRecordTrackThreadWrap::~JuxRecordTrackThreadWrap()
{
    while (!m_sync->waitForIdle(kShutdownSliceMs)) {
        qWarning() << "[JuxRecordTrackThreadWrap::~JuxRecordTrackThreadWrap] Track still busy after"
                   << kShutdownSliceMs << "ms; waiting for it to finish";
    }
    quit();
    while (!wait(kShutdownSliceMs)) {
        qWarning() << "[JuxRecordTrackThreadWrap::~JuxRecordTrackThreadWrap] Thread did not quit within"
                   << kShutdownSliceMs << "ms; waiting for it to end";
    }
    delete m_worker;
    delete m_track;
    delete m_sync;
}

bool JuxRecordTrackThreadWrap::triggerFrame(int frameIndex)
{
    if (!m_sync->tryBegin()) {
        return false;
    }
    emit doFrameTriggered(frameIndex);
    return true;
}

void JuxRecordTrackThreadWrap::startRecording()
{
    m_sync->beginWhenIdle();
    emit doStartRecording();
}

void JuxRecordTrackThreadWrap::pauseRecording()
{
    if (!m_sync->beginAfter(kPauseSliceMs)) {
        qWarning() << "[JuxRecordTrackThreadWrap::pauseRecording] JuxRecordTrackThreadWrap::pauseRecording "
                      "timeout, forcing pause";
    }
    emit doPauseRecording();
}

void JuxRecordTrackThreadWrap::stopRecording(qint64 frameCount, qint64 durationMs)
{
    m_sync->beginNow();
    emit doStopRecording(frameCount, durationMs);
}

bool JuxRecordTrackThreadWrap::waitForIdle(int msecs)
{
    return m_sync->waitForIdle(msecs);
}

void JuxRecordTrackThreadWrap::run()
{
    exec();
}
