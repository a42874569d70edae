#include "pins/PinWindowRoute.h"

#include "pins/PinStoreWarmup.h"

#include "base/GlobalSettings.h"
#include "base/seams/NotificationSeam.h"
#include "base/seams/UsageTrackSeam.h"
#include "configuration/ConfStorage.h"
#include "pins/DownloadImageWindow.h"
#include "pins/PictureFileCheck.h"
#include "pins/PinDatabaseManage.h"
#include "pins/PinGroupManage.h"
#include "pins/PinTitle.h"
#include "pins/PinWindow.h"
#include "pins/PinWindowAnimation.h"
#include "pins/kinds/animation/PinWindowDynamicPicture.h"
#include "pins/kinds/color/PinWindowColor.h"
#include "pins/kinds/files/PinWindowFile.h"
#include "pins/kinds/image/PinWindowPixmap.h"
#include "pins/kinds/latex/PinWindowLatex.h"
#include "pins/kinds/text/PinWindowText.h"
#include "pins/kinds/winroi/PinWindowWinRoi.h"
#include "pins/selection/PinMutilSelect.h"
#include "platform/desktop/JuxWindowNotify.h"
#include "systemutils/WindowStateUtils.h"
#include "systemutils/WindowUtils.h"
#include "utils/ClipMetaData.h"
#include "utils/JuxLocalStorage.h"
#include "utils/LogSafe.h"
#include "utils/ShownText.h"

#include <QApplication>
#include <QDebug>
#include <QFileInfo>
#include <QMimeData>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace PinWindowRouteDetail {
PinWindowRoute* gRoute = nullptr;
PinGroupManage* gGroups = nullptr;
const QString kHideAll = QStringLiteral("HideAllPinWindow");

} // namespace PinWindowRouteDetail

PinWindowRoute* PinWindowRoute::instance()
{
    if (!PinWindowRouteDetail::gRoute) {
        PinWindowRouteDetail::gRoute = new PinWindowRoute();
    }
    return PinWindowRouteDetail::gRoute;
}

bool PinWindowRoute::exists()
{
    return PinWindowRouteDetail::gRoute != nullptr;
}

PinGroupManage* PinWindowRoute::groupManage()
{
    if (!PinWindowRouteDetail::gGroups) {
        PinWindowRouteDetail::gGroups = new PinGroupManage();
    }
    return PinWindowRouteDetail::gGroups;
}

QString PinWindowRoute::currentGroupId()
{
    return PinWindowRouteDetail::gGroups ? PinWindowRouteDetail::gGroups->currentGroupId() : QString();
}

PinWindowRoute::PinWindowRoute()
{
    registerKinds();
    groupManage();
    for (auto signal : {&QGuiApplication::screenAdded, &QGuiApplication::screenRemoved,
                        &QGuiApplication::primaryScreenChanged}) {
        connect(qApp, signal, this, [this]() {
            if (mScreensRefreshScheduled) {
                return;
            }
            mScreensRefreshScheduled = true;
            QTimer::singleShot(200, this, [this]() {
                mScreensRefreshScheduled = false;
                refreshScreens();
            });
        });
    }
    PinSeam::install(this);
    PinRecordClearing::setInstance(this);
    JuxWindowNotify::instance()->setEnhancePinTopmost([]() {
        return PinWindowRoute::exists() ? PinWindowRoute::instance()->topmostPinWindows() : QSet<quint64>();
    });
    ConfStorage::instance()->setConfChangedCallback(
        QStringLiteral("Pin.TitlePosition"), [](const QString&, const ConfValue*) {
            if (PinWindowRoute::exists()) {
                PinWindowRoute::instance()->updateTitlePositions();
            }
        });
    for (const char* key : {"Pin.Text.pinTextMaxTextWidth", "Pin.Text.pinTextMaxTextPadding",
                            "Pin.Text.DisplayHtmlStyle", "Pin.Text.pinHtmlMaxWidth", "Pin.Text.AdptiveDPI",
                            "Pin.Text.Font", "Pin.Text.Color", "Pin.Text.BackgroudColor"}) {
        ConfStorage::instance()->setConfChangedCallback(
            QLatin1String(key), [](const QString&, const ConfValue*) {
                if (PinWindowRoute::exists()) {
                    PinWindowRoute::instance()->scheduleTextPinsRefresh();
                }
            });
    }
}

void PinWindowRoute::scheduleTextPinsRefresh()
{
    if (mTextRefreshScheduled) {
        return;
    }
    mTextRefreshScheduled = true;
    QTimer::singleShot(100, this, [this]() {
        mTextRefreshScheduled = false;
        for (const QPointer<PinWindow>& pin : mPins) {
            if (auto* text = qobject_cast<PinWindowText*>(pin.data())) {
                text->updateTextItem();
            }
        }
    });
}

PinWindowRoute::~PinWindowRoute()
{
    // First: a pin the restore made but has not shown yet stays hidden.
    mDestroying = true;
    stopRestore();
    JuxWindowNotify::instance()->setEnhancePinTopmost(nullptr);
    const QList<QPointer<PinWindow>> pins = mPins;
    for (const QPointer<PinWindow>& pin : pins) {
        if (pin) {
            pin->closePinNoMarkClose();
        }
        // Deleted now: the database goes next.
        delete pin.data();
    }
    mPins.clear();
    PinDatabaseManage::destroyInstance();
    if (PinSeam::installed() == this) {
        PinSeam::install(nullptr);
    }
    if (PinRecordClearing::installed() == this) {
        PinRecordClearing::setInstance(nullptr);
    }
    if (PinWindowRouteDetail::gRoute == this) {
        PinWindowRouteDetail::gRoute = nullptr;
    }
}

void PinWindowRoute::shutdown()
{
    delete this;
}

QList<PinWindowKind> PinWindowRoute::builtInKinds()
{
    QList<PinWindowKind> kinds;
    kinds << PinWindowDynamicPicture::makeKind();
    kinds << PinWindowPixmap::makeKind();
    kinds << PinWindowColor::makeKind();
    kinds << PinWindowText::makeKind();
    kinds << PinWindowLatex::makeKind();
    kinds << PinWindowFile::makeKind();
    kinds << PinWindowWinRoi::makeKind();
    std::stable_sort(kinds.begin(), kinds.end(),
                     [](const PinWindowKind& a, const PinWindowKind& b) { return a.priority < b.priority; });
    return kinds;
}

void PinWindowRoute::registerKinds()
{
    mKinds = builtInKinds();
    for (const PinWindowKind& kind : mKinds) {
        if (kind.fromDataItem) {
            mKindsByName.insert(kind.name, kind);
        }
    }
}

void PinWindowRoute::registerKindForTest(const PinWindowKind& kind)
{
    mKinds.prepend(kind);
    if (kind.fromDataItem) {
        mKindsByName.insert(kind.name, kind);
    }
}

QList<PinWindow*> PinWindowRoute::pins() const
{
    QList<PinWindow*> list;
    for (const QPointer<PinWindow>& pin : mPins) {
        if (pin) {
            list << pin.data();
        }
    }
    return list;
}

PinWindow* PinWindowRoute::LoadPinWindowFromMimeData(const QMimeData* data, bool* handled, bool* repeated)
{
    if (handled) {
        *handled = false;
    }
    if (repeated) {
        *repeated = false;
    }
    if (!data) {
        qWarning() << "[PinWindowRoute::LoadPinWindowFromMimeData] data is null";
        return nullptr;
    }
    const GlobalSettings::Pin& settings = GlobalSettings::instance().pin;
    const bool keepHidden = isAllPinsHidden() && settings.keepOtherPinsHiddenOnNewPin;
    if (isAllPinsHidden() && !keepHidden) {
        setAllPinsHidden(false, QList<PinWindow*>());
    }
    const QString ownFormat = QString::fromLatin1(kVelmoMimeFormat);
    QMimeData trimmed;
    const QMimeData* source = data;
    if (data->hasFormat(ownFormat) && data->hasImage() && data->hasHtml()) {
        trimmed.setImageData(data->imageData());
        trimmed.setData(ownFormat, data->data(ownFormat));
        source = &trimmed;
    }
    const QByteArray hash = CalcMimieDataHash(source);
    if (!source->hasFormat(QStringLiteral("windowRoi"))) {
        for (PinWindow* pin : pins()) {
            if (pin->contentHash().isEmpty() || pin->contentHash() != hash) {
                continue;
            }
            const int action = settings.actionOnRepeatPin;
            const auto report = [pin, repeated, action](const char* name) {
                UsageTrackSeam::current().trackEvent(QStringLiteral("RepeatPin"),
                                                     {{QStringLiteral("Action"), QLatin1String(name)},
                                                      {QStringLiteral("PinType"), pin->kindName()}});
                if (repeated && action != 3) {
                    *repeated = true;
                }
            };
            if (action == 0) {
                report("None");
                return nullptr;
            }
            if (action == 1) {
                // The pin that holds this content already says so by shaking where it is.
                qInfo() << "[PinWindowRoute::LoadPinWindowFromMimeData] Repeated content, the pin shakes";
                if (PinWindowAnimation* animation = pin->animation()) {
                    animation->shake();
                }
                pin->show();
                pin->raise();
                pin->activateWindow();
                report("Shake");
                return nullptr;
            }
            if (action == 2) {
                restoreLastClosedPin();
                report("RestoreLastClose");
                return nullptr;
            }
            if (action == 3) {
                report("PinAgain");
                break;
            }
        }
    }
    bool downloadOffered = false;
    for (const PinWindowKind& kind : mKinds) {
        if (!(settings.pinSupportedType & kind.typeFlag)) {
            continue;
        }
        // HTML that only points at a web image is downloaded and comes back as an image.
        if ((kind.typeFlag & 4) && !downloadOffered) {
            downloadOffered = true;
            if (TryDownloadImageToPinFromMimeData(source)) {
                if (handled) {
                    *handled = true;
                }
                return nullptr;
            }
        }
        PinWindow* pin = kind.fromMimeData ? kind.fromMimeData(source) : nullptr;
        if (!pin) {
            continue;
        }
        if (pin->kindName() == QLatin1String("File")) {
            reportUnreadablePictures(source, true);
        }
        pin->setContentHash(hash);
        addPin(pin, keepHidden);
        pin->raise();
        pin->activateWindow();
        if (handled) {
            *handled = true;
        }
        return pin;
    }
    qInfo() << "[PinWindowRoute::LoadPinWindowFromMimeData] no kind took the data";
    reportUnreadablePictures(source, false);
    return nullptr;
}

void PinWindowRoute::reportUnreadablePictures(const QMimeData* data, bool pinnedAsFiles)
{
    QStringList names;
    bool tooLarge = false;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) {
            continue;
        }
        const QString path = url.toLocalFile();
        const PictureFileCheck::Result result = PictureFileCheck::check(path);
        if (result.problem == PictureFileCheck::Problem::None) {
            continue;
        }
        qWarning().noquote() << "[PinWindowRoute::reportUnreadablePictures] A picture cannot be read:"
                             << describePathForLog(path)
                             << (result.problem == PictureFileCheck::Problem::TooLarge ? "too large:"
                                                                                       : "damaged:")
                             << result.detail;
        tooLarge = tooLarge || result.problem == PictureFileCheck::Problem::TooLarge;
        names << QFileInfo(path).fileName();
    }
    if (names.isEmpty()) {
        return;
    }
    // A name is the user's own; long ones are cut so the notice stays a notice.
    QStringList shown;
    for (const QString& name : names.mid(0, 3)) {
        shown << QStringLiteral("\u201c%1\u201d").arg(ShownText::bounded(name, 80));
    }
    QString list = shown.join(QStringLiteral(", "));
    if (names.size() > 3) {
        list = tr("%1 and %n more", nullptr, int(names.size() - 3)).arg(list);
    }
    const bool one = names.size() == 1;
    AppNotice notice;
    notice.title = one ? tr("Picture cannot be shown") : tr("Pictures cannot be shown");
    if (one && tooLarge) {
        notice.text = tr("%1 has more pixels than Velmo can show.").arg(list);
    } else if (one) {
        notice.text = tr("%1 could not be read as a picture: it is damaged or cut short.").arg(list);
    } else {
        notice.text =
            tr("%1 could not be read as pictures: they are damaged, cut short or too large.").arg(list);
    }
    if (pinnedAsFiles) {
        notice.text += QLatin1Char(' ') + (one ? tr("It is pinned as a file instead.")
                                               : tr("They are pinned as files instead."));
    }
    NotificationSeam::current().showNotification(notice);
}

void PinWindowRoute::addPin(PinWindow* pin, bool showWhileHidden)
{
    registerPin(pin);
    if (keepHiddenWithTheOthers(pin, showWhileHidden)) {
        return;
    }
    pin->show();
    PinStoreWarmup::prepare(pin);
}

void PinWindowRoute::registerPin(PinWindow* pin)
{
    connect(pin, &PinWindowBase::sigClosed, this, [this, pin]() { onPinClosed(pin); });
    connect(pin, &PinWindow::sigDestroying, this, [this, pin]() {
        const bool listed = std::any_of(mPins.cbegin(), mPins.cend(), [pin](const QPointer<PinWindow>& p) {
            return p.data() == pin || !p;
        });
        forgetPin(pin);
        if (listed && !mClosingAll && !mDestroying) {
            scheduleActivateTopPin(false);
        }
    });
    mPins << QPointer<PinWindow>(pin);
}

bool PinWindowRoute::keepHiddenWithTheOthers(PinWindow* pin, bool showWhileHidden)
{
    if (!isAllPinsHidden()) {
        return false;
    }
    if (!mHiddenZOrder.contains(pin)) {
        mHiddenZOrder << pin;
    }
    if (showWhileHidden) {
        return false;
    }
    if (!mHiddenPins.contains(pin)) {
        mHiddenPins << pin;
    }
    pin->hide();
    return true;
}

PinRestoreQueue::Later PinWindowRoute::addPinShownLater(PinWindow* pin)
{
    registerPin(pin);
    if (keepHiddenWithTheOthers(pin, false)) {
        return {};
    }
    const QPointer<PinWindow> later(pin);
    PinRestoreQueue::Later steps;
    // Its native window and its store, made resident on the pool, are ready before the show.
    steps.prepare = [later] {
        if (later && !later->isVisible()) {
            later->winId();
            PinStoreWarmup::prepare(later);
        }
    };
    steps.show = [this, later]() -> QWindow* {
        if (!later || mDestroying || later->isVisible() || keepHiddenWithTheOthers(later, false)) {
            return nullptr;
        }
        later->show();
        return later->windowHandle();
    };
    return steps;
}

void PinWindowRoute::forgetPin(PinWindow* pin)
{
    for (int i = mPins.size() - 1; i >= 0; --i) {
        if (!mPins.at(i) || mPins.at(i).data() == pin) {
            mPins.removeAt(i);
        }
    }
}

void PinWindowRoute::onPinClosed(PinWindow* pin)
{
    if (mDestroying) {
        return;
    }
    mHiddenZOrder.removeAll(pin);
    mHiddenPins.removeAll(pin);
    forgetPin(pin);
    removeExcessClosedPins();
    if (!mClosingAll) {
        scheduleActivateTopPin(false);
    }
}

void PinWindowRoute::closeAllPin()
{
    const QList<PinWindow*> open = pins();
    if (open.isEmpty()) {
        return;
    }
    mClosingAll = true;
    for (const QPointer<PinWindow>& pin : QList<QPointer<PinWindow>>(open.begin(), open.end())) {
        // Closing one selected pin may have closed the others of its selection already.
        if (pin && mPins.contains(pin)) {
            pin->closePin();
        }
    }
    QTimer::singleShot(0, this, [this]() {
        mClosingAll = false;
        scheduleActivateTopPin(true);
    });
}

bool PinWindowRoute::clearPinsOnScreen()
{
    const QList<PinWindow*> open = pins();
    if (open.isEmpty()) {
        return false;
    }
    mClosingAll = true;
    for (PinWindow* pin : open) {
        pin->destoryPinNoConfirm();
    }
    QTimer::singleShot(0, this, [this]() {
        mClosingAll = false;
        scheduleActivateTopPin(true);
    });
    QList<PinDataItem> items = PinDatabaseManage::instance()->queryOnScreenPins(QString());
    for (PinDataItem& item : items) {
        item.deleteItself();
    }
    return true;
}

bool PinWindowRoute::isAllPinsHidden()
{
    return LocalStorage.get(PinWindowRouteDetail::kHideAll, false).toBool();
}

void PinWindowRoute::setAllPinsHidden(bool hide, const QList<PinWindow*>& exceptions)
{
    if (hide == isAllPinsHidden() && exceptions.isEmpty()) {
        return;
    }
    if (hide) {
        hidePins(visiblePinsTopmostFirst(), exceptions);
        return;
    }
    LocalStorage.set(PinWindowRouteDetail::kHideAll, hide);
    // Shown again as they were stacked, the topmost active.
    QList<QPointer<PinWindow>> stack;
    for (const QPointer<PinWindow>& pin : qAsConst(mHiddenZOrder)) {
        if (!pin || !mPins.contains(pin)) {
            continue;
        }
        if (mHiddenPins.contains(pin)) {
            pin->show();
        }
        stack << pin;
    }
    mHiddenZOrder.clear();
    mHiddenPins.clear();
    restackWhenShown(stack, kRestackTries);
}

void PinWindowRoute::hidePins(const QList<PinWindow*>& topmostFirst, const QList<PinWindow*>& exceptions)
{
    LocalStorage.set(PinWindowRouteDetail::kHideAll, true);
    mHiddenZOrder.clear();
    mHiddenPins.clear();
    for (PinWindow* pin : topmostFirst) {
        mHiddenZOrder << pin;
        if (exceptions.contains(pin)) {
            pin->show();
        } else {
            pin->hide();
            mHiddenPins << pin;
        }
    }
}

QList<QObject*> PinWindowRoute::pinsTopmostFirst()
{
    const QList<PinWindow*> stacked = visiblePinsTopmostFirst();
    return QList<QObject*>(stacked.cbegin(), stacked.cend());
}

void PinWindowRoute::hideAllPinsAsStacked(const QList<QObject*>& topmostFirst)
{
    if (isAllPinsHidden()) {
        return;
    }
    // The pins of the stacking still shown, in its order, then the others shown as they stand.
    const QList<PinWindow*> now = visiblePinsTopmostFirst();
    QList<PinWindow*> order;
    for (QObject* object : topmostFirst) {
        auto* pin = qobject_cast<PinWindow*>(object);
        if (pin && now.contains(pin) && !order.contains(pin)) {
            order << pin;
        }
    }
    for (PinWindow* pin : now) {
        if (!order.contains(pin)) {
            order << pin;
        }
    }
    hidePins(order, {});
}

void PinWindowRoute::restackWhenShown(const QList<QPointer<PinWindow>>& stack, int triesLeft, int checksLeft)
{
    // The window manager stacks a window it maps on top: the old order is put back only once it
    // has mapped them all.
    if (isAllPinsHidden()) {
        return;
    }
    bool mapped = true;
    QList<quint64> windows;
    for (const QPointer<PinWindow>& pin : stack) {
        if (!pin || !pin->isVisible()) {
            continue;
        }
        mapped = mapped && pin->windowHandle() && pin->windowHandle()->isExposed();
        windows << quint64(pin->winId());
    }
    if (!mapped && triesLeft > 0) {
        QTimer::singleShot(kRestackPollMs, this, [this, stack, triesLeft, checksLeft] {
            restackWhenShown(stack, triesLeft - 1, checksLeft);
        });
        return;
    }
    RestoreCandidateWindowZOrder(windows);
    if (checksLeft > 0) {
        QTimer::singleShot(kRestackPollMs * 5, this, [this, stack, windows, checksLeft] {
            if (!isAllPinsHidden() && GetCandidateWindowZOrder(windows) != windows) {
                restackWhenShown(stack, 0, checksLeft - 1);
            }
        });
    }
}

QList<PinWindow*> PinWindowRoute::visiblePinsTopmostFirst() const
{
    QMap<quint64, PinWindow*> byWindow;
    QList<quint64> windows;
    for (PinWindow* pin : pins()) {
        if (pin->isVisible()) {
            byWindow.insert(quint64(pin->winId()), pin);
            windows << quint64(pin->winId());
        }
    }
    QList<PinWindow*> ordered;
    for (quint64 window : GetCandidateWindowZOrder(windows)) {
        if (PinWindow* pin = byWindow.take(window)) {
            ordered << pin;
        }
    }
    // Visible pins the desktop did not report follow in list order.
    for (quint64 window : windows) {
        if (PinWindow* pin = byWindow.value(window)) {
            ordered << pin;
        }
    }
    return ordered;
}

void PinWindowRoute::setAllPinsHidden(bool hidden, const QList<QObject*>& except)
{
    QList<PinWindow*> exceptions;
    for (QObject* object : except) {
        if (auto* pin = qobject_cast<PinWindow*>(object)) {
            exceptions << pin;
        }
    }
    setAllPinsHidden(hidden, exceptions);
}

bool PinWindowRoute::activateTopPinNow(bool all)
{
    QList<quint64> candidates;
    for (PinWindow* pin : pins()) {
        if (pin->isVisible() && (all || pin->isWinStaysOnTop())) {
            candidates << quint64(pin->winId());
        }
    }
    return !candidates.isEmpty() && ActivateTopmostCandidateWindow(candidates);
}

void PinWindowRoute::scheduleActivateTopPin(bool all)
{
    if (mActivateScheduled) {
        return;
    }
    mActivateScheduled = true;
    QTimer::singleShot(0, this, [this, all]() {
        mActivateScheduled = false;
        activateTopPinNow(all);
    });
}

PinWindow* PinWindowRoute::pinAt(const QPoint& global) const
{
    for (const QPointer<PinWindow>& pin : mPins) {
        if (pin && pin->geometry().contains(global)) {
            return pin.data();
        }
    }
    return nullptr;
}

void PinWindowRoute::refreshScreens()
{
    for (PinWindow* pin : pins()) {
        if (pin->isVisible()) {
            pin->MakeSureDisplayed();
            pin->refreshPixelRatio();
        }
    }
}

QList<QObject*> PinWindowRoute::openPins()
{
    QList<QObject*> list;
    for (PinWindow* pin : pins()) {
        list << pin;
    }
    return list;
}

void PinWindowRoute::destroyPin(QObject* pin)
{
    if (auto* window = qobject_cast<PinWindow*>(pin)) {
        window->destoryPinNoConfirm();
    }
}

QObject* PinWindowRoute::pinAtPos(const QPoint& globalPos)
{
    return pinAt(globalPos);
}

void PinWindowRoute::setDisplayMode(QObject* pin, int mode)
{
    if (auto* window = qobject_cast<PinWindow*>(pin)) {
        window->setDisplayMode(mode, QPoint(0, 0));
    }
}

QPixmap PinWindowRoute::grabPixmap(QObject* pin)
{
    auto* window = qobject_cast<PinWindow*>(pin);
    return window ? window->grabPixmap(true) : QPixmap();
}

bool PinWindowRoute::isMousePenetration(QObject* pin)
{
    auto* window = qobject_cast<PinWindow*>(pin);
    return window && window->isMousePenetration();
}

void PinWindowRoute::setMousePenetration(QObject* pin, bool on)
{
    if (auto* window = qobject_cast<PinWindow*>(pin)) {
        window->setMousePenetration(on);
    }
}

QObject* PinWindowRoute::loadFromMimeData(const QMimeData* data, bool* handled, bool* repeated)
{
    return LoadPinWindowFromMimeData(data, handled, repeated);
}

bool PinWindowRoute::toggleHideOtherPins(PinWindowBase* pin)
{
    if (isAllPinsHidden()) {
        setAllPinsHidden(false, QList<PinWindow*>());
        for (PinWindow* open : pins()) {
            open->MakeSureDisplayed();
        }
        return false;
    }
    QList<PinWindow*> exceptions;
    if (auto* own = qobject_cast<PinWindow*>(pin)) {
        exceptions << own;
        if (PinMutilSelect::instance()->contains(own)) {
            for (PinWindow* selected : PinMutilSelect::instance()->selectedPins()) {
                if (selected != own) {
                    exceptions << selected;
                }
            }
        }
    }
    setAllPinsHidden(true, exceptions);
    return true;
}

void PinWindowRoute::switchToNextPin(PinWindowBase* pin)
{
    QList<PinWindow*> visible;
    for (PinWindow* open : pins()) {
        if (open->isVisible()) {
            visible << open;
        }
    }
    if (visible.size() < 2) {
        return;
    }
    const int at = visible.indexOf(qobject_cast<PinWindow*>(pin));
    PinWindow* next = visible.value(at < 0 ? 0 : (at + 1) % visible.size());
    next->raise();
    next->activateWindow();
}

QSet<quint64> PinWindowRoute::topmostPinWindows() const
{
    QSet<quint64> windows;
    if (mDestroying || QCoreApplication::closingDown()) {
        return windows;
    }
    for (PinWindow* pin : pins()) {
        if (pin->isWinStaysOnTop() && pin->isVisible()) {
            windows.insert(quint64(pin->winId()));
        }
    }
    return windows;
}

void PinWindowRoute::updateTitlePositions()
{
    for (PinWindow* pin : pins()) {
        if (pin->title()) {
            pin->title()->updatePosition();
        }
    }
}

QList<QObject*> PinWindowRoute::selectedPins()
{
    QList<QObject*> list;
    for (PinWindow* pin : PinMutilSelect::instance()->selectedPins()) {
        list << pin;
    }
    return list;
}
