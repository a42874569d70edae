#include "platform/kits/FastPng.h"

#include "platform/kits/FastPngDeflate.h"
#include "platform/kits/FastPngFilter.h"
#include "platform/kits/FastPngParts.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <thread>

namespace velmo::kits {

namespace {

using fastpngparts::kSignature;
constexpr size_t kMinBandBytes = size_t(1) << 19;
constexpr size_t kMaxBandBytes = size_t(1) << 30;
// Keeps every size below fits in 32-bit chunk lengths and in what a QImage can hold.
constexpr size_t kMaxRowBytes = size_t(1) << 28;
constexpr size_t kMaxDecodedBytes = 0x7FFFFFFF;
constexpr unsigned kDefaultThreadCap = 8;

std::once_flag g_initOnce;
std::atomic<unsigned> g_maxThreads{0};

unsigned defaultThreads()
{
    const unsigned hw = std::thread::hardware_concurrency();
    return std::clamp(hw, 1u, kDefaultThreadCap);
}

uint32_t getU32(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

struct Band
{
    uint32_t firstRow = 0;
    uint32_t rowCount = 0;
    bool last = false;
    std::unique_ptr<FastPngDeflate> deflater;
    const uint8_t* out = nullptr;
    size_t outSize = 0;
    uint32_t adler = 1;
    size_t rawSize = 0;
    bool ok = false;
};

struct EncodeJob
{
    const uint8_t* pixels;
    size_t stride;
    uint32_t width;
    uint32_t channels;
    size_t rowBytes;
    bool bgr32;
};

// Source row `y` in the file's byte order: the source itself when it already is, else a packed
// copy in `scratch`.
const uint8_t* sourceRow(const EncodeJob& job, uint32_t y, uint8_t* __restrict scratch)
{
    const uint8_t* __restrict src = job.pixels + size_t(y) * job.stride;
    if (!job.bgr32) {
        return src;
    }
    FastPngFilter::fromBgr32(src, job.width, job.channels, scratch);
    return scratch;
}

// One band becomes a raw deflate stream that ends byte-aligned on a sync flush (or, for the last
// band, a final block), so the bands join into one valid stream.
void compressBand(const EncodeJob& job, Band& band)
{
    band.deflater = fastpngparts::takeDeflater(job.rowBytes + 1, job.channels, band.rowCount);
    FastPngDeflate& deflater = *band.deflater;
    band.rawSize = (job.rowBytes + 1) * band.rowCount;
    std::unique_ptr<uint8_t[]> rows(job.bgr32 ? new uint8_t[job.rowBytes * 2] : nullptr);
    fastpngparts::RowCoder coder(job.rowBytes, job.channels);

    const uint8_t* prev = nullptr;
    if (band.firstRow > 0) {
        prev = sourceRow(job, band.firstRow - 1, rows ? rows.get() + job.rowBytes * ((band.firstRow - 1) & 1) : nullptr);
    }
    for (uint32_t r = 0; r < band.rowCount; ++r) {
        const uint32_t y = band.firstRow + r;
        const uint8_t* cur = sourceRow(job, y, rows ? rows.get() + job.rowBytes * (y & 1) : nullptr);
        coder.add(deflater, cur, prev, y);
        prev = cur;
    }
    band.out = deflater.finish(band.last, band.outSize);
    band.adler = coder.adler();
    band.ok = true;
}

// RGB to RGBA with an opaque alpha, or RGBA to RGB.
void convertRow(const uint8_t* in, uint32_t inChannels, uint8_t* out, uint32_t width)
{
    if (inChannels == 3) {
        for (uint32_t x = 0; x < width; ++x) {
            out[x * 4] = in[x * 3];
            out[x * 4 + 1] = in[x * 3 + 1];
            out[x * 4 + 2] = in[x * 3 + 2];
            out[x * 4 + 3] = 0xFF;
        }
    } else {
        for (uint32_t x = 0; x < width; ++x) {
            out[x * 3] = in[x * 4];
            out[x * 3 + 1] = in[x * 4 + 1];
            out[x * 3 + 2] = in[x * 4 + 2];
        }
    }
}

} // namespace

void FastPng::init()
{
    std::call_once(g_initOnce, [] {
        // libdeflate picks its processor-specific routines on first use.
        const uint8_t probe = 0;
        libdeflate_crc32(0, &probe, 1);
        libdeflate_adler32(1, &probe, 1);
        unsigned expected = 0;
        g_maxThreads.compare_exchange_strong(expected, defaultThreads());
    });
}

void FastPng::setMaxThreads(unsigned threads)
{
    g_maxThreads.store(threads ? threads : defaultThreads());
}

unsigned FastPng::maxThreads()
{
    const unsigned n = g_maxThreads.load();
    return n ? n : defaultThreads();
}

void FastPng::releaseKeptCoders()
{
    fastpngparts::releaseIdleDeflaters();
}

size_t FastPng::keptCoderBytes()
{
    return fastpngparts::idleDeflaterBytes();
}

uint32_t FastPng::crc32(const void* data, size_t size, uint32_t crc)
{
    return size ? libdeflate_crc32(crc, data, size) : crc;
}

namespace {

// The bands of one encode; their coders go back to the pool when it ends.
struct EncodedBands
{
    std::vector<Band> bands;
    uint32_t adler = 1;
    ~EncodedBands()
    {
        for (Band& band : bands) {
            fastpngparts::giveBackDeflater(std::move(band.deflater));
        }
    }
};

// Filters and compresses the image into bands on up to maxThreads() threads; false for bad arguments.
bool compressImage(const void* pixels, uint32_t width, uint32_t height, uint32_t channels, size_t stride,
                   uint32_t flags, EncodedBands& encoded)
{
    FastPng::init();
    if (!pixels || width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF ||
        (channels != 3 && channels != 4)) {
        return false;
    }
    const bool bgr32 = (flags & FastPng::SourceBgr32) != 0;
    const size_t rowBytes = size_t(width) * channels;
    if (rowBytes > kMaxRowBytes || stride < size_t(width) * (bgr32 ? 4 : channels)) {
        return false;
    }
    const EncodeJob job{static_cast<const uint8_t*>(pixels), stride, width, channels, rowBytes, bgr32};

    const size_t lineBytes = rowBytes + 1;
    const size_t total = lineBytes * height;
    const unsigned threads = FastPng::maxThreads();
    const size_t bandBytes = std::clamp<size_t>((total + threads - 1) / threads,
                                                std::max(kMinBandBytes, lineBytes), kMaxBandBytes);
    const uint32_t rowsPerBand = uint32_t(std::max<size_t>(1, bandBytes / lineBytes));
    std::vector<Band>& bands = encoded.bands;
    for (uint32_t row = 0; row < height; row += rowsPerBand) {
        Band band;
        band.firstRow = row;
        band.rowCount = std::min(rowsPerBand, height - row);
        bands.push_back(std::move(band));
    }
    bands.back().last = true;

    std::atomic<size_t> next{0};
    std::exception_ptr error;
    std::mutex errorMutex;
    auto worker = [&] {
        for (size_t i = next++; i < bands.size(); i = next++) {
            try {
                compressBand(job, bands[i]);
            } catch (...) {
                std::lock_guard<std::mutex> lock(errorMutex);
                error = std::current_exception();
            }
        }
    };
    const size_t helperCount = std::min<size_t>(threads, bands.size()) - 1;
    std::vector<std::thread> helpers;
    helpers.reserve(helperCount);
    for (size_t i = 0; i < helperCount; ++i) {
        helpers.emplace_back(worker);
    }
    worker();
    for (std::thread& t : helpers) {
        t.join();
    }
    if (error) {
        std::rethrow_exception(error);
    }

    encoded.adler = bands.front().adler;
    for (size_t i = 0; i < bands.size(); ++i) {
        if (!bands[i].ok) {
            return false;
        }
        if (i) {
            encoded.adler =
                uint32_t(adler32_combine(encoded.adler, bands[i].adler, z_off_t(bands[i].rawSize)));
        }
    }
    return true;
}

// The file's bytes in order: signature and IHDR, one IDAT chunk per band straight from its coder's
// memory, IEND.
bool writeFile(const EncodedBands& encoded, uint32_t width, uint32_t height, uint32_t channels,
               const FastPng::Sink& sink)
{
    std::vector<uint8_t> head;
    fastpngparts::appendBytes(head, kSignature, sizeof kSignature);
    uint8_t ihdr[13];
    fastpngparts::headerFields(ihdr, width, height, channels);
    fastpngparts::appendChunk(head, "IHDR", ihdr, sizeof ihdr);
    if (!sink(head.data(), head.size())) {
        return false;
    }
    const std::vector<Band>& bands = encoded.bands;
    for (size_t i = 0; i < bands.size(); ++i) {
        const bool first = i == 0;
        const bool last = i + 1 == bands.size();
        uint8_t chunkHead[10];
        const size_t headSize = first ? 10 : 8;
        fastpngparts::putU32(chunkHead, uint32_t(bands[i].outSize + (first ? 2 : 0) + (last ? 4 : 0)));
        std::memcpy(chunkHead + 4, "IDAT", 4);
        std::memcpy(chunkHead + 8, fastpngparts::kZlibHeader, 2);
        uint8_t tail[8];
        size_t tailSize = 0;
        if (last) {
            fastpngparts::putU32(tail, encoded.adler);
            tailSize = 4;
        }
        uint32_t crc = FastPng::crc32(chunkHead + 4, headSize - 4);
        crc = FastPng::crc32(bands[i].out, bands[i].outSize, crc);
        crc = FastPng::crc32(tail, tailSize, crc);
        fastpngparts::putU32(tail + tailSize, crc);
        tailSize += 4;
        if (!sink(chunkHead, headSize) || (bands[i].outSize && !sink(bands[i].out, bands[i].outSize)) ||
            !sink(tail, tailSize)) {
            return false;
        }
    }
    std::vector<uint8_t> end;
    fastpngparts::appendChunk(end, "IEND", nullptr, 0);
    return sink(end.data(), end.size());
}

} // namespace

bool FastPng::encode(const void* pixels, uint32_t width, uint32_t height, uint32_t channels, size_t stride,
                     std::vector<uint8_t>& out, uint32_t flags)
{
    EncodedBands encoded;
    if (!compressImage(pixels, width, height, channels, stride, flags, encoded)) {
        return false;
    }
    size_t size = 8 + 25 + 12;
    for (const Band& band : encoded.bands) {
        size += 12 + band.outSize;
    }
    out.clear();
    out.reserve(size + 2 + 4);
    return writeFile(encoded, width, height, channels, [&out](const uint8_t* data, size_t bytes) {
        fastpngparts::appendBytes(out, data, bytes);
        return true;
    });
}

bool FastPng::encodeTo(const void* pixels, uint32_t width, uint32_t height, uint32_t channels, size_t stride,
                       const Sink& sink, uint32_t flags)
{
    EncodedBands encoded;
    return compressImage(pixels, width, height, channels, stride, flags, encoded) &&
           writeFile(encoded, width, height, channels, sink);
}

namespace {

struct ParsedPng
{
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t channels = 0;
    std::vector<std::pair<const uint8_t*, size_t>> idats;
    size_t idatTotal = 0;
};

// Walks the chunks: signature, IHDR first, consecutive IDATs, IEND; every CRC is checked.
int parsePng(const void* data, size_t size, ParsedPng& png, bool headerOnly)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    if (!bytes || size < 8 + 25 || std::memcmp(bytes, kSignature, 8) != 0) {
        return FastPng::NotPng;
    }
    bool seenHeader = false;
    bool idatDone = false;
    size_t pos = 8;
    for (;;) {
        if (size - pos < 12) {
            return FastPng::NotPng;
        }
        const uint32_t length = getU32(bytes + pos);
        if (length > size - pos - 12) {
            return FastPng::NotPng;
        }
        const uint8_t* type = bytes + pos + 4;
        const uint8_t* body = bytes + pos + 8;
        if (libdeflate_crc32(0, type, size_t(length) + 4) != getU32(body + length)) {
            return FastPng::NotPng;
        }
        const bool isIdat = std::memcmp(type, "IDAT", 4) == 0;
        if (!seenHeader) {
            if (std::memcmp(type, "IHDR", 4) != 0 || length != 13) {
                return FastPng::NotPng;
            }
            png.width = getU32(body);
            png.height = getU32(body + 4);
            if (png.width == 0 || png.height == 0 || png.width > 0x7FFFFFFF || png.height > 0x7FFFFFFF) {
                return FastPng::NotPng;
            }
            if (body[8] != 8 || (body[9] != 2 && body[9] != 6) || body[10] != 0 || body[11] != 0 ||
                body[12] != 0) {
                return FastPng::Unsupported;
            }
            png.channels = body[9] == 6 ? 4 : 3;
            seenHeader = true;
            if (headerOnly) {
                return FastPng::Success;
            }
        } else if (isIdat) {
            if (idatDone) {
                return FastPng::BadData;
            }
            png.idats.emplace_back(body, length);
            png.idatTotal += length;
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        } else if ((type[0] & 0x20) == 0 && std::memcmp(type, "PLTE", 4) != 0) {
            // An unknown critical chunk; a palette in an RGB file is only a suggestion.
            return FastPng::Unsupported;
        }
        if (!isIdat && !png.idats.empty()) {
            idatDone = true;
        }
        pos += size_t(length) + 12;
    }
    return png.idats.empty() ? FastPng::BadData : FastPng::Success;
}

// The decoder inflates the filtered rows into the caller's buffer at `base` and writes each
// finished row at y x stride, so every row it writes lies behind the filtered rows still to read.
struct InPlaceLayout
{
    size_t base = 0;
    size_t size = 0;
    bool ok = false;
};

InPlaceLayout inPlaceLayout(uint32_t width, uint32_t height, uint32_t channelsInFile, uint32_t outChannels,
                            size_t stride)
{
    InPlaceLayout layout;
    const uint64_t lineBytes = uint64_t(width) * channelsInFile + 1;
    const uint64_t written = uint64_t(width) * outChannels;
    if (lineBytes - 1 > kMaxRowBytes || stride < written || lineBytes * height > kMaxDecodedBytes ||
        uint64_t(stride) * height > kMaxDecodedBytes) {
        return layout;
    }
    // Row y is written at [y*stride, y*stride+written) and must end before filtered row y+1 starts
    // at base+(y+1)*lineBytes; the need is linear in y, so the first and last pairs bound it.
    int64_t need = 0;
    if (height >= 2) {
        const auto needAt = [&](uint64_t y) {
            return int64_t(y * stride + written) - int64_t((y + 1) * lineBytes);
        };
        need = std::max({int64_t(0), needAt(0), needAt(height - 2)});
    }
    layout.base = size_t(need);
    layout.size = size_t(std::max<uint64_t>(layout.base + lineBytes * height, uint64_t(stride) * height));
    layout.ok = layout.size <= kMaxDecodedBytes + kMaxRowBytes;
    return layout;
}

} // namespace

int FastPng::readHeader(const void* data, size_t size, uint32_t& width, uint32_t& height,
                        uint32_t& channelsInFile)
{
    ParsedPng png;
    const int result = parsePng(data, size, png, true);
    if (result == Success) {
        width = png.width;
        height = png.height;
        channelsInFile = png.channels;
    }
    return result;
}

size_t FastPng::decodeBufferSize(uint32_t width, uint32_t height, uint32_t channelsInFile,
                                 uint32_t outChannels, size_t stride)
{
    const InPlaceLayout layout = inPlaceLayout(width, height, channelsInFile, outChannels, stride);
    return layout.ok ? layout.size : 0;
}

int FastPng::decodeInto(const void* data, size_t size, uint8_t* buffer, size_t bufferSize, size_t stride,
                        uint32_t outChannels, uint32_t flags)
{
    init();
    const bool bgr32 = (flags & DestBgr32) != 0;
    if ((outChannels != 3 && outChannels != 4) || !buffer || (bgr32 && outChannels != 4)) {
        return BadArgument;
    }
    ParsedPng png;
    const int parsed = parsePng(data, size, png, false);
    if (parsed != Success) {
        return parsed;
    }
    const InPlaceLayout layout = inPlaceLayout(png.width, png.height, png.channels, outChannels, stride);
    if (!layout.ok) {
        return TooLarge;
    }
    if (bufferSize < layout.size) {
        return BadArgument;
    }

    std::vector<uint8_t> joined;
    const uint8_t* stream = png.idats.front().first;
    if (png.idats.size() > 1) {
        joined.reserve(png.idatTotal);
        for (const auto& part : png.idats) {
            joined.insert(joined.end(), part.first, part.first + part.second);
        }
        stream = joined.data();
    }
    const size_t rowBytes = size_t(png.width) * png.channels;
    const size_t lineBytes = rowBytes + 1;
    uint8_t* filtered = buffer + layout.base;
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    if (!inflater) {
        throw std::bad_alloc();
    }
    const libdeflate_result inflated = libdeflate_zlib_decompress(inflater, stream, png.idatTotal, filtered,
                                                                  lineBytes * png.height, nullptr);
    libdeflate_free_decompressor(inflater);
    if (inflated != LIBDEFLATE_SUCCESS) {
        return BadData;
    }

    // Two rows of the file's layout: the row being rebuilt and the one above it.
    std::unique_ptr<uint8_t[]> rows(new uint8_t[rowBytes * 2]);
    const std::vector<uint8_t> zeroRow(rowBytes, 0);
    const uint8_t* prior = zeroRow.data();
    for (uint32_t y = 0; y < png.height; ++y) {
        const uint8_t* line = filtered + lineBytes * y;
        uint8_t* row = rows.get() + rowBytes * (y & 1);
        if (!FastPngFilter::unfilterRow(line[0], line + 1, row, prior, rowBytes, png.channels)) {
            return BadData;
        }
        uint8_t* target = buffer + stride * y;
        if (bgr32) {
            FastPngFilter::toBgr32(row, png.width, png.channels, target);
        } else if (outChannels == png.channels) {
            std::memcpy(target, row, rowBytes);
        } else {
            convertRow(row, png.channels, target, png.width);
        }
        prior = row;
    }
    return Success;
}

int FastPng::decode(const void* data, size_t size, std::vector<uint8_t>& out, uint32_t& width,
                    uint32_t& height, uint32_t& channelsInFile, uint32_t desiredChannels)
{
    if (desiredChannels != 0 && desiredChannels != 3 && desiredChannels != 4) {
        return BadArgument;
    }
    uint32_t w = 0;
    uint32_t h = 0;
    uint32_t channels = 0;
    const int header = readHeader(data, size, w, h, channels);
    if (header != Success) {
        return header;
    }
    const uint32_t outChannels = desiredChannels ? desiredChannels : channels;
    const size_t stride = size_t(w) * outChannels;
    const size_t bufferSize = decodeBufferSize(w, h, channels, outChannels, stride);
    if (bufferSize == 0) {
        return TooLarge;
    }
    std::vector<uint8_t> result(bufferSize);
    const int decoded = decodeInto(data, size, result.data(), result.size(), stride, outChannels);
    if (decoded != Success) {
        return decoded;
    }
    result.resize(stride * h);
    out.swap(result);
    width = w;
    height = h;
    channelsInFile = channels;
    return Success;
}

} // namespace velmo::kits
