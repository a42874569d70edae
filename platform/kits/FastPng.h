#pragma once

#include <QtCore/qglobal.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#if defined(VELMOPLATFORMKITS_LIBRARY)
#define VELMO_FASTPNG_EXPORT Q_DECL_EXPORT
#else
#define VELMO_FASTPNG_EXPORT Q_DECL_IMPORT
#endif

namespace velmo::kits {

// A fast PNG codec for 8-bit RGB and RGBA images. The encoder filters each row with Up or Paeth
// (FastPngFilter) and compresses bands of rows on several threads with its own deflate coder
// (FastPngDeflate) into one standard zlib stream (each band ends on a sync-flush boundary), so any
// PNG reader opens its files. The decoder reads non-interlaced 8-bit
// RGB and RGBA files with any filter; it refuses everything else.
class VELMO_FASTPNG_EXPORT FastPng
{
public:
    enum DecodeResult
    {
        Success = 0,
        NotPng = 1,      // no PNG signature, or a chunk is truncated or has a wrong CRC
        Unsupported = 2, // a layout this decoder does not read (palette, 16 bit, interlaced ...)
        BadData = 3,     // the compressed image data is damaged or of the wrong size
        BadArgument = 4, // desired channel count other than 0, 3 or 4
        TooLarge = 5,    // the decoded image would not fit in memory limits
    };

    enum EncodeFlags : uint32_t
    {
        // The source pixels are 32-bit words B, G, R, X/A in memory (QImage's RGB32 and ARGB32 on
        // little-endian machines): 3 channels writes B, G, R as RGB, 4 also keeps the fourth byte as alpha.
        SourceBgr32 = 1,
    };

    enum DecodeFlags : uint32_t
    {
        // With 4 output channels each pixel is written as the 32-bit word B, G, R, A in memory
        // (QImage's RGB32 and ARGB32 on little-endian machines), alpha 255 for an RGB file.
        DestBgr32 = 1,
    };
    // Once per process before the first encode or decode; safe to call from any thread, again and again.
    static void init();

    // Encodes `height` rows of `width` pixels with `channels` (3 or 4) bytes each, rows `stride`
    // bytes apart, into a complete PNG file in `out`. False for bad arguments. Throws
    // std::bad_alloc when memory runs out.
    static bool encode(const void* pixels, uint32_t width, uint32_t height, uint32_t channels, size_t stride,
                       std::vector<uint8_t>& out, uint32_t flags = 0);

    // Takes the next bytes of a file; false stops the encode.
    using Sink = std::function<bool(const uint8_t* data, size_t size)>;
    // As encode(), but the file goes to `sink` in pieces straight from the coders' memory once the
    // whole image is compressed: first the signature and IHDR (33 bytes, after which a caller may
    // add chunks of its own), then the image data and IEND. False for bad arguments or when the
    // sink refused.
    static bool encodeTo(const void* pixels, uint32_t width, uint32_t height, uint32_t channels,
                         size_t stride, const Sink& sink, uint32_t flags = 0);

    // Reads the header: size and channel count (3 or 4) of a file this decoder can read.
    static int readHeader(const void* data, size_t size, uint32_t& width, uint32_t& height,
                          uint32_t& channelsInFile);

    // How large the buffer of decodeInto() must be. Rows are `stride` bytes apart; the buffer may
    // be a little larger than height x stride because the decoder inflates into it in place.
    static size_t decodeBufferSize(uint32_t width, uint32_t height, uint32_t channelsInFile,
                                   uint32_t outChannels, size_t stride);

    // Decodes into `buffer` (of at least decodeBufferSize() bytes), rows of width x outChannels
    // bytes `stride` bytes apart; `outChannels` is 3 or 4 (4 with DestBgr32). Returns Success or the
    // refusal's reason.
    static int decodeInto(const void* data, size_t size, uint8_t* buffer, size_t bufferSize, size_t stride,
                          uint32_t outChannels, uint32_t flags = 0);

    // Decodes a PNG file into tightly packed rows of width x channels bytes, where channels is
    // `desiredChannels` when it is 3 or 4 and the file's own count when it is 0 (alpha is added
    // as 255 or dropped as needed). Returns Success (0) or the reason of the refusal.
    static int decode(const void* data, size_t size, std::vector<uint8_t>& out, uint32_t& width,
                      uint32_t& height, uint32_t& channelsInFile, uint32_t desiredChannels);

    // The CRC-32 of the PNG standard (and of zlib), continuing from `crc` (0 to start).
    static uint32_t crc32(const void* data, size_t size, uint32_t crc = 0);

    // How many threads one encode may use (at least 1); 0 restores the default (the processor count, at most
    // 8).
    static void setMaxThreads(unsigned threads);
    static unsigned maxThreads();

    // The coders of earlier encodes are kept for the next one (fresh memory costs page faults);
    // an idle program lets them go. Any thread.
    static void releaseKeptCoders();
    static size_t keptCoderBytes();
};

} // namespace velmo::kits
