#pragma once

#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QVector>

#include "utils/ParallelFaultIn.h"

#include <memory>

class JuxScreenManager;
class ScreenShotBgLayer;
class ScreenShotView;
class QTimer;

namespace velmo::platform {
class HeldInput;
}

// The top-most, frameless window of one interactive screenshot, covering every
// screen. It ignores close requests from outside until the shot ends and deletes itself then.
class ScreenShotWindow : public QMainWindow
{
    Q_OBJECT
public:
    ScreenShotWindow(ScreenShotBgLayer* bgLayer, QWidget* parent = nullptr);
    ~ScreenShotWindow() override;

    static ScreenShotBgLayer* prepareScreenShotBgLayer();

    ScreenShotView* view() const { return mView; }
    void refreshScreenShot();
    void setShown();
    // The input held since the shot began goes to this window, and on as to any window once it
    // has the keyboard and the still's cover is gone (at most kInputHeldAtMostMs after the show).
    void keepInputUntilReady(std::unique_ptr<velmo::platform::HeldInput> held);
    // Makes the window's backing store and touches its memory, so that the first paint of a
    // window built ahead does not pay for it.
    void prepareBackingStore();
    // Before a prepared window is shown: its store's pages, given back while it waited, faulted in
    // on a thread of their own while the screen is captured (some 10 ms at 1920x1080, as long as
    // the capture); the show waits for them (finishFaultIn).
    void faultInBackingStore();
    void finishFaultIn();
    void pinScreenShot();
    QVector<quint64> ownWindowIds() const;
    QRect fixedRect() const { return mFixedRect; }
    // See-through only where the screens leave part of the desktop rectangle uncovered.
    bool isTranslucent() const { return mTranslucent; }
    // The shot began while another program's popup menu was open: once that menu goes away
    // before a selection started, the overlay closes again.
    void waitForMenuDismissal(unsigned int threadId);
    bool isWaitingForMenu() const { return !mMenuPollTimer.isNull() && mMenuPollTimer->isActive(); }

signals:
    void sigLongScreenShot(QRect shotRect, QMap<QString, QString> varMap);
    void sigGifScreenShot(QRect shotRect, QMap<QString, QString> varMap);

public slots:
    void closeAndRestoreActiveWindow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    bool mCloseBlocked = true;
    QRect mFixedRect;
    QList<QWidget*> mExtraWindows;
    bool mShown = false;
    QPointer<ScreenShotView> mView;
    QPointer<QTimer> mMenuPollTimer;
    bool mMenuDismissed = false;
    bool mTranslucent = true;
    bool mStoreReleased = false;
    bool mCoverWatched = false;
    // The longest the display server's still covers the screen once this window is shown.
    static constexpr int kCoverAtMostMs = 1000;
    static constexpr int kInputHeldAtMostMs = 2000;
    void dropCover();
    void releaseInputWhenReady();
    // The pictures stay only in the server once the overlay has the keyboard and the cover is gone.
    void keepPicturesInServerWhenReady(bool evenWithoutKeyboard = false);
    std::unique_ptr<velmo::platform::HeldInput> mHeldInput;
    ParallelFaultIn mFaultIn;
    QImage* storeImage();
    void paintOnlyTheView(JuxScreenManager* manager);

    void closeAfterMenuDismissal();
};
