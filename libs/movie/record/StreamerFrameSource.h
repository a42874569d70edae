#pragma once

#include "movie/JuxMovieGlobal.h"
#include "movie/record/ScreenFrameSource.h"

#include <memory>

class JuxScreenStreamer;

// The desktop's pictures of an area, without the cursor (the mouse track records it).
class JUXMOVIE_EXPORT StreamerFrameSource : public ScreenFrameSource
{
public:
    explicit StreamerFrameSource(const QRect& area);
    ~StreamerFrameSource() override;

    bool hasFrameChanged() override;
    void captureTo(QImage& frame) override;
    QImage latestPicture() override;
    void updateArea(const QRect& area) override;

private:
    std::unique_ptr<JuxScreenStreamer> m_streamer;
};
