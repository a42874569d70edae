#include "core/MainApplication.h"

#include "actions/VelmoActionManage.h"
#include "base/GlobalSettings.h"
#include "base/IdleMemoryRelease.h"
#include "base/ProgramConfDialogs.h"
#include "base/StreamMetaTypes.h"
#include "base/SystemTheme.h"
#include "base/TurnQueue.h"
#include "base/WidgetNotifications.h"
#include "base/seams/AccountSeam.h"
#include "base/seams/DesktopBarSeam.h"
#include "base/seams/NotificationSeam.h"
#include "base/seams/PinSeam.h"
#include "base/seams/SettingsSyncSeam.h"
#include "config/NetworkProxyUtils.h"
#include "configuration/ConfStorage.h"
#include "configuration/ZuvConfManage.h"
#include "contextmenu/VelmoRightMenuManage.h"
#include "core/AppCoreSettings.h"
#include "core/InstanceMessage.h"
#include "core/SubsystemSeams.h"
#include "core/TrayIconEngine.h"
#include "core/UsageStatistics.h"
#include "core/Velmo.h"
#include "core/VelmoScript.h"
#include "desktopbar/DesktopBarHandle.h"
#include "notification/JuxMsgBox.h"
#include "notification/JuxNotificationWindow.h"
#include "notification/KeyboardToOpenedWindows.h"
#include "notification/WindowsAbovePins.h"
#include "ocr/OcrStartup.h"
#include "pins/ClearRecordDialog.h"
#include "pins/PinGroupManage.h"
#include "pins/PinWindowRoute.h"
#include "pins/groups/PinGroupCreateDialog.h"
#include "pins/groups/PinGroupManageWindow.h"
#include "pins/kinds/winroi/JuxSyntheticEventFilter.h"
#include "pins/kinds/winroi/ParkedWindowJournal.h"
#include "platform/desktop/DesktopColorScheme.h"
#include "platform/desktop/SystemEventWatcher.h"
#include "platform/desktop/ToolkitWindowPlaces.h"
#include "recording/RecordWindowLink.h"
#include "recording/RecordingRecoveryManager.h"
#include "screenmanager/JuxScreenManager.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "tour/TutorialController.h"
#include "upgrade/JuxUpgrade.h"
#include "utils/FileUtils.h"
#include "utils/JuxBugReport.h"
#include "utils/JuxLocalStorage.h"
#include "utils/JuxVersion.h"
#include "widget/InnermostEscape.h"
#include "widget/MenuScreenFit.h"
#include "widget2/ThemeControl.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QFileInfo>
#include <QMenu>
#include <QSurfaceFormat>
#include <QTimer>

#include <utility>

namespace {

MainApplication* gMainApp = nullptr;

std::function<double()>& pixelRatioSource()
{
    static std::function<double()> source;
    return source;
}

double currentPixelRatio()
{
    return pixelRatioSource() ? pixelRatioSource()() : getPixelRatio();
}

} // namespace

MainApplication* MainApplication::current()
{
    return gMainApp;
}

void MainApplication::setPixelRatioSource(std::function<double()> source)
{
    pixelRatioSource() = std::move(source);
}

MainApplication::MainApplication()
{
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    gMainApp = this;
    // Before any window shows: on a busy machine Qt may keep a window where its frame stood
    // before the window manager placed it.
    velmo::platform::ToolkitWindowPlaces::keepTrue();
    // Escape closes an open popup alone, whichever window has the keys.
    InnermostEscape::install();
    // What opens stands above the stay-on-top pins, which are raised again at each activation.
    WindowsAbovePins::install();
    // What opens for the user's input has the keyboard, with or without a window manager.
    KeyboardToOpenedWindows::install();
    static WidgetNotifications notifications;
    NotificationSeam::install(&notifications);
    static ProgramConfDialogs confDialogs;
    ZuvConf::ConfDialogs::install(&confDialogs);

    RegisterStreamMetaTypes();
    // The pin manager registers the pin groups before the configuration file is read.
    PinWindowRoute::instance();
    AppCoreSettings::initConfiguration();
    PinWindowRoute::groupManage()->restoreCurrentGroup();
    InstallSyntheticEventFilter();
    // Windows a previous run left parked off-screen (it crashed or was killed) go back first.
    ParkedWindowJournal::restoreRecordedWindows();
    // A configured proxy was applied while the configuration loaded; otherwise use the system's.
    if (GlobalSettings::instance().system.networkProxy.isEmpty()) {
        NetworkProxyUtils::ApplyConfigProxyToAppliction();
    }
    // Usage statistics are off until their setting exists, so reports stay on this machine.
    InitBugReport(false);
    RecordingRecoveryManager::collectInterruptedRecordings(mInterruptedRecordings);
    JuxScreenManager::init({});
    InstallSubsystemSeams();
    OcrStartup::initialize();

    mTrayIcon = new QSystemTrayIcon(this);
    buildTrayMenu();
    refreshTrayIcon();
    // Notices rest at the screen's top corner when the panel there reserves no room: never over
    // the icon, or a click meant for its menu closes the notice instead.
    JuxNotificationWindow::setKeepClearArea(
        [this]() { return mTrayIcon && mTrayIcon->isVisible() ? mTrayIcon->geometry() : QRect(); });
    QString tip = QStringLiteral("Velmo v%1").arg(JuxVersion3Part(QString()));
    mTrayIcon->setToolTip(tip);
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        qInfo() << "[MainApplication::MainApplication] No system tray available, running without a tray icon";
    }

    applyThemeMode();
    JuxStyleTheme::instance()->loadMainQss();
    connect(JuxStyleTheme::instance(), &JuxStyleTheme::sigThemeChanged, JuxStyleTheme::instance(),
            &JuxStyleTheme::loadMainQss);
    connect(ZuvConf::ZuvConfManage::instance(), &ZuvConf::ZuvConfManage::sigLanguageChange, this,
            &MainApplication::sigRetranslateUi);
    // The file manager's entry is written in the interface language.
    connect(ZuvConf::ZuvConfManage::instance(), &ZuvConf::ZuvConfManage::sigLanguageChange, this,
            &MainApplication::installContextMenu);
    connect(this, &MainApplication::sigRetranslateUi, this, &MainApplication::retranslateTray);
    connect(this, &MainApplication::sigRetranslateUi, this, [] { DesktopBarHandle::refreshActions(); });
    ConfStorage::instance()->setConfChangedCallback(
        QStringLiteral("Appearance.TrayIcon"),
        [this](const QString&, const ConfValue*) { refreshTrayIcon(); });
    ConfStorage::instance()->setConfChangedCallback(
        QStringLiteral("Appearance.TrayIcon.color"),
        [this](const QString&, const ConfValue*) { refreshTrayIcon(); });
    ConfStorage::instance()->setConfChangedCallback(
        QStringLiteral("Appearance.ThemeMode"),
        [this](const QString&, const ConfValue*) { applyThemeMode(); });
    watchSystemEvents();

    PinSeam::current().restoreOnStartup();
    Velmo* velmo = Velmo::instance();
    velmo->initGlobalMouse();
    mTutorial = new TutorialController(this);
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this]() {
        delete mTutorial;
        mTutorial = nullptr;
    });

    IdleMemoryRelease::install();
    IdleMemoryRelease::addRelease([] { RecordWindowLink::releaseLibraryIfIdle(); });
    QTimer::singleShot(0, this, &MainApplication::onEventLoopStarted);
    // Its file writes wait for the pins of the last run.
    QTimer::singleShot(kDelayInitMs, this,
                       [this] { PinSeam::current().whenRestored(this, [this] { delayInit(); }); });
}

void MainApplication::onEventLoopStarted()
{
    mReadyForCommands = true;
    RunPendingCommandLineScripts();
    // After the commands that waited for the start, those of later starts included: the main
    // style sheet, before the desktop bar and the pins of the last run are made (a sheet that
    // comes later polishes every widget made before it again, all in one turn), then the bar in
    // turns of its own. A command that changes the bar applies it itself.
    TurnQueue::post(this, [] { JuxStyleTheme::instance()->loadPendingMainQss(); });
    TurnQueue::post(this, [] { DesktopBarSeam::current().apply(); });
}

MainApplication::~MainApplication()
{
    JuxNotificationWindow::setKeepClearArea({});
    // The settings outlive this object: their callbacks into it go with it.
    for (const char* key : {"Appearance.TrayIcon", "Appearance.TrayIcon.color", "Appearance.ThemeMode"}) {
        ConfStorage::instance()->setConfChangedCallback(QString::fromLatin1(key), nullptr);
    }
    delete mTutorial;
    mTutorial = nullptr;
    VelmoScript::release();
    velmo::platform::SystemEventWatcher::instance().stop();
    // Normally gone with the quit already; the pins stay marked on screen for the next start.
    if (PinWindowRoute::exists()) {
        PinWindowRoute::instance()->shutdown();
    }
    // The tray menu does not own the menus added to it.
    delete mPinGroupMenu;
    delete mPinsMenu;
    delete mTrayMenu;
    if (gMainApp == this) {
        gMainApp = nullptr;
    }
}

void MainApplication::buildTrayMenu()
{
    mTrayMenu = new QMenu;
    mTrayMenu->setObjectName(QStringLiteral("trayMenu"));
    VelmoActionManage* actions = VelmoActionManage::instance();
    actions->setTrayMenu(mTrayMenu);
    mTrayMenu->addSeparator();

    mDisableShortcutAction = mTrayMenu->addAction(QString());
    mDisableShortcutAction->setCheckable(true);
    mDisableShortcutAction->setChecked(!VelmoActionManage::globalShortcutEnabled());
    connect(mDisableShortcutAction, &QAction::triggered, this,
            [](bool checked) { Velmo::instance()->disableShortcuts(checked); });
    connect(actions, &VelmoActionManage::sigConfigEnableChanged, this, [this]() {
        const bool off = !VelmoActionManage::globalShortcutEnabled();
        if (mDisableShortcutAction->isChecked() != off) {
            mDisableShortcutAction->setChecked(off);
        }
        refreshTrayIcon();
    });
    mDisableInGameAction = mTrayMenu->addAction(QString());
    mDisableInGameAction->setCheckable(true);
    mDisableInGameAction->setChecked(AppCoreSettings::instance().disableOnGameFullScreen);
    connect(mDisableInGameAction, &QAction::triggered, this, [](bool checked) {
        ConfStorage::instance()->set(QStringLiteral("Shortcuts/Actions.disableOnGameFullScreen"), checked);
    });
    mTrayMenu->addSeparator();

    mPinsMenu = new QMenu;
    mPinsMenu->setObjectName(QStringLiteral("trayPinsMenu"));
    mPinsMenu->setProperty("class", QStringLiteral("SecondaryMenu"));
    mCloseAllPinsAction = mPinsMenu->addAction(QString(), Velmo::instance(), &Velmo::closeAllPin);
    mHideShowPinsAction = mPinsMenu->addAction(QString(), Velmo::instance(), &Velmo::hideOrShowAllPin);
    mTrayMenu->addMenu(mPinsMenu);
    mPinGroupMenu = new QMenu;
    mPinGroupMenu->setObjectName(QStringLiteral("trayPinGroupMenu"));
    mPinGroupMenu->setProperty("class", QStringLiteral("SecondaryMenu"));
    connect(mPinGroupMenu, &QMenu::aboutToShow, this, &MainApplication::fillPinGroupMenu);
    mTrayMenu->addMenu(mPinGroupMenu);
    mClearRecordAction = mTrayMenu->addAction(QString(), this, []() { ClearRecordDialog::open(nullptr); });
    connect(mTrayMenu, &QMenu::aboutToShow, this, [this]() {
        mDisableInGameAction->setChecked(AppCoreSettings::instance().disableOnGameFullScreen);
        const int pins = PinSeam::current().pinCount();
        mPinsMenu->setEnabled(pins > 0);
        mPinsMenu->setTitle(tr("Pins (%1)").arg(pins));
    });

    mConfigurationAction =
        mTrayMenu->addAction(QString(), Velmo::instance(), &Velmo::openConfigurationWindow);
    mTrayMenu->addSeparator();
    mUserGuideAction = mTrayMenu->addAction(QString(), Velmo::instance(), &Velmo::openDoc);
    mRestartToUpdateAction = mTrayMenu->addAction(QString());
    mRestartToUpdateAction->setVisible(false);
    connect(mRestartToUpdateAction, &QAction::triggered, this, &MainApplication::restartToUpdate);
    mExitAction = mTrayMenu->addAction(QString(), this, &MainApplication::onExit);
    for (QMenu* menu : {mTrayMenu, mPinsMenu, mPinGroupMenu}) {
        menu->setWindowFlags(menu->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
        menu->setAttribute(Qt::WA_TranslucentBackground);
        MenuScreenFit::attach(menu);
    }
    mTrayIcon->setContextMenu(mTrayMenu);
    connect(mTrayIcon, &QSystemTrayIcon::activated, this, &MainApplication::onTrayActivated);
    retranslateTray();
}

void MainApplication::retranslateTray()
{
    VelmoActionManage::instance()->retranslateActions();
    mConfigurationAction->setText(tr("Configuration"));
    mDisableShortcutAction->setText(tr("Disable shortcut"));
    mDisableInGameAction->setText(tr("Disable shortcuts in full-screen games"));
    mRestartToUpdateAction->setText(tr("Restart to update"));
    mExitAction->setText(tr("Exit"));
    mUserGuideAction->setText(tr("User Guide"));
    mCloseAllPinsAction->setText(tr("Close all"));
    mHideShowPinsAction->setText(tr("Hide/Show all"));
    mClearRecordAction->setText(tr("Clear record"));
    mPinGroupMenu->setTitle(tr("Pin Groups"));
}

void MainApplication::fillPinGroupMenu()
{
    mPinGroupMenu->clear();
    mPinGroupMenu->addAction(tr("Create new group"), this,
                             []() { PinGroupCreateDialog::getNewGroup(nullptr, nullptr); });
    mPinGroupMenu->addAction(tr("Manage groups"), this, []() { PinGroupManageWindow::showManageWindow(); });
    mPinGroupMenu->addSeparator();
    QList<QAction*> actions;
    PinWindowRoute::groupManage()->createGroupActions(actions, mPinGroupMenu);
    for (QAction* action : actions) {
        connect(action, &QAction::triggered, this, [action]() {
            if (PinWindowRoute::exists()) {
                PinWindowRoute::instance()->onSwitchGroupByAction(action);
            }
        });
        mPinGroupMenu->addAction(action);
    }
}

void MainApplication::runTrayClickAction(int code)
{
    Velmo* velmo = Velmo::instance();
    switch (code) {
    case 1:
        velmo->screenShotAndEdit();
        break;
    case 2:
        velmo->screenShotAndPin();
        break;
    case 4:
        velmo->openConfigurationWindow();
        break;
    case 8:
        velmo->disableShortcuts(!velmo->isDisableShortcuts());
        break;
    case 16:
        velmo->hideOrShowAllPin();
        break;
    default:
        break;
    }
}

void MainApplication::onTrayActivated(QSystemTrayIcon::ActivationReason reason)
{
    const AppCoreSettings& settings = AppCoreSettings::instance();
    switch (reason) {
    case QSystemTrayIcon::DoubleClick:
        if (mTrayClickTimer) {
            mTrayClickTimer->stop();
        }
        mPendingClickAction = 0;
        runTrayClickAction(settings.trayDoubleClickAction);
        break;
    case QSystemTrayIcon::Trigger: {
        const int code = settings.traySingleClickAction;
        if (code == 0) {
            break;
        }
        if (settings.trayDoubleClickAction == 0) {
            runTrayClickAction(code);
            break;
        }
        if (!mTrayClickTimer) {
            mTrayClickTimer = new QTimer(this);
            mTrayClickTimer->setSingleShot(true);
            connect(mTrayClickTimer, &QTimer::timeout, this, [this]() {
                const int pending = mPendingClickAction;
                mPendingClickAction = 0;
                runTrayClickAction(pending);
            });
        }
        mTrayClickTimer->stop();
        mPendingClickAction = code;
        mTrayClickTimer->start(kTrayClickMs);
        break;
    }
    case QSystemTrayIcon::MiddleClick:
        runTrayClickAction(settings.trayMiddleClickAction);
        break;
    default:
        break;
    }
}

void MainApplication::onExit()
{
    if (mTrayIcon) {
        mTrayIcon->deleteLater();
        mTrayIcon = nullptr;
    }
    QTimer::singleShot(0, Velmo::instance(), &Velmo::quit);
}

bool MainApplication::isTrayIconVisible() const
{
    return mTrayIcon && mTrayIcon->isVisible();
}

void MainApplication::refreshTrayIcon()
{
    if (!mTrayIcon) {
        return;
    }
    if (AppCoreSettings::instance().trayIcon != QLatin1String("hide")) {
        mTrayIcon->setIcon(QIcon(new TrayIconEngine));
        if (QSystemTrayIcon::isSystemTrayAvailable()) {
            mTrayIcon->show();
        }
    } else {
        mTrayIcon->hide();
    }
}

void MainApplication::applyThemeMode()
{
    const int setting = AppCoreSettings::instance().themeMode;
    bool dark = setting == 1;
    if (setting == 2) {
        dark = GetSystemThemeMode(true) == 1;
    }
    qInfo().noquote() << "[MainApplication::applyThemeMode] Theme" << (dark ? "dark" : "light")
                      << (setting == 2 ? "following the desktop" : "as set");
    JuxStyleTheme::instance()->setThemeMode(dark ? JuxStyleTheme::Dark : JuxStyleTheme::Light);
    JuxWidget2::ThemeControl::instance()->setThemeMode(dark ? JuxWidget2::ThemeControl::Dark
                                                            : JuxWidget2::ThemeControl::Light);
}

void MainApplication::onRepeatedStart()
{
    AppNotice notice;
    notice.title = tr("Repeat run");
    notice.text = tr("There is already a Velmo program running");
    notice.actionText = tr("Configuration");
    notice.displayMs = 8000;
    notice.action = []() { ZuvConf::ZuvConfManage::instance()->ShowWindow(QString()); };
    qInfo() << "[MainApplication::onRepeatedStart] Another start while running";
    NotificationSeam::current().showNotification(notice);
}

void MainApplication::checkShortcutConflict()
{
    if (!VelmoActionManage::globalShortcutEnabled()) {
        return;
    }
    const QStringList titles = VelmoActionManage::instance()->getConflictActionTitles();
    if (titles.isEmpty()) {
        return;
    }
    qWarning().noquote() << QStringLiteral(
                                "[MainApplication::checkShortcutConflict] Hotkeys taken by another "
                                "program count=%1")
                                .arg(titles.size());
    AppNotice notice;
    notice.title = tr("Shortcut conflict");
    notice.text = titles.join(QStringLiteral(", "));
    notice.actionText = tr("Settings");
    notice.action = []() {
        ZuvConf::ZuvConfManage::instance()->ShowWindow(QStringLiteral("Shortcuts/Actions"));
    };
    NotificationSeam::current().showNotification(notice);
}

void MainApplication::installContextMenu()
{
    VelmoRightMenuManage* menu = VelmoRightMenuManage::instance();
    const int mode = GlobalSettings::instance().system.explorerContextMenu;
    if (mode == 0) {
        menu->setEnabled(false);
        return;
    }
    if (!menu->ensureRegistered()) {
        qWarning() << "[MainApplication::installContextMenu] Failed to install MSIX package for context menu";
        return;
    }
    const QStringList suffixes = mode == 1 ? QStringList{".jpg",  ".jpeg", ".png",  ".gif", ".bmp",
                                                         ".webp", ".ico",  ".tiff", ".tif", ".apng"}
                                           : QStringList{};
    menu->writeSettings(suffixes, tr("Pin with Velmo"), QCoreApplication::applicationFilePath(),
                        [](const QStringList& files) {
                            // One pin per file, in the order given.
                            for (const QString& file : files) {
                                if (QFileInfo::exists(file)) {
                                    Velmo::instance()->pinFromFiles({QFileInfo(file).absoluteFilePath()});
                                }
                            }
                        });
}

void MainApplication::startUpgradeClient()
{
    JuxUpgrade* upgrade = JuxUpgrade::instance();
    GlobalSettings::System& system = GlobalSettings::instance().system;
    upgrade->init(&system.upgradeMode, &system.upgradeType, []() { Velmo::instance()->quit(); });
    connect(upgrade, &JuxUpgrade::sigUpgradeFileReady, this, [this]() {
        mRestartToUpdateAction->setVisible(JuxUpgrade::instance()->state() == JuxUpgrade::Scheduled);
    });
    connect(upgrade, &JuxUpgrade::sigUpgradePlanCanceled, this,
            [this]() { mRestartToUpdateAction->setVisible(false); });
    ConfStorage* store = ConfStorage::instance();
    store->setConfChangedCallback(
        QStringLiteral("System.Update.UpgradeMode"), [](const QString&, const ConfValue*) {
            JuxUpgrade::instance()->onUpgradeTypeChanged(GlobalSettings::instance().system.upgradeMode);
        });
    store->setConfChangedCallback(
        QStringLiteral("System.Update.UpgradeMode.UpgradeType"), [](const QString&, const ConfValue*) {
            JuxUpgrade::instance()->onUpgradeChannelChanged(GlobalSettings::instance().system.upgradeType);
        });
    upgrade->checkNewVersion(false);
}

void MainApplication::restartToUpdate()
{
    if (JuxUpgrade::instance()->state() != JuxUpgrade::Scheduled) {
        return;
    }
    QTimer::singleShot(0, this, [this]() {
        if (JuxUpgrade::instance()->startInstall()) {
            if (mTrayIcon) {
                mTrayIcon->hide();
                mTrayIcon->deleteLater();
                mTrayIcon = nullptr;
            }
            return;
        }
        JuxMsgBox::warning(nullptr, tr("Update failed"),
                           tr("Failed to start the software update. Please try again."));
    });
}

void MainApplication::watchSystemEvents()
{
    velmo::platform::SystemEventWatcher& events = velmo::platform::SystemEventWatcher::instance();
    mPixelRatio = currentPixelRatio();
    connect(&events, &velmo::platform::SystemEventWatcher::sigDisplayChanged, this,
            &MainApplication::onDisplayChanged);
    connect(&events, &velmo::platform::SystemEventWatcher::sigSystemSessionUnlocked, this,
            &MainApplication::onSessionUnlocked);
    events.start();
    // "Follow the system" and the tray icon's "auto" colour follow the desktop while running.
    connect(&velmo::platform::DesktopColorScheme::instance(),
            &velmo::platform::DesktopColorScheme::sigSchemeChanged, this, [this]() {
                applyThemeMode();
                refreshTrayIcon();
            });
}

void MainApplication::onDisplayChanged()
{
    qInfo() << "[MainApplication::onDisplayChanged] Screens changed";
    JuxScreenManager::instance()->refresh();
    refreshTrayIcon();
    const double ratio = currentPixelRatio();
    // The main sheet is written in scaled sizes: a new ratio needs it again.
    const bool reload = mPixelRatio != 0 && !qFuzzyCompare(mPixelRatio, ratio);
    mPixelRatio = ratio;
    if (reload) {
        JuxStyleTheme::instance()->loadMainQss();
    }
    // A gesture under way refers to the screens as they were.
    Velmo::instance()->resetGlobalMouseState();
    DesktopBarSeam::current().screensChanged();
}

void MainApplication::onSessionUnlocked()
{
    qInfo() << "[MainApplication::onSessionUnlocked] Session unlocked";
    JuxScreenManager::instance()->refresh();
    // Keys released while the session was locked never reached the gestures.
    Velmo::instance()->resetGlobalMouseState();
    restartToUpdate();
}

void MainApplication::delayInit()
{
    // One piece a turn: some wait for the disk (the URL scheme's and the file manager's entries).
    const QList<std::function<void()>> pieces = {
        [] { startUsageStatistics(); },
        // Only a browser handing a "velmo://" link over needs it.
        [] { Velmo::instance()->registerUrlScheme(); }, [this] { installContextMenu(); },
        [] {
            JuxUpgrade::CheckUpgradeSuccess();
            AccountSeam::current().fetchUserInfo(false);
            SettingsSyncSeam::current().start();
        },
        [this] { startUpgradeClient(); },
        [] {
            const QString openKey = QStringLiteral("OpenConfigurationAfterStart");
            if (LocalStorage.contains(openKey)) {
                ZuvConf::ZuvConfManage::instance()->ShowWindow(
                    LocalStorage.get(openKey, QString()).toString());
                LocalStorage.remove(openKey);
            }
        },
        [] { cleanTempFiles(); },
        [this] {
            RecordingRecoveryManager::prompt(std::exchange(mInterruptedRecordings, {}), nullptr);
            if (Velmo::instance()->isFirstRun() && mTutorial) {
                mTutorial->show();
            }
            // The hotkeys are registered 100 ms after their actions exist, so conflicts are known now.
            checkShortcutConflict();
            mDelayInitDone = true;
            qInfo() << "[MainApplication::delayInit] Delayed start-up finished";
        }};
    for (const std::function<void()>& piece : pieces) {
        TurnQueue::post(this, piece);
    }
}
