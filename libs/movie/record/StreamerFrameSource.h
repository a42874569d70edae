#pragma once

#include "movie/JuxMovieGlobal.h"
#include "movie/record/ScreenFrameSource.h"

#include <memory>

class JuxScreenStreamer;

// The desktop's pictures of an area, without the cursor (the mouse track records it), shared
// with the capture and grabbed as often as the track takes them.
class JUXMOVIE_EXPORT StreamerFrameSource : public ScreenFrameSource
{
public:
    StreamerFrameSource(const QRect& area, int picturesPerSecond);
    ~StreamerFrameSource() override;

    bool hasFrameChanged() override;
    void captureTo(QImage& frame) override;
    QImage latestPicture() override;
    void updateArea(const QRect& area) override;

private:
    std::unique_ptr<JuxScreenStreamer> m_streamer;
};
