#pragma once

#include <QSize>
#include <QString>

extern "C" {
#include <libavutil/pixfmt.h>
}

struct AVBufferRef;
struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;

// One H.264 stream written into an MP4 file: VAAPI where a driver and render node open, else
// libx264. Fragmented output writes a fragment at every key frame, so that a killed writer
// leaves every complete fragment on disk.
class JuxH264EncodeSession
{
public:
    struct Settings {
        Settings(QSize size, int fps, int quality, bool hardware, int keyframeInterval, int framesPerFragment,
                 bool fragmented)
            : size(size), fps(fps), quality(quality), hardware(hardware), keyframeInterval(keyframeInterval),
              framesPerFragment(framesPerFragment), fragmented(fragmented)
        {
        }
        QSize size;            // the pictures' size; the stream's is rounded up to even
        int fps = 30;
        int quality = 80;      // 0 ... 100
        bool hardware = false; // try VAAPI first
        int keyframeInterval = 0; // frames; 0: one second
        int framesPerFragment = 0; // 0: a fragment per key frame
        bool fragmented = true;
        int threads = 1; // libx264's; 0: as many as the machine has
        // Encoded while the screen is recorded: x264's fastest preset with CABAC put back (the
        // quality of a rate factor is the same, the file about a fifth smaller). Otherwise the
        // slower preset of exports, whose files are kept.
        bool live = false;
    };

    JuxH264EncodeSession() = default;
    ~JuxH264EncodeSession();
    JuxH264EncodeSession(const JuxH264EncodeSession&) = delete;
    JuxH264EncodeSession& operator=(const JuxH264EncodeSession&) = delete;

    bool open(const QString& path, const Settings& settings);
    bool isOpen() const { return m_codec != nullptr; }
    bool usingHardware() const { return m_hwDevice != nullptr; }
    QSize codedSize() const { return m_codedSize; }
    // The layout `encode` takes its pictures in.
    AVPixelFormat inputFormat() const;

    // Encodes one picture whose pts (in 1/fps) is above the previous one's.
    bool encode(AVFrame* frame);
    // Fragmented output: ends the open fragment and writes it out now, not only at the next key
    // frame. True when there was nothing to write or it was written.
    bool flushFragment();
    // Drains the encoder and completes the file; the session is closed afterwards.
    bool finish();

private:
    bool openEncoder(bool hardware, const Settings& settings);
    bool writePackets();
    void release();

    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_codec = nullptr;
    AVStream* m_stream = nullptr;
    AVBufferRef* m_hwDevice = nullptr;
    AVPacket* m_packet = nullptr;
    QSize m_codedSize;
    bool m_headerWritten = false;
    bool m_fragmented = false;
    int m_unflushedPackets = 0;
};
