#include "pins/kinds/animation/GifLzwDecoder.h"

#include <cstring>

namespace {

constexpr int kMaxCodes = 4096;

} // namespace

// Every string of the table is the previous output string followed by the first byte of the
// output after it, so it lies in the output already: a code is a copy from where its string was
// written (start, length), not a walk through a prefix chain.
size_t GifLzwDecoder::decode(const uint8_t* data, size_t size, int minCodeSize, uint8_t* out, size_t outSize)
{
    if (minCodeSize < 2 || minCodeSize > 8 || !out) {
        return 0;
    }
    uint32_t start[kMaxCodes];
    uint16_t length[kMaxCodes];
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    int codeSize = minCodeSize + 1;
    uint32_t codeMask = (1u << codeSize) - 1;
    int next = clear + 2;
    bool havePrevious = false;
    size_t previousStart = 0;
    size_t previousLength = 0;
    size_t written = 0;
    uint64_t bits = 0;
    int bitCount = 0;
    size_t at = 0;
    for (;;) {
        if (bitCount < codeSize) {
            // Eight bytes at a time while they last, then byte by byte.
            if (at + 8 <= size) {
                uint64_t word;
                std::memcpy(&word, data + at, 8);
                const int take = (63 - bitCount) >> 3;
                bits |= (word & ((uint64_t(1) << (take * 8)) - 1)) << bitCount;
                bitCount += take * 8;
                at += size_t(take);
            } else {
                while (bitCount < codeSize && at < size) {
                    bits |= uint64_t(data[at++]) << bitCount;
                    bitCount += 8;
                }
                if (bitCount < codeSize) {
                    return written;
                }
            }
        }
        const int code = int(bits & codeMask);
        bits >>= codeSize;
        bitCount -= codeSize;
        if (code == clear) {
            codeSize = minCodeSize + 1;
            codeMask = (1u << codeSize) - 1;
            next = clear + 2;
            havePrevious = false;
            continue;
        }
        if (code == end) {
            return written;
        }
        size_t from = 0;
        size_t count = 0;
        if (code < clear) {
            count = 1;
        } else if (code < next && havePrevious) {
            from = start[code];
            count = length[code];
        } else if (code == next && havePrevious) {
            // The string being made now: the previous one and its own first byte.
            from = previousStart;
            count = previousLength + 1;
        } else {
            return written;
        }
        if (havePrevious && next < kMaxCodes) {
            start[next] = uint32_t(previousStart);
            length[next] = uint16_t(previousLength + 1);
            ++next;
            if (next == (1 << codeSize) && codeSize < 12) {
                ++codeSize;
                codeMask = (1u << codeSize) - 1;
            }
        }
        const size_t room = outSize - written;
        const size_t take = count < room ? count : room;
        uint8_t* to = out + written;
        if (code < clear) {
            if (take) {
                *to = uint8_t(code);
            }
        } else if (from + count <= written) {
            if (take <= 16) {
                // Most strings of busy pictures are a few bytes: no call for them.
                const uint8_t* source = out + from;
                for (size_t i = 0; i < take; ++i) {
                    to[i] = source[i];
                }
            } else {
                std::memcpy(to, out + from, take);
            }
        } else {
            // Overlapping (the string ends with its own first byte): forward, byte by byte.
            for (size_t i = 0; i < take; ++i) {
                to[i] = out[from + i];
            }
        }
        previousStart = written;
        previousLength = count;
        havePrevious = true;
        written += take;
        if (take < count) {
            return written;
        }
    }
}
