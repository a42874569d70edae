#include "style/PixelRatio.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace {

QScreen* screenAt(QPoint pos)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        if (screen->geometry().contains(pos)) {
            return screen;
        }
    }
    return QGuiApplication::primaryScreen();
}

} // namespace

double getPixelRatio(const QScreen* screen)
{
    return screen ? screen->logicalDotsPerInch() / 96.0 : 1.0;
}

const char* const kOwnPixelRatioProperty = "ownPixelRatio";

double getPixelRatio(const QWidget* widget)
{
    const QVariant own = widget->window()->property(kOwnPixelRatioProperty);
    return own.isValid() ? own.toDouble() : getPixelRatio(widget->screen());
}

double getPixelRatio(QPoint pos)
{
    return getPixelRatio(screenAt(pos));
}

double getPixelRatio(QRect rect)
{
    return getPixelRatio(rect.center());
}

double getPixelRatio()
{
    return getPixelRatio(QGuiApplication::primaryScreen());
}

double fittingPixelRatio(double ratio, const QSizeF& designSize, const QSize& available, double smallest)
{
    if (designSize.width() <= 0 || designSize.height() <= 0 || available.isEmpty()) {
        return ratio;
    }
    const double fits =
        qMin(available.width() / designSize.width(), available.height() / designSize.height());
    if (fits >= ratio) {
        return ratio;
    }
    return qMax(smallest, std::floor(fits * 20) / 20);
}

double getDevicePixelRatio(const QScreen* screen)
{
    return screen->devicePixelRatio();
}

double getDevicePixelRatio(const QWidget* widget)
{
    return widget->screen()->devicePixelRatio();
}

double getDevicePixelRatio(QPoint pos)
{
    QScreen* screen = screenAt(pos);
    return screen ? screen->devicePixelRatio() : 1.0;
}

double getDevicePixelRatio(QRect rect)
{
    return getDevicePixelRatio(rect.center());
}

double getDevicePixelRatio()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}
