#pragma once

#include "screenmanager/JuxScreenManagerGlobal.h"

#include <QDebug>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>

// One monitor as the capture features see it. Grab rectangles are in the screen's own
// coordinates (relative to its top-left corner), in device pixels.
class JUXSCREENMANAGER_EXPORT JuxScreen
{
public:
    JuxScreen();
    JuxScreen(const JuxScreen& other);
    JuxScreen& operator=(const JuxScreen& other);

    virtual QString toString() const;
    virtual QPixmap grabWindow(int x, int y, int width, int height) = 0;
    virtual QImage grabWindowImage(int x, int y, int width, int height) = 0;
    // The whole screen's picture, read on any thread, as grabWindow(0, 0, -1, -1) would make it
    // (opaque captures as RGB32). Null where this screen reads only on the GUI thread or the read
    // failed: grabWindow then reads it there, with its fallbacks.
    virtual QImage grabStill();
    virtual ~JuxScreen();

    QString name() const { return mName; }
    QString adapter() const { return mAdapter; }
    QRect geometry() const { return mGeometry; }
    QRect availableGeometry() const { return mAvailableGeometry; }
    bool isPrimary() const { return mPrimary; }

protected:
    static QString rectText(const QRect& r);

    QString mName;
    QString mAdapter;
    QRect mGeometry;
    QRect mAvailableGeometry;
    bool mPrimary = false;
};

JUXSCREENMANAGER_EXPORT QDebug operator<<(QDebug debug, const JuxScreen& screen);
