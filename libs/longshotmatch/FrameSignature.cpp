#include "longshotmatch/FrameSignature.h"

#include <algorithm>
#include <cstring>

namespace {

uint64_t mix(uint64_t h, uint64_t w)
{
    h ^= w;
    h *= 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 31);
}

// Hash of `n` bytes, and whether they are all one value.
uint64_t hashCell(const uchar* p, int n, bool* flat)
{
    uint64_t h = 0xCBF29CE484222325ull ^ uint64_t(n);
    const uchar first = p[0];
    uchar differs = 0;
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t w = 0;
        std::memcpy(&w, p + i, 8);
        h = mix(h, w);
    }
    uint64_t tail = 0;
    for (int j = i; j < n; ++j) {
        tail = (tail << 8) | p[j];
    }
    h = mix(h, tail);
    for (int j = 0; j < n; ++j) {
        differs |= uchar(p[j] ^ first);
    }
    *flat = differs == 0;
    return h;
}

} // namespace

FrameSignature::FrameSignature(const cv::Mat& grey)
{
    if (grey.empty() || grey.type() != CV_8UC1) {
        return;
    }
    mRows = grey.rows;
    const int cut = std::max(1, std::min(kMaxBands, grey.cols / kMinBandWidth));
    mBands = cut == 1 ? 1 : cut + 1;
    mCells.resize(size_t(mRows) * size_t(mBands));
    mFlat.resize(mCells.size());
    mSorted.assign(size_t(mBands), {});
    for (auto& band : mSorted) {
        band.reserve(size_t(mRows));
    }
    for (int r = 0; r < mRows; ++r) {
        const uchar* row = grey.ptr<uchar>(r);
        uint64_t whole = 0x84222325CBF29CE4ull;
        bool wholeFlat = true;
        uchar level = row[0];
        const auto put = [&](int b, uint64_t h, bool flat) {
            const size_t i = size_t(r) * size_t(mBands) + size_t(b);
            mCells[i] = h;
            mFlat[i] = flat ? 1 : 0;
            if (!flat) {
                mSorted[size_t(b)].push_back({h, r});
            }
        };
        for (int b = 0; b < cut; ++b) {
            const int from = b * grey.cols / cut;
            const int to = (b + 1) * grey.cols / cut;
            bool flat = false;
            const uint64_t h = hashCell(row + from, to - from, &flat);
            put(b, h, flat);
            whole = mix(whole, h);
            wholeFlat = wholeFlat && flat && row[from] == level;
        }
        if (cut > 1) {
            put(cut, whole, wholeFlat);
        }
    }
    for (auto& band : mSorted) {
        std::sort(band.begin(), band.end(), [](const Entry& x, const Entry& y) {
            return x.hash != y.hash ? x.hash < y.hash : x.row < y.row;
        });
    }
}
