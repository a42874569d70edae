#include "pins/kinds/animation/PinGraphicsDynamicItem.h"

#include "base/GlobalSettings.h"
#include "pins/kinds/animation/DynamicImageDecodeThread.h"
#include "pins/kinds/image/MimeDataImageHelper.h"
#include "utils/LogSafe.h"

#include <QDebug>
#include <QImageReader>
#include <QPainter>

#include <cmath>

PinGraphicsDynamicItem::PinGraphicsDynamicItem(QGraphicsItem* parent) : QGraphicsObject(parent) {}

PinGraphicsDynamicItem::~PinGraphicsDynamicItem()
{
    if (mFrameTimer) {
        mFrameTimer->stop();
    }
    mPlaying = false;
    mPlayClock.invalidate();
    stopDecoder();
}

void PinGraphicsDynamicItem::stopDecoder()
{
    if (mDecoder) {
        mDecoder->stopDecoding();
        delete mDecoder;
        mDecoder = nullptr;
    }
}

bool PinGraphicsDynamicItem::load(const QString& path)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > MimeDataImageHelper::kMaxPixels) {
        qWarning().noquote() << "[PinGraphicsDynamicItem::load] canvas above the pixel cap:"
                             << describePathForLog(path) << size;
        return false;
    }
    const int count = reader.imageCount();
    const QImage first = reader.read();
    if (first.isNull() || count < 1) {
        qWarning().noquote() << "[PinGraphicsDynamicItem::load] Invalid movie file:" << describePathForLog(path);
        return false;
    }
    prepareGeometryChange();
    mFrameCount = count;
    mCurrentFrame = first;
    mFileName = path;
    mCurrentIndex = 0;
    mCurrentDelay = qMax(1, reader.nextImageDelay());
    const double ratio = first.devicePixelRatio() > 0 ? first.devicePixelRatio() : 1.0;
    mContentSize = QSizeF(qRound(first.width() / ratio), qRound(first.height() / ratio));
    if (!mFrameTimer) {
        mFrameTimer = new QTimer(this);
        mFrameTimer->setSingleShot(true);
        mFrameTimer->setTimerType(Qt::PreciseTimer);
        connect(mFrameTimer, &QTimer::timeout, this, &PinGraphicsDynamicItem::onMovieFrameTimeout);
    }
    restartDecoder(1);
    update();
    return true;
}

void PinGraphicsDynamicItem::restartDecoder(int startFrame)
{
    stopDecoder();
    mQueue.clear();
    mWaitingForFrame = false;
    mDecodingDone = false;
    ++mGeneration;
    mDecoder = new DynamicImageDecodeThread(mFileName, startFrame, mFrameCount, mGeneration, this);
    connect(mDecoder, &DynamicImageDecodeThread::sigFrameDecoded, this, &PinGraphicsDynamicItem::onFrameDecoded);
    connect(mDecoder, &DynamicImageDecodeThread::sigDecodingFinished, this,
            &PinGraphicsDynamicItem::onDecodingFinished);
    connect(mDecoder, &DynamicImageDecodeThread::sigDecodingFailed, this, &PinGraphicsDynamicItem::onDecodingFailed);
}

void PinGraphicsDynamicItem::play()
{
    if (mCurrentFrame.isNull()) {
        return;
    }
    mPlaying = true;
    if (mDecoder && !mDecoder->isRunning() && !mDecodingDone) {
        mDecoder->start();
    }
    if (!mQueue.isEmpty()) {
        startPlayback();
    }
}

void PinGraphicsDynamicItem::startPlayback()
{
    if (mCurrentFrame.isNull() || !mFrameTimer) {
        return;
    }
    mPlayClock.start();
    mTargetTime = mCurrentDelay / mSpeed;
    scheduleNextFrame();
}

void PinGraphicsDynamicItem::scheduleNextFrame()
{
    const double wait = std::ceil(mTargetTime - double(mPlayClock.elapsed()));
    mFrameTimer->start(int(qMax(1.0, wait)));
}

void PinGraphicsDynamicItem::onFrameDecoded(int generation, QImage image, int delayMs, int frameNumber)
{
    if (generation != mGeneration) {
        return;
    }
    mQueue.append(DecodedFrame{image, delayMs, frameNumber});
    if (mPlaying && !mPlayClock.isValid()) {
        startPlayback();
    } else if (mWaitingForFrame && mPlaying) {
        showNextQueuedFrame();
    }
}

bool PinGraphicsDynamicItem::showNextQueuedFrame()
{
    if (mQueue.isEmpty()) {
        return false;
    }
    const DecodedFrame frame = mQueue.takeFirst();
    if (mDecoder) {
        mDecoder->releaseFrame();
    }
    mCurrentFrame = frame.image;
    mCurrentDelay = qMax(1, frame.delayMs);
    mCurrentIndex = frame.frameNumber;
    mWaitingForFrame = false;
    update();
    if (mPlaying) {
        if (mPlayClock.isValid()) {
            mTargetTime += mCurrentDelay / mSpeed;
            scheduleNextFrame();
        } else {
            startPlayback();
        }
    }
    return true;
}

void PinGraphicsDynamicItem::onMovieFrameTimeout()
{
    if (!mPlaying) {
        return;
    }
    if (!showNextQueuedFrame()) {
        mWaitingForFrame = true;
    }
    if (mWaitingForFrame && mDecodingDone) {
        mPlaying = false;
        mWaitingForFrame = false;
        update();
    }
}

void PinGraphicsDynamicItem::onDecodingFinished(int generation)
{
    if (generation != mGeneration) {
        return;
    }
    mDecodingDone = true;
    if (mWaitingForFrame && mQueue.isEmpty()) {
        mPlaying = false;
        mWaitingForFrame = false;
        update();
    }
}

void PinGraphicsDynamicItem::onDecodingFailed(int generation, QString error)
{
    if (generation != mGeneration) {
        return;
    }
    qWarning().noquote() << "[PinGraphicsDynamicItem::onDecodingFailed]" << describeTextForLog(error);
    onDecodingFinished(generation);
}

void PinGraphicsDynamicItem::pause()
{
    if (mFrameTimer) {
        mFrameTimer->stop();
    }
    mPlaying = false;
    mPlayClock.invalidate();
}

void PinGraphicsDynamicItem::nextFrame()
{
    if (mPlaying) {
        pause();
    }
    if (showNextQueuedFrame() || mFrameCount < 1) {
        return;
    }
    displayMovieFrame((mCurrentIndex + 1) % mFrameCount);
}

void PinGraphicsDynamicItem::prevFrame()
{
    if (mPlaying) {
        pause();
    }
    if (mFrameCount < 1) {
        return;
    }
    const int index = mCurrentIndex - 1;
    displayMovieFrame(index < 0 ? mFrameCount - 1 : index);
}

bool PinGraphicsDynamicItem::displayMovieFrame(int index)
{
    if (mFrameCount < 1 || index < 0 || index >= mFrameCount) {
        return false;
    }
    auto reader = std::make_unique<QImageReader>(mFileName);
    QImage image;
    if (index == 0 || reader->jumpToImage(index)) {
        image = reader->read();
    } else {
        reader = std::make_unique<QImageReader>(mFileName);
        for (int i = 0; i <= index; ++i) {
            image = reader->read();
            if (image.isNull()) {
                break;
            }
        }
    }
    if (image.isNull()) {
        qWarning().noquote() << "[PinGraphicsDynamicItem::displayMovieFrame] Failed to decode frame" << index
                             << describePathForLog(mFileName);
        return false;
    }
    mCurrentFrame = image;
    mCurrentIndex = index;
    mCurrentDelay = qMax(1, reader->nextImageDelay());
    update();
    restartDecoder((index + 1) % mFrameCount);
    return true;
}

void PinGraphicsDynamicItem::setSpeed(double speed)
{
    mSpeed = speed;
    if (mFrameTimer && mFrameTimer->isActive()) {
        startPlayback();
    }
}

QRectF PinGraphicsDynamicItem::boundingRect() const
{
    return QRectF(QPointF(0, 0), mContentSize);
}

void PinGraphicsDynamicItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);
    if (mCurrentFrame.isNull()) {
        return;
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform,
                           !mPlaying && GlobalSettings::instance().pin.imageSmoothZoom);
    painter->drawImage(boundingRect(), mCurrentFrame);
}
