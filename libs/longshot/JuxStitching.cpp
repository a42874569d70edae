#include "longshot/JuxStitching.h"

#include "longshot/GreyFrameMatch.h"
#include "longshot/JuxLongImage.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <cstdlib>

JuxStitching::JuxStitching(int direction) : mMatch(GreyFrameMatch::create(direction)), mDirection(direction)
{
}

JuxStitching::~JuxStitching()
{
    delete mLongImage;
}

int JuxStitching::matchFailure(int maxLength, bool limitReached, int length) const
{
    if (limitReached || (maxLength > 0 && length >= maxLength)) {
        return JuxStitchResult::LengthLimit;
    }
    return JuxStitchResult::MatchFailed;
}

int JuxStitching::tryAddImage(const QImage& frame, int, int maxLength, bool limitReached)
{
    const int length = this->length();
    mLastVerdict = DisplacementVerdict();
    if (!mLongImage || length <= 0) {
        setReference(frame);
        mReferenceFrameSize = frame.size();
        delete mLongImage;
        mLongImage = nullptr;
        if (!frame.isNull()) {
            JuxLongImageConfig config;
            config.channels = qMax(1, frame.depth() / 8);
            config.fixedSize = mDirection == 1 ? frame.width() : frame.height();
            config.vertical = mDirection == 1;
            mLongImage = new JuxLongImage(config);
            if (!mLongImage->contactImage(frame, 0)) {
                delete mLongImage;
                mLongImage = nullptr;
                setReference(QImage());
            }
        }
        return JuxStitchResult::NoNewContent;
    }
    // Grey frames are at most 512 columns wide, so frames of two widths above that compare as
    // equal in grey: the frames' own sizes must match too.
    if (frame.isNull() || frame.size() != mReferenceFrameSize) {
        return matchFailure(maxLength, limitReached, length);
    }
    if (!mMatch || !mMatch->judge(frame, &mLastVerdict)) {
        return matchFailure(maxLength, limitReached, length);
    }
    qDebug().nospace() << "[JuxStitching::tryAddImage] verdict " << int(mLastVerdict.kind) << " offset "
                       << mLastVerdict.offset << " score " << mLastVerdict.score << " runner-up "
                       << mLastVerdict.runnerUp << " confidence " << mLastVerdict.confidence;
    if (mLastVerdict.kind == DisplacementVerdict::Ambiguous) {
        const int failure = matchFailure(maxLength, limitReached, length);
        return failure == JuxStitchResult::LengthLimit ? failure : int(JuxStitchResult::Ambiguous);
    }
    if (mLastVerdict.kind == DisplacementVerdict::NoMatch || mLastVerdict.kind == DisplacementVerdict::Torn) {
        return matchFailure(maxLength, limitReached, length);
    }
    const int k = mLastVerdict.kind == DisplacementVerdict::Moved ? mLastVerdict.offset : 0;
    const int extent = mDirection == 1 ? frame.height() : frame.width();
    const float x = float(extent) / float(mMatch->judgedRows()) * float(-k);
    const int shift = x >= 0 ? int(std::trunc(x + 0.5f)) : int(std::floor(x + 0.5f));
    const int pos = mFramePos + shift;
    const int end = pos + extent;
    int edge = 1;
    int newLength = end;
    if (pos < 0) {
        edge = 0;
        newLength = length - pos;
    } else if (end <= length) {
        mMatch->acceptJudged();
        mFramePos = pos;
        return JuxStitchResult::NoNewContent;
    }
    if (maxLength > 0 && newLength > maxLength) {
        return JuxStitchResult::LengthLimit;
    }
    // A window's fixed bars stand at the long image's ends, written there by earlier frames: the
    // part written now reaches over the bar at the growing end, so that the page's rows replace it
    // however long the step, and never takes in the bar at the other end.
    const float perRow = float(extent) / float(mMatch->judgedRows());
    const int head = int(std::lround(perRow * float(mLastVerdict.stillHead)));
    const int tail = int(std::lround(perRow * float(mLastVerdict.stillTail)));
    const int reach = edge == 1 ? end - length + tail : head - pos;
    QImage input;
    int inputPos = 0;
    if (!makeHalfFrameContactInput(mDirection, edge, frame, pos, end, &input, &inputPos, reach,
                                   edge == 1 ? head : tail)) {
        qWarning() << "[JuxStitching::tryAddImage] Failed to build legacy half-frame contact input, fallback "
                      "to full frame.";
        input = frame;
        inputPos = pos;
    }
    // A refused write must not be reported as a placement: the reference and the frame position
    // would move past rows the long image never got, and every later write would leave a gap.
    if (!mLongImage->contactImage(input, inputPos)) {
        qWarning() << "[JuxStitching::tryAddImage] The long image refused the frame; it is not placed.";
        return matchFailure(maxLength, limitReached, length);
    }
    mMatch->acceptJudged();
    mFramePos = edge == 1 ? pos : 0;
    return edge == 1 ? JuxStitchResult::AddedAtEnd : JuxStitchResult::AddedAtHead;
}

int JuxStitching::length() const
{
    return mLongImage ? mLongImage->logicalLength() : 0;
}

QSize JuxStitching::size() const
{
    const int length = this->length();
    if (length <= 0) {
        return QSize();
    }
    const QImage first = mLongImage->toImage(0, 1);
    if (first.isNull()) {
        return QSize();
    }
    return mDirection == 1 ? QSize(first.width(), length) : QSize(length, first.height());
}

QImage JuxStitching::toImage(int start, int end) const
{
    if (!mLongImage || start < 0 || start >= end) {
        return QImage();
    }
    return mLongImage->toImage(start, end);
}

bool JuxStitching::crop(int start, int end)
{
    const int length = this->length();
    if (!mLongImage || length <= 0 || start < 0 || start >= end || end > length) {
        return false;
    }
    if (end < length) {
        mLongImage->removeTail(end);
    }
    if (start > 0) {
        mLongImage->removeHead(start);
    }
    return true;
}

void JuxStitching::resetReference(const QImage& frame)
{
    setReference(frame);
    mReferenceFrameSize = frame.size();
}

void JuxStitching::setReference(const QImage& frame)
{
    if (mMatch) {
        mMatch->setReference(frame);
    }
}

bool JuxStitching::makeHalfFrameContactInput(int direction, int edge, const QImage& frame, int startPos,
                                             int endPos, QImage* outImage, int* outPos, int reach, int farBand)
{
    if (!outImage || !outPos || frame.isNull()) {
        return false;
    }
    const int extent = direction == 1 ? frame.height() : frame.width();
    int half = extent / 2;
    if (half <= 0 || (edge != 0 && edge != 1)) {
        return false;
    }
    half = std::max(half, std::min(reach, extent));
    if (farBand > 0 && extent - farBand >= std::max(1, reach)) {
        half = std::min(half, extent - farBand);
    }
    const int from = edge == 0 ? 0 : extent - half;
    const QImage part =
        direction == 1 ? frame.copy(0, from, frame.width(), half) : frame.copy(from, 0, half, frame.height());
    if (part.isNull()) {
        return false;
    }
    *outImage = part;
    *outPos = edge == 0 ? startPos : endPos - half;
    return true;
}
