#include "movie/record/StreamerFrameSource.h"

#include "screenmanager/JuxScreenManager.h"
#include "screenmanager/JuxScreenStreamer.h"

StreamerFrameSource::StreamerFrameSource(const QRect& area, int picturesPerSecond)
    : m_streamer(JuxScreenManager::instance()->createScreenStreamer(
          area, false, JuxWinCaptureReading{true, picturesPerSecond}))
{
}

StreamerFrameSource::~StreamerFrameSource() = default;

bool StreamerFrameSource::hasFrameChanged()
{
    return m_streamer->hasFrameChanged();
}

void StreamerFrameSource::captureTo(QImage& frame)
{
    m_streamer->captureTo(frame);
}

QImage StreamerFrameSource::latestPicture()
{
    return m_streamer->shareFrame();
}

void StreamerFrameSource::updateArea(const QRect& area)
{
    m_streamer->updateArea(area);
}
