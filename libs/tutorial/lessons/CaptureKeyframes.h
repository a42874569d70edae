#pragma once

#include <QPointF>
#include <QRectF>

// The screenshot lesson's scene at one moment, in stage units.
struct CaptureFrame
{
    QRectF selection;
    QPointF cursor;
    double maskOpacity = 0;
    double selectionOpacity = 0;
    double promptOpacity = 0;
    double promptTop = 0;
    double cursorOpacity = 0;
};

// The lesson's fixed table of eight keyframes and the eased segments between them.
namespace CaptureKeyframes {

constexpr int kDuration = 4880;

// The scene at time t in milliseconds; keyframe 0 from the loop's end on.
CaptureFrame frameAt(double t);

} // namespace CaptureKeyframes
