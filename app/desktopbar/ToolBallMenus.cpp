// The ball's close menu and context menu, the idle opacity choice and the customisation flow.
#include "desktopbar/ToolBall.h"
#include "desktopbar/DesktopBarProcessList.h"

#include "base/seams/UsageTrackSeam.h"
#include "desktopbar/DesktopBarStyle.h"
#include "desktopbar/ToolBallMenu.h"
#include "widget/MenuCornerMask.h"
#include "widget/MenuScreenFit.h"
#include "style/JuxStyleTheme.h"
#include "utils/JuxLocalStorage.h"

#include <QActionGroup>
#include <QJsonObject>
#include <QMenu>
#include <QPointer>

namespace {
const QString kDelaySeconds = QStringLiteral("JuxDesktopBar.DelaySeconds");
const QString kIdleOpacityKey = QStringLiteral("JuxDesktopBar/IdleOpacity");
const QString kCloseMenu = QStringLiteral("CloseMenu");
const QString kContextMenu = QStringLiteral("ContextMenu");

// The stored delay, or 3 when it is no positive whole number.
int storedDelaySeconds()
{
    int seconds = 0;
    return desktopbar::readStoredInt(kDelaySeconds, &seconds) && seconds > 0 ? seconds : 3;
}
} // namespace

void ToolBall::trackMenuClick(const QString& source, const QString& action, bool toolbarMode)
{
    QJsonObject properties;
    properties.insert(QStringLiteral("MenuSource"), source);
    properties.insert(QStringLiteral("Action"), action);
    properties.insert(QStringLiteral("DisplayMode"), toolbarMode ? QStringLiteral("Toolbar") : QStringLiteral("Ball"));
    UsageTrackSeam::current().trackEvent(QStringLiteral("DesktopBarMenuClick"), properties);
}

QMenu* ToolBall::newStyledMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("ToolBallCloseMenu"));
    desktopbar::applyStyle(menu, m_pixelRatio);
    JuxStyleTheme::instance()->preProcess(menu, false);
    // A menu left open while the desktop turns light or dark follows it, as the bar does.
    const double ratio = m_pixelRatio;
    connect(JuxStyleTheme::instance(), &JuxStyleTheme::sigThemeChanged, menu,
            [menu, ratio] { desktopbar::applyStyle(menu, ratio); });
    // The sheet's corner radius, sca(6).
    MenuCornerMask::install(menu, qRound(6 * m_pixelRatio));
    MenuScreenFit::attach(menu);
    return menu;
}

void ToolBall::addHideOptionItems(QMenu* menu, const QString& source, bool toolbarMode)
{
    if (m_hooks.isHideOnFullscreen && m_hooks.requestHideOnFullscreen) {
        QAction* fullscreen = menu->addAction(tr("Hide in Full Screen"));
        fullscreen->setCheckable(true);
        fullscreen->setChecked(m_hooks.isHideOnFullscreen());
        connect(fullscreen, &QAction::toggled, this, [this, source, toolbarMode](bool on) {
            trackMenuClick(source, on ? QStringLiteral("EnableHideOnFullscreen") : QStringLiteral("DisableHideOnFullscreen"),
                           toolbarMode);
            m_hooks.requestHideOnFullscreen(on);
        });
    }
    if (m_hooks.isHideOnScreenshot && m_hooks.requestHideOnScreenshot) {
        QAction* screenshot = menu->addAction(tr("Hide on Screenshot"));
        screenshot->setCheckable(true);
        screenshot->setChecked(m_hooks.isHideOnScreenshot());
        connect(screenshot, &QAction::toggled, this, [this, source, toolbarMode](bool on) {
            trackMenuClick(source, on ? QStringLiteral("EnableHideOnScreenshot") : QStringLiteral("DisableHideOnScreenshot"),
                           toolbarMode);
            m_hooks.requestHideOnScreenshot(on);
        });
    }
}

void ToolBall::addCloseEntries(QMenu* menu, const QString& source, bool toolbarMode, const QRect& anchor)
{
    connect(menu->addAction(tr("Hide for Today")), &QAction::triggered, this, [this, source, toolbarMode] {
        trackMenuClick(source, QStringLiteral("HideForToday"), toolbarMode);
        emit sigCloseToday();
        hide();
    });
    if (!m_hooks.confirmClosePermanently) {
        return;
    }
    connect(menu->addAction(tr("Close Permanently")), &QAction::triggered, this, [this, source, toolbarMode, anchor] {
        trackMenuClick(source, QStringLiteral("ClosePermanently"), toolbarMode);
        QPointer<ToolBall> self(this);
        const bool confirmed = m_hooks.confirmClosePermanently(m_pixelRatio, anchor);
        if (self && confirmed) {
            emit sigClosePermanent();
            hide();
        }
    });
}

QMenu* ToolBall::buildCloseMenu(bool toolbarMode, QWidget* parent)
{
    QMenu* menu = newStyledMenu(parent);
    addCloseEntries(menu, kCloseMenu, toolbarMode, QRect());
    menu->addSeparator();
    addHideOptionItems(menu, kCloseMenu, toolbarMode);
    menu->addSeparator();
    connect(menu->addAction(toolbarMode ? tr("Icon Mode") : tr("Toolbar Mode")), &QAction::triggered, this,
            [this, toolbarMode] {
                trackMenuClick(kCloseMenu,
                               toolbarMode ? QStringLiteral("SwitchToBallMode") : QStringLiteral("SwitchToToolbarMode"),
                               toolbarMode);
                emit toolbarMode ? sigSwitchToBallMode() : sigSwitchToToolbarMode();
            });
    connect(menu->addAction(tr("Settings")), &QAction::triggered, this, [this, toolbarMode] {
        trackMenuClick(kCloseMenu, QStringLiteral("Settings"), toolbarMode);
        emit sigOpenConfig();
    });
    return menu;
}

QMenu* ToolBall::buildContextMenu(bool toolbarMode, QWidget* parent)
{
    QMenu* menu = newStyledMenu(parent);
    // Told apart from the close menu, whose look it shares.
    menu->setObjectName(QStringLiteral("ToolBallContextMenu"));
    connect(menu->addAction(tr("Settings")), &QAction::triggered, this, [this, toolbarMode] {
        trackMenuClick(kContextMenu, QStringLiteral("Settings"), toolbarMode);
        emit sigOpenConfig();
    });
    connect(menu->addAction(toolbarMode ? tr("Icon Mode") : tr("Toolbar Mode")), &QAction::triggered, this,
            [this, toolbarMode] {
                trackMenuClick(kContextMenu,
                               toolbarMode ? QStringLiteral("SwitchToBallMode") : QStringLiteral("SwitchToToolbarMode"),
                               toolbarMode);
                emit toolbarMode ? sigSwitchToBallMode() : sigSwitchToToolbarMode();
            });
    if (m_hooks.editActions) {
        connect(menu->addAction(tr("Customize Buttons")), &QAction::triggered, this, [this, toolbarMode] {
            trackMenuClick(kContextMenu, QStringLiteral("CustomizeButtons"), toolbarMode);
            openCustomizeDialog();
        });
    }
    menu->addSeparator();
    addHideOptionItems(menu, kContextMenu, toolbarMode);
    const int programs = m_hideProcessList ? DesktopBarProcessList::countEntries(*m_hideProcessList) : 0;
    connect(menu->addAction(tr("Hide on Specified Programs(%1)").arg(programs)), &QAction::triggered, this,
            [this, toolbarMode] {
                trackMenuClick(kContextMenu, QStringLiteral("HideOnSpecifiedPrograms"), toolbarMode);
                emit sigEditHideProcessListRequested();
            });
    menu->addSeparator();

    QMenu* delay = newStyledMenu(menu);
    delay->setTitle(tr("Delayed Screenshot"));
    auto* delayGroup = new QActionGroup(delay);
    delayGroup->setExclusive(true);
    const int current = storedDelaySeconds();
    for (int seconds : {3, 5, 10}) {
        QAction* entry = delay->addAction(tr("%1 Seconds").arg(seconds));
        entry->setCheckable(true);
        entry->setChecked(seconds == current);
        delayGroup->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, seconds, toolbarMode] {
            trackMenuClick(kContextMenu, QStringLiteral("DelayScreenshot_%1s").arg(seconds), toolbarMode);
            LocalStorage.set(kDelaySeconds, seconds);
        });
    }
    menu->addMenu(delay);
    menu->addSeparator();

    QMenu* opacity = newStyledMenu(menu);
    opacity->setTitle(tr("Idle Opacity"));
    auto* opacityGroup = new QActionGroup(opacity);
    opacityGroup->setExclusive(true);
    for (const IdleOpacityChoice& choice : idleOpacityChoices()) {
        QAction* entry = opacity->addAction(choice.label);
        entry->setCheckable(true);
        entry->setChecked(!desktopbar::ratiosDiffer(choice.opacity, m_idleOpacity));
        opacityGroup->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, choice, toolbarMode] {
            trackMenuClick(kContextMenu, QStringLiteral("IdleOpacity_%1").arg(choice.usageKey), toolbarMode);
            chooseIdleOpacity(choice);
        });
    }
    menu->addMenu(opacity);

    QMenu* close = newStyledMenu(menu);
    close->setTitle(tr("Close"));
    const QRect anchor = toolbarMode && m_menu ? m_menu->toolbarGlobalRect() : ballRect();
    addCloseEntries(close, kContextMenu, toolbarMode, anchor);
    menu->addMenu(close);
    return menu;
}

void ToolBall::runMenu(QMenu* menu, const QPoint& globalPos)
{
    QPointer<QMenu> guard(menu);
    menu->exec(globalPos);
    delete guard.data();
}

void ToolBall::showCloseMenu(const QPoint& globalPos, bool toolbarMode)
{
    refreshPixelRatio();
    runMenu(buildCloseMenu(toolbarMode, this), globalPos);
}

void ToolBall::showContextMenu(const QPoint& globalPos, bool toolbarMode)
{
    refreshPixelRatio();
    runMenu(buildContextMenu(toolbarMode, this), globalPos);
}

void ToolBall::chooseIdleOpacity(const IdleOpacityChoice& choice)
{
    const double v = nearestIdleOpacity(qBound(0.2, choice.opacity, 1.0));
    if (!desktopbar::ratiosDiffer(v, m_idleOpacity)) {
        return;
    }
    m_idleOpacity = v;
    LocalStorage.set(kIdleOpacityKey, v);
    LocalStorage.save();
    if (!m_hovered && !m_menuHovered && !m_dragging) {
        animateOpacity(v);
    }
}

void ToolBall::openCustomizeDialog()
{
    if (!m_actions || !m_hooks.editActions) {
        return;
    }
    if (m_menu) {
        m_menu->collapse();
    }
    QPointer<ToolBall> self(this);
    const bool accepted = m_hooks.editActions(m_actions, m_alwaysShowActions, m_morePanelActions, m_alwaysHideActions,
                                              [self] {
                                                  if (self) {
                                                      emit self->sigRestoreDefaultsRequested();
                                                  }
                                              });
    if (!self || !accepted) {
        return;
    }
    const bool listsExist = m_alwaysShowActions && m_morePanelActions && m_alwaysHideActions;
    if (m_menu && listsExist) {
        m_menu->setActions(*m_actions, *m_alwaysShowActions, *m_morePanelActions, *m_alwaysHideActions);
    }
    if (listsExist) {
        emit sigActionsChanged(*m_alwaysShowActions, *m_morePanelActions, *m_alwaysHideActions);
    }
}
