#include "JuxAudioMixSource.h"

#include "JuxFFmpegError.h"

#include <QDebug>
#include <QFile>

#include <algorithm>
#include <cmath>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

JuxAudioMixSource::~JuxAudioMixSource()
{
    release();
}

void JuxAudioMixSource::release()
{
    avcodec_free_context(&m_codec);
    avformat_close_input(&m_format);
    swr_free(&m_swr);
    av_packet_free(&m_packet);
    av_frame_free(&m_frame);
}

bool JuxAudioMixSource::open(const QString& path, double offset, double start, double end)
{
    release();
    juxQuietFFmpegLog();
    int rc = avformat_open_input(&m_format, QFile::encodeName(path).constData(), nullptr, nullptr);
    if (rc >= 0) {
        rc = avformat_find_stream_info(m_format, nullptr);
    }
    const AVCodec* decoder = nullptr;
    m_stream = rc < 0 ? rc : av_find_best_stream(m_format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (m_stream < 0 || !decoder) {
        qWarning() << "[JuxAudioMixSource::open] No sound in the file:" << juxFFmpegError(m_stream < 0 ? m_stream : rc);
        release();
        return false;
    }
    m_codec = avcodec_alloc_context3(decoder);
    m_packet = av_packet_alloc();
    m_frame = av_frame_alloc();
    if (!m_codec || !m_packet || !m_frame
        || avcodec_parameters_to_context(m_codec, m_format->streams[m_stream]->codecpar) < 0
        || avcodec_open2(m_codec, decoder, nullptr) < 0 || m_codec->sample_rate <= 0
        || m_codec->ch_layout.nb_channels <= 0) {
        qWarning() << "[JuxAudioMixSource::open] Cannot decode the sound";
        release();
        return false;
    }
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    rc = swr_alloc_set_opts2(&m_swr, &stereo, AV_SAMPLE_FMT_FLT, kRate, &m_codec->ch_layout, m_codec->sample_fmt,
                             m_codec->sample_rate, 0, nullptr);
    if (rc < 0 || swr_init(m_swr) < 0) {
        qWarning() << "[JuxAudioMixSource::open] Cannot convert the sound";
        release();
        return false;
    }
    const auto frames = [](double seconds) { return static_cast<qint64>(std::llround(seconds * kRate)); };
    m_silenceLeft = offset > 0 ? frames(offset) : 0;
    m_skipLeft = start > 0 ? frames(start) : 0;
    m_playLeft = end >= 0 ? std::max<qint64>(0, frames(end) - m_skipLeft) : -1;
    m_buffer.clear();
    m_bufferPos = 0;
    m_ended = m_draining = false;
    return true;
}

bool JuxAudioMixSource::refill()
{
    m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(m_bufferPos));
    m_bufferPos = 0;
    while (!m_ended) {
        const int rc = avcodec_receive_frame(m_codec, m_frame);
        if (rc >= 0) {
            const int room = swr_get_out_samples(m_swr, m_frame->nb_samples);
            if (room <= 0) {
                av_frame_unref(m_frame);
                continue;
            }
            const size_t old = m_buffer.size();
            m_buffer.resize(old + static_cast<size_t>(room) * kChannels);
            uint8_t* out[1] = {reinterpret_cast<uint8_t*>(m_buffer.data() + old)};
            const int got = swr_convert(m_swr, out, room, const_cast<const uint8_t**>(m_frame->extended_data),
                                        m_frame->nb_samples);
            av_frame_unref(m_frame);
            m_buffer.resize(old + static_cast<size_t>(std::max(got, 0)) * kChannels);
            if (got > 0) {
                return true;
            }
            continue;
        }
        if (rc == AVERROR_EOF || (rc < 0 && rc != AVERROR(EAGAIN))) {
            // What the resampler still holds.
            const size_t old = m_buffer.size();
            m_buffer.resize(old + 4096 * kChannels);
            uint8_t* out[1] = {reinterpret_cast<uint8_t*>(m_buffer.data() + old)};
            const int got = swr_convert(m_swr, out, 4096, nullptr, 0);
            m_buffer.resize(old + static_cast<size_t>(std::max(got, 0)) * kChannels);
            m_ended = true;
            return got > 0;
        }
        if (m_draining) {
            continue;
        }
        const int read = av_read_frame(m_format, m_packet);
        if (read < 0) {
            m_draining = true;
            avcodec_send_packet(m_codec, nullptr);
            continue;
        }
        if (m_packet->stream_index == m_stream) {
            avcodec_send_packet(m_codec, m_packet); // a damaged packet only loses its own sound
        }
        av_packet_unref(m_packet);
    }
    return false;
}

void JuxAudioMixSource::mixInto(float* mix, int frames)
{
    int done = 0;
    const qint64 silence = std::min<qint64>(m_silenceLeft, frames);
    done += static_cast<int>(silence);
    m_silenceLeft -= silence;
    while (done < frames && m_playLeft != 0) {
        if (m_bufferPos >= m_buffer.size() && !refill()) {
            return; // the file ended: silence
        }
        qint64 available = static_cast<qint64>(m_buffer.size() - m_bufferPos) / kChannels;
        if (m_skipLeft > 0) {
            const qint64 skip = std::min(available, m_skipLeft);
            m_bufferPos += static_cast<size_t>(skip) * kChannels;
            m_skipLeft -= skip;
            continue;
        }
        qint64 take = std::min<qint64>(available, frames - done);
        if (m_playLeft > 0) {
            take = std::min(take, m_playLeft);
            m_playLeft -= take;
        }
        const float* src = m_buffer.data() + m_bufferPos;
        float* dst = mix + static_cast<size_t>(done) * kChannels;
        for (qint64 i = 0; i < take * kChannels; ++i) {
            dst[i] += src[i];
        }
        m_bufferPos += static_cast<size_t>(take) * kChannels;
        done += static_cast<int>(take);
    }
}
