#pragma once

#include <QImage>
#include <QSemaphore>
#include <QString>
#include <QThread>

#include <functional>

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
    // Reads frame `index` of the run; false with the error text when it cannot.
    using FrameReader = std::function<bool(int index, QImage* image, int* delayMs, QString* error)>;
    // The passes over frames start .. end - 1 under the frame budget, then the loops from 0.
    void runPasses(const FrameReader& readFrame, const std::function<int()>& loopCount,
                   const std::function<void()>& rewind);
    void runWebP();
    // GIF files by their signature, whatever their name: AnimatedGifReader.
    void runGif();
    void runReader();

    QString mFileName;
    int mStartFrame;
    int mEndFrame;
    int mGeneration;
    QSemaphore mBudget{kFrameBudget};
};
