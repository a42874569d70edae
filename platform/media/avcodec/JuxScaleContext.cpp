#include "JuxScaleContext.h"

extern "C" {
#include <libavutil/buffer.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

SwsContext* juxCreateScaler(QSize from, int fromFormat, QSize to, int toFormat, int flags, int threads)
{
    SwsContext* scaler = sws_alloc_context();
    if (!scaler) {
        return nullptr;
    }
    av_opt_set_int(scaler, "srcw", from.width(), 0);
    av_opt_set_int(scaler, "srch", from.height(), 0);
    av_opt_set_int(scaler, "src_format", fromFormat, 0);
    av_opt_set_int(scaler, "dstw", to.width(), 0);
    av_opt_set_int(scaler, "dsth", to.height(), 0);
    av_opt_set_int(scaler, "dst_format", toFormat, 0);
    av_opt_set_int(scaler, "sws_flags", flags, 0);
    av_opt_set_int(scaler, "threads", threads, 0);
    if (sws_init_context(scaler, nullptr, nullptr) < 0) {
        sws_freeContext(scaler);
        return nullptr;
    }
    return scaler;
}

AVBufferRef* juxBorrowedBuffer(uint8_t* data, int size)
{
    return av_buffer_create(data, size, [](void*, uint8_t*) {}, nullptr, 0);
}
