#pragma once

#include "longshotmatch/FrameSignature.h"
#include "longshotmatch/JuxLongShotMatchGlobal.h"

#include "longshot/GreyFrameMatch.h"

#include <opencv2/core.hpp>

#include <vector>

// GreyFrameMatch on the grey frames of DetectDisplacement, judged by DisplacementJudge.
class JUXLONGSHOTMATCH_EXPORT OpenCvFrameMatch : public GreyFrameMatch
{
public:
    explicit OpenCvFrameMatch(int direction);

    void setReference(const QImage& frame) override;
    bool judge(const QImage& frame, DisplacementVerdict* verdict) override;
    int judgedRows() const override;
    void acceptJudged() override;

private:
    cv::Mat greyOf(const QImage& frame) const;

    int mDirection = 1;
    cv::Mat mReference;
    FrameSignature mReferenceCells;
    cv::Mat mJudged;
    FrameSignature mJudgedCells;
    // The reference's rows that changed in the step that made it the reference.
    std::vector<uchar> mReferenceMoved;
    // Whether the frame last judged moved (a still one keeps the reference's moved rows).
    bool mJudgedMoved = false;
    // The last grab judged torn and left out, its torn rows, and how many new grabs in a row tore.
    cv::Mat mTornGrab;
    int mTornFirst = 0;
    int mTornEnd = 0;
    int mTornGrabs = 0;
};
