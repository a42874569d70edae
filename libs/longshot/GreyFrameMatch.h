#pragma once

#include "longshot/DisplacementVerdict.h"
#include "longshot/JuxLongShotGlobal.h"

#include <memory>

class QImage;

// The frame matcher of a long screenshot: each frame is compared in grey against the last
// accepted one. It runs on OpenCV, in the library JuxLongShotMatch, which is loaded when the
// first matcher is made rather than at the program's start.
class JUXLONGSHOT_EXPORT GreyFrameMatch
{
public:
    virtual ~GreyFrameMatch() = default;

    // Frames of direction 1 (vertical) or 0 (horizontal); null, with a warning, when the
    // matching library cannot be loaded.
    static std::unique_ptr<GreyFrameMatch> create(int direction);

    // The grey form of `frame` becomes the reference; a null frame leaves none.
    virtual void setReference(const QImage& frame) = 0;
    // How `frame` moved against the reference. False, with nothing judged, when either grey form is
    // empty or their sizes differ.
    virtual bool judge(const QImage& frame, DisplacementVerdict* verdict) = 0;
    // The rows of the grey form last judged.
    virtual int judgedRows() const = 0;
    // The frame last judged becomes the reference (its grey form and fingerprints kept).
    virtual void acceptJudged() = 0;
};
