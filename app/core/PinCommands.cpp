#include "core/PinCommands.h"

#include "base/seams/CaptureWindowsSeam.h"
#include "base/seams/NotificationSeam.h"
#include "base/seams/OverlaySeam.h"
#include "base/seams/PinSeam.h"
#include "base/seams/UsageTrackSeam.h"
#include "configuration/ZuvConfManage.h"
#include "notification/JuxMsgBox.h"
#include "saving/PixmapUtils.h"
#include "systemutils/ExplorerSelection.h"
#include "utils/FormattedPath.h"
#include "utils/JuxLocalStorage.h"
#include "utils/LogSafe.h"
#include "widget/DialogUtils.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace {

const int kToastWarning = 2;

PinCommands::ConfirmFunction& confirmFunction()
{
    static PinCommands::ConfirmFunction function = [](const QString& title, const QString& message,
                                                      bool* notAskAgain) {
        JuxMsgBox box;
        box.setTitle(title);
        box.setMessage(message);
        box.setNotAskAgainVisible(true);
        box.setNotAskAgainText(QObject::tr("Don't ask again"));
        box.setButton(JuxMsgBox::ButtonConfirm, QObject::tr("Yes"), JuxMsgBox::ButtonColorMain);
        box.setButton(JuxMsgBox::ButtonCancel, QObject::tr("Cancel"), JuxMsgBox::ButtonColorNone);
        const int answer = box.exec();
        *notAskAgain = box.isNotAskAgain();
        return answer;
    };
    return function;
}

PinCommands::FolderFunction& folderFunction()
{
    static PinCommands::FolderFunction function = [](const QString& caption) {
        return GetExistingDirectoryByDialog(nullptr, caption, QDir::homePath(), QString(), nullptr, {});
    };
    return function;
}

// Asks unless the answer is remembered under `key`; true to go on. rememberOnCancel: a ticked
// box is kept even when the user cancels.
bool confirmed(const QString& key, const QString& title, const QString& message, bool rememberOnCancel)
{
    if (LocalStorage.get(key, false).toBool()) {
        return true;
    }
    bool notAskAgain = false;
    const int answer = confirmFunction()(title, message, &notAskAgain);
    if (notAskAgain && (answer == 1 || rememberOnCancel)) {
        LocalStorage.set(key, true);
        LocalStorage.save();
    }
    return answer == 1;
}

// base.suffix, or base_n.suffix for the first n that is free.
QString freeFileName(const QString& file)
{
    if (!QFileInfo::exists(file)) {
        return file;
    }
    const QFileInfo info(file);
    for (int n = 1;; ++n) {
        const QString candidate = info.dir().filePath(
            QStringLiteral("%1_%2.%3").arg(info.completeBaseName()).arg(n).arg(info.suffix()));
        if (!QFileInfo::exists(candidate)) {
            return candidate;
        }
    }
}

} // namespace

void PinCommands::setConfirmFunction(ConfirmFunction function)
{
    confirmFunction() = std::move(function);
}

void PinCommands::setFolderFunction(FolderFunction function)
{
    folderFunction() = std::move(function);
}

void PinCommands::closeAllPin()
{
    PinSeam& pins = PinSeam::current();
    const int n = pins.openPins().size();
    if (n == 0) {
        return;
    }
    if (!confirmed(QStringLiteral("CloseAllPinConfirm"), tr("Close Confirmation"),
                   tr("Close all %1 pins?").arg(n), true)) {
        return;
    }
    pins.closeAllPins();
}

void PinCommands::destoryAllPin()
{
    PinSeam& pins = PinSeam::current();
    const QList<QObject*> open = pins.openPins();
    if (open.isEmpty()) {
        return;
    }
    if (!confirmed(QStringLiteral("DestoryAllPinConfirm"), tr("Destroy Pins"),
                   tr("Destroy all pins?\nThis cannot be undone."), false)) {
        return;
    }
    for (QObject* pin : open) {
        pins.destroyPin(pin);
    }
}

void PinCommands::hideOrShowAllPin()
{
    PinSeam& pins = PinSeam::current();
    if (pins.openPins().isEmpty()) {
        return;
    }
    const bool hide = !pins.isAllPinsHidden();
    // Their stacking as the user sees it while asking: the question's window, as it closes, gives
    // the focus back to a pin, which the window manager may raise above the others.
    QList<QPointer<QObject>> stacking;
    if (hide) {
        for (QObject* pin : pins.pinsTopmostFirst()) {
            stacking << pin;
        }
    }
    if (!confirmed(QStringLiteral("HideOrShowAllPinConfirm"), tr("Hide/Show all"),
                   tr("Hide or show all pinned windows?"), true)) {
        return;
    }
    if (hide) {
        // A pin closed while the question was open is left out.
        QList<QObject*> stillOpen;
        for (const QPointer<QObject>& pin : qAsConst(stacking)) {
            if (pin) {
                stillOpen << pin.data();
            }
        }
        pins.hideAllPinsAsStacked(stillOpen);
    } else {
        pins.setAllPinsHidden(false, {});
    }
}

void PinCommands::hideOrShowPinsExceptSelected()
{
    PinSeam& pins = PinSeam::current();
    if (pins.isAllPinsHidden()) {
        pins.setAllPinsHidden(false, {});
        return;
    }
    const QList<QObject*> open = pins.openPins();
    QList<QObject*> keep;
    for (QObject* pin : pins.selectedPins()) {
        if (open.contains(pin)) {
            keep.append(pin);
        }
    }
    if (keep.isEmpty()) {
        QObject* active = QApplication::activeWindow();
        if (active && open.contains(active)) {
            keep.append(active);
        }
    }
    if (keep.isEmpty()) {
        NotificationSeam::current().showToast(
            kToastWarning, tr("No pins are currently selected. Please select pins and try again."), 3000);
        return;
    }
    pins.setAllPinsHidden(true, keep);
}

bool PinCommands::isAllPinHide()
{
    return PinSeam::current().isAllPinsHidden();
}

bool PinCommands::restoreLastClosedPin()
{
    if (PinSeam::current().restoreLastClosedPin()) {
        return true;
    }
    AppNotice notice;
    notice.title = tr("Restore failed");
    notice.text = tr("No available record found");
    NotificationSeam::current().showNotification(notice);
    QTimer::singleShot(0, qApp, []() { PinSeam::current().activateTopPin(false); });
    return false;
}

void PinCommands::trigMousePenetration()
{
    PinSeam& pins = PinSeam::current();
    if (QObject* pin = pins.pinAtPos(QCursor::pos())) {
        pins.setMousePenetration(pin, !pins.isMousePenetration(pin));
        return;
    }
    for (QObject* open : pins.openPins()) {
        if (pins.isMousePenetration(open)) {
            pins.setMousePenetration(open, false);
        }
    }
}

int PinCommands::pinFromClipBoard()
{
    CaptureWindowsSeam& capture = CaptureWindowsSeam::current();
    OverlaySeam& overlay = OverlaySeam::current();
    if (capture.isLongShotOpen() || overlay.isOverlayVisible()) {
        if (!QApplication::activeModalWidget()) {
            overlay.pinFromOpenCapture();
        }
        return 1;
    }
    if (capture.isRecordingOpen()) {
        return 1;
    }
    bool handled = false;
    PinSeam::current().loadFromMimeData(QApplication::clipboard()->mimeData(), &handled);
    if (!handled) {
        NotificationSeam::current().showToast(kToastWarning, tr("No data available in clipboard for pinning"),
                                              2000);
    }
    return 1;
}

bool PinCommands::pinFromFiles(const QStringList& files, const QString& source)
{
    if (files.isEmpty()) {
        return false;
    }
    QList<QUrl> urls;
    for (const QString& file : files) {
        const QFileInfo info(file);
        if (info.exists()) {
            urls.append(QUrl::fromLocalFile(info.absoluteFilePath()));
        }
    }
    if (urls.isEmpty()) {
        return false;
    }
    QMimeData data;
    data.setUrls(urls);
    PinSeam::current().loadFromMimeData(&data, nullptr);
    QJsonObject properties{{"FileCount", QString::number(urls.size())}};
    if (!source.isEmpty()) {
        properties.insert("Source", source);
    }
    UsageTrackSeam::current().trackEvent(QStringLiteral("PinFromFiles"), properties);
    return true;
}

bool PinCommands::pinSelectedFile()
{
    const QList<QUrl> urls = getExplorerSelectedFiles();
    if (urls.isEmpty()) {
        AppNotice notice;
        notice.title = tr("Velmo Notification");
        notice.text = tr("No selected files detected");
        notice.actionText = tr("Modify Hotkeys");
        notice.action = []() {
            ZuvConf::ZuvConfManage::instance()->ShowWindow(QStringLiteral("Shortcuts/Actions"));
        };
        NotificationSeam::current().showNotification(notice);
        UsageTrackSeam::current().trackEvent(QStringLiteral("PinSelectedFileFailed"), {});
        UsageTrackSeam::current().trackFailure(QStringLiteral("pin"),
                                               QStringLiteral("selected_file_unavailable"),
                                               QStringLiteral("pin_from_selected_file"));
        return false;
    }
    QStringList paths;
    for (const QUrl& url : urls) {
        paths.append(url.toLocalFile());
    }
    return pinFromFiles(paths, QStringLiteral("Shortcut"));
}

static void setAllPinDisplayMode(int mode)
{
    PinSeam& pins = PinSeam::current();
    for (QObject* pin : pins.openPins()) {
        if (pin->property("DisplayMode").toInt() != mode) {
            pins.setDisplayMode(pin, mode);
        }
    }
}

void PinCommands::setAllPinToRoiMode()
{
    setAllPinDisplayMode(1);
}

void PinCommands::unsetAllPinToRoiMode()
{
    setAllPinDisplayMode(0);
}

static PinCommands::FileNameFunction& fileNameFunction()
{
    static PinCommands::FileNameFunction function;
    return function;
}

void PinCommands::setSaveFileNameFunction(FileNameFunction function)
{
    fileNameFunction() = std::move(function);
}

QString PinCommands::buildSaveFileName(const QString& extension)
{
    if (fileNameFunction()) {
        return fileNameFunction()(extension);
    }
    return QStringLiteral("Velmo_") + getTimeFileName(extension);
}

void PinCommands::saveAllPinImageTo(const QString& path)
{
    PinSeam& pins = PinSeam::current();
    const QList<QObject*> open = pins.openPins();
    if (open.isEmpty()) {
        return;
    }
    const QFileInfo name(buildSaveFileName(QStringLiteral("png")));
    const QString base = name.baseName();
    const QString suffix = name.suffix();
    QDir().mkpath(path);
    QString firstFailure;
    for (int i = 0; i < open.size(); ++i) {
        const QString file = freeFileName(QStringLiteral("%1/%2_(%3).%4").arg(path, base).arg(i).arg(suffix));
        QString failure;
        if (!SaveQImage(pins.grabPixmap(open.at(i)).toImage(), file, 100, false, &failure)) {
            qWarning() << "[PinCommands::saveAllPinImageTo] Failed to save" << describePathForLog(file);
            if (firstFailure.isEmpty()) {
                firstFailure = failure + QStringLiteral("\n\n") +
                               QObject::tr("File: %1").arg(QDir::toNativeSeparators(file));
            }
        }
    }
    if (!firstFailure.isEmpty()) {
        NotificationSeam::current().showWarningBox(tr("Save all pin images to"), firstFailure);
    }
}

void PinCommands::saveAllPinImageWithDialog()
{
    const QString folder = folderFunction()(tr("Save all pin images to"));
    if (!folder.isEmpty()) {
        saveAllPinImageTo(folder);
    }
}

void PinCommands::switchPinGroup()
{
    PinSeam::current().showGroupSwitchWindow();
}
