#pragma once

#include "longshot/JuxLongShotGlobal.h"

#include "longshot/DisplacementVerdict.h"

#include <QImage>
#include <QSize>

#include <memory>

class GreyFrameMatch;
class JuxLongImage;

namespace JuxStitchResult {
enum Value : int
{
    AddedAtHead = 0,  // the frame reached before the start; its leading half was inserted there
    AddedAtEnd = 1,   // the frame reached past the end; its trailing half was written there
    NoNewContent = 2, // the first frame, or one lying wholly inside the long image
    LengthLimit = 3,  // the frame would pass the maximum length
    MatchFailed = 4,  // the frame does not match the last accepted one (or could not be written)
    Ambiguous = 5,    // more than one movement fits the frame: it is left out rather than risk a wrong
                      // join, and the next frame is matched against the last accepted one again
};
}

// Turns the successive grabs of one scrolling screen area into one long image: each frame is
// matched in grey against the last accepted one and written at the position its movement gives.
class JUXLONGSHOT_EXPORT JuxStitching
{
public:
    // 1 vertical, 0 horizontal.
    explicit JuxStitching(int direction);
    ~JuxStitching();
    JuxStitching(const JuxStitching&) = delete;
    JuxStitching& operator=(const JuxStitching&) = delete;

    // A JuxStitchResult value. maxLength <= 0 means no limit; the second argument is unused.
    int tryAddImage(const QImage& frame, int unused, int maxLength, bool limitReached);
    int length() const;
    QSize size() const;
    QImage toImage(int start, int end) const;
    bool crop(int start, int end);
    void resetReference(const QImage& frame);
    JuxLongImage* longImage() const { return mLongImage; }
    // How the last compared frame was judged (its offset, score and confidence).
    const DisplacementVerdict& lastVerdict() const { return mLastVerdict; }
    int direction() const { return mDirection; }

    // The half of a frame on its growing side (edge 0 head, 1 end) and where it goes; longer where
    // it must reach `reach` rows in from that side, and never into the `farBand` rows at the other.
    static bool makeHalfFrameContactInput(int direction, int edge, const QImage& frame, int startPos,
                                          int endPos, QImage* outImage, int* outPos, int reach = 0,
                                          int farBand = 0);

    // Leading edge of the last accepted frame in long-image rows; the window sets it after a crop.
    int mFramePos = 0;

private:
    int matchFailure(int maxLength, bool limitReached, int length) const;
    void setReference(const QImage& frame);

    // Holds the grey form of the last accepted frame; null when its library is missing.
    std::unique_ptr<GreyFrameMatch> mMatch;
    QSize mReferenceFrameSize;
    DisplacementVerdict mLastVerdict;
    JuxLongImage* mLongImage = nullptr;
    int mDirection = 1;
};
