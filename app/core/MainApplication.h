#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QSystemTrayIcon>

#include <functional>

class QAction;
class TutorialController;
class QMenu;
class QTimer;

// The application controller: brings the process-wide services up in order, owns the tray icon
// and its menu, takes commands from the first turn of the event loop and runs a delayed start-up
// 500 ms after construction.
class MainApplication : public QObject
{
    Q_OBJECT
public:
    MainApplication();
    ~MainApplication() override;

    // The one controller while it exists, else null.
    static MainApplication* current();

    bool isDelayInitDone() const { return mDelayInitDone; }
    // Scripts from the command line run at once from here on; before, they wait in order.
    bool isReadyForCommands() const { return mReadyForCommands; }
    void onRepeatedStart();
    void checkShortcutConflict();
    void refreshTrayIcon();
    void applyThemeMode();
    bool isTrayIconVisible() const;
    QSystemTrayIcon* trayIcon() const { return mTrayIcon; }
    QMenu* trayMenu() const { return mTrayMenu; }
    TutorialController* tutorial() const { return mTutorial; }
    QAction* restartToUpdateAction() const { return mRestartToUpdateAction; }
    // Installs a downloaded upgrade when one is ready; nothing otherwise.
    void restartToUpdate();
    // Adds, updates or switches off the file manager's "Pin with Velmo" entry.
    void installContextMenu();

    // Tray click codes of the settings "Action On ... Click".
    static void runTrayClickAction(int code);

    // The program's pixel ratio as of construction or the last display change.
    double pixelRatio() const { return mPixelRatio; }
    // Where the pixel ratio is read; empty: the primary screen's. For tests.
    static void setPixelRatioSource(std::function<double()> source);

    static constexpr int kDelayInitMs = 500;
    static constexpr int kTrayClickMs = 100;

signals:
    void sigRetranslateUi();

private:
    void buildTrayMenu();
    void retranslateTray();
    void onTrayActivated(QSystemTrayIcon::ActivationReason reason);
    void onExit();
    void delayInit();
    void onEventLoopStarted();
    void startUpgradeClient();
    void watchSystemEvents();
    void onDisplayChanged();
    void onSessionUnlocked();

    QPointer<QSystemTrayIcon> mTrayIcon;
    TutorialController* mTutorial = nullptr;
    QMenu* mTrayMenu = nullptr;
    QMenu* mPinsMenu = nullptr;
    QMenu* mPinGroupMenu = nullptr;
    QTimer* mTrayClickTimer = nullptr;
    int mPendingClickAction = 0;
    bool mDelayInitDone = false;
    bool mReadyForCommands = false;
    // The scratch folders of recordings cut short, moved aside at start and offered later.
    QStringList mInterruptedRecordings;
    double mPixelRatio = 0;
    QAction* mDisableShortcutAction = nullptr;
    QAction* mDisableInGameAction = nullptr;
    QAction* mRestartToUpdateAction = nullptr;
    QAction* mConfigurationAction = nullptr;
    QAction* mUserGuideAction = nullptr;
    QAction* mExitAction = nullptr;
    QAction* mCloseAllPinsAction = nullptr;
    QAction* mHideShowPinsAction = nullptr;
    QAction* mClearRecordAction = nullptr;
    // Rebuilt at every opening: create, manage, then one switch action per group.
    void fillPinGroupMenu();
};
