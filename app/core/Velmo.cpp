#include "core/Velmo.h"

#include "actions/VelmoActionManage.h"
#include "base/AppHelpers.h"
#include "base/QuitWatchdog.h"
#include "base/ScriptEnums.h"
#include "base/ThreadWorker.h"
#include "base/seams/AccountSeam.h"
#include "base/seams/CaptureWindowsSeam.h"
#include "base/seams/DesktopBarSeam.h"
#include "base/seams/NotificationSeam.h"
#include "base/seams/PinSeam.h"
#include "base/seams/ScreenshotSeam.h"
#include "base/seams/SettingsSyncSeam.h"
#include "base/seams/ShotHandoffSeam.h"
#include "base/seams/TranslationSeam.h"
#include "config/SettingsGroups.h"
#include "configuration/ConfStorage.h"
#include "configuration/ZuvConfManage.h"
#include "core/AppCoreSettings.h"
#include "core/GlobalMouseCommands.h"
#include "core/PinCommands.h"
#include "longshot/LongShotLauncher.h"
#include "ocr/OcrStartup.h"
#include "platform/kits/DetachedProcess.h"
#include "screenshot/ScreenShotLauncher.h"
#include "systemutils/ShellIntegration.h"
#include "systemutils/WindowStateUtils.h"
#include "upgrade/JuxUpgrade.h"
#include "utils/JuxBugReport.h"
#include "utils/JuxLocalStorage.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDateTime>
#include <QDebug>
#include <QMimeData>
#include <QProcess>

#include <cmath>
#include <cstdlib>

namespace {

Velmo* gVelmoInstance = nullptr;

constexpr int kMinuteMs = 60000;
constexpr int kRunSystemSyncTimeoutMs = 30000;

bool splitCommand(const QString& cmd, QString* program, QStringList* args)
{
    QStringList parts = QProcess::splitCommand(cmd);
    if (parts.isEmpty() || parts.first().isEmpty()) {
        return false;
    }
    *program = parts.takeFirst();
    *args = parts;
    return true;
}

} // namespace

Velmo* Velmo::instance()
{
    if (!gVelmoInstance) {
        gVelmoInstance = new Velmo;
    }
    return gVelmoInstance;
}

bool Velmo::exists()
{
    return gVelmoInstance != nullptr;
}

Velmo::Velmo()
{
    gVelmoInstance = this;
    connect(&mMinuteTimer, &QTimer::timeout, this, &Velmo::onMinuteTimer);
    mMinuteTimer.setInterval(kMinuteMs);
    mMinuteTimer.start();
    mIsFirstRun = LocalStorage.get(QStringLiteral("IsFirstRun"), true).toBool();
    if (mIsFirstRun) {
        LocalStorage.set(QStringLiteral("IsFirstRun"), false);
    }
}

Velmo::~Velmo()
{
    if (gVelmoInstance == this) {
        gVelmoInstance = nullptr;
    }
    VelmoActionManage::release();
}

void Velmo::setFlag(Flag flag, bool on)
{
    if (on) {
        mFlags |= flag;
    } else {
        mFlags &= ~static_cast<quint32>(flag);
    }
}

void Velmo::registerUrlScheme()
{
    RegisterUrlScheme(QStringLiteral("velmo"), QStringLiteral("Velmo"));
}

void Velmo::initGlobalMouse()
{
    if (mGlobalMouse) {
        return;
    }
    mGlobalMouse = new GlobalMouseCommands(this);
    connect(mGlobalMouse, &GlobalMouseCommands::sigFeatureUsed, this, &Velmo::sigFeatureUsed);
    // The gesture settings re-apply the whole set through the settings' applier.
    setGlobalMouseConfApplier([]() {
        // Outlives this object in the settings.
        if (Velmo::exists()) {
            Velmo::instance()->applyGlobalMouseConf();
        }
    });
}

void Velmo::applyGlobalMouseConf()
{
    if (mGlobalMouse) {
        mGlobalMouse->applyGlobalMouseConf();
    }
}

void Velmo::resetGlobalMouseState()
{
    if (mGlobalMouse) {
        mGlobalMouse->resetGlobalMouseState();
    }
}

void Velmo::onMinuteTimer()
{
    ++mMinuteCount;
    if (mMinuteCount % 5 == 1) {
        SettingsSyncSeam::current().syncIfLocalChanged();
        DesktopBarSeam::current().apply();
    }
    if (mMinuteCount % 600 == 599) {
        qWarning() << "[Velmo::onMinuteTimer] Minute Task: Ten Hour Timer Triggered";
        if (AccountSeam::current().isSignedIn()) {
            qWarning() << "[Velmo::onMinuteTimer] Time Task: Refresh User Info";
            AccountSeam::current().fetchUserInfo(false);
        }
        qWarning() << "[Velmo::onMinuteTimer] Time Task: Check for New Version";
        JuxUpgrade::instance()->checkNewVersion(false);
        qWarning() << "[Velmo::onMinuteTimer] Time Task: Ten Hour Timer Finished";
    }
}

void Velmo::quit()
{
    if (mQuitting) {
        qWarning() << "[Velmo::quit] Quit already in progress";
        return;
    }
    mQuitting = true;
    qWarning() << "[Velmo::quit] Velmo is quitting";
    ZuvConf::ZuvConfManage::instance()->closeConfigWindow();
    if (!saveEverything()) {
        std::_Exit(1);
    }
    QCoreApplication::processEvents();
    QCoreApplication::quit();
}

bool Velmo::saveEverything()
{
    DisableCrashRestart();
    // Disarmed where the program's teardown ends (velmoMain).
    if (!QuitWatchdog::arm(kQuitWatchdogSecs * 1000)) {
        // Without a watchdog the quit would have no bound: end now rather than risk hanging.
        qWarning() << "[Velmo::saveEverything] Cannot start the quit watchdog, saving and ending at once";
        LocalStorage.save();
        ConfStorage::instance()->saveToLocalConfFile();
        return false;
    }
    // The stores go first: the steps below may run into the watchdog.
    LocalStorage.save();
    ConfStorage::instance()->saveToLocalConfFile();
    OcrStartup::shutdown();
    ThreadWorker::shutdown(5000);
    PinSeam::current().shutdown();
    return true;
}

void Velmo::saveForLostDisplay()
{
    mQuitting = true;
    saveEverything();
}

void Velmo::openDoc()
{
    OpenQuickStartDoc();
}

void Velmo::onUrlHandler(const QString& url)
{
    if (url.startsWith(QLatin1String("velmo://login"), Qt::CaseSensitive)) {
        qApp->setProperty("LoginCallback", url);
    }
}

void Velmo::openConfigurationWindow()
{
    ZuvConf::ZuvConfManage::instance()->ShowWindow(QString());
}

bool Velmo::translateClipboard()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const int mode = AppCoreSettings::instance().translationMode == 2 ? 2 : 1;
    const bool usable = data && (data->hasImage() || data->hasText() || data->hasUrls());
    if (!usable) {
        NotificationSeam::current().showToast(2, tr("No data available in clipboard for translation"), 2000);
        return false;
    }
    return TranslationSeam::current().translateClipboard(data, mode);
}

void Velmo::moveCursorBy(int x, int y)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - mLastNudgeTime < 100) {
        mNudgeFactor = std::min(mNudgeFactor * 1.1, 30.0);
    } else {
        mNudgeFactor = 1.0;
    }
    mLastNudgeTime = now;
    const QPoint pos = QCursor::pos();
    QCursor::setPos(pos.x() + static_cast<int>(std::trunc(x * mNudgeFactor)),
                    pos.y() + static_cast<int>(std::trunc(y * mNudgeFactor)));
}

void Velmo::disableShortcuts(bool checked)
{
    const bool enabled = !checked;
    if (enabled == VelmoActionManage::globalShortcutEnabled()) {
        return;
    }
    VelmoActionManage::setGlobalShortcutEnabled(enabled);
    VelmoActionManage::instance()->applyGlobalShortcutEnable();
    applyGlobalMouseConf();
}

bool Velmo::isDisableShortcuts()
{
    return !VelmoActionManage::globalShortcutEnabled();
}

void Velmo::runSystem(const QString& cmd)
{
    QString program;
    QStringList args;
    if (!splitCommand(cmd, &program, &args)) {
        qWarning() << "[Velmo::runSystem] Empty command, nothing started";
        return;
    }
    if (!velmo::kits::DetachedProcess::start(program, args)) {
        qWarning() << "[Velmo::runSystem] The command could not be started";
    }
}

QJsonObject Velmo::runSystemSync(const QString& cmd)
{
    QJsonObject result{{QStringLiteral("code"), 0},
                       {QStringLiteral("error"), QString()},
                       {QStringLiteral("output"), QString()}};
    QString program;
    QStringList args;
    if (!splitCommand(cmd, &program, &args)) {
        qWarning() << "[Velmo::runSystemSync] Empty command, nothing started";
        result.insert(QStringLiteral("code"), -1);
        return result;
    }
    QProcess process;
    process.start(program, args, QIODevice::ReadWrite);
    process.waitForFinished(kRunSystemSyncTimeoutMs);
    result.insert(QStringLiteral("code"), process.exitCode());
    result.insert(QStringLiteral("error"), QString::fromUtf8(process.readAllStandardError()));
    result.insert(QStringLiteral("output"), QString::fromUtf8(process.readAllStandardOutput()));
    return result;
}

void Velmo::toggleWindowTopmostUnderMouse()
{
    const bool topmost = toggleWindowTopmostAtPoint(QCursor::pos());
    if (topmost) {
        NotificationSeam::current().showToast(0, tr("Window set to topmost"), 2000);
    } else {
        NotificationSeam::current().showToast(2, tr("Window no longer on top"), 2000);
    }
}

bool Velmo::screenShot(int action)
{
    return ScreenshotSeam::current().screenShot(action);
}

bool Velmo::screenShotAndEdit()
{
    return screenShot(ShotAction::Edit);
}

bool Velmo::screenShotAndCopy()
{
    return screenShot(ShotAction::Copy);
}

bool Velmo::screenShotAndPin()
{
    return screenShot(ShotAction::Pin);
}

bool Velmo::screenShotAndCopyOcr()
{
    return screenShot(ShotAction::CopyOcrText);
}

bool Velmo::openCustomScreenShot()
{
    return ScreenshotSeam::current().openCustomScreenShot();
}

bool Velmo::setScreenShotRect(int x, int y, int width, int height)
{
    return ScreenShotLauncher::instance()->setScreenShotRect(x, y, width, height);
}

bool Velmo::setScreenShotRectRadius(double ratio)
{
    return ScreenShotLauncher::instance()->setScreenShotRectRadius(ratio);
}

bool Velmo::switchScreenshotMode()
{
    return ScreenShotLauncher::instance()->switchScreenshotMode();
}

bool Velmo::delayScreenShot(double delaySeconds, bool hasPos, int posX, int posY, int hasSize, int width,
                            int height, double radius, double rectRatio)
{
    Q_UNUSED(radius);
    return ScreenShotLauncher::instance()->delayScreenShot(delaySeconds, hasPos, posX, posY, hasSize, width,
                                                           height, rectRatio);
}

void Velmo::delayScreenShotWithTips(double delaySeconds, QRect shotRect, QSize shotSize, double rectRatio,
                                    QRect anchorRect)
{
    ScreenShotLauncher::instance()->delayScreenShotWithTips(delaySeconds, shotRect, shotSize, rectRatio,
                                                            anchorRect);
}

void Velmo::delayScreenShotWithTips(double delaySeconds, QRect shotRect, QSize shotSize, double rectRatio)
{
    delayScreenShotWithTips(delaySeconds, shotRect, shotSize, rectRatio, QRect());
}

void Velmo::delayScreenShotWithTips(double delaySeconds, QRect shotRect, QSize shotSize)
{
    delayScreenShotWithTips(delaySeconds, shotRect, shotSize, -1, QRect());
}

void Velmo::delayScreenShotWithTips(double delaySeconds, QRect shotRect)
{
    delayScreenShotWithTips(delaySeconds, shotRect, QSize(), -1, QRect());
}

void Velmo::delayScreenShotWithTips(double delaySeconds)
{
    delayScreenShotWithTips(delaySeconds, QRect(), QSize(), -1, QRect());
}

QRect Velmo::getSpRect(int type)
{
    return ScreenShotLauncher::getSpRect(type);
}

QRect Velmo::genRect(int x, int y, int width, int height)
{
    return QRect(x, y, width, height);
}

QRect Velmo::genRectUnderCursor(int width, int height)
{
    return ScreenShotLauncher::fittedCursorRect(QSize(width, height));
}

void Velmo::directScreenShot(QRect shotRect, int shotAction)
{
    ScreenShotLauncher::instance()->directScreenShot(shotRect, shotAction);
}

void Velmo::directScreenShotAndSaveTo(QRect shotRect, QString filePath)
{
    ScreenShotLauncher::instance()->directScreenShotAndSaveTo(shotRect, filePath);
}

void Velmo::directScreenShotSpRect(int type, int shotAction)
{
    directScreenShot(getSpRect(type), shotAction);
}

void Velmo::longScreenShot(QRect baseRect, QMap<QString, QString> varMap)
{
    LongShotLauncher::open(baseRect, varMap);
}

void Velmo::longScreenShot(QRect baseRect)
{
    longScreenShot(baseRect, {});
}

void Velmo::gifScreenShot(QRect baseRect, QMap<QString, QString> varMap)
{
    ShotHandoffSeam::current().gifScreenShot(baseRect, varMap);
}

void Velmo::gifScreenShot(QRect baseRect)
{
    gifScreenShot(baseRect, {});
}

void Velmo::openLongScreenShot(int x, int y, int width, int height)
{
    longScreenShot(QRect(x, y, width, height));
}

void Velmo::openGifScreenShot(int x, int y, int width, int height)
{
    gifScreenShot(QRect(x, y, width, height));
}

bool Velmo::gifShotPause()
{
    CaptureWindowsSeam& capture = CaptureWindowsSeam::current();
    if (!capture.isRecordingOpen()) {
        return false;
    }
    capture.setRecordingPaused(!capture.isRecordingPaused());
    return true;
}

bool Velmo::hasLongShotWidget()
{
    return CaptureWindowsSeam::current().isLongShotOpen();
}

int Velmo::pinFromClipBoard()
{
    return PinCommands::pinFromClipBoard();
}

int Velmo::pinFromCilpBoard()
{
    return PinCommands::pinFromClipBoard();
}

bool Velmo::restoreLastClosedPin()
{
    return PinCommands::restoreLastClosedPin();
}

void Velmo::switchPinGroup()
{
    PinCommands::switchPinGroup();
}

void Velmo::closeAllPin()
{
    PinCommands::closeAllPin();
}

void Velmo::destoryAllPin()
{
    PinCommands::destoryAllPin();
}

void Velmo::hideOrShowAllPin()
{
    PinCommands::hideOrShowAllPin();
}

void Velmo::hideOrShowPinsExceptSelected()
{
    PinCommands::hideOrShowPinsExceptSelected();
}

bool Velmo::isAllPinHide()
{
    return PinCommands::isAllPinHide();
}

bool Velmo::pinSelectedFile()
{
    return PinCommands::pinSelectedFile();
}

bool Velmo::pinFromFiles(const QStringList& files, const QString& source)
{
    return PinCommands::pinFromFiles(files, source);
}

bool Velmo::pinFromFiles(const QStringList& files)
{
    return PinCommands::pinFromFiles(files);
}

void Velmo::trigMousePenetration()
{
    PinCommands::trigMousePenetration();
}

void Velmo::setAllPinToRoiMode()
{
    PinCommands::setAllPinToRoiMode();
}

void Velmo::unsetAllPinToRoiMode()
{
    PinCommands::unsetAllPinToRoiMode();
}

void Velmo::saveAllPinImageTo(const QString& path)
{
    PinCommands::saveAllPinImageTo(path);
}

void Velmo::saveAllPinImageWithDialog()
{
    PinCommands::saveAllPinImageWithDialog();
}

bool Velmo::canGloablMouseUse()
{
    return GlobalMouseCommands::canGloablMouseUse();
}
