#pragma once

#include "screenmanager/JuxScreenManagerGlobal.h"

#include <QByteArray>
#include <QDebug>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSharedPointer>
#include <QString>

// A snapshot of the mouse cursor: where it is, the desktop rectangle its image covers, its
// hotspot and (made on first request) its image. dump/load turn it into bytes and back.
class JUXSCREENMANAGER_EXPORT JuxCursorPixmap
{
public:
    virtual ~JuxCursorPixmap();
    virtual bool isInvertingCursor() const;
    virtual QString getCursorTypeString() const;
    virtual QString getCursorIdentifier() const;
    virtual QPixmap& getMousePixmap();
    virtual void drawTo(QPixmap& target, QPoint at) const;

    bool hasCursor() const { return mRect.isValid(); }
    QPoint pos() const { return mPos; }
    QRect rect() const { return mRect; }
    QPoint hotSpot() const { return mHotSpot; }

    QByteArray dump();
    static QSharedPointer<JuxCursorPixmap> load(const QByteArray& bytes);
    // The cursor as it is now; the area does not change the result.
    static QSharedPointer<JuxCursorPixmap> GetCursor(QRect area = QRect());

protected:
    JuxCursorPixmap();
    JuxCursorPixmap(const JuxCursorPixmap& other);
    JuxCursorPixmap& operator=(const JuxCursorPixmap& other);

    QPoint mPos;
    QRect mRect;
    QPoint mHotSpot;
    QPixmap mPixmap;
};

JUXSCREENMANAGER_EXPORT QDebug operator<<(QDebug debug, const JuxCursorPixmap& cursor);
