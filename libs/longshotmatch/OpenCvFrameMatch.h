#pragma once

#include "longshotmatch/FrameSignature.h"
#include "longshotmatch/JuxLongShotMatchGlobal.h"

#include "longshot/GreyFrameMatch.h"

#include <opencv2/core.hpp>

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
};
