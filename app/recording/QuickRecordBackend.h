#pragma once

#include "recording/QuickVideoEncoder.h"

#include <QRect>

#include <functional>
#include <memory>

class ScreenFrameSource;

// Where a quick recording's pictures come from and go to. Either maker may return null.
struct QuickRecordBackend
{
    std::function<std::unique_ptr<ScreenFrameSource>(const QRect& area, bool withCursor)> createSource;
    std::function<std::unique_ptr<QuickVideoEncoder>(const QuickVideoEncoder::Settings& settings)> createEncoder;

    // The desktop through the screen manager's streamer and FFmpeg's H.264 encoder.
    static QuickRecordBackend desktop();
};
