#include "screenmanager/JuxScreenQt.h"

#include <QGuiApplication>

JuxScreenQt::JuxScreenQt(QScreen* screen) : mScreen(screen)
{
    mName = screen->name();
    mAdapter = QStringLiteral("Velmo Default Adapter");
    mGeometry = screen->geometry();
    mAvailableGeometry = screen->availableGeometry();
    mPrimary = screen == QGuiApplication::primaryScreen();
}

// Debug level: the recorder and the long screenshot grab once per frame.
QPixmap JuxScreenQt::grabWindow(int x, int y, int width, int height)
{
    qDebug() << "[JuxScreenQt::grabWindow] Qt screen capture started"
            << "screenGeometry=" << mGeometry << "region=" << QRect(x, y, width, height);
    QPixmap pixmap;
    if (mScreen) {
        pixmap = mScreen->grabWindow(0, x, y, width, height);
    }
    qDebug() << "[JuxScreenQt::grabWindow] Qt screen capture finished"
            << "pixmapSize=" << pixmap.size() << "isNull=" << pixmap.isNull();
    return pixmap;
}

QImage JuxScreenQt::grabWindowImage(int x, int y, int width, int height)
{
    qDebug() << "[JuxScreenQt::grabWindowImage] Qt image capture started"
            << "screenGeometry=" << mGeometry << "region=" << QRect(x, y, width, height);
    QImage image;
    if (mScreen) {
        image = mScreen->grabWindow(0, x, y, width, height).toImage();
    }
    qDebug() << "[JuxScreenQt::grabWindowImage] Qt image capture finished"
            << "imageSize=" << image.size() << "isNull=" << image.isNull();
    return image;
}

QList<JuxScreen*> JuxScreenQt::enumScreens()
{
    QList<JuxScreen*> list;
    for (QScreen* screen : QGuiApplication::screens()) {
        list.append(new JuxScreenQt(screen));
    }
    return list;
}
