#include "platform/kits/FastPngHuffman.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace velmo::kits::fastpnghuffman {

namespace {

uint32_t reverseBits(uint32_t code, int length)
{
    uint32_t r = 0;
    for (int i = 0; i < length; ++i) {
        r = (r << 1) | ((code >> i) & 1);
    }
    return r;
}

// Code lengths of an optimal prefix code in place (Moffat and Katajainen): `a` holds the
// frequencies in ascending order on entry and the code lengths, longest first, on return.
void minimumRedundancy(uint32_t* a, int n)
{
    a[0] += a[1];
    int root = 0;
    int leaf = 2;
    for (int next = 1; next < n - 1; ++next) {
        if (leaf >= n || a[root] < a[leaf]) {
            a[next] = a[root];
            a[root++] = uint32_t(next);
        } else {
            a[next] = a[leaf++];
        }
        if (leaf >= n || (root < next && a[root] < a[leaf])) {
            a[next] += a[root];
            a[root++] = uint32_t(next);
        } else {
            a[next] += a[leaf++];
        }
    }
    a[n - 2] = 0;
    for (int next = n - 3; next >= 0; --next) {
        a[next] = a[a[next]] + 1;
    }
    int avail = 1;
    int used = 0;
    uint32_t depth = 0;
    int root2 = n - 2;
    int next = n - 1;
    while (avail > 0) {
        while (root2 >= 0 && a[root2] == depth) {
            ++used;
            --root2;
        }
        while (avail > used) {
            a[next--] = depth;
            --avail;
        }
        avail = 2 * used;
        ++depth;
        used = 0;
    }
}

} // namespace

void huffmanLengths(const uint32_t* frequencies, int count, int maxLength, uint8_t* lengths)
{
    std::memset(lengths, 0, size_t(count));
    std::vector<std::pair<uint32_t, int>> used;
    used.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        if (frequencies[i]) {
            used.emplace_back(frequencies[i], i);
        }
    }
    if (used.size() < 2) {
        const int first = used.empty() ? 0 : used.front().second;
        const int second = first == 0 ? 1 : 0;
        lengths[first] = 1;
        lengths[second] = 1;
        return;
    }
    std::sort(used.begin(), used.end());
    const int n = int(used.size());
    std::vector<uint32_t> a(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        a[size_t(i)] = used[size_t(i)].first;
    }
    minimumRedundancy(a.data(), n);

    // Too long codes are cut to maxLength and the code is made complete again by lengthening the
    // longest shorter codes, one leaf at a time.
    uint32_t perLength[64] = {};
    for (int i = 0; i < n; ++i) {
        ++perLength[std::min<uint32_t>(a[size_t(i)], uint32_t(maxLength))];
    }
    uint64_t kraft = 0;
    for (int len = maxLength; len > 0; --len) {
        kraft += uint64_t(perLength[len]) << (maxLength - len);
    }
    while (kraft > (uint64_t(1) << maxLength)) {
        --perLength[maxLength];
        for (int len = maxLength - 1; len > 0; --len) {
            if (perLength[len]) {
                --perLength[len];
                perLength[len + 1] += 2;
                break;
            }
        }
        --kraft;
    }
    // The rarest symbols (at the front of `used`) take the longest codes.
    int symbol = 0;
    for (int len = maxLength; len > 0; --len) {
        for (uint32_t k = 0; k < perLength[len]; ++k) {
            lengths[used[size_t(symbol++)].second] = uint8_t(len);
        }
    }
}

void canonicalCodes(const uint8_t* lengths, int count, uint16_t* codes)
{
    int perLength[16] = {};
    for (int i = 0; i < count; ++i) {
        ++perLength[lengths[i]];
    }
    perLength[0] = 0;
    uint32_t next[16] = {};
    uint32_t code = 0;
    for (int bits = 1; bits < 16; ++bits) {
        code = (code + uint32_t(perLength[bits - 1])) << 1;
        next[bits] = code;
    }
    for (int i = 0; i < count; ++i) {
        codes[i] = lengths[i] ? uint16_t(reverseBits(next[lengths[i]]++, lengths[i])) : 0;
    }
}

} // namespace velmo::kits::fastpnghuffman
