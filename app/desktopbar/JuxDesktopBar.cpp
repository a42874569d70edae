#include "desktopbar/JuxDesktopBar.h"

#include "desktopbar/DesktopBarDisplayMode.h"
#include "desktopbar/DesktopBarKeyLists.h"
#include "desktopbar/DesktopBarLocalStore.h"
#include "desktopbar/DesktopBarProcessList.h"
#include "desktopbar/EditToolBallActionsDialog.h"
#include "desktopbar/JuxDesktopBarCloseConfirmDialog.h"
#include "desktopbar/ToolBall.h"
#include "desktopbar/ToolBallMenu.h"

#include "base/TurnQueue.h"
#include "configuration/ConfStorage.h"
#include "platform/desktop/JuxWindowNotify.h"
#include "platform/desktop/WindowStateService.h"
#include "stat/JuxTrack.h"
#include "systemutils/WindowUtils.h"
#include "utils/JuxLocalStorage.h"

#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QJsonObject>
#include <QMimeData>
#include <QScreen>

#include <array>

namespace {
constexpr int kHoverCheckMs = 50;
} // namespace

namespace JuxDesktopBarImpl {

const QString kModeSetting = QStringLiteral("System.DesktopToolBar");
const QString kDelayKey = QStringLiteral("delayScreenshot");
const QString kReasonFullscreen = QStringLiteral("fullscreen");
const QString kReasonScreenshot = QStringLiteral("screenshot");
const QString kReasonProcess = QStringLiteral("process");

bool confirmClosePermanently(double pixelRatio, const QRect& anchor)
{
    JuxDesktopBarCloseConfirmDialog dialog(pixelRatio, JuxDesktopBarCloseConfirmDialog::CloseConfirm);
    return dialog.execAt(anchor);
}

bool editActions(QList<DesktopBarAction>* catalogue, QString* alwaysShow, QString* morePanel, QString* alwaysHide,
                 const std::function<void()>& restoreDefaults)
{
    EditToolBallActionsDialog dialog(catalogue, alwaysShow, morePanel, alwaysHide);
    QObject::connect(&dialog, &EditToolBallActionsDialog::sigRestoreDefaultsRequested, &dialog, restoreDefaults);
    return dialog.exec() == QDialog::Accepted;
}

JuxDesktopBar::FullscreenProbe& fullscreenProbe()
{
    static JuxDesktopBar::FullscreenProbe probe;
    return probe;
}

} // namespace JuxDesktopBarImpl

using namespace JuxDesktopBarImpl;

JuxDesktopBar* JuxDesktopBar::s_instance = nullptr;

JuxDesktopBar* JuxDesktopBar::begin(const DesktopBarConfig& config)
{
    auto* bar = new JuxDesktopBar(config);
    s_instance = bar;
    bar->normalizeLists();
    ConfStorage* store = ConfStorage::instance();
    if (store->contains(kModeSetting)) {
        bar->m_mode = store->get<int>(kModeSetting);
    }
    bar->m_hideOnScreenshot = config.hideOnScreenshot;
    if (config.hideOnFullscreen) {
        bar->m_hideOnFullscreen = true;
        bar->m_fullscreenTimer.start();
    }
    return bar;
}

JuxDesktopBar* JuxDesktopBar::create(const DesktopBarConfig& config)
{
    if (s_instance) {
        return s_instance;
    }
    JuxDesktopBar* bar = begin(config);
    bar->buildBall();
    bar->buildMenu();
    bar->fillMenu();
    bar->finishBuild();
    return bar;
}

JuxDesktopBar* JuxDesktopBar::createInTurns(const DesktopBarConfig& config)
{
    if (s_instance) {
        return s_instance;
    }
    JuxDesktopBar* bar = begin(config);
    bar->runStepsInTurns(0);
    return bar;
}

void JuxDesktopBar::runStepsInTurns(int next)
{
    // Each a few milliseconds of the GUI thread: the ball, the menu with its panel and drop zone,
    // the buttons, the native window (a dozen round trips to the X server), the first show.
    static const std::array<void (JuxDesktopBar::*)(), 5> steps = {
        &JuxDesktopBar::buildBall, &JuxDesktopBar::buildMenu, &JuxDesktopBar::fillMenu,
        &JuxDesktopBar::makeWindow, &JuxDesktopBar::finishBuild};
    if (next >= int(steps.size())) {
        return;
    }
    TurnQueue::post(this, [this, next] {
        (this->*steps[size_t(next)])();
        runStepsInTurns(next + 1);
    });
}

void JuxDesktopBar::setFullscreenProbe(FullscreenProbe probe)
{
    fullscreenProbe() = std::move(probe);
}

JuxDesktopBar* JuxDesktopBar::instance()
{
    return s_instance;
}

void JuxDesktopBar::destroyInstance()
{
    if (JuxDesktopBar* bar = s_instance) {
        s_instance = nullptr;
        bar->deleteLater();
    }
}

JuxDesktopBar::JuxDesktopBar(const DesktopBarConfig& config)
    : m_config(config)
{
    m_fullscreenTimer.setInterval(3000);
    connect(&m_fullscreenTimer, &QTimer::timeout, this, &JuxDesktopBar::checkFullscreen);
}

JuxDesktopBar::~JuxDesktopBar()
{
    if (s_instance == this) {
        s_instance = nullptr;
    }
    delete m_menu.data();
    delete m_ball.data();
}

void JuxDesktopBar::normalizeLists()
{
    DesktopBarKeyLists::normalize(m_config.actions, &m_config.alwaysShowKeys, &m_config.morePanelKeys,
                                  &m_config.alwaysHideKeys);
}

void JuxDesktopBar::buildBall()
{
    m_ball = new ToolBall();
    m_ball->setActions(&m_config.actions, &m_config.alwaysShowKeys, &m_config.morePanelKeys, &m_config.alwaysHideKeys);
    m_ball->setHideProcessList(&m_config.hideProcessList);
    ToolBallHooks hooks;
    hooks.confirmClosePermanently = confirmClosePermanently;
    hooks.editActions = editActions;
    hooks.isHideOnFullscreen = [this] { return m_hideOnFullscreen; };
    hooks.isHideOnScreenshot = [this] { return m_hideOnScreenshot; };
    hooks.requestHideOnFullscreen = [this](bool hide) { emit sigRequestHideOnFullscreen(hide); };
    hooks.requestHideOnScreenshot = [this](bool hide) { emit sigRequestHideOnScreenshot(hide); };
    m_ball->setHooks(hooks);
    connectBall();
    connectSystem();
}

void JuxDesktopBar::buildMenu()
{
    m_menu = new ToolBallMenu(m_ball, nullptr);
    m_ball->setMenu(m_menu);
    connectMenu();
}

void JuxDesktopBar::fillMenu()
{
    m_menu->setActions(m_config.actions, m_config.alwaysShowKeys, m_config.morePanelKeys,
                       m_config.alwaysHideKeys);
}

void JuxDesktopBar::makeWindow()
{
    QWidget* shown = m_mode == static_cast<int>(DesktopBarDisplayMode::Toolbar)
                         ? static_cast<QWidget*>(m_menu.data())
                         : static_cast<QWidget*>(m_ball.data());
    if (shown) {
        shown->winId();
    }
}

void JuxDesktopBar::finishBuild()
{
    m_built = true;
    // A reason that came while the bar was being built keeps it out of sight; the reason's end
    // shows it.
    if (m_hideReasons.isEmpty()) {
        applyMode();
    }
    onScreensChanged();
    checkProcessList();
}

void JuxDesktopBar::connectBall()
{
    ToolBall* ball = m_ball;
    connect(ball, &ToolBall::sigHoverEnter, this, [this] {
        if (m_ball && m_menu && !m_ball->isDragging() && !m_menu->isExpanded()) {
            m_menu->expand();
        }
    });
    connect(ball, &ToolBall::sigHoverLeave, this, &JuxDesktopBar::onBallHoverLeave);
    connect(ball, &ToolBall::sigClicked, this, &JuxDesktopBar::triggerBallClick);
    connect(ball, &ToolBall::sigDragStarted, this, [this] {
        if (m_menu) {
            m_menu->collapse();
        }
    });
    connect(ball, &ToolBall::sigDragEnded, this, [this] {
        if (m_ball && m_menu && m_ball->underMouse()) {
            m_menu->expand();
        }
    });
    connect(ball, &ToolBall::sigCloseToday, this, &JuxDesktopBar::sigCloseToday);
    connect(ball, &ToolBall::sigClosePermanent, this, &JuxDesktopBar::sigClosePermanent);
    connect(ball, &ToolBall::sigOpenConfig, this, &JuxDesktopBar::sigOpenConfig);
    connect(ball, &ToolBall::sigActionsChanged, this, &JuxDesktopBar::sigActionsChanged);
    connect(ball, &ToolBall::sigRestoreDefaultsRequested, this, &JuxDesktopBar::sigRestoreDefaultsRequested);
    connect(ball, &ToolBall::sigEditHideProcessListRequested, this, &JuxDesktopBar::sigEditHideProcessListRequested);
    connect(ball, &ToolBall::sigDropReceived, this, &JuxDesktopBar::sigDropReceived, Qt::DirectConnection);
    connect(ball, &ToolBall::sigSwitchToBallMode, this,
            [this] { switchMode(static_cast<int>(DesktopBarDisplayMode::Ball)); });
    connect(ball, &ToolBall::sigSwitchToToolbarMode, this,
            [this] { switchMode(static_cast<int>(DesktopBarDisplayMode::Toolbar)); });
}

void JuxDesktopBar::connectMenu()
{
    ToolBallMenu* menu = m_menu;
    connect(menu, &ToolBallMenu::sigMouseEnter, this, [this] {
        if (m_ball) {
            m_ball->setMenuHovered(true);
        }
    });
    connect(menu, &ToolBallMenu::sigMouseLeave, this, [this] {
        if (m_ball) {
            m_ball->setMenuHovered(false);
        }
    });
    connect(menu, &ToolBallMenu::sigMenuAboutToShow, this, &JuxDesktopBar::sigMenuAboutToShow);
    connect(menu, &ToolBallMenu::sigActionTriggered, this, &JuxDesktopBar::triggerMenuAction);
    connect(menu, &ToolBallMenu::sigCustomizeClicked, this, [this] {
        if (m_ball) {
            m_ball->openCustomizeDialog();
        }
    });
    connect(menu, &ToolBallMenu::sigDropReceived, this, &JuxDesktopBar::sigDropReceived, Qt::DirectConnection);
    connect(menu, &ToolBallMenu::sigToolbarCloseClicked, this, [this] {
        if (m_ball && m_menu) {
            m_ball->showCloseMenu(m_menu->mapToGlobal(m_menu->toolbarCloseButtonRect().bottomRight()), true);
        }
    });
    connect(menu, &ToolBallMenu::sigContextMenuRequested, this, [this](const QPoint& globalPos) {
        if (m_ball) {
            m_ball->showContextMenu(globalPos, m_mode == static_cast<int>(DesktopBarDisplayMode::Toolbar));
        }
    });
}

void JuxDesktopBar::connectSystem()
{
    JuxWindowNotify* notify = JuxWindowNotify::instance();
    connect(notify, &JuxWindowNotify::sigActiveProcessChanged, this, &JuxDesktopBar::checkProcessList);
    connect(notify, &JuxWindowNotify::sigWindowStateChanged, this, [this] {
        QTimer::singleShot(200, this, &JuxDesktopBar::reassertTopmost);
        QTimer::singleShot(1000, this, &JuxDesktopBar::reassertTopmost);
    });
}

void JuxDesktopBar::onBallHoverLeave()
{
    QTimer::singleShot(kHoverCheckMs, this, [this] {
        if (!m_ball || !m_menu) {
            qWarning() << "[JuxDesktopBar::onBallHoverLeave] Skip delayed hover check because controls were "
                          "destroyed";
            return;
        }
        const bool inside = m_menu->isMouseInside() || m_menu->isItemHovered() || m_menu->isMorePanelHovered() ||
                            m_ball->underMouse();
        if (inside) {
            return;
        }
        // On its way from the ball to the menu the pointer crosses the gap between them, at a hand's
        // pace longer than one check: the menu waits while the pointer stays within their span.
        if (m_menu->isExpanded() && m_ball->geometry().united(m_menu->geometry()).contains(QCursor::pos())) {
            onBallHoverLeave();
            return;
        }
        m_menu->collapse();
    });
}

void JuxDesktopBar::triggerBallClick()
{
    if (m_config.actions.isEmpty()) {
        return;
    }
    DesktopBarAction target = m_config.actions.first();
    for (const DesktopBarAction& action : qAsConst(m_config.actions)) {
        if (action.key == QLatin1String("screenshot")) {
            target = action;
            break;
        }
    }
    JuxTrack::instance()->trackEvent(QStringLiteral("DesktopBarBallShortcutClick"),
                                     {{QStringLiteral("ActionKey"), target.key},
                                      {QStringLiteral("TriggerSource"), QStringLiteral("BallClick")},
                                      {QStringLiteral("DisplayMode"), desktopBarDisplayModeText(m_mode)}});
    trigger(target);
}

void JuxDesktopBar::triggerMenuAction(const QString& key, const QString& script)
{
    JuxTrack::instance()->trackEvent(QStringLiteral("DesktopBarActionButtonClick"),
                                     {{QStringLiteral("ActionKey"), key},
                                      {QStringLiteral("DisplayMode"), desktopBarDisplayModeText(m_mode)}});
    if (key == kDelayKey) {
        emitDelayedScreenshot();
    } else {
        emit sigActionTriggered(key, script);
    }
}

void JuxDesktopBar::trigger(const DesktopBarAction& action)
{
    if (action.key == kDelayKey) {
        emitDelayedScreenshot();
    } else {
        emit sigActionTriggered(action.key, action.script);
    }
}

void JuxDesktopBar::emitDelayedScreenshot()
{
    emit sigDelayedScreenshot(DesktopBarLocalStore::readDelaySeconds(), QRect());
}

void JuxDesktopBar::setDisplayMode(int mode)
{
    if (mode != m_mode) {
        switchMode(mode);
    }
}

void JuxDesktopBar::switchMode(int mode)
{
    if (mode == m_mode) {
        return;
    }
    m_mode = mode;
    storeMode();
    applyMode();
}

void JuxDesktopBar::storeMode()
{
    ConfStorage* store = ConfStorage::instance();
    if (store->contains(kModeSetting)) {
        // Runs the setting's change callback, which passes the same mode back: a no-op here.
        store->set(kModeSetting, m_mode);
    }
}

void JuxDesktopBar::applyMode()
{
    if (!m_built || !m_ball || !m_menu) {
        return;
    }
    switch (static_cast<DesktopBarDisplayMode>(m_mode)) {
    case DesktopBarDisplayMode::Ball:
        applyBallMode();
        break;
    case DesktopBarDisplayMode::Toolbar: {
        // Where the ball rests, docked or not: the toolbar's place must not depend on the dock.
        const QPoint anchor = m_ball->restingBallCenter();
        const bool saved = LocalStorage.contains(DesktopBarLocalStore::kToolbarPosX) &&
                           LocalStorage.contains(DesktopBarLocalStore::kToolbarPosY);
        m_ball->hide();
        m_menu->setToolbarMode(true);
        if (m_appliedOnce || !saved) {
            m_menu->placeToolbarAt(anchor);
        }
        m_menu->expand();
        break;
    }
    case DesktopBarDisplayMode::Disabled:
    default:
        // A mode from a damaged or newer file shows nothing, also when the bar was up.
        m_menu->setToolbarMode(false);
        m_menu->collapse();
        m_ball->hide();
        break;
    }
    m_appliedOnce = true;
}

void JuxDesktopBar::applyBallMode()
{
    if (!m_menu->isToolbarMode() && m_ball->isVisible()) {
        return;
    }
    if (m_menu->isToolbarMode()) {
        // The bar as drawn, not the window with its shadow: the ball lands on the end the user sees.
        const QRect t = m_menu->toolbarGlobalRect();
        QScreen* screen = QGuiApplication::screenAt(t.center());
        if (!screen) {
            screen = QGuiApplication::primaryScreen();
        }
        const QRect a = screen ? screen->availableGeometry() : QRect();
        QPoint point(t.left() + t.width() / 2, t.top() + t.height() / 2);
        if (!a.isNull()) {
            const bool nearerLeft = qAbs(t.center().x() - a.left()) < qAbs(t.center().x() - a.right());
            // The toolbar placed at a point ends just before it on the right: the ball's centre
            // goes one past the last pixel, so a later switch puts the toolbar back exactly.
            point.setX(nearerLeft ? t.left() : t.left() + t.width());
        }
        m_ball->moveBallCenterTo(point);
    }
    m_menu->setToolbarMode(false);
    m_menu->collapse();
    m_ball->show();
    m_ball->ensureOnScreen();
}

void JuxDesktopBar::setActions(const QList<DesktopBarAction>& actions)
{
    m_config.actions = actions;
    normalizeLists();
    if (m_menu) {
        m_menu->setActions(m_config.actions, m_config.alwaysShowKeys, m_config.morePanelKeys, m_config.alwaysHideKeys);
    }
}

void JuxDesktopBar::setActionLists(const QString& alwaysShowKeys, const QString& morePanelKeys,
                                   const QString& alwaysHideKeys)
{
    m_config.alwaysShowKeys = alwaysShowKeys;
    m_config.morePanelKeys = morePanelKeys;
    m_config.alwaysHideKeys = alwaysHideKeys;
    normalizeLists();
    if (m_menu) {
        m_menu->setActions(m_config.actions, m_config.alwaysShowKeys, m_config.morePanelKeys, m_config.alwaysHideKeys);
    }
}

void JuxDesktopBar::setHideProcessList(const QString& list)
{
    m_config.hideProcessList = list;
    if (m_ball) {
        m_ball->setHideProcessList(&m_config.hideProcessList);
    }
    checkProcessList();
}

void JuxDesktopBar::setHideOnFullscreen(bool on)
{
    m_hideOnFullscreen = on;
    if (on) {
        m_fullscreenTimer.start();
    } else {
        m_fullscreenTimer.stop();
        // Nothing would remove the reason once the probe stops.
        removeHideReason(kReasonFullscreen);
    }
}

void JuxDesktopBar::setHideOnScreenshot(bool on)
{
    m_hideOnScreenshot = on;
}

void JuxDesktopBar::onScreenshotStateChanged(bool started)
{
    if (started && m_hideOnScreenshot) {
        addHideReason(kReasonScreenshot);
    } else {
        removeHideReason(kReasonScreenshot);
    }
}

void JuxDesktopBar::onScreensChanged()
{
    if (!m_built || !m_ball || !m_menu) {
        return;
    }
    if (m_mode != static_cast<int>(DesktopBarDisplayMode::Toolbar)) {
        m_ball->ensureOnScreen();
    }
    m_menu->refreshForScreen();
}

QRect JuxDesktopBar::ballRect() const
{
    return m_ball ? m_ball->ballRect() : QRect();
}

void JuxDesktopBar::checkFullscreen()
{
    if (!m_menu) {
        return;
    }
    QScreen* screen = m_menu->screen();
    if (!screen) {
        return;
    }
    const QRect geometry = screen->geometry();
    const bool covered = fullscreenProbe() ? fullscreenProbe()(geometry) : HasFullScreenWindowOnScreen(geometry, {});
    if (covered) {
        addHideReason(kReasonFullscreen);
    } else {
        removeHideReason(kReasonFullscreen);
    }
}

void JuxDesktopBar::checkProcessList()
{
    JuxWindowNotify* notify = JuxWindowNotify::instance();
    notify->refreshActiveWindow();
    if (DesktopBarProcessList::matches(m_config.hideProcessList, notify->activeProcessPath())) {
        addHideReason(kReasonProcess);
    } else {
        removeHideReason(kReasonProcess);
    }
}

void JuxDesktopBar::addHideReason(const QString& reason)
{
    m_hideReasons.insert(reason);
    if (m_hideReasons.size() != 1) {
        return;
    }
    if (m_menu) {
        m_menu->hideNow();
    }
    if (m_ball) {
        m_ball->hide();
    }
}

void JuxDesktopBar::removeHideReason(const QString& reason)
{
    if (m_hideReasons.isEmpty() || !m_hideReasons.remove(reason) || !m_hideReasons.isEmpty()) {
        return;
    }
    if (!m_built || !m_ball || !m_menu) {
        return;
    }
    const bool toolbarForm = m_menu->isToolbarMode();
    if (m_mode == static_cast<int>(DesktopBarDisplayMode::Toolbar) && toolbarForm) {
        m_menu->showToolbar();
    } else if (m_mode == static_cast<int>(DesktopBarDisplayMode::Ball) && !toolbarForm) {
        m_ball->show();
    } else {
        applyMode();
    }
}

void JuxDesktopBar::reassertTopmost()
{
    auto& windows = velmo::platform::WindowStateService::instance();
    for (QWidget* widget : {static_cast<QWidget*>(m_ball.data()), static_cast<QWidget*>(m_menu.data())}) {
        if (widget && widget->isVisible()) {
            windows.setKeepAbove(widget->winId(), true);
            windows.raiseWindow(widget->winId());
        }
    }
}
