#include "desktopbar/DesktopBarHandle.h"

#include "desktopbar/DesktopBarConfig.h"
#include "desktopbar/DesktopBarDisplayMode.h"
#include "desktopbar/DesktopBarLocalStore.h"
#include "desktopbar/JuxDesktopBar.h"
#include "desktopbar/JuxDesktopBarCloseConfirmDialog.h"

#include "base/GlobalSettings.h"
#include "base/StaticDefaultLists.h"
#include "base/seams/AppEventsSeam.h"
#include "base/seams/ApplicationSeam.h"
#include "base/seams/PinSeam.h"
#include "base/seams/ScreenshotSeam.h"
#include "base/seams/ScriptSeam.h"
#include "configuration/ConfStorage.h"
#include "notification/JuxMsgBox.h"
#include "notification/JuxToastsMessage.h"
#include "style/PixelRatio.h"
#include "utils/JuxLocalStorage.h"
#include "widget/JuxProcessSelectDialog.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QImage>
#include <QDateTime>
#include <QDebug>
#include <QJsonObject>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace DesktopBarHandleImpl {

// The tutorial's feature number for a command started from the bar.
constexpr int kFeatureDesktopBar = 27;
const QString kModeKey = QStringLiteral("System.DesktopToolBar");
const QString kAlwaysShowKey = QStringLiteral("DesktopToolBall.AlwaysShow");
const QString kMorePanelKey = QStringLiteral("DesktopToolBall.MorePanel");
const QString kAlwaysHideKey = QStringLiteral("DesktopToolBall.AlwaysHide");
const QString kProcessListKey = QStringLiteral("DesktopToolBall.HideProcessList");
const QString kHideOnFullscreenKey = QStringLiteral("DesktopToolBall.HideOnFullscreen");
const QString kHideOnScreenshotKey = QStringLiteral("DesktopToolBall.HideOnScreenshot");

// The variables the bar's settings are bound to.
struct BarSettings
{
    QString alwaysShow;
    QString morePanel;
    QString alwaysHide;
    QString hideProcessList;
    bool hideOnFullscreen = true;
    bool hideOnScreenshot = true;
};

// Whether dropped data holds anything a pin can show: a drag may announce text, an image or
// files and then deliver nothing.
bool carriesContent(const QMimeData* data)
{
    if (!data) {
        return false;
    }
    const QList<QUrl> urls = data->urls();
    if (std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return !url.isEmpty(); })) {
        return true;
    }
    if (data->hasImage() && !qvariant_cast<QImage>(data->imageData()).isNull()) {
        return true;
    }
    return !data->text().trimmed().isEmpty() || !data->html().trimmed().isEmpty();
}

QString defaultList(const char* key)
{
    for (const StaticDefaults::KeyDefault* entry = StaticDefaults::desktopToolBallDefaults(); entry->key; ++entry) {
        if (qstrcmp(entry->key, key) == 0) {
            return QString::fromUtf8(entry->value);
        }
    }
    return QString();
}

BarSettings& settings()
{
    static BarSettings s{defaultList("DesktopToolBall.AlwaysShow"),
                         defaultList("DesktopToolBall.MorePanel"),
                         defaultList("DesktopToolBall.AlwaysHide"),
                         defaultList("DesktopToolBall.HideProcessList"),
                         true,
                         true};
    return s;
}

int& displayMode()
{
    return GlobalSettings::instance().system.desktopToolBar;
}

// The bar may be made before the user's language is installed: its buttons' names and tooltips
// are read again whenever a language catalogue comes or goes.
class LanguageWatch : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance() && !mPending) {
            // Once for the catalogues installed together, from the event loop: the old buttons
            // are let go with deleteLater, which a start-up event handler would leave undone.
            mPending = true;
            QTimer::singleShot(0, this, [this] {
                mPending = false;
                DesktopBarHandle::refreshActions();
            });
        }
        return false;
    }

private:
    bool mPending = false;
};

DesktopBarAction entry(const char* key, const char* name, const char* script, char16_t icon, const char* toolTip)
{
    return {QString::fromLatin1(key), DesktopBarHandle::tr(name), QString::fromLatin1(script), QString(QChar(icon)),
            DesktopBarHandle::tr(toolTip)};
}

} // namespace DesktopBarHandleImpl

using namespace DesktopBarHandleImpl;

QList<DesktopBarAction> DesktopBarHandle::buildActions()
{
    return {
        entry("screenshot", QT_TR_NOOP("Screenshot"), "velmo.screenShotAndEdit()", 0xE69C,
              QT_TR_NOOP("Take a screenshot")),
        entry("pin", QT_TR_NOOP("Pin"), "velmo.pinFromClipBoard()", 0xE617, QT_TR_NOOP("Pin from clipboard")),
        entry("delayScreenshot", QT_TR_NOOP("Delayed Screenshot"),
              "velmo.delayScreenShot(3, false, 0, 0, 0, 0, 0, 0, 0)", 0xE69E, QT_TR_NOOP("Take a delayed screenshot")),
        entry("ocr", QT_TR_NOOP("OCR"), "velmo.screenShot(ShotAction.CopyOcrText)", 0xE9CE,
              QT_TR_NOOP("Text recognition")),
        entry("longScreenshot", QT_TR_NOOP("Long Screenshot"), "velmo.screenShot(ShotAction.LongShot)", 0xE61A,
              QT_TR_NOOP("Scrolling screenshot")),
        entry("gif", QT_TR_NOOP("Record Screen"), "velmo.screenShot(ShotAction.GifShot)", 0xE7A6,
              QT_TR_NOOP("Record screen")),
        entry("translate", QT_TR_NOOP("Translate"), "velmo.screenShot(ShotAction.Translate)", 0xE67A,
              QT_TR_NOOP("Translate text")),
        entry("tableRecognition", QT_TR_NOOP("Table Recognition"), "velmo.screenShot(ShotAction.OcrTable)", 0xE674,
              QT_TR_NOOP("Recognize table")),
        entry("formulaRecognition", QT_TR_NOOP("Formula Recognition"),
              "velmo.screenShot(ShotAction.LatexRecognition)", 0xE683, QT_TR_NOOP("Recognize formula")),
    };
}

void InitDesktopToolBallConf()
{
    ConfStorage* store = ConfStorage::instance();
    BarSettings& s = settings();
    store->registerConf(kAlwaysShowKey, &s.alwaysShow);
    store->registerConf(kMorePanelKey, &s.morePanel);
    store->registerConf(kAlwaysHideKey, &s.alwaysHide);
    store->registerConf(kProcessListKey, &s.hideProcessList);
    store->registerConf(kHideOnFullscreenKey, &s.hideOnFullscreen);
    store->registerConf(kHideOnScreenshotKey, &s.hideOnScreenshot);
    // Program paths differ between systems: the list is kept per system.
    store->setFlag(kProcessListKey, 2, true);
}

bool DesktopBarHandle::isRunning()
{
    return JuxDesktopBar::instance() != nullptr;
}

void DesktopBarHandle::clearCloseUntil()
{
    LocalStorage.remove(DesktopBarLocalStore::kCloseUntil);
}

void DesktopBarHandle::apply()
{
    applyWith(false);
}

void DesktopBarHandle::applyInTurns()
{
    applyWith(true);
}

void DesktopBarHandle::applyWith(bool inTurns)
{
    if (displayMode() == static_cast<int>(DesktopBarDisplayMode::Disabled)) {
        JuxDesktopBar::destroyInstance();
        return;
    }
    switch (DesktopBarLocalStore::readCloseUntil()) {
    case DesktopBarLocalStore::CloseUntilState::Active:
        JuxDesktopBar::destroyInstance();
        return;
    case DesktopBarLocalStore::CloseUntilState::Expired:
        clearCloseUntil();
        break;
    case DesktopBarLocalStore::CloseUntilState::None:
        break;
    }
    if (JuxDesktopBar* bar = JuxDesktopBar::instance()) {
        bar->setDisplayMode(displayMode());
    } else {
        create(inTurns);
    }
    offerUpgradePrompt();
}

void DesktopBarHandle::create(bool inTurns)
{
    const BarSettings& s = settings();
    DesktopBarConfig config;
    config.actions = buildActions();
    config.alwaysShowKeys = s.alwaysShow;
    config.morePanelKeys = s.morePanel;
    config.alwaysHideKeys = s.alwaysHide;
    config.hideProcessList = s.hideProcessList;
    config.hideOnFullscreen = s.hideOnFullscreen;
    config.hideOnScreenshot = s.hideOnScreenshot;
    JuxDesktopBar* bar = inTurns ? JuxDesktopBar::createInTurns(config) : JuxDesktopBar::create(config);
    QCoreApplication::instance()->installEventFilter(new LanguageWatch(bar));
    ConfStorage* store = ConfStorage::instance();

    QObject::connect(bar, &JuxDesktopBar::sigActionTriggered, bar, [](const QString&, const QString& script) {
        AppEventsSeam::current().reportFeatureUsed(kFeatureDesktopBar);
        ScriptSeam::current().run(script);
    });
    QObject::connect(bar, &JuxDesktopBar::sigDelayedScreenshot, bar, [bar](int delayS, QRect geometry) {
        AppEventsSeam::current().reportFeatureUsed(kFeatureDesktopBar);
        ScreenshotSeam::current().delayScreenShotWithTips(double(delayS), geometry, QSize(), -1.0,
                                                          bar->ballRect());
    });
    QObject::connect(bar, &JuxDesktopBar::sigOpenConfig, bar,
                     [] { ApplicationSeam::current().openConfigurationWindow(); });
    QObject::connect(bar, &JuxDesktopBar::sigCloseToday, bar, &DesktopBarHandle::closeToday);
    QObject::connect(bar, &JuxDesktopBar::sigClosePermanent, bar, &DesktopBarHandle::closePermanently);
    QObject::connect(bar, &JuxDesktopBar::sigActionsChanged, bar,
                     [store](const QString& alwaysShow, const QString& morePanel, const QString& alwaysHide) {
                         store->set(kAlwaysShowKey, alwaysShow);
                         store->set(kMorePanelKey, morePanel);
                         store->set(kAlwaysHideKey, alwaysHide);
                     });
    QObject::connect(bar, &JuxDesktopBar::sigRestoreDefaultsRequested, bar, &DesktopBarHandle::restoreDefaults);
    QObject::connect(
        bar, &JuxDesktopBar::sigDropReceived, bar,
        [](const QMimeData* data) {
            if (!carriesContent(data)) {
                qInfo() << "[DesktopBarHandle::create] The drop holds nothing to pin";
                return;
            }
            PinSeam::current().loadFromMimeData(data, nullptr);
        },
        Qt::DirectConnection);
    QObject::connect(bar, &JuxDesktopBar::sigRequestHideOnFullscreen, bar, [bar, store](bool hide) {
        store->set(kHideOnFullscreenKey, hide);
        bar->setHideOnFullscreen(hide);
    });
    QObject::connect(bar, &JuxDesktopBar::sigRequestHideOnScreenshot, bar, [bar, store](bool hide) {
        store->set(kHideOnScreenshotKey, hide);
        bar->setHideOnScreenshot(hide);
    });
    QObject::connect(bar, &JuxDesktopBar::sigEditHideProcessListRequested, bar, &DesktopBarHandle::editHideProcessList);
    AppEventsSeam::current().watchScreenShots(
        bar, [bar](bool running) { bar->onScreenshotStateChanged(running); });
}

void DesktopBarHandle::refreshActions()
{
    if (JuxDesktopBar* bar = JuxDesktopBar::instance()) {
        bar->setActions(buildActions());
    }
}

void DesktopBarHandle::setEnabled(bool enabled)
{
    clearCloseUntil();
    const int current = displayMode();
    const int disabled = static_cast<int>(DesktopBarDisplayMode::Disabled);
    int mode = current;
    if (!enabled) {
        mode = disabled;
    } else if (current == disabled) {
        mode = static_cast<int>(DesktopBarDisplayMode::Ball);
    }
    if (mode != current) {
        ConfStorage::instance()->set(kModeKey, mode);
    }
    apply();
}

void DesktopBarHandle::onDisplayModeChanged()
{
    clearCloseUntil();
    apply();
    warnDragDropUnavailableAsAdmin();
}

void DesktopBarHandle::closeToday()
{
    LocalStorage.set(DesktopBarLocalStore::kCloseUntil,
                     DesktopBarLocalStore::nextMidnight(QDateTime::currentDateTime()));
    LocalStorage.save();
    QTimer::singleShot(0, [] { apply(); });
}

void DesktopBarHandle::closePermanently()
{
    clearCloseUntil();
    displayMode() = static_cast<int>(DesktopBarDisplayMode::Disabled);
    ConfStorage::instance()->set(kModeKey, static_cast<int>(DesktopBarDisplayMode::Disabled));
}

void DesktopBarHandle::restoreDefaults()
{
    ConfStorage* store = ConfStorage::instance();
    for (const QString& key : {kAlwaysShowKey, kMorePanelKey, kAlwaysHideKey}) {
        store->setToDefault(key, true);
    }
    if (JuxDesktopBar* bar = JuxDesktopBar::instance()) {
        const BarSettings& s = settings();
        bar->setActionLists(s.alwaysShow, s.morePanel, s.alwaysHide);
    }
}

void DesktopBarHandle::editHideProcessList()
{
    JuxProcessSelectDialog dialog(settings().hideProcessList, nullptr);
    QObject::connect(&dialog, &JuxProcessSelectDialog::sigRefreshSucceeded, &dialog, [&dialog] {
        JuxToastsMessage::Params params;
        params.type = JuxToastsMessage::ToastSuccess;
        params.text = tr("Refresh successful");
        params.displayTime = 2000;
        JuxToastsMessage::showMessage(params, &dialog);
    });
    if (dialog.exec() != QDialog::Accepted || !dialog.isChanged()) {
        return;
    }
    const QString list = dialog.processList();
    ConfStorage::instance()->set(kProcessListKey, list);
    if (JuxDesktopBar* bar = JuxDesktopBar::instance()) {
        bar->setHideProcessList(list);
    }
}

void DesktopBarHandle::offerUpgradePrompt()
{
    if (LocalStorage.get(DesktopBarLocalStore::kUpgradePromptShown, false).toBool()) {
        return;
    }
    LocalStorage.set(DesktopBarLocalStore::kUpgradePromptShown, true);
    if (ApplicationSeam::current().isFirstRun() || !ConfStorage::instance()->isDefault(kModeKey) ||
        !isRunning()) {
        return;
    }
    auto* dialog = new JuxDesktopBarCloseConfirmDialog(getPixelRatio(QCursor::pos()),
                                                       JuxDesktopBarCloseConfirmDialog::UpgradePrompt);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::accepted, [] { closePermanently(); });
    dialog->showAt(QRect());
}

void DesktopBarHandle::warnDragDropUnavailableAsAdmin()
{
    // Drops reach the bar through XDND whatever the program's rights: nothing to warn about.
}
