#pragma once

#include "JuxYuvFrameConverter.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

struct AVBufferRef;
struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

// Random access to the frames of one video stream. At opening every packet of the stream is
// listed (no decoding), which gives the exact frame count and, for each frame, the key frame to
// start decoding from; a frame is then reached by seeking to that key frame and decoding on.
class JuxVideoFrameReader
{
public:
    JuxVideoFrameReader() = default;
    ~JuxVideoFrameReader();
    JuxVideoFrameReader(const JuxVideoFrameReader&) = delete;
    JuxVideoFrameReader& operator=(const JuxVideoFrameReader&) = delete;

    // `codecName`: the decoder to use ("h264", "ffv1"); the stream must be of that codec.
    // `hardware`: an FFmpeg hardware device type ("vaapi") or empty for software decoding.
    bool open(const QString& path, const QByteArray& codecName, const QByteArray& hardware);
    void close();
    bool isOpen() const { return m_codec != nullptr; }

    int frameCount() const { return static_cast<int>(m_display.size()); }
    QSize frameSize() const { return m_size; }
    double fps() const { return m_fps; }
    QImage frame(int index);
    // The frame as decoded (in memory, never a hardware surface): a new reference the caller
    // frees, or null as `frame` is. `image` turns it into the picture `frame` gives.
    AVFrame* picture(int index);
    QImage image(const AVFrame* picture);

private:
    struct Packet
    {
        qint64 pts;
        qint64 dts;
        bool key;
    };

    bool buildIndex(int streamIndex);
    bool seekTo(size_t keyPacket);
    // Leaves the frame at `index` in m_frame; false when it cannot be had.
    bool decodeInto(int index);
    QImage toImage(const AVFrame* frame);
    bool prepareConverter(QSize size, int format, int colorspace, int range);
    size_t packetForDts(qint64 dts) const;

    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_codec = nullptr;
    AVBufferRef* m_hwDevice = nullptr;
    AVPacket* m_packet = nullptr;
    AVFrame* m_frame = nullptr;
    AVFrame* m_swFrame = nullptr;
    JuxYuvFrameConverter m_yuv;
    // The pictures handed out last: one the caller has let go of is written again (a fresh
    // full-HD picture costs its page faults on every frame).
    QImage m_recent[2];
    size_t m_nextRecent = 0;
    SwsContext* m_sws = nullptr;
    QSize m_swsSize;
    int m_swsFormat = -1;
    int m_swsColorspace = -1;
    int m_swsRange = -1;
    int m_stream = -1;
    QSize m_size;
    double m_fps = 0.0;
    std::vector<Packet> m_packets; // decode order
    std::vector<size_t> m_display; // display index → packet
    std::vector<size_t> m_keyFor;  // packet → key packet to start from
    size_t m_nextPacket = 0;       // packet the decoder reads next, when in step
    qint64 m_lastOutputPts = 0;
    bool m_inStep = false; // decoder state follows m_nextPacket
};
