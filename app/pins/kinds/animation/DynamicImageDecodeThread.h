#pragma once

#include <QImage>
#include <QSemaphore>
#include <QString>
#include <QThread>

// Decodes the frames of an animated file ahead of the display, at most three frames ahead:
// it takes one permit of the frame budget per decoded frame, and the display gives one back
// for every frame it takes. Each run carries a generation so stale signals can be dropped.
class DynamicImageDecodeThread : public QThread
{
    Q_OBJECT
public:
    static constexpr int kFrameBudget = 3;

    DynamicImageDecodeThread(const QString& fileName, int startFrame, int endFrame, int generation,
                             QObject* parent = nullptr);
    ~DynamicImageDecodeThread() override;

    // Ends the run and waits for it.
    void stopDecoding();
    void releaseFrame() { mBudget.release(); }
    int generation() const { return mGeneration; }

signals:
    void sigFrameDecoded(int generation, QImage image, int delayMs, int frameNumber);
    void sigDecodingFinished(int generation);
    void sigDecodingFailed(int generation, QString error);

protected:
    void run() override;

private:
    void runWebP();
    void runReader();

    QString mFileName;
    int mStartFrame;
    int mEndFrame;
    int mGeneration;
    QSemaphore mBudget{kFrameBudget};
};
