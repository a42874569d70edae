#include "ScreenShows.h"

#include "X11WindowTools.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace velmo::test {

namespace {

bool near(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) <= 3 && qAbs(qGreen(a) - qGreen(b)) <= 3 && qAbs(qBlue(a) - qBlue(b)) <= 3;
}

} // namespace

bool screenShows(QWidget* window, double share)
{
    if (!window || !window->isVisible()) {
        return false;
    }
    const QImage whole = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRect place(window->mapToGlobal(QPoint(0, 0)), whole.size());
    // Only what stands on the screen: a window may reach beyond its edge.
    const QRect visible = place.intersected(QGuiApplication::primaryScreen()->virtualGeometry());
    const QImage painted = whole.copy(visible.translated(-place.topLeft()));
    const QImage shown = rootArea(visible);
    if (painted.isNull() || shown.size() != painted.size()) {
        return false;
    }
    int opaque = 0;
    int same = 0;
    for (int y = 0; y < painted.height(); ++y) {
        const auto* own = reinterpret_cast<const QRgb*>(painted.constScanLine(y));
        const auto* screen = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        for (int x = 0; x < painted.width(); ++x) {
            if (qAlpha(own[x]) == 255) {
                ++opaque;
                same += near(own[x], screen[x]) ? 1 : 0;
            }
        }
    }
    return opaque > 0 && same >= share * opaque;
}

bool waitScreenShows(QWidget* window, int timeoutMs, double share)
{
    return QTest::qWaitFor(
        [&] {
            // What the program sent the server before is handled, and so is what it sent back.
            QGuiApplication::sync();
            return screenShows(window, share);
        },
        timeoutMs);
}

} // namespace velmo::test
