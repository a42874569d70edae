#pragma once

#include "desktopbar/DesktopBarConfig.h"
#include "desktopbar/ToolBall.h"
#include "desktopbar/ToolBallMenu.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QString>
#include <QTimer>

#include <functional>

class QMimeData;

// The one controller of the desktop bar: owns the floating ball and its menu (which is also the
// toolbar), keeps the catalogue and the three key lists, applies the display mode, hides the bar
// while a full-screen window, a screenshot or a listed program is in the way, records usage events
// and turns the user's gestures into its signals. It runs no command itself.
class JuxDesktopBar : public QObject
{
    Q_OBJECT

public:
    // The running controller, or a new one built from `config`; a running one ignores `config`.
    static JuxDesktopBar* create(const DesktopBarConfig& config);
    // The same, built a step a turn of the event loop (the ball, the menu, its buttons, the mode
    // shown), so that a start serves input and other work between them. Until isBuilt() the bar
    // shows nothing and ball() or menu() may be null; settings and hide reasons given meanwhile
    // hold once it shows.
    static JuxDesktopBar* createInTurns(const DesktopBarConfig& config);
    bool isBuilt() const { return m_built; }
    static JuxDesktopBar* instance();
    static void destroyInstance();
    // Whether a full-screen window covers the screen geometry; the window system's answer
    // unless a test sets its own (an empty function restores it).
    using FullscreenProbe = std::function<bool(const QRect& screen)>;
    static void setFullscreenProbe(FullscreenProbe probe);

    ~JuxDesktopBar() override;

    void setDisplayMode(int mode);
    int displayMode() const { return m_mode; }
    void setActions(const QList<DesktopBarAction>& actions);
    void setActionLists(const QString& alwaysShowKeys, const QString& morePanelKeys, const QString& alwaysHideKeys);
    void setHideProcessList(const QString& list);
    void setHideOnFullscreen(bool on);
    bool isHideOnFullscreen() const { return m_hideOnFullscreen; }
    void setHideOnScreenshot(bool on);
    bool isHideOnScreenshot() const { return m_hideOnScreenshot; }
    void onScreenshotStateChanged(bool started);
    void onScreensChanged();
    QRect ballRect() const;

    // What the controller holds, for its owner and tests.
    const DesktopBarConfig& config() const { return m_config; }
    QSet<QString> hideReasons() const { return m_hideReasons; }
    bool isFullscreenProbeRunning() const { return m_fullscreenTimer.isActive(); }
    ToolBall* ball() const { return m_ball; }
    ToolBallMenu* menu() const { return m_menu; }

    // The probes as their timers and notifications run them.
    void checkFullscreen();
    void checkProcessList();
    void reassertTopmost();
    // A click on the ball.
    void triggerBallClick();
    // A button of the menu, the toolbar or the more panel.
    void triggerMenuAction(const QString& key, const QString& script);

signals:
    void sigActionTriggered(const QString& actionKey, const QString& actionScript);
    void sigCloseToday();
    void sigClosePermanent();
    void sigOpenConfig();
    void sigActionsChanged(const QString& alwaysShowActions, const QString& morePanelActions,
                           const QString& alwaysHideActions);
    void sigRestoreDefaultsRequested();
    void sigMenuAboutToShow();
    void sigDropReceived(const QMimeData* mimeData);
    void sigDelayedScreenshot(int delayS, QRect geometry);
    void sigRequestHideOnFullscreen(bool hide);
    void sigRequestHideOnScreenshot(bool hide);
    void sigEditHideProcessListRequested();

private:
    explicit JuxDesktopBar(const DesktopBarConfig& config);
    static JuxDesktopBar* begin(const DesktopBarConfig& config);

    // The steps of a build, in order.
    void buildBall();
    void buildMenu();
    void fillMenu();
    // The native window of the one that shows in the mode (in turns only).
    void makeWindow();
    void finishBuild();
    void runStepsInTurns(int next);
    void connectBall();
    void connectMenu();
    void connectSystem();
    void normalizeLists();
    void applyMode();
    void applyBallMode();
    void storeMode();
    void switchMode(int mode);
    void trigger(const DesktopBarAction& action);
    void emitDelayedScreenshot();
    void addHideReason(const QString& reason);
    void removeHideReason(const QString& reason);
    void onBallHoverLeave();

    static JuxDesktopBar* s_instance;

    QTimer m_fullscreenTimer;
    QSet<QString> m_hideReasons;
    bool m_hideOnFullscreen = false;
    bool m_hideOnScreenshot = false;
    QPointer<ToolBall> m_ball;
    QPointer<ToolBallMenu> m_menu;
    DesktopBarConfig m_config;
    int m_mode = 0;
    bool m_appliedOnce = false;
    bool m_built = false;
};
