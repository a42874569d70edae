#include "FFmpegAnimationWriter.h"

#include "platform/media/avcodec/JuxFFmpegError.h"

extern "C" {
#include <libavutil/mem.h>
}

namespace {

constexpr int kIoBufferSize = 1 << 16;

} // namespace

FFmpegAnimationWriter::FFmpegAnimationWriter() = default;

FFmpegAnimationWriter::~FFmpegAnimationWriter()
{
    cancel();
}

int FFmpegAnimationWriter::writeBytes(void* opaque, uint8_t* data, int size)
{
    auto* file = static_cast<velmo::platform::SafeFile*>(opaque);
    if (file->write(reinterpret_cast<const char*>(data), size) == size) {
        return size;
    }
    return AVERROR(file->systemError() > 0 ? file->systemError() : EIO);
}

int64_t FFmpegAnimationWriter::seekTo(void* opaque, int64_t offset, int whence)
{
    auto* file = static_cast<velmo::platform::SafeFile*>(opaque);
    switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE:
        return file->size();
    case SEEK_SET:
        break;
    case SEEK_CUR:
        offset += file->pos();
        break;
    case SEEK_END:
        offset += file->size();
        break;
    default:
        return AVERROR(EINVAL);
    }
    return file->seek(offset) ? offset : AVERROR(EIO);
}

bool FFmpegAnimationWriter::failed(const QString& what, int code)
{
    mError = code ? what + QStringLiteral(": ") + juxFFmpegError(code) : what;
    return false;
}

bool FFmpegAnimationWriter::open(const QString& path, Setup setup)
{
    struct Options
    {
        AVDictionary* codec;
        AVDictionary* muxer;
        ~Options()
        {
            av_dict_free(&codec);
            av_dict_free(&muxer);
        }
    } options{setup.codecOptions, setup.muxerOptions};

    juxQuietFFmpegLog();
    mFile.setFileName(path);
    if (!mFile.open(QIODevice::WriteOnly)) {
        return failed(QStringLiteral("Cannot write the output folder (%1)").arg(mFile.errorString()), 0);
    }
    const AVCodec* codec = avcodec_find_encoder(setup.codec);
    const AVOutputFormat* muxer = av_guess_format(setup.muxer, nullptr, nullptr);
    if (!codec || !muxer) {
        return failed(QStringLiteral("FFmpeg has no %1 encoder").arg(QLatin1String(setup.muxer)), 0);
    }
    int rc = avformat_alloc_output_context2(&mFormat, muxer, nullptr, nullptr);
    if (rc < 0) {
        return failed(QStringLiteral("Cannot create the muxer"), rc);
    }
    auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferSize));
    mIo = buffer ? avio_alloc_context(buffer, kIoBufferSize, 1, &mFile, nullptr,
                                      &FFmpegAnimationWriter::writeBytes, &FFmpegAnimationWriter::seekTo)
                 : nullptr;
    if (!mIo) {
        av_free(buffer);
        return failed(QStringLiteral("Out of memory"), 0);
    }
    mFormat->pb = mIo;
    mFormat->flags |= AVFMT_FLAG_CUSTOM_IO;

    mCodec = avcodec_alloc_context3(codec);
    mStream = avformat_new_stream(mFormat, nullptr);
    mPacket = av_packet_alloc();
    if (!mCodec || !mStream || !mPacket) {
        return failed(QStringLiteral("Out of memory"), 0);
    }
    mCodec->width = setup.frameSize.width();
    mCodec->height = setup.frameSize.height();
    mCodec->pix_fmt = setup.pixelFormat;
    mCodec->time_base = AVRational{1, setup.frameRate};
    mCodec->framerate = AVRational{setup.frameRate, 1};
    mCodec->sample_aspect_ratio = AVRational{1, 1};
    if (mFormat->oformat->flags & AVFMT_GLOBALHEADER) {
        mCodec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    rc = avcodec_open2(mCodec, codec, &options.codec);
    if (rc < 0) {
        return failed(QStringLiteral("Cannot open the encoder"), rc);
    }
    rc = avcodec_parameters_from_context(mStream->codecpar, mCodec);
    if (rc < 0) {
        return failed(QStringLiteral("Cannot set up the stream"), rc);
    }
    mStream->time_base = mCodec->time_base;
    mStream->avg_frame_rate = mCodec->framerate;
    rc = avformat_write_header(mFormat, &options.muxer);
    if (rc < 0) {
        return failed(QStringLiteral("Cannot write the file header"), rc);
    }
    mHeaderWritten = true;
    return true;
}

bool FFmpegAnimationWriter::write(const AVFrame* frame)
{
    const int rc = avcodec_send_frame(mCodec, frame);
    if (rc < 0) {
        return failed(QStringLiteral("Cannot encode a picture"), rc);
    }
    return drain();
}

bool FFmpegAnimationWriter::drain()
{
    for (;;) {
        const int rc = avcodec_receive_packet(mCodec, mPacket);
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) {
            return true;
        }
        if (rc < 0) {
            return failed(QStringLiteral("Cannot encode a picture"), rc);
        }
        if (!writePacket()) {
            return false;
        }
    }
}

bool FFmpegAnimationWriter::writePacket()
{
    mPacket->stream_index = mStream->index;
    av_packet_rescale_ts(mPacket, mCodec->time_base, mStream->time_base);
    const int rc = av_write_frame(mFormat, mPacket);
    av_packet_unref(mPacket);
    return rc < 0 ? failed(QStringLiteral("Cannot write a picture"), rc) : true;
}

bool FFmpegAnimationWriter::finish()
{
    int rc = avcodec_send_frame(mCodec, nullptr);
    if (rc < 0 && rc != AVERROR_EOF) {
        return failed(QStringLiteral("Cannot complete the encoding"), rc);
    }
    if (!drain()) {
        return false;
    }
    rc = av_write_trailer(mFormat);
    if (rc < 0) {
        return failed(QStringLiteral("Cannot complete the file"), rc);
    }
    avio_flush(mIo);
    mHeaderWritten = false;
    release();
    if (!mFile.commit()) {
        return failed(QStringLiteral("Cannot write the file (%1)").arg(mFile.errorString()), 0);
    }
    return true;
}

void FFmpegAnimationWriter::cancel()
{
    release();
    if (mFile.isOpen()) {
        // Closing an uncommitted file removes what was written.
        mFile.close();
    }
}

void FFmpegAnimationWriter::release()
{
    if (mHeaderWritten) {
        // Only the trailer lets a muxer free what it holds (the gif muxer's waiting packet); what
        // it writes goes into the file that is dropped.
        mHeaderWritten = false;
        av_write_trailer(mFormat);
    }
    if (mIo) {
        av_freep(&mIo->buffer);
        avio_context_free(&mIo);
    }
    if (mFormat) {
        mFormat->pb = nullptr;
        avformat_free_context(mFormat);
        mFormat = nullptr;
        mStream = nullptr;
    }
    avcodec_free_context(&mCodec);
    av_packet_free(&mPacket);
}
