#include "movie/record/JuxRecordMouseTrack.h"

#include "movie/record/JuxRecordMouseTrackPrivate.h"

JuxRecordMouseTrack::JuxRecordMouseTrack(QRect area, QString dir, QObject*)
    : JuxRecordTrack(area, dir), d(std::make_unique<JuxRecordMouseTrackPrivate>(dir, area))
{
}

JuxRecordMouseTrack::~JuxRecordMouseTrack() = default;

void JuxRecordMouseTrack::onFrameTriggered(int frameIndex)
{
    d->snapshot(frameIndex, recordArea());
    const qint64 now = PeriodicSave::now();
    if (m_save.due(now) && d->hasUnwrittenEvents()) {
        d->writeFiles();
        const qint64 written = PeriodicSave::now();
        m_save.saved(written, written - now);
    }
}

void JuxRecordMouseTrack::startRecording()
{
    if (!m_saveStarted) {
        m_save.restart(PeriodicSave::now());
        m_saveStarted = true;
    }
    d->start();
}

void JuxRecordMouseTrack::pauseRecording()
{
    d->unhook();
}

void JuxRecordMouseTrack::stopRecording(qint64, qint64)
{
    d->unhook();
    d->writeFiles();
}

void JuxRecordMouseTrack::setRecordMouseActions(bool record)
{
    d->setRecordMouseActions(record);
}
