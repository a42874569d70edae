#include "h264Encoder.h"

#include "JuxH264EncodeSession.h"
#include "JuxImageFrameConverter.h"

#include <QDebug>

extern "C" {
#include <libavutil/dict.h>
#include <libavutil/frame.h>
}

h264Encoder::h264Encoder(const Params& params)
    : m_session(std::make_unique<JuxH264EncodeSession>()), m_frameSize(params.frameSize)
{
    JuxH264EncodeSession::Settings settings(params.frameSize, params.frameRate, params.quality,
                                            params.hardwareAcceleration, 0, 0, params.fragmented);
    settings.threads = params.threads;
    if (m_session->open(params.outputPath, settings)) {
        m_converter = std::make_unique<JuxImageFrameConverter>(params.frameSize, m_session->codedSize(),
                                                               m_session->inputFormat());
    }
}

h264Encoder::~h264Encoder() = default;

bool h264Encoder::isValid() const
{
    return m_session->isOpen();
}

bool h264Encoder::isUsingHardwareAcceleration() const
{
    return m_session->isOpen() && m_session->usingHardware();
}

bool h264Encoder::takesIndex(quint64 index) const
{
    if (!m_session->isOpen() || static_cast<qint64>(index) <= m_lastIndex || index > (quint64(1) << 62)) {
        qWarning() << "[h264Encoder::takesIndex] Refused picture" << index;
        return false;
    }
    return true;
}

quint64 h264Encoder::encoded(AVFrame* frame, quint64 index)
{
    const bool ok = frame && m_session->encode(frame);
    av_frame_free(&frame);
    if (!ok) {
        return 0;
    }
    m_lastIndex = static_cast<qint64>(index);
    return ++m_taken;
}

quint64 h264Encoder::addFrame(quint64 index, const QImage& image)
{
    if (!takesIndex(index)) {
        return 0;
    }
    return encoded(m_converter->convert(image, static_cast<qint64>(index)), index);
}

bool h264Encoder::takesAsIs(const AVFrame* picture, QSize frameSize, QSize codedSize, int inputFormat)
{
    if (!picture || picture->hw_frames_ctx || picture->format != inputFormat || frameSize != codedSize ||
        QSize(picture->width, picture->height) != codedSize) {
        return false;
    }
    const bool bt601 = picture->colorspace == AVCOL_SPC_UNSPECIFIED || picture->colorspace == AVCOL_SPC_SMPTE170M ||
                       picture->colorspace == AVCOL_SPC_BT470BG;
    const bool limited = picture->color_range == AVCOL_RANGE_UNSPECIFIED || picture->color_range == AVCOL_RANGE_MPEG;
    return bt601 && limited;
}

bool h264Encoder::takesAsIs(const AVFrame* picture) const
{
    return m_session->isOpen() && takesAsIs(picture, m_frameSize, codedSize(), inputFormat());
}

QSize h264Encoder::codedSize() const
{
    return m_session->codedSize();
}

int h264Encoder::inputFormat() const
{
    return m_session->inputFormat();
}

quint64 h264Encoder::addPicture(quint64 index, const AVFrame* picture)
{
    if (!takesIndex(index) || !takesAsIs(picture)) {
        return 0;
    }
    AVFrame* frame = av_frame_alloc();
    if (frame && av_frame_ref(frame, picture) < 0) {
        av_frame_free(&frame);
    }
    if (frame) {
        // What the decoder said of its frame is not this stream's: a key frame forced where the
        // source had one, its side data and tags.
        while (frame->nb_side_data > 0) {
            av_frame_remove_side_data(frame, frame->side_data[0]->type);
        }
        av_dict_free(&frame->metadata);
        frame->pict_type = AV_PICTURE_TYPE_NONE;
        frame->key_frame = 0;
        frame->interlaced_frame = 0;
        frame->top_field_first = 0;
        frame->sample_aspect_ratio = AVRational{1, 1};
        frame->colorspace = AVCOL_SPC_SMPTE170M;
        frame->color_range = AVCOL_RANGE_MPEG;
        frame->opaque = nullptr;
        frame->pts = static_cast<int64_t>(index);
        frame->pkt_dts = AV_NOPTS_VALUE;
    }
    return encoded(frame, index);
}

bool h264Encoder::close()
{
    return m_session->finish();
}
