#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <QImage>
#include <QSize>

#include <cstddef>

// Memory for the pixels of large pictures (decoded files, cut results). Fresh memory costs a
// page fault per 4 KiB page when first written, which for a picture of a hundred megabytes can
// take longer than writing the pixels themselves, on virtual machines above all; buffers from
// kLargeBytes on are therefore aligned to and asked to sit on huge pages where the system
// offers them, and the last one released (up to 256 MB, as much as the program keeps at the top
// of its heap) is kept for the next picture of about its size. Smaller ones are plain heap memory.
namespace LargePixelBuffer {

constexpr size_t kLargeBytes = size_t(8) << 20;

// Uninitialised memory of at least `bytes` bytes (a reused buffer may hold an earlier picture),
// freed with release(); null when memory runs out. Any thread.
JUXUTILS_EXPORT void* allocate(size_t bytes);
// Frees what allocate() returned; null is ignored. Fits QImage's cleanup function.
JUXUTILS_EXPORT void release(void* buffer);
// Frees the buffer kept for the next picture: once the windows that wanted it have closed.
JUXUTILS_EXPORT void releaseKept();
// The size of the buffer kept for the next picture; 0 when none is.
JUXUTILS_EXPORT size_t keptBytes();
// An image of `size` and `format` on such memory, its pixels uninitialised; null for an empty
// size, an invalid format, or when memory runs out. It behaves as any QImage: copies share it
// until one of them is written to.
JUXUTILS_EXPORT QImage image(const QSize& size, QImage::Format format);

} // namespace LargePixelBuffer
