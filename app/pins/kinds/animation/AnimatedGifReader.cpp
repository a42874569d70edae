#include "pins/kinds/animation/AnimatedGifReader.h"

#include "pins/kinds/animation/GifLzwDecoder.h"
#include "utils/LargePixelBuffer.h"

#include <QFile>

#include <cstring>

namespace AnimatedGifReaderDetail {

// A canvas above this is declined before any frame is decoded: the header alone declares it.
constexpr qint64 kMaxCanvasPixels = qint64(8192) * 8192;

enum Disposal
{
    Keep = 1,
    RestoreBackground = 2,
    RestorePrevious = 3,
};

uint16_t le16(const uchar* p)
{
    return uint16_t(p[0] | (p[1] << 8));
}

} // namespace AnimatedGifReaderDetail

using namespace AnimatedGifReaderDetail;

bool AnimatedGifReader::open(const QString& path)
{
    mBytes.clear(); // it may point into the mapping of the file opened before
    mFile = std::make_unique<QFile>(path);
    if (!mFile->open(QIODevice::ReadOnly)) {
        mValid = false;
        mError = mFile->errorString();
        mFile.reset();
        return false;
    }
    // Mapped rather than read: a long animation is tens of megabytes, read once from front to end.
    if (uchar* mapped = mFile->map(0, mFile->size())) {
        return openData(QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), int(mFile->size())));
    }
    const QByteArray bytes = mFile->readAll();
    mFile.reset();
    return openData(bytes);
}

bool AnimatedGifReader::fail(const QString& error)
{
    mError = error;
    return false;
}

bool AnimatedGifReader::openData(const QByteArray& bytes)
{
    mBytes = bytes;
    mValid = false;
    mError.clear();
    mLoopCount = 0;
    mGlobalPalette.clear();
    mBackground = -1;
    const auto* p = reinterpret_cast<const uchar*>(mBytes.constData());
    if (mBytes.size() < 13 || (std::memcmp(p, "GIF87a", 6) != 0 && std::memcmp(p, "GIF89a", 6) != 0)) {
        return fail(QStringLiteral("Not a GIF file"));
    }
    mWidth = le16(p + 6);
    mHeight = le16(p + 8);
    const uchar flags = p[10];
    mPos = 13;
    if (flags & 0x80) {
        if (!readPalette(2 << (flags & 7), &mGlobalPalette)) {
            return fail(QStringLiteral("The GIF file ends in its colour table"));
        }
        mBackground = p[11];
    }
    mFirstBlock = mPos;
    // As Qt's reader: a screen far larger than the first image (or none) takes that image's
    // extent instead.
    Control control;
    QString ignored;
    if (seekImage(&control, &ignored) && mPos + 9 <= size_t(mBytes.size())) {
        const uchar* d = p + mPos;
        const int left = le16(d + 1);
        const int top = le16(d + 3);
        const int width = le16(d + 5);
        const int height = le16(d + 7);
        if (mWidth / 10 > qMax(width, 200) || mWidth == 0) {
            mWidth = left + width;
        }
        if (mHeight / 10 > qMax(height, 200) || mHeight == 0) {
            mHeight = top + height;
        }
    }
    mPos = mFirstBlock;
    mLoopCount = 0;
    if (mWidth <= 0 || mHeight <= 0 || qint64(mWidth) * mHeight > kMaxCanvasPixels) {
        return fail(QStringLiteral("The GIF canvas is too large"));
    }
    mValid = true;
    reset();
    return mValid;
}

void AnimatedGifReader::reset()
{
    if (!mValid) {
        return;
    }
    mAhead.clear(); // waits for decompressions still running
    mFoundEnd = false;
    mPos = mFirstBlock;
    mCanvas = QImage();
    mSaved = QImage();
    mLastFrame = QRect();
    mLastDisposal = 0;
    mLastTransparent = -1;
    mFramesRead = 0;
}

bool AnimatedGifReader::readPalette(int entries, QVector<QRgb>* palette)
{
    if (mPos + size_t(entries) * 3 > size_t(mBytes.size())) {
        return false;
    }
    const auto* p = reinterpret_cast<const uchar*>(mBytes.constData()) + mPos;
    palette->resize(entries);
    for (int i = 0; i < entries; ++i) {
        (*palette)[i] = qRgb(p[i * 3], p[i * 3 + 1], p[i * 3 + 2]);
    }
    mPos += size_t(entries) * 3;
    return true;
}

bool AnimatedGifReader::seekImage(Control* control, QString* error)
{
    const auto* p = reinterpret_cast<const uchar*>(mBytes.constData());
    const size_t size = size_t(mBytes.size());
    while (mPos < size) {
        const uchar block = p[mPos];
        if (block == 0x2C) {
            return true;
        }
        if (block == 0x3B) {
            return false;
        }
        if (block != 0x21 || mPos + 2 > size) {
            *error = QStringLiteral("The GIF file holds an unknown block");
            return false;
        }
        const uchar label = p[mPos + 1];
        mPos += 2;
        // The extension's sub-blocks; the first one is what the known extensions carry.
        bool firstSubBlock = true;
        while (mPos < size) {
            const size_t length = p[mPos];
            if (length == 0) {
                ++mPos;
                break;
            }
            if (mPos + 1 + length > size) {
                *error = QStringLiteral("The GIF file ends in an extension");
                return false;
            }
            const uchar* data = p + mPos + 1;
            if (firstSubBlock && label == 0xF9 && length >= 4) {
                control->disposal = (data[0] >> 2) & 7;
                control->transparent = (data[0] & 1) ? data[3] : -1;
                // Browsers, and Qt's reader with them, show delays below 2/100 s as 1/10 s.
                const int delay = le16(data + 1);
                control->delayMs = (delay < 2 ? 10 : delay) * 10;
            } else if (firstSubBlock && label == 0xFF && length == 11
                       && (std::memcmp(data, "NETSCAPE2.0", 11) == 0 || std::memcmp(data, "ANIMEXTS1.0", 11) == 0)
                       && mPos + 1 + length + 4 <= size && p[mPos + 1 + length] >= 3
                       && p[mPos + 2 + length] == 1) {
                const int loops = le16(p + mPos + 3 + length);
                mLoopCount = loops == 0 ? -1 : loops;
            }
            firstSubBlock = false;
            mPos += 1 + length;
        }
    }
    *error = QStringLiteral("The GIF file ends without its trailer");
    return false;
}

void AnimatedGifReader::ownCanvas()
{
    if (mCanvas.isNull() || mCanvas.isDetached()) {
        return;
    }
    // The last frame handed out is still held: the canvas goes on as a copy, on memory kept for
    // large pictures (the frames the display has let go), which costs no fresh pages.
    QImage copy = LargePixelBuffer::image(mCanvas.size(), mCanvas.format());
    if (copy.isNull() || copy.bytesPerLine() != mCanvas.bytesPerLine()) {
        mCanvas.detach();
        return;
    }
    std::memcpy(copy.bits(), mCanvas.constBits(), size_t(mCanvas.sizeInBytes()));
    mCanvas = copy;
}

QRgb AnimatedGifReader::clearColour() const
{
    return mOpaque ? 0xffffffffu : 0u;
}

void AnimatedGifReader::undoLastFrame()
{
    const QRect area = mLastFrame & mCanvas.rect();
    if (area.isEmpty()) {
        return;
    }
    if (mLastDisposal == RestoreBackground) {
        QRgb fill = clearColour();
        if (mLastTransparent < 0 && mBackground >= 0 && mBackground < mGlobalPalette.size()) {
            fill = mGlobalPalette[mBackground];
        }
        for (int y = area.top(); y <= area.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(mCanvas.scanLine(y)) + area.left();
            std::fill(line, line + area.width(), fill);
        }
    } else if (mLastDisposal == RestorePrevious && !mSaved.isNull()) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            std::memcpy(mCanvas.scanLine(y) + area.left() * 4, mSaved.constScanLine(y - area.top()),
                        size_t(area.width()) * 4);
        }
    }
}

void AnimatedGifReader::compose(const Pending& image, const Decoded& decoded)
{
    const QRect& frame = image.frame;
    const bool interlaced = image.interlaced;
    const QVector<QRgb>& palette = image.palette;
    const int transparent = image.control.transparent;
    // The colour of every index: the palette, clear beyond it; the transparent one is skipped.
    QRgb colours[256];
    for (int i = 0; i < 256; ++i) {
        colours[i] = i < palette.size() ? palette[i] : clearColour();
    }
    const int width = frame.width();
    const int left = frame.left();
    const int visibleLeft = qMax(0, left);
    const int visibleRight = qMin(mWidth, left + width);
    if (visibleLeft >= visibleRight) {
        return;
    }
    const size_t rows = qMin(size_t(frame.height()), decoded.count / size_t(width));
    // Interlaced images store every 8th row from 0, every 8th from 4, every 4th from 2, then
    // every 2nd from 1.
    static const int kPassStart[4] = {0, 4, 2, 1};
    static const int kPassStep[4] = {8, 8, 4, 2};
    int pass = 0;
    int row = 0;
    for (size_t stored = 0; stored < rows; ++stored) {
        if (interlaced) {
            while (row >= frame.height() && pass < 3) {
                ++pass;
                row = kPassStart[pass];
            }
        }
        const int y = frame.top() + row;
        row += interlaced ? kPassStep[pass] : 1;
        if (y < 0 || y >= mHeight) {
            continue;
        }
        const uint8_t* in = decoded.indices.data() + stored * size_t(width) + (visibleLeft - left);
        auto* out = reinterpret_cast<QRgb*>(mCanvas.scanLine(y)) + visibleLeft;
        const int count = visibleRight - visibleLeft;
        if (transparent < 0) {
            for (int x = 0; x < count; ++x) {
                out[x] = colours[in[x]];
            }
        } else {
            for (int x = 0; x < count; ++x) {
                if (in[x] != transparent) {
                    out[x] = colours[in[x]];
                }
            }
        }
    }
}

AnimatedGifReader::Pending AnimatedGifReader::findImage()
{
    Pending image;
    if (!seekImage(&image.control, &image.error)) {
        if (image.error.isEmpty()) {
            image.error = QStringLiteral("No more frames");
        }
        return image;
    }
    const auto* p = reinterpret_cast<const uchar*>(mBytes.constData());
    const size_t size = size_t(mBytes.size());
    if (mPos + 10 > size) {
        image.error = QStringLiteral("The GIF file ends in an image descriptor");
        return image;
    }
    const uchar* d = p + mPos;
    image.frame = QRect(le16(d + 1), le16(d + 3), le16(d + 5), le16(d + 7));
    const uchar flags = d[9];
    image.interlaced = (flags & 0x40) != 0;
    mPos += 10;
    if ((flags & 0x80) && !readPalette(2 << (flags & 7), &image.palette)) {
        image.error = QStringLiteral("The GIF file ends in a colour table");
        return image;
    }
    if (!(flags & 0x80)) {
        image.palette = mGlobalPalette;
    }
    if (mPos >= size) {
        image.error = QStringLiteral("The GIF file ends before its image data");
        return image;
    }
    if (qint64(image.frame.width()) * image.frame.height() > kMaxCanvasPixels) {
        image.error = QStringLiteral("A GIF image is too large");
        return image;
    }
    const int minCodeSize = p[mPos++];
    // The image data: sub-blocks joined, up to the empty one.
    std::vector<uint8_t> data;
    while (mPos < size && p[mPos] != 0) {
        const size_t length = p[mPos];
        const size_t available = qMin(length, size - mPos - 1);
        data.insert(data.end(), p + mPos + 1, p + mPos + 1 + available);
        mPos += 1 + length;
    }
    mPos = qMin(mPos + 1, size);
    std::vector<uint8_t> indices;
    if (!mSpareIndices.empty()) {
        indices = std::move(mSpareIndices.back());
        mSpareIndices.pop_back();
    }
    const size_t pixels = size_t(image.frame.width()) * size_t(image.frame.height());
    image.decoded = std::async(std::launch::async, [data = std::move(data), indices = std::move(indices),
                                                    minCodeSize, pixels]() mutable {
        Decoded decoded;
        decoded.indices = std::move(indices);
        decoded.indices.resize(pixels);
        decoded.count = GifLzwDecoder::decode(data.data(), data.size(), minCodeSize, decoded.indices.data(), pixels);
        return decoded;
    });
    image.ok = true;
    return image;
}

void AnimatedGifReader::findAhead()
{
    while (!mFoundEnd && mAhead.size() < kAhead) {
        mAhead.push_back(findImage());
        mFoundEnd = !mAhead.back().ok;
    }
}

bool AnimatedGifReader::readFrame(QImage* image, int* delayMs)
{
    if (!mValid) {
        return fail(mError.isEmpty() ? QStringLiteral("No GIF file is open") : mError);
    }
    mError.clear();
    findAhead();
    if (mAhead.empty()) {
        return fail(QStringLiteral("No more frames"));
    }
    Pending next = std::move(mAhead.front());
    mAhead.pop_front();
    if (!next.ok) {
        // Stays at the end: later calls find nothing more.
        mAhead.push_front(Pending{false, next.error, {}, {}, false, {}, {}});
        return fail(next.error);
    }
    // The images after it decompress while this one is composed.
    findAhead();
    Decoded decoded = next.decoded.get();
    const QRect& frame = next.frame;
    const Control& control = next.control;
    if (mFramesRead == 0) {
        // As Qt's reader: a first image without a transparent colour makes an opaque canvas, on
        // which clear pixels are white; one smaller than the canvas leaves the rest in the
        // background colour, unless it has a transparent one.
        mOpaque = control.transparent < 0;
        mCanvas = LargePixelBuffer::image(QSize(mWidth, mHeight), mOpaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
        if (mCanvas.isNull()) {
            mValid = false;
            return fail(QStringLiteral("Out of memory for the GIF canvas"));
        }
        mCanvas.fill(mOpaque ? 0xff000000u : 0u);
        if (!frame.contains(mCanvas.rect())) {
            if (control.transparent >= 0) {
                mCanvas.fill(clearColour());
            } else if (mBackground >= 0 && mBackground < mGlobalPalette.size()) {
                mCanvas.fill(mGlobalPalette[mBackground]);
            }
        }
    }
    ownCanvas();
    undoLastFrame();
    if (frame.isEmpty()) {
        mLastFrame = QRect();
    } else {
        if (control.disposal == RestorePrevious) {
            mSaved = mCanvas.copy(frame & mCanvas.rect());
        }
        compose(next, decoded);
        mLastFrame = frame;
    }
    mSpareIndices.push_back(std::move(decoded.indices));
    mLastDisposal = control.disposal;
    mLastTransparent = control.transparent;
    ++mFramesRead;
    *image = mCanvas;
    *delayMs = control.delayMs;
    return true;
}
