#include "movie/record/JuxRecordTrack.h"

JuxRecordTrack::JuxRecordTrack(const QRect& area, const QString& dir) : m_area(area), m_dir(dir) {}

JuxRecordTrack::~JuxRecordTrack() = default;

void JuxRecordTrack::onFrameTriggered(int) {}

void JuxRecordTrack::startRecording() {}

void JuxRecordTrack::pauseRecording() {}

void JuxRecordTrack::updateRecordArea(const QRect& area)
{
    QMutexLocker lock(&m_areaMutex);
    m_area = area;
}

QRect JuxRecordTrack::recordArea() const
{
    QMutexLocker lock(&m_areaMutex);
    return m_area;
}

QString JuxRecordTrack::directory() const
{
    return m_dir;
}
