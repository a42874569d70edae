#pragma once

#include "longshot/DynamicShotWidget.h"
#include "longshot/LongShotWheelPacer.h"

#include <QImage>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class JuxStitching;
class QAbstractButton;
class QLabel;
class QPushButton;

// The long (scrolling) screenshot: grabs its rectangle every 100 ms while the content under it
// scrolls, by hand or by synthetic wheel steps, stitches the grabs into one long image and ends
// with copy, pin, save or quick save.
class LongShotWidget : public DynamicShotWidget
{
    Q_OBJECT
public:
    static constexpr int kCaptureInterval = 100;
    static constexpr int kMaxLength = 2000000;
    static constexpr int kSuperLongLength = 29000;
    static constexpr int kJpegMaxEdge = 65000;

    explicit LongShotWidget(const QRect& captureRect, bool vertical = true);
    ~LongShotWidget() override;

    // Where the grabs come from; tests put frames of their own here. Null: the screen.
    using Grabber = std::function<QImage(const QRect&)>;
    static void setGrabberForTest(Grabber grabber);

    QString fileNameVariable(const QString& name, bool* found) const override;
    bool isCapturing() const { return mCaptureTimer.isActive(); }
    int stitchedLength() const;
    QSize stitchedSize() const;
    bool isSuperLong() const { return stitchedLength() > kSuperLongLength; }
    bool isClosing() const { return mClosing; }
    QWidget* actionsBar() const { return mBar; }
    QString sizeText() const;
    void setAutoCropEnabled(bool on);
    // The stitched image in the frames' orientation; null when there is none or it is super long.
    QImage exportImage() const;
    // One capture tick, as the timer runs it.
    void captureTick();

public slots:
    void closeLongShot();
    void copy();
    void saveToFile();
    void pinToScreen();
    void quickSave();
    void edit();
    void copyOcrText();
    void toggleAutoScroll();
    void cropStart();
    void cropEnd();
    void startStop();

signals:
    // Emitted when a save of this window has ended; `path` is empty when it failed.
    void sigSaveFinished(bool success, const QString& path);

protected:
    void onShotRectChanged() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildActionsBar();
    void placeActionsBar();
    void startCapture();
    void stopAndClear();
    void stopCaptureForSave();
    void updateResultButtons();
    void updateSizeLabel();
    void applyAutoCrop(int result, const QImage& frame);
    void applyCrop(int head, int tail, const QImage& reference);
    bool beginTerminalAction(const char* name);
    void hideAll();
    void comeBack(const QString& reason);
    void endWindow();
    bool startSuperLongSave(const QString& path);
    QString quickSavePath(QString* error) const;
    QImage grab() const;
    int alongLength(const QRect& rect) const;

    std::unique_ptr<JuxStitching> mStitching;
    QTimer mCaptureTimer;
    QPointer<QWidget> mBar;
    QLabel* mSizeLabel = nullptr;
    QAbstractButton* mAutoScrollButton = nullptr;
    QPushButton* mStartStopButton = nullptr;
    QList<QWidget*> mResultButtons;
    QList<QWidget*> mNormalLengthButtons;
    bool mVertical = true;
    bool mAutoCropEnabled = true;
    bool mAutoScroll = false;
    bool mHasFirstFrame = false;
    bool mLimitReached = false;
    bool mClosing = false;
    int mCropRefPos = 0;
    int mGrowthDir = 0;
    LongShotWheelPacer mWheel;
};
