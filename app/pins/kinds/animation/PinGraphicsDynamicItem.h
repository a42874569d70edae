#pragma once

#include <QElapsedTimer>
#include <QGraphicsObject>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QSizeF>
#include <QTimer>

class DynamicImageDecodeThread;

// One decoded frame waiting to be shown.
struct DecodedFrame
{
    QImage image;
    int delayMs = 1;
    int frameNumber = 0;
};

// Shows and plays an animated file. Frames come from a decoder thread at most three ahead;
// due times add up from the start of playback, so a late frame is followed by shorter waits.
class PinGraphicsDynamicItem : public QGraphicsObject
{
    Q_OBJECT
public:
    explicit PinGraphicsDynamicItem(QGraphicsItem* parent = nullptr);
    ~PinGraphicsDynamicItem() override;

    bool load(const QString& path);
    void play();
    void pause();
    void nextFrame();
    void prevFrame();
    void setSpeed(double speed);
    double speed() const { return mSpeed; }
    bool isPlaying() const { return mPlaying; }
    int currentFrameIndex() const { return mCurrentIndex; }
    int frameCount() const { return mFrameCount; }
    QImage currentImage() const { return mCurrentFrame; }
    int queuedFrames() const { return mQueue.size(); }
    bool isDecodingDone() const { return mDecodingDone; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    bool displayMovieFrame(int index);

private slots:
    void onFrameDecoded(int generation, QImage image, int delayMs, int frameNumber);
    void onDecodingFinished(int generation);
    void onDecodingFailed(int generation, QString error);
    void onMovieFrameTimeout();

private:
    void restartDecoder(int startFrame);
    bool showNextQueuedFrame();
    void startPlayback();
    void scheduleNextFrame();
    void stopDecoder();

    DynamicImageDecodeThread* mDecoder = nullptr;
    QList<DecodedFrame> mQueue;
    QString mFileName;
    QImage mCurrentFrame;
    int mCurrentDelay = 1;
    int mGeneration = 0;
    bool mWaitingForFrame = false;
    bool mDecodingDone = false;
    QElapsedTimer mPlayClock;
    double mTargetTime = 0.0;
    QTimer* mFrameTimer = nullptr;
    int mCurrentIndex = 0;
    int mFrameCount = 0;
    QSizeF mContentSize;
    double mSpeed = 1.0;
    bool mPlaying = false;
};
