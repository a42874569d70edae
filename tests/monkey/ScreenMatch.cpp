#include "ScreenMatch.h"

#include "editor/UncachedRendering.h"
#include "editor/items/mosaic/MosaicBlurJob.h"

#include <QCoreApplication>
#include <QDir>
#include <QGraphicsView>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace velmo::monkey {

namespace {

// A window's paint of `rect`, over black as the exported picture is compared: where a translucent
// window shows nothing (a selection reaching past the screens) its pixels keep their alpha, which
// a plain conversion would drop and leave their colour at full strength.
QImage painted(QWidget* widget, const QRect& rect)
{
    if (!widget) {
        return {};
    }
    QImage grabbed = widget->grab(rect).toImage();
    grabbed.setDevicePixelRatio(1);
    QImage over(grabbed.size(), QImage::Format_RGB32);
    over.fill(Qt::black);
    QPainter painter(&over);
    painter.drawImage(0, 0, grabbed);
    return over;
}

// Whether every channel of `pixel` lies within the range the 3x3 pixels around (x, y) of
// `other` span, widened by the tolerance.
bool withinNeighbours(QRgb pixel, const QImage& other, int x, int y, int tolerance)
{
    int low[3] = {255, 255, 255};
    int high[3] = {0, 0, 0};
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (!other.rect().contains(x + dx, y + dy)) {
                continue;
            }
            const QRgb n = other.pixel(x + dx, y + dy);
            const int c[3] = {qRed(n), qGreen(n), qBlue(n)};
            for (int i = 0; i < 3; ++i) {
                low[i] = std::min(low[i], c[i]);
                high[i] = std::max(high[i], c[i]);
            }
        }
    }
    const int v[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
    for (int i = 0; i < 3; ++i) {
        if (v[i] < low[i] - tolerance || v[i] > high[i] + tolerance) {
            return false;
        }
    }
    return true;
}

} // namespace

namespace {

QImage settledPaint(QWidget* widget, const QRect& rect)
{
    QImage last;
    int same = 0;
    const bool settled = QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            if (MosaicBlurJob::isBusy()) {
                same = 0;
                return false;
            }
            const QImage now = painted(widget, rect);
            same = !now.isNull() && now == last ? same + 1 : 0;
            last = now;
            return same >= 2;
        },
        20000);
    return settled ? last : QImage();
}

} // namespace

Shown shownOnScreen(QGraphicsView* view, const QRect& rect)
{
    Shown shown;
    shown.kept = settledPaint(view->viewport(), rect);
    QPointer<QGraphicsView> guarded(view);
    shown.painted = [guarded, rect] {
        if (!guarded) {
            return QImage();
        }
        const UncachedRendering afresh(guarded->scene(), true);
        return painted(guarded->viewport(), rect);
    };
    return shown;
}

Mismatch compareWithShown(const Shown& shown, const QImage& exported,
                          const std::function<bool(QPoint)>& counted)
{
    const Mismatch kept = compareWithScreen(shown.kept, exported, counted);
    if (kept.pixels == 0) {
        return kept;
    }
    const QImage afresh = shown.painted ? shown.painted() : QImage();
    if (afresh.isNull()) {
        return kept;
    }
    const Mismatch painted = compareWithScreen(afresh, exported, counted);
    if (painted.pixels == 0 && compareWithScreen(shown.kept, afresh, counted).pixels <= kKeptPictureSlack) {
        return painted;
    }
    return kept;
}

QString Mismatch::describe() const
{
    if (sizeDiffers) {
        return QStringLiteral("the sizes differ");
    }
    return QStringLiteral("%1 pixels differ, by up to %2, the first at (%3,%4): shown #%5, exported #%6")
        .arg(pixels)
        .arg(worst)
        .arg(first.x())
        .arg(first.y())
        .arg(shown & 0xffffff, 6, 16, QLatin1Char('0'))
        .arg(exported & 0xffffff, 6, 16, QLatin1Char('0'));
}

Mismatch compareWithScreen(const QImage& shown, const QImage& exported,
                           const std::function<bool(QPoint)>& counted, int tolerance)
{
    Mismatch m;
    if (shown.size() != exported.size()) {
        m.sizeDiffers = true;
        m.pixels = std::max(1, shown.width() * shown.height());
        return m;
    }
    const QImage a = shown.convertToFormat(QImage::Format_RGB32);
    // What the screen shows of a picture with transparency is the picture over black.
    QImage b(exported.size(), QImage::Format_RGB32);
    b.fill(Qt::black);
    {
        QPainter painter(&b);
        painter.drawImage(0, 0, exported);
    }
    const auto channelDistance = [](QRgb p, QRgb q) {
        return std::max(
            {std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
    };
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int d = channelDistance(p[x], q[x]);
            if (d <= tolerance || !counted(QPoint(x, y))) {
                continue;
            }
            // A view keeps a mark's picture when the mark moves and puts it down on whole pixels:
            // an edge may stand a fraction of a pixel off, its pixels blends of their
            // neighbours'. Each picture's pixel must lie within the colours around it in the other.
            if (withinNeighbours(p[x], b, x, y, tolerance) && withinNeighbours(q[x], a, x, y, tolerance)) {
                continue;
            }
            if (m.pixels == 0) {
                m.first = QPoint(x, y);
                m.shown = p[x];
                m.exported = q[x];
            }
            ++m.pixels;
            m.worst = std::max(m.worst, d);
        }
    }
    return m;
}

QString keepPictures(const QString& name, const QImage& shown, const QImage& exported,
                     const std::function<bool(QPoint)>& counted)
{
    QString folder = qEnvironmentVariable("VELMO_MONKEY_KEEP");
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    QDir().mkpath(folder);
    const QString base = QDir(folder).filePath(name);
    shown.save(base + QStringLiteral("-shown.png"));
    exported.save(base + QStringLiteral("-exported.png"));
    if (shown.size() == exported.size()) {
        QImage over(exported.size(), QImage::Format_RGB32);
        over.fill(Qt::black);
        QPainter(&over).drawImage(0, 0, exported);
        const QImage a = shown.convertToFormat(QImage::Format_RGB32);
        QImage diff(a.size(), QImage::Format_RGB32);
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y);
                const QRgb q = over.pixel(x, y);
                const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                        std::abs(qBlue(p) - qBlue(q))});
                const bool inside = counted(QPoint(x, y));
                diff.setPixel(x, y,
                              !inside                ? qRgb(60, 60, 60)
                              : d > kScreenTolerance ? qRgb(255, 0, 0)
                                                     : qRgb(0, 0, 0));
            }
        }
        diff.save(base + QStringLiteral("-diff.png"));
    }
    return base + QStringLiteral("-{shown,exported,diff}.png");
}

} // namespace velmo::monkey
