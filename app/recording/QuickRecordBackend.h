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
    // Milliseconds of a steady clock that decides which frames are due; empty: the system's.
    std::function<qint64()> clockMs;

    // The desktop through the screen manager's streamer and FFmpeg's H.264 encoder.
    static QuickRecordBackend desktop();
};
