#include "longshotmatch/OpenCvFrameMatch.h"

#include "longshotmatch/DetectDisplacement.h"
#include "longshotmatch/DisplacementJudge.h"

#include <utility>

namespace {

// Grey frames are at most this many columns wide: enough to tell text lines apart, and quick.
constexpr int kGreyWidth = 512;

} // namespace

OpenCvFrameMatch::OpenCvFrameMatch(int direction) : mDirection(direction) {}

cv::Mat OpenCvFrameMatch::greyOf(const QImage& frame) const
{
    return DetectDisplacement::QImage2MatGray(frame, mDirection == 0, kGreyWidth);
}

void OpenCvFrameMatch::setReference(const QImage& frame)
{
    mReference = frame.isNull() ? cv::Mat() : greyOf(frame);
    mReferenceCells = mReference.empty() ? FrameSignature() : FrameSignature(mReference);
}

bool OpenCvFrameMatch::judge(const QImage& frame, DisplacementVerdict* verdict)
{
    mJudged = greyOf(frame);
    mJudgedCells = FrameSignature();
    if (mReference.empty() || mJudged.empty() || mJudged.rows != mReference.rows ||
        mJudged.cols != mReference.cols) {
        mJudged = cv::Mat();
        return false;
    }
    mJudgedCells = FrameSignature(mJudged);
    *verdict = DisplacementJudge::judge(mReference, mReferenceCells, mJudged, mJudgedCells, 2);
    return true;
}

int OpenCvFrameMatch::judgedRows() const
{
    return mJudged.rows;
}

void OpenCvFrameMatch::acceptJudged()
{
    mReference = std::move(mJudged);
    mReferenceCells = std::move(mJudgedCells);
    mJudged = cv::Mat();
    mJudgedCells = FrameSignature();
}

extern "C" Q_DECL_EXPORT GreyFrameMatch* velmoCreateGreyFrameMatch(int direction)
{
    return new OpenCvFrameMatch(direction);
}
