#include "screenmanager/UtilsServices.h"

#include <QBuffer>
#include <QDebug>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <cmath>
#include <limits>

namespace UtilsServices {

void sendExceptionToBugReport(const std::exception&)
{
    qDebug().noquote() << "[UtilsServices::sendExceptionToBugReport] Crash reporting is not available";
}

void sendErrorLogToBugReport(const char*)
{
    qDebug().noquote() << "[UtilsServices::sendErrorLogToBugReport] Crash reporting is not available";
}

QByteArray pngSave(const QPixmap& pixmap)
{
    if (pixmap.isNull()) {
        return {};
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!pixmap.toImage().save(&buffer, "PNG")) {
        return {};
    }
    buffer.close();
    return bytes;
}

QPixmap pngLoadPixmap(const QByteArray& bytes, unsigned)
{
    QImage image;
    if (!image.loadFromData(bytes, "PNG")) {
        return {};
    }
    return QPixmap::fromImage(std::move(image));
}

QScreen* screenAt(const QPoint& point)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* nearest = nullptr;
    double best = std::numeric_limits<double>::max();
    for (QScreen* screen : screens) {
        const QRect g = screen->geometry();
        if (g.contains(point)) {
            return screen;
        }
        const int dx =
            point.x() < g.left() ? g.left() - point.x() : (point.x() > g.right() ? point.x() - g.right() : 0);
        const int dy =
            point.y() < g.top() ? g.top() - point.y() : (point.y() > g.bottom() ? point.y() - g.bottom() : 0);
        const double distance = std::hypot(dx, dy);
        if (distance < best) {
            best = distance;
            nearest = screen;
        }
    }
    return nearest ? nearest : QGuiApplication::primaryScreen();
}

} // namespace UtilsServices
