#include "support/Backdrop.h"

#include "support/X11WindowTools.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <cstdlib>

namespace velmo::test {

namespace {

bool near(QRgb pixel, const QColor& colour, int tolerance)
{
    return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green()) +
               std::abs(qBlue(pixel) - colour.blue()) <=
           tolerance;
}

} // namespace

Backdrop::Backdrop(const QColor& colour) : m_colour(colour)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint |
                   Qt::WindowDoesNotAcceptFocus);
}

bool Backdrop::showOnScreen()
{
    setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    show();
    return QTest::qWaitForWindowExposed(this);
}

void Backdrop::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), m_colour);
}

namespace {

// The look of `window` at `onScreen`, as the X server has it, within the screen.
MarginLook lookAtMargin(const QWidget* window, const QRect& onScreen, const QWidget* card, int margin,
                        const Backdrop& backdrop)
{
    MarginLook look;
    look.shot = rootArea(onScreen);
    if (look.shot.isNull() || margin < 4) {
        return look;
    }
    // The outer quarter of the margin: the shadow fades out before it.
    const int band = margin / 4;
    const QRect all = look.shot.rect();
    const QRect inner = all.adjusted(band, band, -band, -band);
    int inBand = 0;
    int shown = 0;
    for (int y = 0; y < all.height(); ++y) {
        for (int x = 0; x < all.width(); ++x) {
            if (inner.contains(x, y)) {
                continue;
            }
            ++inBand;
            shown += near(look.shot.pixel(x, y), backdrop.colour(), 12) ? 1 : 0;
        }
    }
    look.backdropShare = inBand ? double(shown) / inBand : 0;

    // Three pixels in from each corner: inside a square card, outside a rounded one.
    const QRect body(card->mapTo(window, QPoint(0, 0)), card->size());
    const QRgb background = look.shot.pixel(body.center().x(), body.top() + 3);
    const QPoint corners[] = {body.topLeft() + QPoint(3, 3), body.topRight() + QPoint(-3, 3),
                              body.bottomRight() + QPoint(-3, -3), body.bottomLeft() + QPoint(3, -3)};
    const char* names[] = {"top left", "top right", "bottom right", "bottom left"};
    for (int i = 0; i < 4; ++i) {
        if (!all.contains(corners[i]) || !near(look.shot.pixel(corners[i]), QColor(background), 12)) {
            look.roundedCorners += QLatin1String(look.roundedCorners.isEmpty() ? "" : ", ") + QLatin1String(names[i]);
        }
    }
    return look;
}

} // namespace

std::string MarginLook::describe() const
{
    return QStringLiteral("desktop in the margin's outer band: %1, corners not square: %2")
        .arg(backdropShare)
        .arg(roundedCorners.isEmpty() ? QStringLiteral("none") : roundedCorners)
        .toStdString();
}

MarginLook waitForMarginLook(const QWidget* window, const QWidget* card, int margin, const Backdrop& backdrop,
                             bool composited)
{
    const QString id = QString::number(window->winId());
    const QRect onScreen = waitForStillPlace([&] { return xwininfoGeometry(id); }, 200, 5000);
    MarginLook look;
    if (onScreen.isEmpty()) {
        return look;
    }
    (void)QTest::qWaitFor(
        [&] {
            look = lookAtMargin(window, onScreen, card, margin, backdrop);
            look.expected = look.backdropShare > 0.99 && look.roundedCorners.isEmpty() == !composited;
            return look.expected;
        },
        5000);
    return look;
}

} // namespace velmo::test
