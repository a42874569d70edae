#include "JuxH264EncodeSession.h"

#include "JuxFFmpegError.h"

#include <QDebug>
#include <QFile>

#include <algorithm>
#include <cmath>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/hwcontext.h>
#include <libavutil/opt.h>
}

namespace {

// Quality 0 ... 100 to x264's constant rate factor (lower is better): 100 → 18, 55 → 28, 0 → 40.
int rateFactor(int quality)
{
    const int q = std::clamp(quality, 0, 100);
    return static_cast<int>(std::lround(40.0 - q * 0.22));
}

} // namespace

JuxH264EncodeSession::~JuxH264EncodeSession()
{
    release();
}

AVPixelFormat JuxH264EncodeSession::inputFormat() const
{
    return m_hwDevice ? AV_PIX_FMT_NV12 : AV_PIX_FMT_YUV420P;
}

bool JuxH264EncodeSession::open(const QString& path, const Settings& settings)
{
    release();
    juxQuietFFmpegLog();
    if (settings.size.width() < 1 || settings.size.height() < 1 || settings.size.width() > 16384
        || settings.size.height() > 16384 || settings.fps < 1) {
        qWarning() << "[JuxH264EncodeSession::open] Unusable frame size or rate" << settings.size << settings.fps;
        return false;
    }
    // 4:2:0 needs even sides.
    m_codedSize = QSize((settings.size.width() + 1) & ~1, (settings.size.height() + 1) & ~1);

    int rc = avformat_alloc_output_context2(&m_format, nullptr, "mp4", nullptr);
    if (rc < 0 || !m_format) {
        qWarning() << "[JuxH264EncodeSession::open] No MP4 muxer:" << juxFFmpegError(rc);
        return false;
    }
    bool opened = settings.hardware && openEncoder(true, settings);
    if (!opened) {
        opened = openEncoder(false, settings);
    }
    if (!opened) {
        release();
        return false;
    }
    m_stream = avformat_new_stream(m_format, nullptr);
    m_packet = av_packet_alloc();
    if (!m_stream || !m_packet || avcodec_parameters_from_context(m_stream->codecpar, m_codec) < 0) {
        release();
        return false;
    }
    m_stream->time_base = m_codec->time_base;
    m_stream->avg_frame_rate = m_codec->framerate;

    rc = avio_open(&m_format->pb, QFile::encodeName(path).constData(), AVIO_FLAG_WRITE);
    if (rc < 0) {
        qWarning() << "[JuxH264EncodeSession::open] Cannot open the output:" << juxFFmpegError(rc);
        release();
        return false;
    }
    AVDictionary* options = nullptr;
    if (settings.fragmented) {
        av_dict_set(&options, "movflags", "+frag_keyframe+empty_moov+default_base_moof", 0);
        if (settings.framesPerFragment > 0) {
            const qint64 micros = qint64(settings.framesPerFragment) * 1000000 / settings.fps;
            av_dict_set(&options, "frag_duration", QByteArray::number(micros).constData(), 0);
        }
        // Each fragment reaches the disk as soon as it is complete.
        m_format->flags |= AVFMT_FLAG_FLUSH_PACKETS;
    }
    rc = avformat_write_header(m_format, &options);
    av_dict_free(&options);
    if (rc < 0) {
        qWarning() << "[JuxH264EncodeSession::open] Cannot write the MP4 header:" << juxFFmpegError(rc);
        release();
        return false;
    }
    m_headerWritten = true;
    m_fragmented = settings.fragmented;
    m_unflushedPackets = 0;
    qInfo() << "[JuxH264EncodeSession::open]" << (usingHardware() ? "VAAPI" : "libx264") << m_codedSize
            << settings.fps << "fps";
    return true;
}

bool JuxH264EncodeSession::openEncoder(bool hardware, const Settings& settings)
{
    const AVCodec* codec = avcodec_find_encoder_by_name(hardware ? "h264_vaapi" : "libx264");
    if (!codec) {
        qWarning() << "[JuxH264EncodeSession::openEncoder] Encoder missing, hardware:" << hardware;
        return false;
    }
    AVBufferRef* device = nullptr;
    if (hardware) {
        const int rc = av_hwdevice_ctx_create(&device, AV_HWDEVICE_TYPE_VAAPI, nullptr, nullptr, 0);
        if (rc < 0) {
            qInfo() << "[JuxH264EncodeSession::openEncoder] No VAAPI device; encoding in software:"
                    << juxFFmpegError(rc);
            return false;
        }
    }
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    if (!ctx) {
        av_buffer_unref(&device);
        return false;
    }
    ctx->width = m_codedSize.width();
    ctx->height = m_codedSize.height();
    ctx->time_base = AVRational{1, settings.fps};
    ctx->framerate = AVRational{settings.fps, 1};
    ctx->gop_size = settings.keyframeInterval > 0 ? settings.keyframeInterval : settings.fps;
    ctx->max_b_frames = 0;
    ctx->sample_aspect_ratio = AVRational{1, 1};
    // The pictures are converted with BT.601's matrix in limited range; untagged, players take
    // high-definition video for BT.709 and shift its colours.
    ctx->colorspace = AVCOL_SPC_SMPTE170M;
    ctx->color_range = AVCOL_RANGE_MPEG;
    if (m_format->oformat->flags & AVFMT_GLOBALHEADER) {
        ctx->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    AVDictionary* options = nullptr;
    const QByteArray crf = QByteArray::number(rateFactor(settings.quality));
    if (hardware) {
        ctx->pix_fmt = AV_PIX_FMT_VAAPI;
        ctx->global_quality = rateFactor(settings.quality);
        AVBufferRef* frames = av_hwframe_ctx_alloc(device);
        if (frames) {
            auto* fc = reinterpret_cast<AVHWFramesContext*>(frames->data);
            fc->format = AV_PIX_FMT_VAAPI;
            fc->sw_format = AV_PIX_FMT_NV12;
            fc->width = ctx->width;
            fc->height = ctx->height;
            fc->initial_pool_size = 16;
            if (av_hwframe_ctx_init(frames) >= 0) {
                ctx->hw_frames_ctx = av_buffer_ref(frames);
            }
            av_buffer_unref(&frames);
        }
    } else {
        ctx->pix_fmt = AV_PIX_FMT_YUV420P;
        ctx->thread_count = std::max(0, settings.threads);
        // Screen recording runs while the user works: fast presets, no look-ahead latency.
        av_dict_set(&options, "preset", settings.live ? "ultrafast" : "veryfast", 0);
        av_dict_set(&options, "tune", "zerolatency", 0);
        av_dict_set(&options, "crf", crf.constData(), 0);
        // Key frames only at the interval, so that the file's size and a jump's cost are known.
        av_dict_set(&options, "x264-params", settings.live ? "scenecut=0:cabac=1" : "scenecut=0", 0);
    }
    const int rc = (hardware && !ctx->hw_frames_ctx) ? AVERROR(EINVAL) : avcodec_open2(ctx, codec, &options);
    av_dict_free(&options);
    if (rc < 0) {
        qWarning() << "[JuxH264EncodeSession::openEncoder] Cannot open the encoder, hardware:" << hardware
                   << juxFFmpegError(rc);
        avcodec_free_context(&ctx);
        av_buffer_unref(&device);
        return false;
    }
    m_codec = ctx;
    m_hwDevice = device;
    return true;
}

bool JuxH264EncodeSession::encode(AVFrame* frame)
{
    if (!m_codec || !frame) {
        return false;
    }
    int rc = 0;
    if (m_hwDevice) {
        AVFrame* hw = av_frame_alloc();
        rc = hw ? av_hwframe_get_buffer(m_codec->hw_frames_ctx, hw, 0) : AVERROR(ENOMEM);
        if (rc >= 0) {
            rc = av_hwframe_transfer_data(hw, frame, 0);
        }
        if (rc >= 0) {
            hw->pts = frame->pts;
            rc = avcodec_send_frame(m_codec, hw);
        }
        av_frame_free(&hw);
    } else {
        rc = avcodec_send_frame(m_codec, frame);
    }
    if (rc < 0) {
        qWarning() << "[JuxH264EncodeSession::encode] Encoding failed:" << juxFFmpegError(rc);
        return false;
    }
    return writePackets();
}

bool JuxH264EncodeSession::writePackets()
{
    for (;;) {
        int rc = avcodec_receive_packet(m_codec, m_packet);
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) {
            return true;
        }
        if (rc < 0) {
            qWarning() << "[JuxH264EncodeSession::writePackets] Encoder error:" << juxFFmpegError(rc);
            return false;
        }
        if (m_packet->duration <= 0) {
            // A fragment's last sample lasts its packet's duration: one picture, not none.
            m_packet->duration = 1;
        }
        av_packet_rescale_ts(m_packet, m_codec->time_base, m_stream->time_base);
        m_packet->stream_index = m_stream->index;
        rc = av_interleaved_write_frame(m_format, m_packet);
        if (rc < 0) {
            qWarning() << "[JuxH264EncodeSession::writePackets] Cannot write:" << juxFFmpegError(rc);
            return false;
        }
        ++m_unflushedPackets;
    }
}

bool JuxH264EncodeSession::flushFragment()
{
    if (!m_headerWritten || !m_fragmented || m_unflushedPackets == 0) {
        return true;
    }
    // The MP4 muxer takes an empty packet as "end the fragment here"; it is written out at once
    // (AVFMT_FLAG_FLUSH_PACKETS).
    const int rc = av_write_frame(m_format, nullptr);
    if (rc < 0) {
        qWarning() << "[JuxH264EncodeSession::flushFragment] Cannot write the fragment:" << juxFFmpegError(rc);
        return false;
    }
    m_unflushedPackets = 0;
    return true;
}

bool JuxH264EncodeSession::finish()
{
    if (!m_codec) {
        return false;
    }
    bool ok = avcodec_send_frame(m_codec, nullptr) >= 0 && writePackets();
    if (m_headerWritten) {
        const int rc = av_write_trailer(m_format);
        if (rc < 0) {
            qWarning() << "[JuxH264EncodeSession::finish] Cannot complete the file:" << juxFFmpegError(rc);
            ok = false;
        }
        m_headerWritten = false;
    }
    release();
    return ok;
}

void JuxH264EncodeSession::release()
{
    if (m_format) {
        if (m_format->pb) {
            avio_closep(&m_format->pb);
        }
        avformat_free_context(m_format);
        m_format = nullptr;
    }
    m_stream = nullptr;
    av_packet_free(&m_packet);
    avcodec_free_context(&m_codec);
    av_buffer_unref(&m_hwDevice);
    m_headerWritten = false;
    m_unflushedPackets = 0;
}
