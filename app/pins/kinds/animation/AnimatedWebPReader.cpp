#include "pins/kinds/animation/AnimatedWebPReader.h"

#include <QFile>

#include <webp/decode.h>
#include <webp/demux.h>

namespace AnimatedWebPReaderDetail {
// A canvas above this is declined before any frame is decoded. The header alone declares the
// canvas, and the decoder keeps two of them besides the frame handed out, so a file of a few
// bytes could otherwise ask for gigabytes.
constexpr qint64 kMaxCanvasPixels = qint64(4096) * 4096;
// No frame can be wider or taller than this, so a longer canvas side is empty space: a strip of
// a million by eight pixels passed the area cap yet cost seconds per frame to clear and copy.
constexpr qint64 kMaxCanvasSide = 16383;

// Decodes the first row of the first frame, which reads all of its headers. The animation decoder
// clears a whole canvas before it decodes a frame: a few bytes that declare millions of pixels
// but break in their first headers cost a second for nothing.
bool firstFrameStarts(const WebPDemuxer* demux)
{
    WebPIterator frame;
    if (!WebPDemuxGetFrame(demux, 1, &frame)) {
        return false;
    }
    bool starts = false;
    WebPDecoderConfig config;
    if (WebPInitDecoderConfig(&config)) {
        config.options.use_cropping = 1;
        config.options.crop_width = frame.width;
        config.options.crop_height = 1;
        config.output.colorspace = MODE_RGBA;
        starts = WebPDecode(frame.fragment.bytes, frame.fragment.size, &config) == VP8_STATUS_OK;
        WebPFreeDecBuffer(&config.output);
    }
    WebPDemuxReleaseIterator(&frame);
    return starts;
}
} // namespace AnimatedWebPReaderDetail

AnimatedWebPReader::~AnimatedWebPReader()
{
    close();
}

void AnimatedWebPReader::close()
{
    if (mDecoder) {
        WebPAnimDecoderDelete(mDecoder);
        mDecoder = nullptr;
    }
    mFrameCount = 0;
}

bool AnimatedWebPReader::open(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        close();
        mError = file.errorString();
        return false;
    }
    return openData(file.readAll());
}

bool AnimatedWebPReader::openData(const QByteArray& bytes)
{
    close();
    mError.clear();
    mBytes = bytes;
    mNextFrame = 0;
    mPreviousTimestamp = 0;
    if (mBytes.isEmpty()) {
        mError = QStringLiteral("The WebP file is empty");
        return false;
    }
    WebPAnimDecoderOptions options;
    if (!WebPAnimDecoderOptionsInit(&options)) {
        mError = QStringLiteral("Failed to initialize WebP decoder options");
        return false;
    }
    options.color_mode = MODE_RGBA;
    options.use_threads = 1;
    WebPData data;
    data.bytes = reinterpret_cast<const uint8_t*>(mBytes.constData());
    data.size = size_t(mBytes.size());
    // The canvas size comes from the container header: refuse a huge one before the decoder
    // allocates its canvas.
    WebPDemuxer* demux = WebPDemux(&data);
    if (!demux) {
        mError = QStringLiteral("Failed to initialize animated WebP decoder");
        return false;
    }
    const qint64 width = WebPDemuxGetI(demux, WEBP_FF_CANVAS_WIDTH);
    const qint64 height = WebPDemuxGetI(demux, WEBP_FF_CANVAS_HEIGHT);
    if (width <= 0 || height <= 0) {
        WebPDemuxDelete(demux);
        mError = QStringLiteral("Failed to initialize animated WebP decoder");
        return false;
    }
    if (width > AnimatedWebPReaderDetail::kMaxCanvasSide || height > AnimatedWebPReaderDetail::kMaxCanvasSide ||
        width * height > AnimatedWebPReaderDetail::kMaxCanvasPixels) {
        WebPDemuxDelete(demux);
        mError = QStringLiteral("The animation is too large to show (%1 x %2 pixels)").arg(width).arg(height);
        return false;
    }
    const bool starts = AnimatedWebPReaderDetail::firstFrameStarts(demux);
    WebPDemuxDelete(demux);
    if (!starts) {
        mError = QStringLiteral("The WebP file is damaged: its first frame cannot be read");
        return false;
    }
    mDecoder = WebPAnimDecoderNew(&data, &options);
    WebPAnimInfo info;
    if (!mDecoder || !WebPAnimDecoderGetInfo(mDecoder, &info)) {
        close();
        mError = QStringLiteral("Failed to initialize animated WebP decoder");
        return false;
    }
    mCanvasWidth = int(info.canvas_width);
    mCanvasHeight = int(info.canvas_height);
    mLoopCount = int(info.loop_count);
    mBackground = info.bgcolor;
    mFrameCount = int(info.frame_count);
    return true;
}

bool AnimatedWebPReader::isValid() const
{
    return mDecoder && mFrameCount > 0;
}

int AnimatedWebPReader::loopCount() const
{
    return mLoopCount == 0 ? -1 : mLoopCount - 1;
}

bool AnimatedWebPReader::readFrame(QImage* image, int* delayMs, int* frameNumber)
{
    if (!image || !delayMs || !frameNumber || !isValid()) {
        return false;
    }
    uint8_t* buffer = nullptr;
    int timestamp = 0;
    if (!WebPAnimDecoderHasMoreFrames(mDecoder) || !WebPAnimDecoderGetNext(mDecoder, &buffer, &timestamp) ||
        !buffer) {
        mError = QStringLiteral("Failed to decode animated WebP frame");
        return false;
    }
    const QImage canvas(buffer, mCanvasWidth, mCanvasHeight, 4 * mCanvasWidth, QImage::Format_RGBA8888);
    *image = canvas.copy();
    *delayMs = qMax(1, timestamp - mPreviousTimestamp);
    *frameNumber = mNextFrame++;
    mPreviousTimestamp = timestamp;
    return !image->isNull();
}

void AnimatedWebPReader::reset()
{
    if (mDecoder) {
        WebPAnimDecoderReset(mDecoder);
    }
    mNextFrame = 0;
    mPreviousTimestamp = 0;
}
