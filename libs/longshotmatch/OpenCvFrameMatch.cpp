#include "longshotmatch/OpenCvFrameMatch.h"

#include "longshotmatch/DetectDisplacement.h"
#include "longshotmatch/DisplacementJudge.h"

#include <cstdlib>
#include <utility>

namespace {

// Grey frames are at most this many columns wide: enough to tell text lines apart, and quick.
constexpr int kGreyWidth = 512;
// Rows a tear's edges may move by and still be the same rows.
constexpr int kSameTornRows = 4;
// New grabs in a row that tear, each left out, before one is taken.
constexpr int kMostTornGrabs = 3;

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
    mReferenceMoved.clear();
    mTornGrab = cv::Mat();
    mTornGrabs = 0;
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
    *verdict = DisplacementJudge::judge(mReference, mReferenceCells, mJudged, mJudgedCells, 2,
                                        mReferenceMoved.empty() ? nullptr : &mReferenceMoved);
    mJudgedMoved = verdict->kind == DisplacementVerdict::Moved || verdict->kind == DisplacementVerdict::Torn;
    if (verdict->kind != DisplacementVerdict::Torn) {
        mTornGrab = cv::Mat();
        mTornGrabs = 0;
        return true;
    }
    // A tear passes as the view redraws: the grab is left out, and so is the same grab again. The
    // same rows misfitting in a new grab are the page's own (a bar that stuck, a pane that
    // scrolls by itself), and after a few new grabs that all tear the frame is taken whatever its
    // rows: nothing the page does may stop the capture for good.
    const bool changed = !mTornGrab.empty() && cv::norm(mTornGrab, mJudged, cv::NORM_INF) > 0;
    const bool sameRows = std::abs(verdict->tornFirst - mTornFirst) <= kSameTornRows &&
                          std::abs(verdict->tornEnd - mTornEnd) <= kSameTornRows;
    mTornGrabs += changed || mTornGrab.empty() ? 1 : 0;
    if (changed && (sameRows || mTornGrabs > kMostTornGrabs)) {
        verdict->kind = DisplacementVerdict::Moved;
        mTornGrab = cv::Mat();
        mTornGrabs = 0;
    } else {
        // Every judged grab gets a matrix of its own, never written again: sharing it is enough.
        mTornGrab = mJudged;
        mTornFirst = verdict->tornFirst;
        mTornEnd = verdict->tornEnd;
    }
    return true;
}

int OpenCvFrameMatch::judgedRows() const
{
    return mJudged.rows;
}

void OpenCvFrameMatch::acceptJudged()
{
    // A frame taken as still keeps what the last move changed: only then can rows be told that
    // scroll from rows that stay.
    if (mJudgedMoved) {
        mReferenceMoved = DisplacementJudge::movedRows(mReference, mJudged);
    }
    mTornGrab = cv::Mat();
    mTornGrabs = 0;
    mReference = std::move(mJudged);
    mReferenceCells = std::move(mJudgedCells);
    mJudged = cv::Mat();
    mJudgedCells = FrameSignature();
}

extern "C" Q_DECL_EXPORT GreyFrameMatch* velmoCreateGreyFrameMatch(int direction)
{
    return new OpenCvFrameMatch(direction);
}
