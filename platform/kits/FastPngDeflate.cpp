#include "platform/kits/FastPngDeflateState.h"

namespace velmo::kits {

namespace fastpngdeflate {

const Tables& tables()
{
    static const Tables t;
    return t;
}

} // namespace fastpngdeflate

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

} // namespace velmo::kits
