#pragma once

// What the deflate encoder's two halves share: the constants of the format, the tables, and the
// encoder's state. The line matcher lies in FastPngDeflate.cpp, the block coder (codes, pair table,
// blocks) in FastPngDeflateBlocks.cpp.
#include "platform/kits/FastPngDeflate.h"
#include "platform/kits/FastPngHuffman.h"
#include "platform/kits/FastPngRepeatScan.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

// Not under ThreadSanitizer: the clones' resolver runs while the loader relocates the library, and
// its instrumented entry calls the sanitizer through a table not yet filled in (a crash at load).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__SANITIZE_THREAD__)
#define VELMO_FASTPNG_BMI2_CLONES __attribute__((target_clones("default", "arch=x86-64-v3")))
#else
#define VELMO_FASTPNG_BMI2_CLONES
#endif


namespace velmo::kits {

namespace fastpngdeflate {

constexpr size_t kWindow = 32768;
constexpr size_t kMaxMatch = 258;
constexpr size_t kChunkTarget = size_t(1) << 18;
constexpr int kHashBits = 15;
constexpr size_t kWaysShift = 1;
constexpr size_t kWays = size_t(1) << kWaysShift;
// Positions start here so that a zeroed hash entry always lies out of reach.
constexpr uint32_t kFirstPosition = 1u << 16;
constexpr uint32_t kMatchFlag = 0x80000000u;
constexpr int kLitLenSymbols = 286;
constexpr int kDistSymbols = 30;
constexpr int kCodeLengthSymbols = 19;
constexpr size_t kStoredMax = 65535;
// Matches this long always pay off.
constexpr size_t kSureMatch = 16;
// Shorter matches wait to see whether the next pixel starts a longer one.
constexpr size_t kLazyLimit = 32;
constexpr size_t kMissesBeforeSkipping = 64;
constexpr size_t kRunProbeMask = 15;
constexpr int kFewLiteralValues = 128;
// Literal counts are spread over this many tables (see byteFreq).
constexpr size_t kCountTables = 8;
constexpr size_t kSparseShare = 4;
// A photo line looks everywhere again every 8th line; every 64th while those lines find next to
// nothing (a sixteenth of their literals) to look up.
constexpr size_t kMinCheckEvery = 8;
constexpr size_t kMaxCheckEvery = 256;
constexpr size_t kQuietShare = 16;
// Blocks of few literal values (photos) have codes of at most this many bits, so that two literals
// make one entry of a table of byte pairs, their length in the low bits, and two entries one write.
constexpr int kPairCodeBits = 13;
constexpr int kPairLengthBits = 5;
// The pair table pays off when a block has this many literals for each entry it fills, in
// stretches this long on average (photos: about 90).
constexpr size_t kLiteralsPerPairEntry = 4;
constexpr size_t kPairStretch = 32;
// A block keeps the pair table's codes while they cost at most this share more than its own.
constexpr uint64_t kKeptCodeShare = 4096;
// Of a photo's lines that look nothing up, every this many is counted, as that many lines.
constexpr uint32_t kCountedPhotoLine = 4;

constexpr uint16_t kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                      31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                      2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr uint16_t kDistBase[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                    33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                    1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr uint8_t kDistExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                    6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr uint8_t kCodeLengthOrder[kCodeLengthSymbols] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                          11, 4,  12, 3, 13, 2, 14, 1, 15};

struct Tables
{
    uint16_t lengthSymbol[kMaxMatch + 1]; // 257..285 for match lengths 3..258
    uint8_t distSymbol[512];              // distances 1..256 at d-1, longer ones at 256 + (d-1)/128

    Tables()
    {
        for (int s = 0; s < 29; ++s) {
            const int end = s == 28 ? 259 : kLengthBase[s + 1];
            for (int len = kLengthBase[s]; len < end; ++len) {
                lengthSymbol[len] = uint16_t(257 + s);
            }
        }
        lengthSymbol[258] = 285;
        for (int s = 0; s < kDistSymbols; ++s) {
            const int end = s == 29 ? 32769 : kDistBase[s + 1];
            for (int dist = kDistBase[s]; dist < end; ++dist) {
                if (dist <= 256) {
                    distSymbol[dist - 1] = uint8_t(s);
                } else {
                    distSymbol[256 + ((dist - 1) >> 7)] = uint8_t(s);
                }
            }
        }
    }
};

const Tables& tables();

inline int distanceSymbol(const Tables& t, uint32_t dist)
{
    return dist <= 256 ? t.distSymbol[dist - 1] : t.distSymbol[256 + ((dist - 1) >> 7)];
}

inline uint64_t load64(const uint8_t* p)
{
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

inline uint32_t hash64(uint64_t v)
{
    return uint32_t((v * 0x9E3779B97F4A7C15ull) >> (64 - kHashBits));
}

inline uint32_t load32(const uint8_t* p)
{
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// Whether the 4 bytes at `p` all repeat the byte before them.
inline bool byteRunAt(const uint8_t* p)
{
    return load32(p) == uint32_t(p[-1]) * 0x01010101u;
}

// How many bytes of `a` equal those of `b`, from `known` (already equal) up to `limit`.
inline size_t matchLength(const uint8_t* a, const uint8_t* b, size_t limit, size_t known)
{
    size_t n = known;
    while (n + 8 <= limit) {
        const uint64_t x = load64(a + n) ^ load64(b + n);
        if (x) {
            return n + size_t(__builtin_ctzll(x) >> 3);
        }
        n += 8;
    }
    while (n < limit && a[n] == b[n]) {
        ++n;
    }
    return n;
}

} // namespace fastpngdeflate

struct FastPngDeflate::State
{
    size_t lineBytes;
    size_t bpp;
    size_t chunkLines;

    std::unique_ptr<uint8_t[]> window;
    size_t windowCapacity = 0;
    size_t windowUsed = 0; // bytes in `window`: history, then the lines of this chunk
    size_t chunkStart = 0; // where this chunk's lines begin in `window`
    uint32_t windowBase = fastpngdeflate::kFirstPosition; // stream position of window[0]
    size_t linesInChunk = 0;
    size_t misses = 0;       // literal steps since the last hashed match
    size_t runsSinceProbe = 0;
    // The last block's literals took few byte values: the small residues of a smooth photo.
    bool fewLiterals = false;
    size_t hashedBytes = 0;  // bytes of the last line that hashed matches covered
    size_t literalBytes = 0; // and that were literals
    size_t checkEvery = fastpngdeflate::kMinCheckEvery;
    size_t sinceCheck = 0;
    bool checkLine = false;

    std::unique_ptr<uint32_t[]> hash;
    std::unique_ptr<uint32_t[]> symbols;
    size_t symbolCount = 0;
    uint32_t litLenFreq[fastpngdeflate::kLitLenSymbols] = {};
    // Literal counts spread over several tables, so that repeated bytes do not wait on one counter;
    // they are summed (modulo 2^32, which a taken-back literal relies on) into litLenFreq per block.
    uint32_t byteFreq[fastpngdeflate::kCountTables][256] = {};
    uint32_t distFreq[fastpngdeflate::kDistSymbols] = {};

    std::unique_ptr<uint8_t[]> out;
    size_t outCapacity = 0;
    size_t outSize = 0;
    uint64_t bits = 0;
    int bitCount = 0;

    const fastpngdeflate::Tables& tables = fastpngdeflate::tables();

    void reserveOut(size_t extra)
    {
        const size_t need = outSize + extra + 16;
        if (need <= outCapacity) {
            return;
        }
        const size_t next = std::max(need, outCapacity * 2);
        std::unique_ptr<uint8_t[]> bigger(new uint8_t[next]);
        if (outSize) {
            std::memcpy(bigger.get(), out.get(), outSize);
        }
        out = std::move(bigger);
        outCapacity = next;
    }

    // Writes the whole bytes of the bit buffer; needs 8 bytes of room, which reserveOut keeps.
    inline void drain()
    {
        std::memcpy(out.get() + outSize, &bits, 8);
        outSize += size_t(bitCount >> 3);
        bits = bitCount >= 64 ? 0 : bits >> (bitCount & ~7);
        bitCount &= 7;
    }

    inline void put(uint32_t value, int count)
    {
        bits |= uint64_t(value) << bitCount;
        bitCount += count;
        if (bitCount >= 32) {
            drain();
        }
    }

    void alignToByte()
    {
        if (bitCount & 7) {
            bitCount = (bitCount + 7) & ~7;
        }
        drain();
    }

    bool lastIsLiterals = false;

    // Literals are kept as counts of bytes, which the block writer reads back from the window.
    inline void literals(const uint8_t* bytes, size_t count)
    {
        size_t k = 0;
        constexpr size_t kTables = fastpngdeflate::kCountTables;
        for (; k + kTables <= count; k += kTables) {
            for (size_t t = 0; t < kTables; ++t) {
                ++byteFreq[t][bytes[k + t]];
            }
        }
        for (; k < count; ++k) {
            ++byteFreq[k % kTables][bytes[k]];
        }
        addLiterals(count);
    }

    inline void addLiterals(size_t count)
    {
        if (lastIsLiterals) {
            symbols[symbolCount - 1] += uint32_t(count);
        } else {
            symbols[symbolCount++] = uint32_t(count);
            lastIsLiterals = true;
        }
    }

    // A photo line's stretch of literals, counted as countWeight lines (not at all when 0).
    inline void stretchLiterals(const uint8_t* bytes, size_t count)
    {
        const uint32_t weight = countWeight;
        if (weight == 1) {
            literals(bytes, count);
            return;
        }
        if (weight) {
            size_t k = 0;
            constexpr size_t kTables = fastpngdeflate::kCountTables;
            for (; k + kTables <= count; k += kTables) {
                for (size_t t = 0; t < kTables; ++t) {
                    byteFreq[t][bytes[k + t]] += weight;
                }
            }
            for (; k < count; ++k) {
                byteFreq[k % kTables][bytes[k]] += weight;
            }
        }
        addLiterals(count);
    }

    // Takes back the last literal, which a match now covers.
    inline void dropLiteral(uint8_t byte)
    {
        --byteFreq[0][byte];
        if (--symbols[symbolCount - 1] == 0) {
            --symbolCount;
            lastIsLiterals = false;
        }
    }

    inline void match(size_t length, uint32_t distance)
    {
        symbols[symbolCount++] = fastpngdeflate::kMatchFlag | uint32_t(length << 16) | (distance - 1);
        lastIsLiterals = false;
        ++litLenFreq[tables.lengthSymbol[length]];
        ++distFreq[fastpngdeflate::distanceSymbol(tables, distance)];
    }

    // Matches of one distance covering `length` bytes (at least 3), none longer than deflate allows.
    void matches(size_t length, uint32_t distance)
    {
        while (length > fastpngdeflate::kMaxMatch) {
            size_t part = fastpngdeflate::kMaxMatch;
            if (length - part < 3) {
                part = length - 3;
            }
            match(part, distance);
            length -= part;
        }
        match(length, distance);
    }

    // Bit costs by the codes of the previous block: a short match far away can cost more than the
    // literals it replaces, which is common in photos.
    uint8_t literalCost[256];
    uint8_t lengthCost[fastpngdeflate::kMaxMatch + 1];
    uint8_t distanceCost[fastpngdeflate::kDistSymbols];

    void setCosts(const uint8_t* litLenLengths, const uint8_t* distLengths)
    {
        using namespace fastpngdeflate;
        for (int b = 0; b < 256; ++b) {
            literalCost[b] = litLenLengths ? (litLenLengths[b] ? litLenLengths[b] : 15) : 6;
        }
        for (size_t len = 3; len <= kMaxMatch; ++len) {
            const int s = tables.lengthSymbol[len];
            const int l = litLenLengths ? (litLenLengths[s] ? litLenLengths[s] : 15) : 8;
            lengthCost[len] = uint8_t(l + kLengthExtra[s - 257]);
        }
        for (int s = 0; s < kDistSymbols; ++s) {
            const int l = distLengths ? (distLengths[s] ? distLengths[s] : 15) : 5;
            distanceCost[s] = uint8_t(l + kDistExtra[s]);
        }
    }

    bool worthMatching(const uint8_t* bytes, size_t length, uint32_t distance) const
    {
        uint32_t literalBits = 0;
        for (size_t k = 0; k < length; ++k) {
            literalBits += literalCost[bytes[k]];
        }
        return uint32_t(lengthCost[length]) + distanceCost[fastpngdeflate::distanceSymbol(tables, distance)] <
               literalBits;
    }

    struct Candidate
    {
        size_t length = 0;
        uint32_t distance = 0;
    };
    template <size_t Bpp> Candidate probe(size_t i, size_t end);
    template <size_t Bpp> void remember(size_t i, size_t end);

    // A block's codes as its symbols are written with them.
    struct SymbolCodes
    {
        const uint16_t* litCodes;
        const uint8_t* litLengths;
        const uint32_t* lengthBits; // a match length's code and extra bits
        const uint8_t* lengthCount;
        const uint16_t* distCodes;
        const uint8_t* distLengths;
    };
    // Adds the codes of the match `s` to the bits `b` (n of them pending) and returns its length.
    template <typename Count>
    inline size_t codeMatch(const SymbolCodes& codes, uint32_t s, uint64_t& b, Count& n) const
    {
        using namespace fastpngdeflate;
        const size_t len = (s >> 16) & 0x1FF;
        const uint32_t dist = (s & 0xFFFF) + 1;
        b |= uint64_t(codes.lengthBits[len]) << n;
        n += codes.lengthCount[len];
        const int ds = distanceSymbol(tables, dist);
        b |= uint64_t(codes.distCodes[ds] | ((dist - kDistBase[ds]) << codes.distLengths[ds])) << n;
        n += codes.distLengths[ds] + kDistExtra[ds];
        return len;
    }
    // The bits not yet written and where they go; write() stores the whole bytes (8 bytes of room
    // are kept) and keeps the rest.
    template <typename Count> struct BitSink
    {
        uint8_t* out;
        size_t at;
        uint64_t b;
        Count n;
        inline void write()
        {
            std::memcpy(out + at, &b, 8);
            at += size_t(n >> 3);
            b >>= (n & ~7);
            n &= 7;
        }
    };
    // Writes the block's symbols, its stretches of literals by `stretch`, which advances `bytes` to
    // `stop`; inlined into each writer so that it runs with the writer's instructions.
    template <typename Count, typename Stretch>
    __attribute__((always_inline)) inline void writeSymbols(const SymbolCodes& codes, Stretch&& stretch)
    {
        BitSink<Count> sink{out.get(), outSize, bits, Count(bitCount)};
        const uint32_t* sym = symbols.get();
        const uint8_t* bytes = window.get() + chunkStart;
        for (size_t i = 0; i < symbolCount; ++i) {
            const uint32_t s = sym[i];
            if (!(s & fastpngdeflate::kMatchFlag)) {
                stretch(bytes, bytes + s, sink);
            } else {
                bytes += codeMatch(codes, s, sink.b, sink.n);
            }
            sink.write();
        }
        bits = sink.b;
        bitCount = int(sink.n);
        outSize = sink.at;
    }
    VELMO_FASTPNG_BMI2_CLONES
    const uint32_t* pairTable(const uint8_t* litLenLengths, const uint16_t* litCodes);
    VELMO_FASTPNG_BMI2_CLONES
    void writeWithPairs(const SymbolCodes& codes, const uint32_t* pairs);
    void compressLine(size_t start);
    template <size_t Bpp> void compressLineOf(size_t start);
    void flushBlock(bool final);
    // Also built for processors with BMI2 (one-instruction variable shifts) and picked at load time.
    VELMO_FASTPNG_BMI2_CLONES
    uint64_t dynamicBlock(bool final, bool write, const uint8_t* litLenLengths, const uint8_t* distLengths);
    void storedBlocks(bool final, const uint8_t* data, size_t size);

    bool usePairs = false;
    bool reusePairs = false;        // the pair table already holds this block's codes
    bool pairTableComplete = false; // it holds every byte value's
    uint8_t pairTableLengths[fastpngdeflate::kLitLenSymbols] = {};
    // How much each stretch of literals of this line counts: of a photo's lines one in four counts,
    // four times.
    uint32_t countWeight = 1;
    uint32_t photoLinesSinceCount = 0;
    bool photoBlocks = false;  // the last block was a photo's: few literal values, in long stretches
    bool sampledBlock = false; // the block's counts are estimates: every byte value gets a code
    // Code and length of two literals, indexed by their bytes as a little-endian 16-bit word.
    std::unique_ptr<uint32_t[]> pairCodes;
};

} // namespace velmo::kits
