#include "platform/kits/FastPngDeflate.h"
#include "platform/kits/FastPngHuffman.h"
#include "platform/kits/FastPngRepeatScan.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#if defined(__x86_64__) && defined(__GNUC__)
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

const Tables& tables()
{
    static const Tables t;
    return t;
}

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

FastPngDeflate::FastPngDeflate(size_t lineBytes, size_t bpp, size_t lines) : d(new State)
{
    restart(lineBytes, bpp, lines);
}

void FastPngDeflate::restart(size_t lineBytes, size_t bpp, size_t lines)
{
    using namespace fastpngdeflate;
    State& s = *d;
    s.lineBytes = lineBytes;
    s.bpp = bpp;
    s.chunkLines = std::max<size_t>(1, kChunkTarget / lineBytes);
    const size_t chunkBytes = s.chunkLines * lineBytes;
    if (s.windowCapacity < kWindow + chunkBytes + 8) {
        s.windowCapacity = kWindow + chunkBytes + 8;
        s.window.reset(new uint8_t[s.windowCapacity]);
        s.symbols.reset(new uint32_t[chunkBytes + 1]);
    }
    const size_t hashEntries = size_t(1) << (kHashBits + kWaysShift);
    if (!s.hash) {
        s.hash.reset(new uint32_t[hashEntries]);
    }
    std::memset(s.hash.get(), 0, hashEntries * sizeof(uint32_t));
    s.windowUsed = 0;
    s.chunkStart = 0;
    s.windowBase = kFirstPosition;
    s.linesInChunk = 0;
    s.misses = 0;
    s.runsSinceProbe = 0;
    s.fewLiterals = false;
    s.hashedBytes = 0;
    s.literalBytes = 0;
    s.checkEvery = kMinCheckEvery;
    s.sinceCheck = 0;
    s.checkLine = false;
    s.countWeight = 1;
    s.photoLinesSinceCount = 0;
    s.photoBlocks = false;
    s.sampledBlock = false;
    s.reusePairs = false;
    s.pairTableComplete = false;
    s.symbolCount = 0;
    s.lastIsLiterals = false;
    std::memset(s.litLenFreq, 0, sizeof s.litLenFreq);
    std::memset(s.distFreq, 0, sizeof s.distFreq);
    std::memset(s.byteFreq, 0, sizeof s.byteFreq);
    s.outSize = 0;
    s.bits = 0;
    s.bitCount = 0;
    s.setCosts(nullptr, nullptr);
    // Room for the worst case (stored blocks) at once: pages never written are never touched.
    const size_t raw = lineBytes * lines;
    s.reserveOut(raw + (raw / kStoredMax + lines / s.chunkLines + 2) * 5 + 64);
}

size_t FastPngDeflate::capacity() const
{
    return d->outCapacity + d->windowCapacity + d->windowCapacity * 4 +
           (d->pairCodes ? (size_t(1) << 16) * 4 : 0);
}

FastPngDeflate::~FastPngDeflate() = default;

uint8_t* FastPngDeflate::nextLine()
{
    return d->window.get() + d->windowUsed;
}

void FastPngDeflate::commitLine()
{
    d->compressLine(d->windowUsed);
    d->windowUsed += d->lineBytes;
    if (++d->linesInChunk == d->chunkLines) {
        d->flushBlock(false);
    }
}

void FastPngDeflate::State::compressLine(size_t start)
{
    if (bpp == 3) {
        compressLineOf<3>(start);
    } else {
        compressLineOf<4>(start);
    }
}

template <size_t Bpp> void FastPngDeflate::State::compressLineOf(size_t start)
{
    using namespace fastpngdeflate;
    uint8_t* const w = window.get();
    const size_t end = start + lineBytes;
    countWeight = 1;
    // A line equal to the one before it (a repeated row under the Up filter is all zeros) is one
    // copy of the whole line; a uniform one is cheaper as a run.
    if (start >= lineBytes && lineBytes <= kWindow &&
        std::memcmp(w + start, w + start - lineBytes, lineBytes) == 0) {
        if (lineBytes > 4 && std::memcmp(w + start + 1, w + start + 2, lineBytes - 2) == 0) {
            literals(w + start, 2);
            matches(lineBytes - 2, 1);
        } else {
            matches(lineBytes, uint32_t(lineBytes));
        }
        return;
    }
    literals(w + start, 1);
    const size_t firstPixel = start + 1;
    size_t i = firstPixel;
    size_t literalsBefore = 0; // literals emitted since the last match in this line
    // A line after one where hashed matches covered little beside the literals (a photo) looks
    // nothing up and finds only runs; a check line now and then looks everywhere again.
    const bool photoLike = hashedBytes * kSparseShare < literalBytes;
    if (checkLine) {
        checkEvery = hashedBytes * kQuietShare < literalBytes ? std::min(checkEvery * 2, kMaxCheckEvery)
                                                              : kMinCheckEvery;
    }
    checkLine = photoLike && ++sinceCheck >= checkEvery;
    if (checkLine) {
        sinceCheck = 0;
    }
    const bool sparse = photoLike && !checkLine;
    if (sparse && photoBlocks) {
        photoLinesSinceCount = (photoLinesSinceCount + 1) % kCountedPhotoLine;
        countWeight = photoLinesSinceCount == 0 ? kCountedPhotoLine : 0;
        sampledBlock = true;
    }
    hashedBytes = 0;
    literalBytes = 0;
    Candidate next = probe<Bpp>(i, end);
    while (i < end) {
        if (sparse && next.length == 0) {
            // Every pixel before the next repeated one is a literal: taken in one step.
            const size_t repeat = nextRepeatedPixel<Bpp>(w, i, firstPixel + Bpp, end);
            if (repeat > i) {
                const size_t n = repeat - i;
                stretchLiterals(w + i, n);
                literalsBefore += n;
                literalBytes += n;
                misses += (n + Bpp - 1) / Bpp;
                i = repeat;
                continue;
            }
        }
        Candidate here = next;
        // A run of the pixel to the left: flat areas, and zeros where the row repeats the one above.
        if (i >= firstPixel + Bpp && i + Bpp <= end && std::memcmp(w + i, w + i - Bpp, Bpp) == 0) {
            const size_t n = matchLength(w + i, w + i - Bpp, end - i, Bpp);
            if (n >= here.length) {
                here = {n, uint32_t(Bpp)};
            }
        } else if (!sparse && here.length < kSureMatch && i > firstPixel && i + 4 <= end &&
                   byteRunAt(w + i)) {
            // A run of one byte: the zeros around a residue in one channel of a smooth gradient.
            const size_t n = matchLength(w + i, w + i - 1, end - i, 4);
            if (n > here.length) {
                here = {n, 1};
            }
        }
        if (here.length && here.length < kSureMatch && here.distance != Bpp && here.distance != 1 &&
            !worthMatching(w + i, here.length, here.distance)) {
            here.length = 0;
        }
        if (!here.length) {
            // Literals stop where a run of one byte begins inside the pixel.
            size_t n = std::min(Bpp, end - i);
            for (size_t k = 1; !sparse && k < n; ++k) {
                if (i + k + 4 <= end && byteRunAt(w + i + k)) {
                    n = k;
                    break;
                }
            }
            literals(w + i, n);
            literalsBefore += n;
            literalBytes += n;
            i += n;
            // Where nothing has matched for a while (photos), only every fourth step is looked up.
            ++misses;
            next = !sparse && (misses < kMissesBeforeSkipping || (misses & 3) == 0) ? probe<Bpp>(i, end)
                                                                                    : Candidate();
            continue;
        }
        // A run of one byte that starts within the next pixel and reaches as far as a match from
        // further away is cheaper: a literal or two and a near distance. Smooth gradients leave
        // zeros with a residue in one channel now and then, whose copies lie anywhere.
        if (here.distance != Bpp && here.distance != 1) {
            bool runFollows = false;
            for (size_t k = 1; k <= Bpp && i + k + 4 <= end; ++k) {
                if (byteRunAt(w + i + k)) {
                    const size_t run = matchLength(w + i + k, w + i + k - 1, end - i - k, 4);
                    if (k + run >= here.length) {
                        literals(w + i, k);
                        literalsBefore += k;
                        i += k;
                        next = {run, 1};
                        runFollows = true;
                    }
                    break;
                }
            }
            if (runFollows) {
                continue;
            }
        }
        // A photo's quiet line keeps its short runs without looking one pixel further first.
        const bool quiet = sparse && fewLiterals && misses >= kMissesBeforeSkipping &&
                           (here.distance == Bpp || here.distance == 1);
        // One step of lazy matching: a longer match one step later wins over this one.
        if (here.length < kLazyLimit && i + Bpp < end && !quiet) {
            next = probe<Bpp>(i + Bpp, end);
            if (next.length > here.length + Bpp) {
                literals(w + i, Bpp);
                literalsBefore += Bpp;
                i += Bpp;
                continue;
            }
        }
        // Matches are looked for at steps only: grow the match back over the literals before it.
        if (here.distance != Bpp && here.distance != 1) {
            const uint8_t* from = w + i - here.distance;
            // Not over literals a photo line did not count: their counts cannot be taken back.
            while (literalsBefore && countWeight && here.length < kMaxMatch && from > w &&
                   from[-1] == w[i - 1]) {
                dropLiteral(w[i - 1]);
                --literalsBefore;
                --from;
                --i;
                ++here.length;
            }
        }
        matches(here.length, here.distance);
        literalsBefore = 0;
        if (here.distance != Bpp && here.distance != 1) {
            misses = 0;
            hashedBytes += here.length;
        }
        i += here.length;
        // In a photo what follows a run is rarely found again: once nothing has matched for a
        // while, only every 16th run is followed by a lookup. Screens, whose blocks use most
        // byte values as literals, keep looking after every run.
        next = !sparse || !fewLiterals || misses < kMissesBeforeSkipping || (++runsSinceProbe & kRunProbeMask) == 0
                   ? probe<Bpp>(i, end)
                   : Candidate();
    }
}

template <size_t Bpp> void FastPngDeflate::State::remember(size_t i, size_t end)
{
    using namespace fastpngdeflate;
    constexpr size_t kKey = Bpp;
    constexpr uint64_t kKeyMask = kKey >= 8 ? ~0ull : (1ull << (8 * kKey)) - 1;
    if (i + kKey > end) {
        return;
    }
    const uint64_t v = load64(window.get() + i) & kKeyMask;
    uint32_t* const slot = hash.get() + (size_t(hash64(v)) << kWaysShift);
    for (size_t way = kWays - 1; way > 0; --way) {
        slot[way] = slot[way - 1];
    }
    slot[0] = windowBase + uint32_t(i);
}

// The longest whole-pixel match for the pixel at `i` among the hash's candidates, which then
// remember `i`; length 0 when there is none of at least two pixels.
template <size_t Bpp> FastPngDeflate::State::Candidate FastPngDeflate::State::probe(size_t i, size_t end)
{
    using namespace fastpngdeflate;
    constexpr size_t kKey = Bpp;
    constexpr uint64_t kKeyMask = kKey >= 8 ? ~0ull : (1ull << (8 * kKey)) - 1;
    Candidate best;
    if (i + kKey > end) {
        return best;
    }
    const uint8_t* const w = window.get();
    const uint64_t v = load64(w + i) & kKeyMask;
    const uint32_t position = windowBase + uint32_t(i);
    uint32_t* const slot = hash.get() + (size_t(hash64(v)) << kWaysShift);
    for (size_t way = 0; way < kWays; ++way) {
        const uint32_t distance = position - slot[way];
        // 0 is the same position probed again after a one-pixel match.
        if (distance - 1 < kWindow) {
            const uint8_t* from = w + (slot[way] - windowBase);
            if ((load64(from) & kKeyMask) == v) {
                const size_t n = matchLength(w + i, from, std::min(kMaxMatch, end - i), kKey);
                if (n > best.length) {
                    best = {n, distance};
                }
            }
        }
    }
    for (size_t way = kWays - 1; way > 0; --way) {
        slot[way] = slot[way - 1];
    }
    slot[0] = position;
    return best;
}

// The pair table for this block's literal byte values, or null where the block does not use it.
VELMO_FASTPNG_BMI2_CLONES
const uint32_t* FastPngDeflate::State::pairTable(const uint8_t* litLenLengths, const uint16_t* litCodes)
{
    using namespace fastpngdeflate;
    if (!usePairs) {
        return nullptr;
    }
    if (reusePairs) {
        return pairCodes.get();
    }
    uint8_t used[256];
    size_t usedCount = 0;
    for (int v = 0; v < 256; ++v) {
        if (litLenFreq[v]) {
            used[usedCount++] = uint8_t(v);
        }
    }
    pairTableComplete = usedCount == 256;
    std::memcpy(pairTableLengths, litLenLengths, sizeof pairTableLengths);
    if (!pairCodes) {
        pairCodes.reset(new uint32_t[1 << 16]);
    }
    uint32_t* const t = pairCodes.get();
    if (pairTableComplete) {
        // Every pair: rows of 256 entries, which vectorise.
        uint32_t codes[256];
        uint32_t lengths[256];
        for (int v = 0; v < 256; ++v) {
            codes[v] = litCodes[v];
            lengths[v] = litLenLengths[v];
        }
        for (int second = 0; second < 256; ++second) {
            uint32_t* const row = t + (second << 8);
            const uint32_t secondCode = codes[second];
            const uint32_t secondLength = lengths[second];
            for (int first = 0; first < 256; ++first) {
                row[first] = ((codes[first] | (secondCode << lengths[first])) << kPairLengthBits) |
                             (lengths[first] + secondLength);
            }
        }
        return t;
    }
    // Only pairs of used values are ever looked up.
    for (size_t j = 0; j < usedCount; ++j) {
        const uint32_t second = used[j];
        const uint32_t secondCode = uint32_t(litCodes[second]);
        const uint32_t secondLength = litLenLengths[second];
        uint32_t* const row = t + (second << 8);
        for (size_t k = 0; k < usedCount; ++k) {
            const uint32_t first = used[k];
            const uint32_t length = litLenLengths[first];
            row[first] =
                ((litCodes[first] | (secondCode << length)) << kPairLengthBits) | (length + secondLength);
        }
    }
    return t;
}

// The block's symbols where its literals are coded two at a time through the pair table.
VELMO_FASTPNG_BMI2_CLONES
void FastPngDeflate::State::writeWithPairs(const SymbolCodes& codes, const uint32_t* pairs)
{
    using namespace fastpngdeflate;
    constexpr uint32_t kLengthMask = (1u << kPairLengthBits) - 1;
    writeSymbols<size_t>(codes, [&](const uint8_t*& bytes, const uint8_t* stop, BitSink<size_t>& sink) {
        // Four codes of at most 13 bits, two entries, fit beside the 7 bits left over.
        while (bytes + 4 <= stop) {
            const uint32_t four = load32(bytes);
            const uint32_t lo = pairs[four & 0xFFFF];
            const uint32_t hi = pairs[four >> 16];
            const uint32_t loLength = lo & kLengthMask;
            sink.b |= (uint64_t(lo >> kPairLengthBits) | (uint64_t(hi >> kPairLengthBits) << loLength))
                      << sink.n;
            sink.n += loLength + (hi & kLengthMask);
            bytes += 4;
            sink.write();
        }
        while (bytes < stop) {
            sink.b |= uint64_t(codes.litCodes[*bytes]) << sink.n;
            sink.n += codes.litLengths[*bytes];
            ++bytes;
        }
    });
}

void FastPngDeflate::State::storedBlocks(bool final, const uint8_t* data, size_t size)
{
    using namespace fastpngdeflate;
    reserveOut(size + (size / kStoredMax + 1) * 5 + 8);
    do {
        const size_t part = std::min(size, kStoredMax);
        size -= part;
        put(final && size == 0 ? 1 : 0, 3);
        alignToByte();
        uint8_t* o = out.get() + outSize;
        o[0] = uint8_t(part);
        o[1] = uint8_t(part >> 8);
        o[2] = uint8_t(~part);
        o[3] = uint8_t(~part >> 8);
        std::memcpy(o + 4, data, part);
        outSize += part + 4;
        data += part;
    } while (size);
}

// Writes (when `write`) a block with Huffman codes of the given lengths, and returns its size in bits.
VELMO_FASTPNG_BMI2_CLONES
uint64_t FastPngDeflate::State::dynamicBlock(bool final, bool write, const uint8_t* litLenLengths,
                                             const uint8_t* distLengths)
{
    using namespace fastpngdeflate;
    int litCount = kLitLenSymbols;
    while (litCount > 257 && litLenLengths[litCount - 1] == 0) {
        --litCount;
    }
    int distCount = kDistSymbols;
    while (distCount > 1 && distLengths[distCount - 1] == 0) {
        --distCount;
    }
    uint8_t all[kLitLenSymbols + kDistSymbols];
    std::memcpy(all, litLenLengths, size_t(litCount));
    std::memcpy(all + litCount, distLengths, size_t(distCount));
    const int total = litCount + distCount;

    // The code lengths, run-length coded with the symbols 16 (repeat the last), 17 and 18 (zeros).
    uint16_t items[kLitLenSymbols + kDistSymbols];
    int itemCount = 0;
    uint32_t clFreq[kCodeLengthSymbols] = {};
    const auto item = [&](int symbol, int extra) {
        items[itemCount++] = uint16_t(symbol | (extra << 5));
        ++clFreq[symbol];
    };
    for (int i = 0; i < total;) {
        const uint8_t v = all[i];
        int run = 1;
        while (i + run < total && all[i + run] == v) {
            ++run;
        }
        i += run;
        if (v == 0) {
            while (run >= 11) {
                const int r = std::min(run, 138);
                item(18, r - 11);
                run -= r;
            }
            if (run >= 3) {
                item(17, run - 3);
                run = 0;
            }
        } else {
            item(v, 0);
            --run;
            while (run >= 3) {
                const int r = std::min(run, 6);
                item(16, r - 3);
                run -= r;
            }
        }
        while (run-- > 0) {
            item(v, 0);
        }
    }
    uint8_t clLengths[kCodeLengthSymbols];
    fastpnghuffman::huffmanLengths(clFreq, kCodeLengthSymbols, 7, clLengths);
    int clCount = kCodeLengthSymbols;
    while (clCount > 4 && clLengths[kCodeLengthOrder[clCount - 1]] == 0) {
        --clCount;
    }
    static constexpr int kItemExtra[kCodeLengthSymbols] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                           0, 0, 0, 0, 0, 0, 2, 3, 7};
    uint64_t size = 3 + 5 + 5 + 4 + 3 * uint64_t(clCount);
    for (int s = 0; s < kCodeLengthSymbols; ++s) {
        size += uint64_t(clFreq[s]) * (clLengths[s] + kItemExtra[s]);
    }
    for (int s = 0; s < kLitLenSymbols; ++s) {
        size += uint64_t(litLenFreq[s]) * (litLenLengths[s] + (s >= 257 ? kLengthExtra[s - 257] : 0));
    }
    for (int s = 0; s < kDistSymbols; ++s) {
        size += uint64_t(distFreq[s]) * (distLengths[s] + kDistExtra[s]);
    }
    if (!write) {
        return size;
    }

    // Estimated counts may understate the size: no code is longer than 15 bits, and no match costs
    // more than 16 bits for each byte it covers.
    reserveOut(sampledBlock ? (windowUsed - chunkStart) * 2 + 1024 : size_t(size / 8) + 64);
    uint16_t clCodes[kCodeLengthSymbols];
    fastpnghuffman::canonicalCodes(clLengths, kCodeLengthSymbols, clCodes);
    put((final ? 1u : 0u) | (2u << 1), 3);
    put(uint32_t(litCount - 257), 5);
    put(uint32_t(distCount - 1), 5);
    put(uint32_t(clCount - 4), 4);
    for (int i = 0; i < clCount; ++i) {
        put(clLengths[kCodeLengthOrder[i]], 3);
    }
    for (int i = 0; i < itemCount; ++i) {
        const int symbol = items[i] & 31;
        put(clCodes[symbol], clLengths[symbol]);
        if (kItemExtra[symbol]) {
            put(uint32_t(items[i] >> 5), kItemExtra[symbol]);
        }
    }

    uint16_t litCodes[kLitLenSymbols];
    uint16_t distCodes[kDistSymbols];
    fastpnghuffman::canonicalCodes(litLenLengths, kLitLenSymbols, litCodes);
    fastpnghuffman::canonicalCodes(distLengths, kDistSymbols, distCodes);
    // Length code and extra bits of every match length, joined into one write.
    uint32_t lengthBits[kMaxMatch + 1];
    uint8_t lengthCount[kMaxMatch + 1];
    for (size_t len = 3; len <= kMaxMatch; ++len) {
        const int s = tables.lengthSymbol[len];
        const int k = s - 257;
        lengthBits[len] = litCodes[s] | (uint32_t(len - kLengthBase[k]) << litLenLengths[s]);
        lengthCount[len] = uint8_t(litLenLengths[s] + kLengthExtra[k]);
    }
    // The loop below adds up to three 15-bit codes before it writes; it must start with at
    // most 7 bits pending, or codes would be shifted out of the 64-bit buffer.
    drain();
    const SymbolCodes codes{litCodes, litLenLengths, lengthBits, lengthCount, distCodes, distLengths};
    if (const uint32_t* const pairs = pairTable(litLenLengths, litCodes)) {
        writeWithPairs(codes, pairs);
    } else {
        writeSymbols<int>(codes, [&](const uint8_t*& bytes, const uint8_t* stop, BitSink<int>& sink) {
            // Three codes of at most 15 bits fit beside the 7 bits left over.
            while (bytes + 3 <= stop) {
                sink.b |= uint64_t(litCodes[bytes[0]]) << sink.n;
                sink.n += litLenLengths[bytes[0]];
                sink.b |= uint64_t(litCodes[bytes[1]]) << sink.n;
                sink.n += litLenLengths[bytes[1]];
                sink.b |= uint64_t(litCodes[bytes[2]]) << sink.n;
                sink.n += litLenLengths[bytes[2]];
                bytes += 3;
                sink.write();
            }
            while (bytes < stop) {
                sink.b |= uint64_t(litCodes[*bytes]) << sink.n;
                sink.n += litLenLengths[*bytes];
                ++bytes;
            }
        });
    }
    put(litCodes[256], litLenLengths[256]);
    return size;
}

void FastPngDeflate::State::flushBlock(bool final)
{
    using namespace fastpngdeflate;
    const size_t chunkBytes = windowUsed - chunkStart;
    for (int b = 0; b < 256; ++b) {
        uint32_t sum = 0;
        for (size_t t = 0; t < kCountTables; ++t) {
            sum += byteFreq[t][b];
        }
        litLenFreq[b] = sum;
    }
    std::memset(byteFreq, 0, sizeof byteFreq);
    int literalValues = 0;
    for (int b = 0; b < 256; ++b) {
        literalValues += litLenFreq[b] ? 1 : 0;
    }
    fewLiterals = literalValues < kFewLiteralValues;
    size_t blockLiterals = 0;
    for (int b = 0; b < 256; ++b) {
        blockLiterals += litLenFreq[b];
    }
    size_t blockMatches = 0;
    for (int s = 0; s < kDistSymbols; ++s) {
        blockMatches += distFreq[s];
    }
    // Values the counted lines lacked may still be in the others.
    const bool sampled = sampledBlock;
    if (sampled) {
        for (int b = 0; b < 256; ++b) {
            litLenFreq[b] = std::max<uint32_t>(litLenFreq[b], 1);
        }
    }
    litLenFreq[256] = 1;
    uint8_t litLenLengths[kLitLenSymbols];
    uint8_t distLengths[kDistSymbols];
    const bool photoBlock = fewLiterals && blockLiterals >= (blockMatches + 1) * kPairStretch;
    photoBlocks = photoBlock;
    fastpnghuffman::huffmanLengths(litLenFreq, kLitLenSymbols, photoBlock ? kPairCodeBits : 15,
                                   litLenLengths);
    // A photo's blocks keep the codes of the pair table while those cost little more than their own.
    reusePairs = false;
    if (photoBlock && pairTableComplete) {
        uint64_t own = 0;
        uint64_t kept = 0;
        bool covered = true;
        for (int s = 0; s < kLitLenSymbols; ++s) {
            own += uint64_t(litLenFreq[s]) * litLenLengths[s];
            kept += uint64_t(litLenFreq[s]) * pairTableLengths[s];
            covered = covered && (litLenFreq[s] == 0 || pairTableLengths[s] != 0);
        }
        reusePairs = covered && kept <= own + own / kKeptCodeShare;
        if (reusePairs) {
            std::memcpy(litLenLengths, pairTableLengths, sizeof pairTableLengths);
        }
    }
    const size_t fillEntries = sampled ? size_t(1) << 16 : size_t(literalValues) * literalValues;
    usePairs =
        photoBlock && (reusePairs || blockLiterals >= fillEntries * (sampled ? 1 : kLiteralsPerPairEntry));
    fastpnghuffman::huffmanLengths(distFreq, kDistSymbols, 15, distLengths);
    const uint64_t dynamicBits = dynamicBlock(final, false, litLenLengths, distLengths);
    const uint64_t storedBits = (uint64_t(chunkBytes) + (chunkBytes / kStoredMax + 1) * 5) * 8 + 7;
    if (storedBits < dynamicBits) {
        storedBlocks(final, window.get() + chunkStart, chunkBytes);
    } else {
        dynamicBlock(final, true, litLenLengths, distLengths);
    }
    setCosts(litLenLengths, distLengths);
    sampledBlock = false;

    symbolCount = 0;
    lastIsLiterals = false;
    std::memset(litLenFreq, 0, sizeof litLenFreq);
    std::memset(distFreq, 0, sizeof distFreq);
    linesInChunk = 0;
    // Keep the last window of bytes as history for the next chunk's matches.
    const size_t keep = std::min(windowUsed, kWindow);
    const size_t drop = windowUsed - keep;
    if (drop) {
        std::memmove(window.get(), window.get() + drop, keep);
        windowBase += uint32_t(drop);
    }
    windowUsed = keep;
    chunkStart = keep;
}

const uint8_t* FastPngDeflate::takeOutput(size_t& size)
{
    d->reserveOut(16);
    d->drain();
    size = d->outSize;
    d->outSize = 0;
    return d->out.get();
}

const uint8_t* FastPngDeflate::finish(bool last, size_t& size)
{
    if (d->linesInChunk > 0) {
        d->flushBlock(last);
    } else if (last) {
        // An empty final block with the fixed codes: the end-of-block code is seven zero bits.
        d->reserveOut(16);
        d->put(1u | (1u << 1), 3);
        d->put(0, 7);
    }
    d->reserveOut(16);
    if (!last) {
        // Sync flush: an empty stored block ends the stream on a byte boundary without ending it.
        d->put(0, 3);
        d->alignToByte();
        const uint8_t marker[4] = {0x00, 0x00, 0xFF, 0xFF};
        std::memcpy(d->out.get() + d->outSize, marker, 4);
        d->outSize += 4;
    } else {
        d->alignToByte();
    }
    size = d->outSize;
    return d->out.get();
}

} // namespace velmo::kits
