#pragma once

#include "longshot/DisplacementVerdict.h"
#include "longshotmatch/JuxLongShotMatchGlobal.h"

#include <opencv2/core.hpp>

#include <vector>

class FrameSignature;

// Finds the movement between two grey frames of one size. Candidate offsets come from cells whose
// exact fingerprints reappear elsewhere in the other frame (a text line's unique digits are found
// at full resolution, not averaged away), with the coarse-to-fine search of DetectDisplacement as
// a fallback for content that is not redrawn exactly; every candidate is then scored on all
// changed pixels, and a join is only accepted when one offset is clearly best.
namespace DisplacementJudge {

// Offsets beyond half the frame's rows are never candidates: the half frame written for a step
// must reach the long image's edge.
// Mode 2 admits offsets of both signs, 1 only positive, 0 only negative ones.
// `movedBefore` marks the reference's rows that changed in the step that made it the reference
// (null when unknown): only those can be a torn grab's rows left where they were.
JUXLONGSHOTMATCH_EXPORT DisplacementVerdict judge(const cv::Mat& reference,
                                                  const FrameSignature& referenceCells,
                                                  const cv::Mat& current, const FrameSignature& currentCells,
                                                  int mode, const std::vector<uchar>* movedBefore);
JUXLONGSHOTMATCH_EXPORT DisplacementVerdict judge(const cv::Mat& reference, const cv::Mat& current, int mode);
// The rows of `after` that changed against `before` (same size), for `movedBefore`.
JUXLONGSHOTMATCH_EXPORT std::vector<uchar> movedRows(const cv::Mat& before, const cv::Mat& after);

} // namespace DisplacementJudge
