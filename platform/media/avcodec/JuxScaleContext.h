#pragma once

#include <QSize>

#include <cstdint>

struct AVBufferRef;
struct SwsContext;

// A swscale context for one conversion (`threads`: slices, 0 for every core), or null.
SwsContext* juxCreateScaler(QSize from, int fromFormat, QSize to, int toFormat, int flags, int threads);

// A buffer over memory the caller owns and keeps alive (never freed by FFmpeg): sws_scale_frame
// copies a frame without buffers instead of converting in place.
AVBufferRef* juxBorrowedBuffer(uint8_t* data, int size);
