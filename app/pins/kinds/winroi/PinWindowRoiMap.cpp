#include "pins/kinds/winroi/PinWindowRoiMap.h"

#include "pins/kinds/winroi/PinWindowRoiMapPrivate.h"
#include "pins/kinds/winroi/SourceWindowVisibilityGuard.h"

#include <QDebug>
#include <QEvent>
#include <QWidget>

using velmo::platform::WindowMirrorSystem;

PinWindowRoiMap::PinWindowRoiMap(const QRect& region, QRect* adjusted, QWidget* destWidget, QObject* parent,
                                 const std::optional<QPoint>& picked)
    : QObject(parent), d(std::make_unique<PinWindowRoiMapPrivate>(this))
{
    d->destWidget = destWidget;
    d->detectWindow(region, adjusted, picked);
}

PinWindowRoiMap::~PinWindowRoiMap()
{
    if (d) {
        d->stop();
        d->guard.reset();
    }
}

bool PinWindowRoiMap::isValid() const
{
    return d && d->valid && d->sourceWindow != 0;
}

bool PinWindowRoiMap::isRunning() const
{
    return d && d->running;
}

quint64 PinWindowRoiMap::sourceWindowHandle() const
{
    return d ? d->sourceWindow : 0;
}

QRect PinWindowRoiMap::sourceRect() const
{
    return d ? d->sourceRect : QRect();
}

void PinWindowRoiMap::setDestWidget(QWidget* widget)
{
    if (!d || d->destWidget == widget) {
        return;
    }
    d->removeFilters();
    d->destWidget = widget;
    if (!d->running) {
        return;
    }
    d->unregisterThumbnail();
    d->installFilters();
    if (!d->registerThumbnail()) {
        d->stop();
    }
}

bool PinWindowRoiMap::start()
{
    return d && d->start();
}

void PinWindowRoiMap::stop()
{
    if (d) {
        d->stop();
    }
}

void PinWindowRoiMap::pauseThumbnail()
{
    if (d) {
        d->pause();
    }
}

QImage PinWindowRoiMap::currentFrame() const
{
    return d && d->thumbnail ? d->thumbnail->frame() : QImage();
}

QPixmap PinWindowRoiMap::captureRoiImage(bool rawSize)
{
    if (!isValid()) {
        qWarning() << "[PinWindowRoiMap::captureRoiImage] Invalid ROI map";
        return QPixmap();
    }
    WindowMirrorSystem& mirrors = WindowMirrorSystem::instance();
    if (!mirrors.windowExists(d->sourceWindow)) {
        qWarning() << "[PinWindowRoiMap::captureRoiImage] Invalid source window";
        d->endIfSourceGone();
        return QPixmap();
    }
    if (d->sourceRect.isEmpty()) {
        qWarning() << "[PinWindowRoiMap::captureRoiImage] Empty ROI rect";
        return QPixmap();
    }
    const QImage image = mirrors.grabRegion(d->sourceWindow, d->sourceRect);
    if (image.isNull()) {
        qWarning() << "[PinWindowRoiMap::captureRoiImage] grabbing the window failed";
        d->endIfSourceGone();
        return QPixmap();
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    if (!rawSize && d->destWidget && !d->destWidget->size().isEmpty()) {
        pixmap = pixmap.scaled(d->destWidget->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return pixmap;
}

bool PinWindowRoiMap::eventFilter(QObject* watched, QEvent* event)
{
    if (d && d->running && (watched == d->destWidget || watched == d->destTopWindow)) {
        const QEvent::Type type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) {
            d->updateThumbnailProperties(false);
        }
    }
    return QObject::eventFilter(watched, event);
}
