#include "widget/DpiAwareCursor.h"

#include "style/PixelRatio.h"
#include "widget/SplitterCursorUpdater.h"

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSplitter>
#include <QSplitterHandle>
#include <cmath>

namespace JuxWidget {

namespace {

struct CursorImage
{
    const char* name;
    QPoint hotSpot;
};

bool cursorImageFor(Qt::CursorShape shape, CursorImage& out)
{
    switch (shape) {
    case Qt::SplitVCursor:
        out = {"splitvcursor", QPoint(11, 11)};
        return true;
    case Qt::SplitHCursor:
        out = {"splithcursor", QPoint(11, 11)};
        return true;
    case Qt::OpenHandCursor:
        out = {"openhandcursor", QPoint(10, 12)};
        return true;
    case Qt::ClosedHandCursor:
        out = {"closedhandcursor", QPoint(10, 12)};
        return true;
    default:
        return false;
    }
}

QHash<quint64, QCursor>& cursorCache()
{
    static QHash<quint64, QCursor> cache;
    return cache;
}

int roundAway(double v)
{
    return int(std::round(v));
}

} // namespace

QCursor CreateDpiAwareCursor(Qt::CursorShape shape, double ratio)
{
    CursorImage cursorImage;
    if (!cursorImageFor(shape, cursorImage)) {
        return QCursor(shape);
    }
    ratio = qMax(ratio, 0.01);
    const quint64 key = (quint64(quint32(shape)) << 32) | quint64(quint32(std::llround(ratio * 1000)));
    auto& cache = cursorCache();
    auto it = cache.constFind(key);
    if (it != cache.constEnd()) {
        return *it;
    }
    QImage image(QStringLiteral(":/qt-project.org/windows/cursors/images/%1_32.png")
                     .arg(QLatin1String(cursorImage.name)));
    if (image.isNull()) {
        return QCursor(shape);
    }
    const QSize target(qMax(1, roundAway(image.width() * ratio)), qMax(1, roundAway(image.height() * ratio)));
    if (target != image.size()) {
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    const QCursor cursor(QPixmap::fromImage(image), roundAway(cursorImage.hotSpot.x() * ratio),
                         roundAway(cursorImage.hotSpot.y() * ratio));
    cache.insert(key, cursor);
    return cursor;
}

double ResolveCursorPixelRatio(const QWidget* widget, double fallback)
{
    if (widget && widget->window() && widget->window()->frameGeometry().isValid()) {
        return qMax(getPixelRatio(widget->window()->frameGeometry().center()), 0.01);
    }
    return qMax(fallback, 0.01);
}

void RefreshSplitterHandles(QSplitter* splitter, double ratio)
{
    if (!splitter) {
        return;
    }
    splitter->setAttribute(Qt::WA_Hover);
    splitter->setAttribute(Qt::WA_MouseTracking);
    for (int i = 1; i < splitter->count(); ++i) {
        QSplitterHandle* handle = splitter->handle(i);
        if (!handle) {
            continue;
        }
        handle->setAttribute(Qt::WA_Hover);
        handle->setAttribute(Qt::WA_MouseTracking);
        auto* updater = handle->findChild<SplitterCursorUpdater*>(
            QString::fromLatin1(SplitterCursorUpdater::kObjectName), Qt::FindDirectChildrenOnly);
        if (!updater) {
            updater = new SplitterCursorUpdater(handle, ratio);
        }
        updater->setRatio(ratio);
        updater->applyCursor();
    }
}

} // namespace JuxWidget
