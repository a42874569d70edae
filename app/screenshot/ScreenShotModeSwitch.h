#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>

class QGraphicsProxyWidget;
class QProgressBar;
class QPropertyAnimation;
class QTimer;
class ScreenShotModeButton;
class ScreenShotView;

// Switching the overlay's select mode. A switch is pending first: it applies when the held
// modifier keys are released (polled every 50 ms) or, with none held, after a one-second
// countdown that every further switch restarts. The mode buttons show the pending mode.
class ScreenShotModeSwitch : public QObject
{
    Q_OBJECT
public:
    static constexpr int kCountdownMs = 1000;
    static constexpr int kModifierPollMs = 50;
    static constexpr double kZValue = 262154.0;

    explicit ScreenShotModeSwitch(ScreenShotView* view);
    ~ScreenShotModeSwitch() override;

    bool switchBy(int step);
    void commit();
    // Back to idle without applying (refresh and end of the shot).
    void cancel();
    void onKeyRelease(Qt::KeyboardModifiers held);
    void onButtonClicked(int mode);
    void showButtons();
    void ensureButtons();
    void hideButtons();
    void setButtonsChecked(int mode);
    void stopCountdown();
    // The translated name of the mode the next switch would choose.
    QString nextSelectModeText() const;

    int pendingMode() const { return mPendingSelectMode; }
    Qt::KeyboardModifiers pendingModifiers() const { return mPendingModifiers; }
    bool isCountdownRunning() const;
    bool isModifierWatchRunning() const;
    bool selectModeChanged() const { return mSelectModeChanged; }
    void setSelectModeChanged(bool changed) { mSelectModeChanged = changed; }
    QVector<ScreenShotModeButton*> buttons() const;
    QGraphicsProxyWidget* countdownProxy() const { return mCountdownProxy; }
    void setModifierSource(std::function<Qt::KeyboardModifiers()> source) { mModifiers = std::move(source); }

    // The question after a shot taken in another mode than rectangle: keep it for the next shot?
    static void askKeepSelectMode(int mode);
    // Stores the answer (button type, 1 "Yes") and returns the mode the next shot starts with.
    static int storeKeepSelectModeAnswer(int mode, int answer, bool dontRemindChecked);

private:
    void startModifierWatch();
    Qt::KeyboardModifiers heldModifiers() const;

    ScreenShotView* mView = nullptr;
    int mPendingSelectMode = -1;
    Qt::KeyboardModifiers mPendingModifiers;
    bool mSelectModeChanged = false;
    QTimer* mCommitTimer = nullptr;
    QTimer* mModifierPollTimer = nullptr;
    QVector<QPointer<ScreenShotModeButton>> mModeButtons;
    QVector<QGraphicsProxyWidget*> mModeButtonProxies;
    QPointer<QProgressBar> mModeCountdown;
    QGraphicsProxyWidget* mCountdownProxy = nullptr;
    QPropertyAnimation* mCountdownAnimation = nullptr;
    std::function<Qt::KeyboardModifiers()> mModifiers;
};
