#include "smarttools/inpaint/TextureSynthesis.h"

#include "smarttools/inpaint/FillOrder.h"
#include "smarttools/inpaint/SynthesisTables.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <vector>

namespace SmartInpaint {

namespace {

constexpr int kWorkers = 8;
constexpr uint32_t kMaxNeighbours = 64;
constexpr uint32_t kNoCost = std::numeric_limits<uint32_t>::max();

// Process-wide: one synthesis at a time (the order generator, the probe state and the pass mutex
// are shared by every call), the pass mutex guarding target pixels and sources while workers run,
// and the probe generator, which continues its sequence from call to call.
std::mutex gSynthesisLock;
pthread_mutex_t gPassMutex;
std::atomic<uint32_t> gProbeState{1234};

struct Layout
{
    int imageBytes;
    int colourBytes;
    int alphaByte; // index in a map pixel, 0 when there is none
    int mapBytes() const { return imageBytes + 1; }
};

bool layoutFor(int format, Layout* layout)
{
    switch (format) {
    case Rgb: *layout = {3, 3, 0}; return true;
    case Rgba: *layout = {4, 3, 4}; return true;
    case Grey: *layout = {1, 1, 0}; return true;
    case GreyAlpha: *layout = {2, 1, 2}; return true;
    default: return false;
    }
}

struct PixelMap
{
    int32_t width = 0;
    int32_t height = 0;
    int bytes = 0;
    std::vector<uint8_t> data;

    uint8_t* at(int32_t x, int32_t y) { return data.data() + (size_t(y) * size_t(width) + size_t(x)) * size_t(bytes); }
    const uint8_t* at(int32_t x, int32_t y) const
    {
        return data.data() + (size_t(y) * size_t(width) + size_t(x)) * size_t(bytes);
    }
    bool contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

// Builds a map of the image with the mask in byte 0; throws std::bad_alloc when it cannot be held.
PixelMap buildMap(const PixelBuffer& image, const PixelBuffer& mask, const Layout& layout)
{
    const size_t bytes = size_t(layout.mapBytes());
    const uint32_t side = uint32_t(std::numeric_limits<int32_t>::max());
    if (image.width > side || image.height > side
        || (image.width != 0 && size_t(image.height) > std::numeric_limits<size_t>::max() / image.width / bytes)) {
        throw std::bad_alloc();
    }
    PixelMap map;
    map.width = int32_t(image.width);
    map.height = int32_t(image.height);
    map.bytes = layout.mapBytes();
    map.data.assign(size_t(image.width) * image.height * bytes, 0);
    for (int32_t y = 0; y < map.height; ++y) {
        const uint8_t* row = image.pixels + y * image.rowBytes;
        const uint8_t* maskRow = mask.pixels + y * mask.rowBytes;
        for (int32_t x = 0; x < map.width; ++x) {
            uint8_t* p = map.at(x, y);
            p[0] = maskRow[x];
            std::memcpy(p + 1, row + size_t(x) * size_t(layout.imageBytes), size_t(layout.imageBytes));
        }
    }
    return map;
}

struct Record
{
    uint8_t bytes[8];
    SynthPoint offset;
    SynthPoint source;
};

// What the workers of one synthesis share.
struct Shared
{
    Layout layout;
    SynthParams params;
    PixelMap target;
    PixelMap source;
    std::vector<SynthPoint> targets;
    std::vector<SynthPoint> sources;
    std::vector<SynthPoint> offsets;
    std::array<uint16_t, 512> cost{};
    std::unique_ptr<std::atomic<uint8_t>[]> known;
    std::unique_ptr<std::atomic<int32_t>[]> tried;
    std::vector<SynthPoint> sourceOf; // guarded by gPassMutex while workers run

    size_t targetIndex(int32_t x, int32_t y) const { return size_t(y) * size_t(target.width) + size_t(x); }
    size_t sourceIndex(int32_t x, int32_t y) const { return size_t(y) * size_t(source.width) + size_t(x); }
    bool isSource(int32_t x, int32_t y) const { return source.contains(x, y) && source.at(x, y)[0] == 255; }
};

uint32_t nextProbe()
{
    uint32_t x = gProbeState.load(std::memory_order_relaxed);
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    gProbeState.store(x, std::memory_order_relaxed);
    return x;
}

uint32_t costOf(const Shared& s, const Record* records, uint32_t n, SynthPoint candidate, uint32_t best)
{
    uint32_t sum = 0;
    for (uint32_t j = 0; j < n; ++j) {
        const int32_t tx = candidate.x + records[j].offset.x;
        const int32_t ty = candidate.y + records[j].offset.y;
        if (s.isSource(tx, ty)) {
            if (j > 0) {
                const uint8_t* sp = s.source.at(tx, ty);
                for (int c = 1; c <= s.layout.colourBytes; ++c) {
                    sum += s.cost[size_t(int(records[j].bytes[c]) - int(sp[c]) + 256)];
                }
            }
        } else {
            sum += uint32_t(s.layout.colourBytes) * 65535u;
        }
        if (sum >= best) {
            return kNoCost;
        }
    }
    return sum;
}

bool wrapCoordinate(int32_t& v, int32_t size, bool wrap)
{
    if (v >= 0 && v < size) {
        return true;
    }
    if (!wrap) {
        return false;
    }
    v %= size;
    if (v < 0) {
        v += size;
    }
    return true;
}

// Locks the pass mutex for as long as the guard lives.
class PassLock
{
public:
    PassLock() { pthread_mutex_lock(&gPassMutex); }
    ~PassLock() { pthread_mutex_unlock(&gPassMutex); }
    PassLock(const PassLock&) = delete;
    PassLock& operator=(const PassLock&) = delete;
};

// Record 0 is the point itself, then its known neighbours nearest first, up to the patch size.
uint32_t gatherPatch(const Shared& s, SynthPoint p, Record* records)
{
    const uint32_t limit = s.params.neighbourCount;
    const int bytes = s.target.bytes;
    PassLock lock;
    std::memcpy(records[0].bytes, s.target.at(p.x, p.y), size_t(bytes));
    records[0].offset = {0, 0};
    records[0].source = s.sourceOf[s.targetIndex(p.x, p.y)];
    uint32_t n = 1;
    for (size_t k = 1; k < s.offsets.size() && n < limit; ++k) {
        int32_t qx = p.x + s.offsets[k].x;
        int32_t qy = p.y + s.offsets[k].y;
        if (!wrapCoordinate(qx, s.target.width, s.params.wrapX != 0)
            || !wrapCoordinate(qy, s.target.height, s.params.wrapY != 0)) {
            continue;
        }
        if (s.known[s.targetIndex(qx, qy)].load(std::memory_order_relaxed) == 0) {
            continue;
        }
        std::memcpy(records[n].bytes, s.target.at(qx, qy), size_t(bytes));
        records[n].offset = s.offsets[k];
        records[n].source = s.sourceOf[s.targetIndex(qx, qy)];
        ++n;
    }
    return n;
}

// Finds the best source for the target at list position i and takes its colour; true when the
// point's source changed.
bool matchPoint(Shared& s, uint32_t i)
{
    const SynthPoint p = s.targets[i];
    Record records[kMaxNeighbours];
    const uint32_t n = gatherPatch(s, p, records);

    uint32_t best = kNoCost;
    SynthPoint bestSource{-1, -1};
    for (uint32_t j = 0; j < n && best != 0; ++j) {
        if (records[j].source.x == -1 && records[j].source.y == -1) {
            continue;
        }
        const SynthPoint c{records[j].source.x - records[j].offset.x, records[j].source.y - records[j].offset.y};
        if (!s.isSource(c.x, c.y)) {
            continue;
        }
        std::atomic<int32_t>& tried = s.tried[s.sourceIndex(c.x, c.y)];
        if (tried.load(std::memory_order_relaxed) == int32_t(i)) {
            continue;
        }
        const uint32_t cost = costOf(s, records, n, c, best);
        if (cost < best) {
            best = cost;
            bestSource = c;
        }
        if (cost != 0) {
            tried.store(int32_t(i), std::memory_order_relaxed);
        }
    }
    for (int32_t t = 0; t < s.params.randomTries && best != 0; ++t) {
        const SynthPoint c = s.sources[nextProbe() % s.sources.size()];
        const uint32_t cost = costOf(s, records, n, c, best);
        if (cost < best) {
            best = cost;
            bestSource = c;
        }
    }

    bool changed = false;
    if (bestSource.x != -1) {
        PassLock lock;
        SynthPoint& current = s.sourceOf[s.targetIndex(p.x, p.y)];
        if (bestSource.x != current.x || bestSource.y != current.y) {
            std::memcpy(s.target.at(p.x, p.y) + 1, s.source.at(bestSource.x, bestSource.y) + 1,
                        size_t(s.layout.colourBytes));
            current = bestSource;
            changed = true;
        }
    }
    s.known[s.targetIndex(p.x, p.y)].store(1, std::memory_order_relaxed);
    return changed;
}

struct WorkerTask
{
    Shared* shared;
    uint32_t first;
    uint32_t end;
    uint32_t changes;
};

void* runWorker(void* arg)
{
    auto* task = static_cast<WorkerTask*>(arg);
    for (uint32_t i = task->first; i < task->end; i += kWorkers) {
        if (matchPoint(*task->shared, i)) {
            ++task->changes;
        }
    }
    return nullptr;
}

void runPasses(Shared& s)
{
    const uint32_t n = uint32_t(s.targets.size());
    const std::array<uint32_t, kSynthesisPasses> ends = passEnds(n);
    pthread_mutex_init(&gPassMutex, nullptr);
    for (int pass = 0; pass < kSynthesisPasses; ++pass) {
        WorkerTask tasks[kWorkers];
        pthread_t threads[kWorkers];
        bool started[kWorkers];
        for (int k = 0; k < kWorkers; ++k) {
            tasks[k] = {&s, uint32_t(k), ends[pass], 0};
            started[k] = pthread_create(&threads[k], nullptr, runWorker, &tasks[k]) == 0;
        }
        uint32_t total = 0;
        for (int k = 0; k < kWorkers; ++k) {
            if (started[k]) {
                pthread_join(threads[k], nullptr);
            } else {
                // No thread to be had: the caller does this share itself.
                runWorker(&tasks[k]);
            }
            total += tasks[k].changes;
        }
        if (float(total) / float(n) < 0.1f) {
            break;
        }
    }
    pthread_mutex_destroy(&gPassMutex);
}

SynthError prepare(Shared& s, const PixelBuffer& image, const PixelBuffer& targetMask, const PixelBuffer& sourceMask)
{
    s.target = buildMap(image, targetMask, s.layout);
    s.source = buildMap(image, sourceMask, s.layout);
    if (s.params.neighbourCount > kMaxNeighbours) {
        return SynthTooManyNeighbours;
    }
    const size_t pixels = s.target.data.size() / size_t(s.target.bytes);
    s.known.reset(new std::atomic<uint8_t>[pixels]);
    const int alpha = s.layout.alphaByte;
    for (int32_t y = 0; y < s.target.height; ++y) {
        for (int32_t x = 0; x < s.target.width; ++x) {
            const uint8_t* p = s.target.at(x, y);
            if (p[0] != 0) {
                s.targets.push_back({x, y});
            }
            const bool known = s.params.fillOrder != 0 && p[0] == 0 && (alpha == 0 || p[alpha] != 0);
            s.known[s.targetIndex(x, y)].store(known ? 1 : 0, std::memory_order_relaxed);
        }
    }
    if (s.targets.empty()) {
        return SynthNoTarget;
    }
    s.sourceOf.assign(pixels, SynthPoint{-1, -1});
    for (int32_t y = 0; y < s.source.height; ++y) {
        for (int32_t x = 0; x < s.source.width; ++x) {
            const uint8_t* p = s.source.at(x, y);
            if (p[0] == 255 && (alpha == 0 || p[alpha] != 0)) {
                s.sources.push_back({x, y});
            }
        }
    }
    if (s.sources.empty()) {
        return SynthNoSource;
    }
    s.offsets = sortedOffsets(std::min(s.target.width, s.source.width), std::min(s.target.height, s.source.height));
    s.cost = colourCostTable(s.params.outlierSoftness);
    seedFillOrder(kFillOrderSeed);
    if (s.params.fillOrder < 0 || s.params.fillOrder > 8) {
        return SynthBadOrder;
    }
    orderTargets(s.targets, s.params.fillOrder);
    const size_t sourcePixels = s.source.data.size() / size_t(s.source.bytes);
    s.tried.reset(new std::atomic<int32_t>[sourcePixels]);
    for (size_t k = 0; k < sourcePixels; ++k) {
        s.tried[k].store(-1, std::memory_order_relaxed);
    }
    return SynthOk;
}

bool sameSize(const PixelBuffer& a, const PixelBuffer& b)
{
    return a.width == b.width && a.height == b.height;
}

} // namespace

SynthError synthesizeTexture(const PixelBuffer& image, const PixelBuffer& targetMask, const PixelBuffer& sourceMask,
                             int format, const SynthParams* params)
{
    // A source mask of another size would be read out of its bounds: refused like the target's.
    if (!sameSize(image, targetMask) || !sameSize(image, sourceMask)) {
        return SynthSizeMismatch;
    }
    const std::lock_guard<std::mutex> oneAtATime(gSynthesisLock);
    auto shared = std::make_unique<Shared>();
    Shared& s = *shared;
    s.params = params ? *params : SynthParams();
    if (!layoutFor(format, &s.layout)) {
        return SynthBadFormat;
    }
    try {
        const SynthError prepared = prepare(s, image, targetMask, sourceMask);
        if (prepared != SynthOk) {
            return prepared;
        }
    } catch (const std::bad_alloc&) {
        return SynthOutOfMemory;
    } catch (const std::length_error&) {
        return SynthOutOfMemory;
    }
    runPasses(s);
    for (int32_t y = 0; y < s.target.height; ++y) {
        uint8_t* row = image.pixels + y * image.rowBytes;
        for (int32_t x = 0; x < s.target.width; ++x) {
            std::memcpy(row + size_t(x) * size_t(s.layout.imageBytes), s.target.at(x, y) + 1,
                        size_t(s.layout.imageBytes));
        }
    }
    return SynthOk;
}

} // namespace SmartInpaint
