#pragma once

#include "longshotmatch/JuxLongShotMatchGlobal.h"

#include <opencv2/core.hpp>

#include <cstdint>
#include <vector>

// Exact fingerprints of a grey frame: every row is cut into bands across its width and each cell
// (row, band) hashed; one more band holds the whole row. Screens redraw scrolled content pixel for pixel, so
// a cell that moved is found again by its fingerprint, however alike the rows around it look once blurred.
class JUXLONGSHOTMATCH_EXPORT FrameSignature
{
public:
    static constexpr int kMaxBands = 16;
    static constexpr int kMinBandWidth = 32;

    FrameSignature() = default;
    explicit FrameSignature(const cv::Mat& grey);

    bool isEmpty() const { return mRows == 0; }
    int rows() const { return mRows; }
    // The bands, the whole row's included.
    int bands() const { return mBands; }
    uint64_t cell(int row, int band) const { return mCells[size_t(row) * size_t(mBands) + size_t(band)]; }
    // A cell of one grey level carries nothing to match on.
    bool isFlat(int row, int band) const { return mFlat[size_t(row) * size_t(mBands) + size_t(band)] != 0; }

    struct Entry
    {
        uint64_t hash;
        int row;
    };
    // The non-flat cells of one band, ordered by fingerprint (then row).
    const std::vector<Entry>& sortedBand(int band) const { return mSorted[size_t(band)]; }

private:
    std::vector<uint64_t> mCells;
    std::vector<uint8_t> mFlat;
    std::vector<std::vector<Entry>> mSorted;
    int mRows = 0;
    int mBands = 0;
};
