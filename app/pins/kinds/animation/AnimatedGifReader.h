#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QString>
#include <QVector>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <vector>

// Reads the frames of an animated GIF one after the other, each composed on the canvas as Qt's
// own reader does (disposal, transparency, interlacing, local palettes, delays), with a faster
// decompression (GifLzwDecoder), run for the next images on threads of their own while one is
// composed, and the composition of whole rows through a colour table. One
// difference: an area restored to the background takes the global table's colour, as the format
// says, where Qt's reader looks the index up in the last image's local table. The whole file is
// mapped (or held in memory). Frames are RGB32 when the first image has no transparent colour,
// else ARGB32.
class AnimatedGifReader
{
public:
    bool open(const QString& path);
    // Reads bytes already in memory (open reads the file into it).
    bool openData(const QByteArray& bytes);
    bool isValid() const { return mValid; }
    QString errorString() const { return mError; }
    QSize canvasSize() const { return QSize(mWidth, mHeight); }
    // As QImageReader says for GIF: -1 plays forever, 0 once, else the number of extra passes;
    // known once the frames before its block were read.
    int loopCount() const { return mLoopCount; }
    // The next frame and its delay in milliseconds; false at the end of the file or on damage
    // (errorString() tells which).
    bool readFrame(QImage* image, int* delayMs);
    // Back to the first frame.
    void reset();

private:
    struct Control
    {
        int disposal = 0;
        int transparent = -1;
        int delayMs = 100; // Qt's reader says this for an image without a control block
    };
    struct Decoded
    {
        std::vector<uint8_t> indices;
        size_t count = 0; // how many the data held
    };
    // An image found ahead of the one shown, its decompression started.
    struct Pending
    {
        bool ok = false; // else `error` says why there is no image
        QString error;
        Control control;
        QRect frame;
        bool interlaced = false;
        QVector<QRgb> palette;
        std::future<Decoded> decoded;
    };
    // Images decompressed ahead of the one composed.
    static constexpr size_t kAhead = 2;

    bool fail(const QString& error);
    // Walks the blocks up to the next image descriptor; false at the trailer or on damage, with
    // the reason in `error` (empty at the trailer).
    bool seekImage(Control* control, QString* error);
    bool readPalette(int entries, QVector<QRgb>* palette);
    // Finds the images after the last one found, up to kAhead, and starts their decompression.
    void findAhead();
    Pending findImage();
    // Makes the canvas the reader's alone before it changes.
    void ownCanvas();
    // What a clear pixel is on the canvas.
    QRgb clearColour() const;
    void undoLastFrame();
    void compose(const Pending& image, const Decoded& decoded);

    std::unique_ptr<QFile> mFile; // mapped into mBytes when open() could map it
    QByteArray mBytes;
    size_t mPos = 0;
    size_t mFirstBlock = 0;
    bool mValid = false;
    QString mError;
    int mWidth = 0;
    int mHeight = 0;
    QVector<QRgb> mGlobalPalette;
    int mBackground = -1;
    int mLoopCount = 0;
    std::deque<Pending> mAhead;
    bool mFoundEnd = false;
    std::vector<std::vector<uint8_t>> mSpareIndices; // buffers of composed images, for reuse
    QImage mCanvas;
    QImage mSaved; // the canvas under the last frame, for a frame that restores what was before
    QRect mLastFrame;
    int mLastDisposal = 0;
    int mLastTransparent = -1;
    int mFramesRead = 0;
    bool mOpaque = false;
};
