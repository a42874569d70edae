#pragma once

#include <QString>

#include <vector>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwrContext;

// One sound file as interleaved float stereo at the mix rate, placed on the output's time line:
// `offset` seconds of silence, then the file from `start` to `end` seconds (negative: its
// beginning, its end), then silence.
class JuxAudioMixSource
{
public:
    static constexpr int kRate = 48000;
    static constexpr int kChannels = 2;

    JuxAudioMixSource() = default;
    ~JuxAudioMixSource();
    JuxAudioMixSource(const JuxAudioMixSource&) = delete;
    JuxAudioMixSource& operator=(const JuxAudioMixSource&) = delete;

    bool open(const QString& path, double offset, double start, double end);
    // Adds the next `frames` sample frames of this source to `mix`.
    void mixInto(float* mix, int frames);

private:
    bool refill();
    void release();

    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_codec = nullptr;
    SwrContext* m_swr = nullptr;
    AVPacket* m_packet = nullptr;
    AVFrame* m_frame = nullptr;
    int m_stream = -1;
    std::vector<float> m_buffer; // converted, not yet mixed
    size_t m_bufferPos = 0;
    qint64 m_silenceLeft = 0;    // frames of leading silence still to give
    qint64 m_skipLeft = 0;       // frames of the file before its range still to drop
    qint64 m_playLeft = -1;      // frames of the range still to give; negative: up to the end
    bool m_ended = false;
    bool m_draining = false;
};
