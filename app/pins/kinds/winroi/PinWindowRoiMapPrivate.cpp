#include "pins/kinds/winroi/PinWindowRoiMapPrivate.h"

#include "pins/kinds/winroi/FrozenDesktopWindow.h"
#include "pins/kinds/winroi/PinWindowRoiMap.h"
#include "pins/kinds/winroi/SourceWindowVisibilityGuard.h"
#include "platform/desktop/DesktopModel.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cmath>

using velmo::platform::WindowMirrorSystem;

PinWindowRoiMapPrivate::PinWindowRoiMapPrivate(PinWindowRoiMap* o) : owner(o)
{
    watchTimer = new QTimer(owner);
    watchTimer->setInterval(1000);
    QObject::connect(watchTimer, &QTimer::timeout, owner, [this]() { checkSource(); });
}

PinWindowRoiMapPrivate::~PinWindowRoiMapPrivate() = default;

int PinWindowRoiMapPrivate::scaledPixels(int pixels, int dpi)
{
    // MulDiv(pixels, dpi, 96): rounded to the nearest whole number.
    return qMax(1, int(std::lround(double(pixels) * double(dpi) / 96.0)));
}

QRect PinWindowRoiMapPrivate::adjustRegion(const QRect& requested, const QRect& visible, int dpi)
{
    QRect region = requested.intersected(visible);
    const int tolerance = scaledPixels(1, dpi);
    if (requested.adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(visible)) {
        const int inset = scaledPixels(3, dpi);
        const QRect inner = visible.adjusted(inset, inset, -inset, -inset);
        if (!inner.isEmpty()) {
            region = inner;
        }
    }
    return region;
}

quint64 PinWindowRoiMapPrivate::windowUnder(const QPoint& point)
{
    velmo::platform::DesktopModel& model = velmo::platform::DesktopModel::instance();
    const quint64 top = model.windowAt(point);
    if (!FrozenDesktopWindow::isMarked(top)) {
        return top;
    }
    // The overlay in front shows the desktop the user picked from: the window is the one below it.
    for (const velmo::platform::DesktopWindow& window : model.windows()) {
        if (window.usable() && !window.desktopBackground && window.frame.contains(point) &&
            !FrozenDesktopWindow::isMarked(window.id)) {
            return window.id;
        }
    }
    return 0;
}

void PinWindowRoiMapPrivate::detectWindow(const QRect& region, QRect* adjusted,
                                          const std::optional<QPoint>& picked)
{
    valid = false;
    const QPoint center = region.center();
    // Where the user picked the window it shows, whatever lies over the region's centre (another
    // pin, say).
    const QPoint at = picked && region.contains(*picked) ? *picked : center;
    const quint64 under = windowUnder(at);
    if (under == 0) {
        qWarning() << "[PinWindowRoiMapPrivate::detectWindow] No window found at point:" << at;
        return;
    }
    // The desktop model already answers with the top-level window, not a child of it.
    const quint64 root = under;
    WindowMirrorSystem& mirrors = WindowMirrorSystem::instance();
    if (!mirrors.windowExists(root)) {
        qWarning() << "[PinWindowRoiMapPrivate::detectWindow] Invalid window handle";
        return;
    }
    const std::optional<velmo::platform::ParkedWindowState> state = mirrors.readState(root);
    if (!state || state->outer.isEmpty()) {
        qWarning() << "[PinWindowRoiMapPrivate::detectWindow] Failed to get window rect";
        return;
    }
    // The outer frame is what is seen: no shadows or invisible borders on this desktop.
    const QRect outer = state->outer;
    const QRect& visible = outer;
    QScreen* screen = QGuiApplication::screenAt(center);
    const double ratio = screen ? screen->devicePixelRatio() : 1.0;
    const int dpi = qMax(1, int(std::lround(96.0 * ratio)));
    const QRect mirrored = adjustRegion(region, visible, dpi);
    if (mirrored.isEmpty()) {
        qWarning() << "[PinWindowRoiMapPrivate::detectWindow] Selected rect is outside window bounds";
        qWarning() << "[PinWindowRoiMapPrivate::detectWindow] Selected rect:" << region;
        qWarning() << "[PinWindowRoiMapPrivate::detectWindow] Source window rect:" << outer;
        return;
    }
    sourceRect = mirrored.translated(-outer.topLeft());
    sourceWindow = root;
    valid = true;
    if (adjusted) {
        *adjusted = mirrored;
    }
}

bool PinWindowRoiMapPrivate::start()
{
    if (running) {
        return true;
    }
    if (!destWidget) {
        qWarning() << "[PinWindowRoiMapPrivate::start] Dest widget is null";
        return false;
    }
    if (!guard) {
        guard = std::make_unique<SourceWindowVisibilityGuard>(sourceWindow);
    }
    if (!guard->hide()) {
        qWarning() << "[PinWindowRoiMapPrivate::start] Failed to hide source window";
        endIfSourceGone();
        return false;
    }
    if (!registerThumbnail()) {
        qWarning() << "[PinWindowRoiMapPrivate::start] Failed to register thumbnail";
        guard->restoreTaskbarButton();
        endIfSourceGone();
        return false;
    }
    installFilters();
    watchTimer->start(1000);
    running = true;
    return true;
}

bool PinWindowRoiMapPrivate::registerThumbnail()
{
    if (thumbnail) {
        return true;
    }
    if (sourceWindow == 0 || !WindowMirrorSystem::instance().windowExists(sourceWindow)) {
        qWarning() << "[PinWindowRoiMapPrivate::registerThumbnail] Source window is invalid";
        return false;
    }
    if (!destWidget) {
        qWarning() << "[PinWindowRoiMapPrivate::registerThumbnail] Dest widget is null";
        return false;
    }
    QWidget* top = destWidget->window();
    if (!top) {
        qWarning() << "[PinWindowRoiMapPrivate::registerThumbnail] Cannot get top window";
        return false;
    }
    if (top->internalWinId() != 0 && quint64(top->internalWinId()) == sourceWindow) {
        qWarning() << "[PinWindowRoiMapPrivate::registerThumbnail] Cannot create thumbnail of self";
        return false;
    }
    thumbnail = WindowMirrorSystem::instance().createMirror(sourceWindow, sourceRect);
    if (!thumbnail) {
        qWarning() << "[PinWindowRoiMapPrivate::registerThumbnail] creating the live mirror failed";
        return false;
    }
    PinWindowRoiMap* o = owner;
    thumbnail->setChangedCallback([o]() { emit o->sigFrameChanged(); });
    updateThumbnailProperties(true);
    emit owner->sigFrameChanged();
    return true;
}

void PinWindowRoiMapPrivate::unregisterThumbnail()
{
    thumbnail.reset();
    lastDestX = -1;
    lastDestY = -1;
    lastDestSize = QSize(-1, -1);
}

void PinWindowRoiMapPrivate::updateThumbnailProperties(bool force)
{
    if (!thumbnail || !destWidget || !destWidget->window()) {
        return;
    }
    const QPoint pos = destWidget->mapTo(destWidget->window(), QPoint(0, 0));
    const QSize size = destWidget->size();
    if (!force && pos.x() == lastDestX && pos.y() == lastDestY && size == lastDestSize) {
        return;
    }
    // The pin draws the picture itself; the region stays the same, only the place is kept.
    thumbnail->setRegion(sourceRect);
    lastDestX = pos.x();
    lastDestY = pos.y();
    lastDestSize = size;
}

void PinWindowRoiMapPrivate::installFilters()
{
    if (filtersInstalled || !destWidget) {
        return;
    }
    destWidget->installEventFilter(owner);
    QWidget* top = destWidget->window();
    destTopWindow = top != destWidget ? top : nullptr;
    if (destTopWindow) {
        destTopWindow->installEventFilter(owner);
    }
    filtersInstalled = true;
}

void PinWindowRoiMapPrivate::removeFilters()
{
    if (!filtersInstalled) {
        return;
    }
    if (destWidget) {
        destWidget->removeEventFilter(owner);
    }
    if (destTopWindow) {
        destTopWindow->removeEventFilter(owner);
    }
    destTopWindow = nullptr;
    filtersInstalled = false;
}

void PinWindowRoiMapPrivate::stop()
{
    watchTimer->stop();
    removeFilters();
    unregisterThumbnail();
    if (guard) {
        guard->restoreTaskbarButton();
    }
    running = false;
}

void PinWindowRoiMapPrivate::pause()
{
    if (!running) {
        return;
    }
    removeFilters();
    unregisterThumbnail();
    running = false;
}

void PinWindowRoiMapPrivate::checkSource()
{
    if (!running) {
        return;
    }
    if (!WindowMirrorSystem::instance().windowExists(sourceWindow)) {
        closedReported = true;
        emit owner->sigSourceWindowClosed();
        stop();
    }
}

bool PinWindowRoiMapPrivate::endIfSourceGone()
{
    if (sourceWindow == 0 || WindowMirrorSystem::instance().windowExists(sourceWindow)) {
        return false;
    }
    stop();
    if (!closedReported) {
        closedReported = true;
        // Told from the event loop: the caller is still inside the request that failed.
        QPointer<PinWindowRoiMap> o(owner);
        QTimer::singleShot(0, owner, [o]() {
            if (o) {
                emit o->sigSourceWindowClosed();
            }
        });
    }
    return true;
}
