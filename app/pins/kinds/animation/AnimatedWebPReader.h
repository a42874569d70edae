#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

struct WebPAnimDecoder;

// Reads the frames of an animated WebP file one after the other with libwebp's animation
// decoder. The whole file is held in memory; each frame is a deep copy of the decoder's canvas.
class AnimatedWebPReader
{
public:
    AnimatedWebPReader() = default;
    ~AnimatedWebPReader();
    AnimatedWebPReader(const AnimatedWebPReader&) = delete;
    AnimatedWebPReader& operator=(const AnimatedWebPReader&) = delete;

    bool open(const QString& path);
    // Decodes bytes already in memory (open reads the file into it).
    bool openData(const QByteArray& bytes);
    bool isValid() const;
    QString errorString() const { return mError; }
    // -1 plays forever, else the number of extra passes.
    int loopCount() const;
    QSize canvasSize() const { return QSize(mCanvasWidth, mCanvasHeight); }
    int frameCount() const { return mFrameCount; }
    bool readFrame(QImage* image, int* delayMs, int* frameNumber);
    void reset();

private:
    void close();

    QByteArray mBytes;
    WebPAnimDecoder* mDecoder = nullptr;
    int mCanvasWidth = 0;
    int mCanvasHeight = 0;
    int mLoopCount = 0;
    quint32 mBackground = 0;
    int mFrameCount = 0;
    QString mError;
    int mNextFrame = 0;
    int mPreviousTimestamp = 0;
};
