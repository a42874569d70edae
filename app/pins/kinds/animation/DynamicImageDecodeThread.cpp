#include "pins/kinds/animation/DynamicImageDecodeThread.h"

#include "pins/kinds/animation/AnimatedGifReader.h"
#include "pins/kinds/animation/AnimatedWebPReader.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <memory>

DynamicImageDecodeThread::DynamicImageDecodeThread(const QString& fileName, int startFrame, int endFrame,
                                                   int generation, QObject* parent)
    : QThread(parent), mFileName(fileName), mStartFrame(startFrame), mEndFrame(endFrame), mGeneration(generation)
{
}

DynamicImageDecodeThread::~DynamicImageDecodeThread()
{
    stopDecoding();
}

void DynamicImageDecodeThread::stopDecoding()
{
    if (isRunning()) {
        requestInterruption();
        mBudget.release(kFrameBudget);
        wait();
    }
}

void DynamicImageDecodeThread::run()
{
    if (QFileInfo(mFileName).suffix().compare(QLatin1String("webp"), Qt::CaseInsensitive) == 0) {
        runWebP();
        return;
    }
    QFile file(mFileName);
    if (file.open(QIODevice::ReadOnly) && file.peek(4) == QByteArrayLiteral("GIF8")) {
        file.close();
        runGif();
    } else {
        file.close();
        runReader();
    }
}

void DynamicImageDecodeThread::runPasses(const FrameReader& readFrame, const std::function<int()>& loopCount,
                                         const std::function<void()>& rewind)
{
    int pass = 0;
    int next = mStartFrame;
    for (;;) {
        while (next < mEndFrame) {
            mBudget.acquire();
            if (isInterruptionRequested()) {
                return;
            }
            QImage image;
            int delay = 1;
            QString error;
            if (!readFrame(next, &image, &delay, &error)) {
                mBudget.release();
                emit sigDecodingFailed(mGeneration, error);
                return;
            }
            emit sigFrameDecoded(mGeneration, image, qMax(1, delay), next);
            ++next;
            if (isInterruptionRequested()) {
                return;
            }
        }
        const int loops = loopCount();
        if (loops >= 0 && pass >= loops) {
            break;
        }
        ++pass;
        rewind();
        next = 0;
    }
    emit sigDecodingFinished(mGeneration);
}

void DynamicImageDecodeThread::runWebP()
{
    AnimatedWebPReader reader;
    if (!reader.open(mFileName) || !reader.isValid()) {
        emit sigDecodingFailed(mGeneration, reader.errorString());
        return;
    }
    QImage image;
    int delay = 0;
    int number = 0;
    for (int i = 0; i < mStartFrame; ++i) {
        if (!reader.readFrame(&image, &delay, &number)) {
            emit sigDecodingFailed(mGeneration, reader.errorString());
            return;
        }
    }
    runPasses(
        [&reader](int, QImage* out, int* delayMs, QString* error) {
            int frameNumber = 0;
            if (!reader.readFrame(out, delayMs, &frameNumber)) {
                *error = reader.errorString();
                return false;
            }
            return true;
        },
        [&reader]() { return reader.loopCount(); }, [&reader]() { reader.reset(); });
}

void DynamicImageDecodeThread::runGif()
{
    AnimatedGifReader reader;
    if (!reader.open(mFileName)) {
        emit sigDecodingFailed(mGeneration, reader.errorString());
        return;
    }
    QImage image;
    int delay = 0;
    for (int i = 0; i < mStartFrame; ++i) {
        if (!reader.readFrame(&image, &delay)) {
            emit sigDecodingFailed(mGeneration, reader.errorString());
            return;
        }
    }
    runPasses(
        [&reader](int, QImage* out, int* delayMs, QString* error) {
            if (!reader.readFrame(out, delayMs)) {
                *error = reader.errorString();
                return false;
            }
            return true;
        },
        [&reader]() { return reader.loopCount(); }, [&reader]() { reader.reset(); });
}

void DynamicImageDecodeThread::runReader()
{
    auto reader = std::make_unique<QImageReader>(mFileName);
    if (mStartFrame > 0 && !reader->jumpToImage(mStartFrame)) {
        reader = std::make_unique<QImageReader>(mFileName);
        for (int i = 0; i < mStartFrame; ++i) {
            if (reader->read().isNull()) {
                emit sigDecodingFailed(mGeneration, reader->errorString());
                return;
            }
        }
    }
    runPasses(
        [&reader](int, QImage* out, int* delayMs, QString* error) {
            *out = reader->read();
            if (out->isNull()) {
                *error = reader->errorString();
                return false;
            }
            *delayMs = reader->nextImageDelay();
            return true;
        },
        [&reader]() { return reader->loopCount(); },
        [&reader, this]() { reader = std::make_unique<QImageReader>(mFileName); });
}
