#include "screenshot/WechatCaptureTips.h"

#include "screenshot/WechatCaptureTipsDialog.h"
#include "base/seams/ScreenshotSeam.h"
#include "base/seams/UsageTrackSeam.h"
#include "platform/desktop/JuxWindowNotify.h"
#include "systemutils/WindowStateUtils.h"
#include "utils/JuxLocalStorage.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>

namespace {

const char* const kDontShowKey = "WechatCaptureTipsDontShowAgain";

QPointer<WechatCaptureTipsDialog>& openTip()
{
    static QPointer<WechatCaptureTipsDialog> dialog;
    return dialog;
}

bool& continuing()
{
    static bool flag = false;
    return flag;
}

WechatCaptureTips::ActiveWindow& source()
{
    static WechatCaptureTips::ActiveWindow active;
    return active;
}

QString activeProcessPath()
{
    if (source().processPath) {
        return source().processPath();
    }
    return JuxWindowNotify::instance()->activeProcessPath();
}

quint64 activeWindowId()
{
    if (source().windowId) {
        return source().windowId();
    }
    return JuxWindowNotify::instance()->activeWindowId();
}

// The Windows client under Wine, or the native Linux client.
bool isWechatProcess(const QString& path)
{
    if (path.endsWith(QLatin1String("Weixin.exe"), Qt::CaseInsensitive)) {
        return true;
    }
    const QString name = QFileInfo(path).fileName();
    return name.compare(QLatin1String("wechat"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("weixin"), Qt::CaseInsensitive) == 0;
}

} // namespace

void WechatCaptureTips::setActiveWindowSource(ActiveWindow active)
{
    source() = std::move(active);
}

bool WechatCaptureTips::isContinuing()
{
    return continuing();
}

bool WechatCaptureTips::check()
{
    if (continuing()) {
        return false;
    }
    if (LocalStorage.get(QLatin1String(kDontShowKey), false).toBool()) {
        return false;
    }
    if (!isWechatProcess(activeProcessPath())) {
        return false;
    }
    if (!GetWindowIsNotRecord(activeWindowId())) {
        return false;
    }
    WechatCaptureTipsDialog* dialog = openDialog();
    dialog->activateWindow();
    dialog->raise();
    return true;
}

WechatCaptureTipsDialog* WechatCaptureTips::currentDialog()
{
    return openTip();
}

WechatCaptureTipsDialog* WechatCaptureTips::openDialog()
{
    if (!openTip()) {
        auto* dialog = new WechatCaptureTipsDialog(nullptr);
        openTip() = dialog;
        QObject::connect(dialog, &QDialog::finished, dialog, [dialog](int result) {
            const bool dontShow = dialog->isDontShowAgainChecked();
            if (dontShow) {
                LocalStorage.set(QLatin1String(kDontShowKey), true);
                LocalStorage.save();
            }
            const QString action = result == QDialog::Accepted ? QStringLiteral("Continue") : QStringLiteral("Cancel");
            UsageTrackSeam::current().trackEvent(
                QStringLiteral("WechatCaptureTipsDialog"),
                {{QStringLiteral("Action"), action}, {QStringLiteral("DontShowAgain"), dontShow}});
            if (result == QDialog::Accepted) {
                // The continued screenshot skips the check although WeChat is still in front.
                QTimer::singleShot(300, []() {
                    ScreenshotSeam::current().screenShot(0);
                    continuing() = false;
                });
                continuing() = true;
            }
            openTip().clear();
        });
        dialog->show();
    }
    return openTip();
}
