#include "pins/kinds/animation/DynamicImageDecodeThread.h"

#include "pins/kinds/animation/AnimatedWebPReader.h"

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
    } else {
        runReader();
    }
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
    int pass = 0;
    int next = mStartFrame;
    for (;;) {
        while (next < mEndFrame) {
            mBudget.acquire();
            if (isInterruptionRequested()) {
                return;
            }
            if (!reader.readFrame(&image, &delay, &number)) {
                mBudget.release();
                emit sigDecodingFailed(mGeneration, reader.errorString());
                return;
            }
            emit sigFrameDecoded(mGeneration, image, qMax(1, delay), number);
            ++next;
            if (isInterruptionRequested()) {
                return;
            }
        }
        const int loops = reader.loopCount();
        if (loops >= 0 && pass >= loops) {
            break;
        }
        ++pass;
        reader.reset();
        next = 0;
    }
    emit sigDecodingFinished(mGeneration);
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
    int pass = 0;
    int next = mStartFrame;
    for (;;) {
        while (next < mEndFrame) {
            mBudget.acquire();
            if (isInterruptionRequested()) {
                return;
            }
            const QImage image = reader->read();
            if (image.isNull()) {
                mBudget.release();
                emit sigDecodingFailed(mGeneration, reader->errorString());
                return;
            }
            emit sigFrameDecoded(mGeneration, image, qMax(1, reader->nextImageDelay()), next);
            ++next;
            if (isInterruptionRequested()) {
                return;
            }
        }
        const int loops = reader->loopCount();
        if (loops >= 0 && pass >= loops) {
            break;
        }
        ++pass;
        reader = std::make_unique<QImageReader>(mFileName);
        next = 0;
    }
    emit sigDecodingFinished(mGeneration);
}
