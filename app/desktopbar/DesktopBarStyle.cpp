#include "desktopbar/DesktopBarStyle.h"

#include "desktopbar/DesktopBarResources.h"

#include "platform/desktop/WindowStateService.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "utils/JuxLocalStorage.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <memory>

#include <algorithm>
#include <cmath>
#include <limits>

namespace desktopbar {

void initResources()
{
    initDesktopBarResources();
}

QString styleSheetPath()
{
    return desktopBarStyleSheetPath();
}

void applyStyle(QWidget* widget, double ratio)
{
    AppleStyleParams params;
    params.qssFiles = QStringList{styleSheetPath()};
    params.pixelRatio = ratio;
    // The dialogs' sheet styles none of the bar's widgets, and Qt parses a sheet once per
    // window: with it, the five bar windows held 0.8 MB of parsed rules from the start on.
    params.withCommonWindowQss = false;
    params.themeMode = 0;
    JuxStyleTheme::instance()->appleStyleTo(widget, params);
}

bool readStoredInt(const QString& key, int* value)
{
    if (!LocalStorage.contains(key)) {
        return false;
    }
    bool ok = false;
    // Through 64 bits: a conversion straight to int would wrap a larger number silently.
    const qlonglong wide = LocalStorage.get(key, 0).toLongLong(&ok);
    if (!ok || wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        return false;
    }
    *value = static_cast<int>(wide);
    return true;
}

bool ratiosDiffer(double a, double b)
{
    return std::abs(a - b) * 1e12 > std::min(std::abs(a), std::abs(b));
}

QRect availableGeometryAt(const QPoint& point)
{
    if (QScreen* screen = QGuiApplication::screenAt(point)) {
        return screen->availableGeometry();
    }
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        return primary->availableGeometry();
    }
    return {};
}

double ratioAtWindow(const QWidget* window)
{
    const QRect geometry = window->geometry();
    if (!geometry.isValid() || geometry.isEmpty()) {
        return getPixelRatio(QRect(QCursor::pos(), QSize(1, 1)));
    }
    return getPixelRatio(geometry);
}

void prepareBarWindow(QWidget* window)
{
    const auto id = static_cast<velmo::platform::WindowStateService::WindowId>(window->internalWinId());
    if (!id) {
        return;
    }
    auto& service = velmo::platform::WindowStateService::instance();
    service.setAcceptsActivation(id, false);
    service.setSkipTaskbar(id, true);
    service.setKeepAbove(id, true);
}

void watchScreenRatio(QWidget* window, const std::function<void()>& onChange)
{
    QWindow* handle = window->windowHandle();
    if (!handle || handle->property("desktopBarRatioWatched").toBool()) {
        return;
    }
    handle->setProperty("desktopBarRatioWatched", true);
    auto dpiConnection = std::make_shared<QMetaObject::Connection>();
    auto follow = [window, onChange, dpiConnection](QScreen* screen) {
        QObject::disconnect(*dpiConnection);
        if (screen) {
            *dpiConnection = QObject::connect(screen, &QScreen::logicalDotsPerInchChanged, window, [onChange] { onChange(); });
        }
    };
    follow(handle->screen());
    QObject::connect(handle, &QWindow::screenChanged, window, [follow, onChange](QScreen* screen) {
        follow(screen);
        onChange();
    });
}

} // namespace desktopbar
