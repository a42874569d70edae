#include "JuxVideoFrameReader.h"

#include "JuxFFmpegError.h"
#include "JuxIntactMp4Prefix.h"
#include "JuxScaleContext.h"

#include <QDebug>
#include <QFile>

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/hwcontext.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

namespace {

// Listing stops here (about 200 MB of index): a day of changes at 30 fps is 2.6 million.
constexpr size_t kMaxPackets = 5'000'000;
// Frames a decoder may hold back before it outputs one (reordering, frame threads).
constexpr size_t kDecoderDelay = 64;

AVPixelFormat pickHardwareFormat(AVCodecContext*, const AVPixelFormat* formats)
{
    for (const AVPixelFormat* f = formats; *f != AV_PIX_FMT_NONE; ++f) {
        if (*f == AV_PIX_FMT_VAAPI) {
            return *f;
        }
    }
    return formats[0];
}

} // namespace

JuxVideoFrameReader::~JuxVideoFrameReader()
{
    close();
}

void JuxVideoFrameReader::close()
{
    avcodec_free_context(&m_codec);
    avformat_close_input(&m_format);
    av_buffer_unref(&m_hwDevice);
    av_packet_free(&m_packet);
    av_frame_free(&m_frame);
    av_frame_free(&m_swFrame);
    sws_freeContext(m_sws);
    m_sws = nullptr;
    m_recent[0] = QImage();
    m_recent[1] = QImage();
    m_packets.clear();
    m_display.clear();
    m_keyFor.clear();
    m_stream = -1;
    m_inStep = false;
}

bool JuxVideoFrameReader::open(const QString& path, const QByteArray& codecName, const QByteArray& hardware)
{
    close();
    juxQuietFFmpegLog();
    int rc = avformat_open_input(&m_format, QFile::encodeName(path).constData(), nullptr, nullptr);
    if (rc == AVERROR_INVALIDDATA) {
        rc = juxOpenIntactMp4Prefix(&m_format, path);
    }
    if (rc < 0) {
        qWarning() << "[JuxVideoFrameReader::open] Cannot open the video:" << juxFFmpegError(rc);
        return false;
    }
    // A packet cut off by the end of the file is no frame.
    m_format->flags |= AVFMT_FLAG_DISCARD_CORRUPT;
    rc = avformat_find_stream_info(m_format, nullptr);
    const AVCodec* decoder = avcodec_find_decoder_by_name(codecName.constData());
    const int stream = rc < 0 ? rc : av_find_best_stream(m_format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (stream < 0 || !decoder || m_format->streams[stream]->codecpar->codec_id != decoder->id) {
        qWarning() << "[JuxVideoFrameReader::open] No" << codecName << "video stream";
        close();
        return false;
    }
    m_stream = stream;
    // The sound of a mixed video is neither listed nor read.
    for (unsigned i = 0; i < m_format->nb_streams; ++i) {
        if (static_cast<int>(i) != stream) {
            m_format->streams[i]->discard = AVDISCARD_ALL;
        }
    }
    AVStream* st = m_format->streams[stream];
    m_codec = avcodec_alloc_context3(decoder);
    m_packet = av_packet_alloc();
    m_frame = av_frame_alloc();
    m_swFrame = av_frame_alloc();
    if (!m_codec || !m_packet || !m_frame || !m_swFrame ||
        avcodec_parameters_to_context(m_codec, st->codecpar) < 0) {
        close();
        return false;
    }
    if (!hardware.isEmpty()) {
        const AVHWDeviceType type = av_hwdevice_find_type_by_name(hardware.constData());
        rc = type == AV_HWDEVICE_TYPE_NONE ? AVERROR(EINVAL)
                                           : av_hwdevice_ctx_create(&m_hwDevice, type, nullptr, nullptr, 0);
        if (rc < 0) {
            qInfo() << "[JuxVideoFrameReader::open] Hardware decoding unavailable:" << juxFFmpegError(rc);
            close();
            return false;
        }
        m_codec->hw_device_ctx = av_buffer_ref(m_hwDevice);
        m_codec->get_format = pickHardwareFormat;
    } else {
        m_codec->thread_count = 4;
    }
    // A frame decoded with errors concealed is no frame: the caller gets a null image instead.
    m_codec->flags &= ~AV_CODEC_FLAG_OUTPUT_CORRUPT;
    rc = avcodec_open2(m_codec, decoder, nullptr);
    if (rc < 0) {
        qWarning() << "[JuxVideoFrameReader::open] Cannot open the decoder:" << juxFFmpegError(rc);
        close();
        return false;
    }
    m_size = QSize(st->codecpar->width, st->codecpar->height);
    const AVRational rate = st->avg_frame_rate.num > 0 ? st->avg_frame_rate : st->r_frame_rate;
    m_fps = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0.0;
    if (!buildIndex(stream) || m_size.isEmpty()) {
        close();
        return false;
    }
    return true;
}

bool JuxVideoFrameReader::buildIndex(int streamIndex)
{
    while (m_packets.size() < kMaxPackets) {
        const int rc = av_read_frame(m_format, m_packet);
        if (rc < 0) {
            break; // end of file, or the damaged rest of it
        }
        if (m_packet->stream_index == streamIndex && !(m_packet->flags & AV_PKT_FLAG_CORRUPT)) {
            const qint64 dts = m_packet->dts != AV_NOPTS_VALUE ? m_packet->dts : m_packet->pts;
            const qint64 pts = m_packet->pts != AV_NOPTS_VALUE ? m_packet->pts : dts;
            // A packet without time, or out of decode order, cannot be reached by seeking.
            if (dts != AV_NOPTS_VALUE && (m_packets.empty() || dts > m_packets.back().dts)) {
                m_packets.push_back(Packet{pts, dts, (m_packet->flags & AV_PKT_FLAG_KEY) != 0});
            }
        }
        av_packet_unref(m_packet);
    }
    if (m_packets.empty()) {
        qWarning() << "[JuxVideoFrameReader::buildIndex] The video holds no frame";
        return false;
    }
    m_keyFor.resize(m_packets.size());
    size_t key = 0;
    for (size_t i = 0; i < m_packets.size(); ++i) {
        if (m_packets[i].key) {
            key = i;
        }
        m_keyFor[i] = key;
    }
    m_display.resize(m_packets.size());
    for (size_t i = 0; i < m_display.size(); ++i) {
        m_display[i] = i;
    }
    std::stable_sort(m_display.begin(), m_display.end(),
                     [this](size_t a, size_t b) { return m_packets[a].pts < m_packets[b].pts; });
    m_inStep = false;
    return true;
}

size_t JuxVideoFrameReader::packetForDts(qint64 dts) const
{
    const auto it = std::lower_bound(m_packets.begin(), m_packets.end(), dts,
                                     [](const Packet& p, qint64 v) { return p.dts < v; });
    return static_cast<size_t>(it - m_packets.begin());
}

bool JuxVideoFrameReader::seekTo(size_t keyPacket)
{
    avcodec_flush_buffers(m_codec);
    m_inStep = false;
    for (const size_t start : {keyPacket, size_t(0)}) {
        if (av_seek_frame(m_format, m_stream, m_packets[start].dts, AVSEEK_FLAG_BACKWARD) < 0) {
            continue;
        }
        // Find where the demuxer landed: at or before the key packet is good.
        for (;;) {
            const int rc = av_read_frame(m_format, m_packet);
            if (rc < 0) {
                break;
            }
            if (m_packet->stream_index != m_stream) {
                av_packet_unref(m_packet);
                continue;
            }
            const qint64 dts = m_packet->dts != AV_NOPTS_VALUE ? m_packet->dts : m_packet->pts;
            const size_t landed = packetForDts(dts);
            if (landed <= keyPacket) {
                // Keep this packet in m_packet for the caller to send first.
                m_nextPacket = landed;
                m_inStep = true;
                return true;
            }
            av_packet_unref(m_packet);
            break;
        }
    }
    qWarning() << "[JuxVideoFrameReader::seekTo] Cannot seek to packet" << keyPacket;
    return false;
}

QImage JuxVideoFrameReader::frame(int index)
{
    if (!decodeInto(index)) {
        return QImage();
    }
    QImage image = toImage(m_frame);
    av_frame_unref(m_frame);
    return image;
}

AVFrame* JuxVideoFrameReader::picture(int index)
{
    if (!decodeInto(index)) {
        return nullptr;
    }
    AVFrame* out = nullptr;
    if (m_frame->hw_frames_ctx) {
        out = av_frame_alloc();
        if (out && (av_hwframe_transfer_data(out, m_frame, 0) < 0 || av_frame_copy_props(out, m_frame) < 0)) {
            av_frame_free(&out);
        }
    } else {
        out = av_frame_clone(m_frame);
    }
    av_frame_unref(m_frame);
    return out;
}

QImage JuxVideoFrameReader::image(const AVFrame* picture)
{
    return picture ? toImage(picture) : QImage();
}

bool JuxVideoFrameReader::decodeInto(int index)
{
    if (!isOpen() || index < 0 || index >= frameCount()) {
        return false;
    }
    const size_t packet = m_display[static_cast<size_t>(index)];
    const qint64 target = m_packets[packet].pts;
    const size_t key = m_keyFor[packet];
    bool havePacket = false;
    if (!(m_inStep && key < m_nextPacket && target > m_lastOutputPts)) {
        if (!seekTo(key)) {
            return false;
        }
        havePacket = true;
    }
    // Enough packets to pass the target and drain the decoder's delay, never more.
    size_t budget = (packet >= m_nextPacket ? packet - m_nextPacket : 0) + kDecoderDelay + 2;
    bool draining = false;
    while (budget-- > 0) {
        if (!draining) {
            if (!havePacket) {
                const int rc = av_read_frame(m_format, m_packet);
                if (rc < 0) {
                    draining = true;
                } else if (m_packet->stream_index != m_stream) {
                    av_packet_unref(m_packet);
                    ++budget;
                    continue;
                }
            }
            havePacket = false;
            const int sent = avcodec_send_packet(m_codec, draining ? nullptr : m_packet);
            if (!draining) {
                av_packet_unref(m_packet);
                ++m_nextPacket;
            }
            if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_EOF) {
                // A damaged packet: its frame is lost, later ones may still decode.
                qInfo() << "[JuxVideoFrameReader::decodeInto] Undecodable packet:" << juxFFmpegError(sent);
            }
        }
        for (;;) {
            const int rc = avcodec_receive_frame(m_codec, m_frame);
            if (rc < 0) {
                if (rc == AVERROR_EOF || draining) {
                    m_inStep = false; // the decoder needs a flush before reuse
                    return false;
                }
                break;
            }
            const qint64 pts = m_frame->best_effort_timestamp;
            m_lastOutputPts = pts;
            if (pts == target) {
                const bool damaged =
                    m_frame->decode_error_flags != 0 || (m_frame->flags & AV_FRAME_FLAG_CORRUPT);
                if (damaged) {
                    av_frame_unref(m_frame);
                }
                return !damaged;
            }
            av_frame_unref(m_frame);
            if (pts > target) {
                m_inStep = false;
                return false; // the target was skipped by the decoder
            }
        }
    }
    m_inStep = false;
    return false;
}

QImage JuxVideoFrameReader::toImage(const AVFrame* frame)
{
    const AVFrame* source = frame;
    if (frame->hw_frames_ctx) {
        av_frame_unref(m_swFrame);
        if (av_hwframe_transfer_data(m_swFrame, frame, 0) < 0) {
            return QImage();
        }
        // The transfer moves pixels only: the matrix and range tags come along here.
        av_frame_copy_props(m_swFrame, frame);
        source = m_swFrame;
    }
    const int w = source->width;
    const int h = source->height;
    if (w < 1 || h < 1 || w > 16384 || h > 16384) {
        return QImage();
    }
    const auto format = static_cast<AVPixelFormat>(source->format);
    if (JuxYuvFrameConverter::handles(source)) {
        const size_t slot = m_recent[0].isDetached() ? 0 : m_recent[1].isDetached() ? 1 : m_nextRecent;
        QImage image = m_yuv.convert(source, std::move(m_recent[slot]));
        m_recent[slot] = image;
        m_nextRecent = 1 - slot;
        return image;
    }
    if (!prepareConverter(QSize(w, h), format, source->colorspace, source->color_range)) {
        return QImage();
    }
    // Without alpha in the video every pixel comes out opaque, already premultiplied.
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(format);
    const bool alpha = !desc || (desc->flags & AV_PIX_FMT_FLAG_ALPHA);
    QImage image(w, h, alpha ? QImage::Format_ARGB32 : QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return QImage();
    }
    AVFrame* target = av_frame_alloc();
    if (!target) {
        return QImage();
    }
    target->width = w;
    target->height = h;
    target->format = AV_PIX_FMT_RGB32;
    target->data[0] = image.bits();
    target->linesize[0] = static_cast<int>(image.bytesPerLine());
    // A buffer of its own, so the converter writes into the image instead of allocating one.
    target->buf[0] = juxBorrowedBuffer(image.bits(), static_cast<int>(image.sizeInBytes()));
    const int rc = target->buf[0] ? sws_scale_frame(m_sws, target, source) : AVERROR(ENOMEM);
    av_frame_free(&target);
    if (rc < 0) {
        return QImage();
    }
    return alpha ? image.convertToFormat(QImage::Format_ARGB32_Premultiplied) : image;
}

// Formats the fast converter does not take (FFV1's RGB and high bit depths): the accurate
// conversion, in slices on the machine's cores (the same pixels as on one).
bool JuxVideoFrameReader::prepareConverter(QSize size, int format, int colorspace, int range)
{
    if (m_sws && size == m_swsSize && format == m_swsFormat && colorspace == m_swsColorspace && range == m_swsRange) {
        return true;
    }
    sws_freeContext(m_sws);
    m_swsSize = size;
    m_swsFormat = format;
    m_swsColorspace = colorspace;
    m_swsRange = range;
    m_sws = juxCreateScaler(size, format, size, AV_PIX_FMT_RGB32, SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT, 0);
    if (!m_sws) {
        return false;
    }
    // The stream's matrix and range (swscale alone takes BT.601 and the format's range).
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(format));
    if (desc && !(desc->flags & AV_PIX_FMT_FLAG_RGB) && (colorspace != AVCOL_SPC_UNSPECIFIED || range == AVCOL_RANGE_JPEG)) {
        int* inverse = nullptr;
        int* table = nullptr;
        int srcRange = 0;
        int dstRange = 0;
        int brightness = 0;
        int contrast = 0;
        int saturation = 0;
        if (sws_getColorspaceDetails(m_sws, &inverse, &srcRange, &table, &dstRange, &brightness, &contrast,
                                     &saturation) >= 0) {
            const int space = colorspace == AVCOL_SPC_UNSPECIFIED ? SWS_CS_DEFAULT : colorspace;
            sws_setColorspaceDetails(m_sws, sws_getCoefficients(space), srcRange || range == AVCOL_RANGE_JPEG,
                                     table, dstRange, brightness, contrast, saturation);
        }
    }
    return true;
}
