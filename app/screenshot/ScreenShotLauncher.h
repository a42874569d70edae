#pragma once

#include "base/seams/ScreenshotSeam.h"
#include "screenshot/ScreenShotView.h"
#include "screenshot/ScreenShotWindow.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <functional>
#include <memory>

namespace velmo::platform {
class HeldInput;
class ServerStill;
}

// The interactive screenshot as the command object starts it: refuses a second overlay, builds
// the frozen background and the window over all screens, shows it and logs every stage; also
// the delayed and direct screenshots and the commands that act on an open overlay.
class ScreenShotLauncher : public QObject, public ScreenshotSeam
{
    Q_OBJECT
public:
    static ScreenShotLauncher* instance();
    ~ScreenShotLauncher() override;

    bool screenShot(int action) override;
    bool screenShot(int action, const QuickShotParams* quick);
    bool openCustomScreenShot() override;

    ScreenShotWindow* window() const { return mWindow; }
    QString lastError() const { return mLastError; }

    bool setScreenShotRect(int x, int y, int width, int height);
    bool setScreenShotRectRadius(double ratio);
    bool switchScreenshotMode();

    bool delayScreenShot(double delaySeconds, bool hasPos, int posX, int posY, int hasSize, int width,
                         int height, double rectRatio);
    void delayScreenShotWithTips(double delaySeconds, QRect shotRect, QSize shotSize, double rectRatio,
                                 QRect anchorRect) override;
    static QRect getSpRect(int type);
    static QRect fittedCursorRect(QSize size);
    // The delayed start's wait: max(delay, 0.2 s), a delay that is no number or beyond a day
    // limited first.
    static int delayIntervalMs(double delaySeconds);
    void directScreenShot(QRect shotRect, int shotAction);
    QString directScreenShotAndSaveTo(QRect shotRect, const QString& filePath);

    // From now on the next overlay window is built while the program is idle (and again after
    // each shot), so that a shot only captures the screens and shows the window.
    void prepareWindowsAhead();
    ScreenShotWindow* spareWindow() const { return mSpare; }
    // Tests share one launcher per process: back to a program just started (no overlay shown
    // yet, nothing prepared ahead, no spare window).
    void restartForTest();
    bool preparingAhead() const override { return mSpareScheduled || (mSpare && !mSpareReady); }

private:
    ScreenShotLauncher();
    // The screens frozen in the display server and shown there at once; null where it cannot.
    static std::shared_ptr<velmo::platform::ServerStill> freezeScreens(const QuickShotParams* quick);
    void initScreenShotWindow(std::shared_ptr<velmo::platform::ServerStill> still);
    // DismissActivePopupMenu with the held input let go while its Escape goes out.
    bool dismissMenu(bool* menuOpen, unsigned int* menuThread);
    void coverPlaybackWindow(ScreenShotWindow* window);
    void scheduleSpareWindow();
    void buildSpareWindow();
    void remakeSpareWindow();
    static void prepareStillBuffers();
    // One step a turn of the event loop while `spare` is still the spare window.
    void runSpareSteps(const QPointer<ScreenShotWindow>& spare, QList<std::function<void()>> steps);
    bool logResult(bool success, const QString& detail);
    // The delayed start: an overlay with an optional area and ratio preselected.
    void startPreselected(QRect rect, double rectRatio);
    static QRect cursorCentredRect(QSize size);

    bool mInScreenShot = false;
    QString mLastError;
    QPointer<ScreenShotWindow> mWindow;
    QPointer<ScreenShotWindow> mSpare;
    bool mSpareScheduled = false;
    bool mSpareReady = false;
    bool mPrepareAhead = false;
    // Until the first overlay since the start, the spare window leaves out its info bars and
    // key tips (see buildSpareWindow).
    bool mOverlayShown = false;
    QTimer mDelayTimer;
    // From the shot's start until its window takes it.
    std::unique_ptr<velmo::platform::HeldInput> mHeldInput;
};
