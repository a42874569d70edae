#include "MixAudioVideoTracks.h"

#include "JuxAudioMixSource.h"
#include "JuxFFmpegError.h"
#include "platform/files/SafeFile.h"

#include <QDebug>
#include <QFile>

#include <algorithm>
#include <memory>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

namespace {

struct FormatInput {
    AVFormatContext* ctx = nullptr;
    ~FormatInput() { avformat_close_input(&ctx); }
};

struct FormatOutput {
    AVFormatContext* ctx = nullptr;
    ~FormatOutput()
    {
        if (ctx && ctx->pb) {
            avio_closep(&ctx->pb);
        }
        avformat_free_context(ctx);
    }
};

struct Encoder {
    AVCodecContext* ctx = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    ~Encoder()
    {
        avcodec_free_context(&ctx);
        av_frame_free(&frame);
        av_packet_free(&packet);
    }
};

bool openVideo(const QString& path, FormatInput& in, int* stream)
{
    if (avformat_open_input(&in.ctx, QFile::encodeName(path).constData(), nullptr, nullptr) < 0
        || avformat_find_stream_info(in.ctx, nullptr) < 0) {
        return false;
    }
    *stream = av_find_best_stream(in.ctx, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    return *stream >= 0;
}

// The video's end in seconds, from its packets (the header's duration may be missing in a
// fragmented file).
double videoEnd(const QString& path)
{
    FormatInput in;
    int stream = -1;
    if (!openVideo(path, in, &stream)) {
        return 0.0;
    }
    const AVRational tb = in.ctx->streams[stream]->time_base;
    AVPacket* packet = av_packet_alloc();
    qint64 end = 0;
    qint64 first = AV_NOPTS_VALUE;
    while (packet && av_read_frame(in.ctx, packet) >= 0) {
        if (packet->stream_index == stream && packet->pts != AV_NOPTS_VALUE) {
            first = first == AV_NOPTS_VALUE ? packet->pts : std::min<qint64>(first, packet->pts);
            end = std::max<qint64>(end, packet->pts + std::max<qint64>(packet->duration, 0));
        }
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    return first == AV_NOPTS_VALUE ? 0.0 : (end - first) * av_q2d(tb);
}

bool openAac(AVFormatContext* out, Encoder& enc, AVStream** stream)
{
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    enc.ctx = codec ? avcodec_alloc_context3(codec) : nullptr;
    enc.frame = av_frame_alloc();
    enc.packet = av_packet_alloc();
    if (!enc.ctx || !enc.frame || !enc.packet) {
        return false;
    }
    enc.ctx->sample_rate = JuxAudioMixSource::kRate;
    enc.ctx->ch_layout = AV_CHANNEL_LAYOUT_STEREO;
    enc.ctx->sample_fmt = AV_SAMPLE_FMT_FLTP;
    enc.ctx->bit_rate = 192000;
    enc.ctx->time_base = AVRational{1, JuxAudioMixSource::kRate};
    if (out->oformat->flags & AVFMT_GLOBALHEADER) {
        enc.ctx->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    *stream = avformat_new_stream(out, nullptr);
    if (avcodec_open2(enc.ctx, codec, nullptr) < 0 || !*stream
        || avcodec_parameters_from_context((*stream)->codecpar, enc.ctx) < 0) {
        return false;
    }
    (*stream)->time_base = enc.ctx->time_base;
    return true;
}

bool writeAudioPackets(AVFormatContext* out, Encoder& enc, AVStream* stream)
{
    for (;;) {
        const int rc = avcodec_receive_packet(enc.ctx, enc.packet);
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) {
            return true;
        }
        if (rc < 0) {
            return false;
        }
        av_packet_rescale_ts(enc.packet, enc.ctx->time_base, stream->time_base);
        enc.packet->stream_index = stream->index;
        if (av_interleaved_write_frame(out, enc.packet) < 0) {
            return false;
        }
    }
}

// Mixes the next frame of sound (at most the encoder's frame size) and encodes it.
bool encodeMixedFrame(std::vector<std::unique_ptr<JuxAudioMixSource>>& sources, Encoder& enc, int frames,
                      qint64 pts, std::vector<float>& mix)
{
    mix.assign(static_cast<size_t>(frames) * JuxAudioMixSource::kChannels, 0.0f);
    for (auto& source : sources) {
        source->mixInto(mix.data(), frames);
    }
    av_frame_unref(enc.frame);
    enc.frame->format = AV_SAMPLE_FMT_FLTP;
    enc.frame->nb_samples = frames;
    enc.frame->sample_rate = JuxAudioMixSource::kRate;
    if (av_channel_layout_copy(&enc.frame->ch_layout, &enc.ctx->ch_layout) < 0
        || av_frame_get_buffer(enc.frame, 0) < 0) {
        return false;
    }
    auto* left = reinterpret_cast<float*>(enc.frame->data[0]);
    auto* right = reinterpret_cast<float*>(enc.frame->data[1]);
    for (int i = 0; i < frames; ++i) {
        left[i] = std::clamp(mix[static_cast<size_t>(i) * 2], -1.0f, 1.0f);
        right[i] = std::clamp(mix[static_cast<size_t>(i) * 2 + 1], -1.0f, 1.0f);
    }
    enc.frame->pts = pts;
    return avcodec_send_frame(enc.ctx, enc.frame) >= 0;
}

} // namespace

bool MixAudioVideoTracks(const QString& video, const QList<AudioTrack>& tracks, const QString& output,
                         std::function<void(int)> progress, velmo::platform::WriteFailure* failure)
{
    const auto report = [&progress](int percent) {
        if (progress) {
            progress(std::clamp(percent, 0, 100));
        }
    };
    const double duration = videoEnd(video);
    FormatInput in;
    int inStream = -1;
    if (duration <= 0.0 || !openVideo(video, in, &inStream)) {
        qWarning() << "[MixAudioVideoTracks] The video cannot be read";
        return false;
    }
    std::vector<std::unique_ptr<JuxAudioMixSource>> sources;
    for (const AudioTrack& track : tracks) {
        auto source = std::make_unique<JuxAudioMixSource>();
        if (!source->open(track.path, track.offsetSeconds, track.startSeconds, track.endSeconds)) {
            qWarning() << "[MixAudioVideoTracks] A sound file cannot be read; mixing stopped";
            return false;
        }
        sources.push_back(std::move(source));
    }

    velmo::platform::SafeFile file(output);
    const auto failed = [&]() {
        if (failure) {
            *failure = file.failure();
        }
        return false;
    };
    FormatOutput out;
    if (!file.open(QIODevice::WriteOnly) ||
        avformat_alloc_output_context2(&out.ctx, nullptr, "mp4", nullptr) < 0 || !out.ctx) {
        return failed();
    }
    AVStream* src = in.ctx->streams[inStream];
    AVStream* videoOut = avformat_new_stream(out.ctx, nullptr);
    if (!videoOut || avcodec_parameters_copy(videoOut->codecpar, src->codecpar) < 0) {
        return false;
    }
    videoOut->codecpar->codec_tag = 0;
    videoOut->time_base = src->time_base;
    videoOut->avg_frame_rate = src->avg_frame_rate;
    Encoder aac;
    AVStream* audioOut = nullptr;
    if (!openAac(out.ctx, aac, &audioOut)) {
        qWarning() << "[MixAudioVideoTracks] The AAC encoder cannot be opened";
        return false;
    }
    // FFmpeg writes the new file by its name; a system error it meets is the file's failure.
    const auto tellFile = [&file](int rc) {
        if (rc < 0 && AVUNERROR(rc) < 4096) {
            file.failedWriting(AVUNERROR(rc));
        }
    };
    int rc = avio_open(&out.ctx->pb, QFile::encodeName(file.temporaryPath()).constData(), AVIO_FLAG_WRITE);
    if (rc < 0 || (rc = avformat_write_header(out.ctx, nullptr)) < 0) {
        qWarning() << "[MixAudioVideoTracks] Cannot start the output:" << juxFFmpegError(rc);
        tellFile(rc);
        return failed();
    }

    const qint64 totalSamples = static_cast<qint64>(duration * JuxAudioMixSource::kRate);
    const int frameSize = aac.ctx->frame_size > 0 ? aac.ctx->frame_size : 1024;
    qint64 samples = 0;
    std::vector<float> mix;
    AVPacket* packet = av_packet_alloc();
    bool videoDone = false;
    bool ok = packet != nullptr;
    qint64 firstPts = AV_NOPTS_VALUE;
    double videoTime = 0.0;
    int lastPercent = -1;
    while (ok && (!videoDone || samples < totalSamples)) {
        const double audioTime = static_cast<double>(samples) / JuxAudioMixSource::kRate;
        if (!videoDone && (videoTime <= audioTime || samples >= totalSamples)) {
            if (av_read_frame(in.ctx, packet) < 0) {
                videoDone = true;
                continue;
            }
            if (packet->stream_index != inStream) {
                av_packet_unref(packet);
                continue;
            }
            if (firstPts == AV_NOPTS_VALUE && packet->pts != AV_NOPTS_VALUE) {
                firstPts = packet->pts;
            }
            const qint64 dts = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
            videoTime = dts == AV_NOPTS_VALUE ? videoTime : (dts - std::min<qint64>(firstPts, dts)) * av_q2d(src->time_base);
            av_packet_rescale_ts(packet, src->time_base, videoOut->time_base);
            packet->stream_index = videoOut->index;
            packet->pos = -1;
            ok = av_interleaved_write_frame(out.ctx, packet) >= 0;
            av_packet_unref(packet);
        } else {
            const int frames = static_cast<int>(std::min<qint64>(frameSize, totalSamples - samples));
            ok = encodeMixedFrame(sources, aac, frames, samples, mix) && writeAudioPackets(out.ctx, aac, audioOut);
            samples += frames;
        }
        const int percent = static_cast<int>(99.0 * std::min(videoTime, audioTime) / duration);
        if (percent != lastPercent) {
            lastPercent = percent;
            report(percent);
        }
    }
    av_packet_free(&packet);
    ok = ok && avcodec_send_frame(aac.ctx, nullptr) >= 0 && writeAudioPackets(out.ctx, aac, audioOut);
    ok = ok && av_write_trailer(out.ctx) >= 0;
    if (out.ctx->pb) {
        const int written = out.ctx->pb->error;
        const int closed = avio_closep(&out.ctx->pb);
        tellFile(written < 0 ? written : closed);
        ok = closed >= 0 && ok;
    }
    if (!ok || !file.commit()) {
        qWarning() << "[MixAudioVideoTracks] Writing the mixed video failed:" << file.errorString();
        return failed();
    }
    report(100);
    return true;
}
