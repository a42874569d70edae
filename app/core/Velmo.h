#pragma once

#include <QJsonObject>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>

class GlobalMouseCommands;

// The program-wide command object: its public slots are the JavaScript command API ("velmo" in
// every script). It also owns the minute timer of periodic work and the ordered quit.
class Velmo : public QObject
{
    Q_OBJECT
public:
    enum Flag : quint32
    {
        FlagFromShortcut = 1u << 0, // a hotkey runs its action
        FlagInScript = 1u << 1,     // a script is being evaluated
    };

    static Velmo* instance();
    // True while an instance exists (does not create one).
    static bool exists();
    ~Velmo() override;

    bool isFirstRun() const { return mIsFirstRun; }
    bool isQuitting() const { return mQuitting; }
    quint32 flags() const { return mFlags; }
    bool testFlag(Flag flag) const { return (mFlags & flag) != 0; }
    void setFlag(Flag flag, bool on);
    qint64 minuteCount() const { return mMinuteCount; }

    // Registers the "velmo" URL scheme for the current user.
    void registerUrlScheme();

    // Starts the global mouse gestures with the "Global Mouse" settings; once, at start-up.
    void initGlobalMouse();
    void applyGlobalMouseConf();
    void resetGlobalMouseState();
    GlobalMouseCommands* globalMouse() const { return mGlobalMouse; }

    // How long the quit may take before the process is ended with exit code 1.
    static constexpr int kQuitWatchdogSecs = 7;

    // The display is gone and the process ends as soon as this returns: saves what a quit saves
    // (stores, pending saves, pins) without a window or the event loop.
    void saveForLostDisplay();

signals:
    void sigScreenShotStarted();
    void sigScreenShotFinished(QJsonObject result);
    // A feature the tutorial tracks was used.
    void sigFeatureUsed(int feature);

public slots:
    // System commands.
    void openDoc();
    void onUrlHandler(const QString& url);
    void openConfigurationWindow();
    bool translateClipboard();
    void moveCursorBy(int x, int y);
    void disableShortcuts(bool checked);
    bool isDisableShortcuts();
    void runSystem(const QString& cmd);
    QJsonObject runSystemSync(const QString& cmd);
    void toggleWindowTopmostUnderMouse();
    void quit();

    // Screenshots (reach the screenshot overlay).
    bool screenShot(int action);
    bool screenShotAndEdit();
    bool screenShotAndCopy();
    bool screenShotAndPin();
    bool screenShotAndCopyOcr();
    bool openCustomScreenShot();
    bool setScreenShotRect(int x, int y, int width, int height);
    bool setScreenShotRectRadius(double ratio);
    bool switchScreenshotMode();
    bool delayScreenShot(double delaySeconds, bool hasPos, int posX, int posY, int hasSize, int width, int height,
                         double radius, double rectRatio);
    void delayScreenShotWithTips(double delaySeconds, QRect shotRect, QSize shotSize, double rectRatio,
                                 QRect anchorRect);
    void delayScreenShotWithTips(double delaySeconds, QRect shotRect, QSize shotSize, double rectRatio);
    void delayScreenShotWithTips(double delaySeconds, QRect shotRect, QSize shotSize);
    void delayScreenShotWithTips(double delaySeconds, QRect shotRect);
    void delayScreenShotWithTips(double delaySeconds);
    QRect getSpRect(int type);
    QRect genRect(int x, int y, int width, int height);
    QRect genRectUnderCursor(int width, int height);
    void directScreenShot(QRect shotRect, int shotAction);
    void directScreenShotAndSaveTo(QRect shotRect, QString filePath);
    void directScreenShotSpRect(int type, int shotAction);
    void longScreenShot(QRect baseRect, QMap<QString, QString> varMap);
    void longScreenShot(QRect baseRect);
    void gifScreenShot(QRect baseRect, QMap<QString, QString> varMap);
    void gifScreenShot(QRect baseRect);
    void openLongScreenShot(int x, int y, int width, int height);
    void openGifScreenShot(int x, int y, int width, int height);
    bool gifShotPause();
    bool hasLongShotWidget();

    // Pins (reach the pin manager).
    int pinFromClipBoard();
    int pinFromCilpBoard();
    bool restoreLastClosedPin();
    void switchPinGroup();
    void closeAllPin();
    void destoryAllPin();
    void hideOrShowAllPin();
    void hideOrShowPinsExceptSelected();
    bool isAllPinHide();
    bool pinSelectedFile();
    bool pinFromFiles(const QStringList& files, const QString& source);
    bool pinFromFiles(const QStringList& files);
    void trigMousePenetration();
    void setAllPinToRoiMode();
    void unsetAllPinToRoiMode();
    void saveAllPinImageTo(const QString& path);
    void saveAllPinImageWithDialog();

    // Global mouse gestures.
    bool canGloablMouseUse();

private slots:
    void onMinuteTimer();

private:
    Velmo();
    // The saving steps of a quit; false when no watchdog could bound them.
    bool saveEverything();

    QTimer mMinuteTimer;
    GlobalMouseCommands* mGlobalMouse = nullptr;
    qint64 mMinuteCount = 0;
    bool mIsFirstRun = false;
    bool mQuitting = false;
    quint32 mFlags = 0;
    double mNudgeFactor = 1.0;
    qint64 mLastNudgeTime = 0;
};
