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
}

void JuxRecordMouseTrack::startRecording()
{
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
