#include "screenmanager/JuxCursorPixmap.h"

#include "screenmanager/JuxCursorWin.h"
#include "utils/BoundedVariantReader.h"
#include "utils/QFPng.h"

#include <QBuffer>
#include <QDataStream>
#include <QPainter>
#include <QVariantMap>

JuxCursorPixmap::JuxCursorPixmap() = default;
JuxCursorPixmap::JuxCursorPixmap(const JuxCursorPixmap& other) = default;
JuxCursorPixmap& JuxCursorPixmap::operator=(const JuxCursorPixmap& other) = default;
JuxCursorPixmap::~JuxCursorPixmap() = default;

bool JuxCursorPixmap::isInvertingCursor() const
{
    return false;
}

QString JuxCursorPixmap::getCursorTypeString() const
{
    return QStringLiteral("未知");
}

QString JuxCursorPixmap::getCursorIdentifier() const
{
    return {};
}

QPixmap& JuxCursorPixmap::getMousePixmap()
{
    if (mRect.isValid() && mPixmap.isNull()) {
        // A snapshot that lost its image covers its rectangle with nothing.
        mPixmap = QPixmap(mRect.size());
        mPixmap.fill(Qt::transparent);
        drawTo(mPixmap, QPoint(0, 0));
    }
    return mPixmap;
}

void JuxCursorPixmap::drawTo(QPixmap& target, QPoint at) const
{
    if (mPixmap.isNull()) {
        return;
    }
    QPainter painter(&target);
    painter.drawPixmap(at, mPixmap);
}

QByteArray JuxCursorPixmap::dump()
{
    QVariantMap map;
    map.insert(QStringLiteral("pos"), mPos);
    map.insert(QStringLiteral("rect"), mRect);
    map.insert(QStringLiteral("hotSpot"), mHotSpot);
    const QPixmap& pixmap = getMousePixmap();
    if (!pixmap.isNull()) {
        map.insert(QStringLiteral("pixmap"), QFPngSave(pixmap));
        map.insert(QStringLiteral("pixmapDevicePixelRatio"), pixmap.devicePixelRatio());
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    stream << map;
    return bytes;
}

QSharedPointer<JuxCursorPixmap> JuxCursorPixmap::load(const QByteArray& bytes)
{
    // A damaged snapshot loads as an empty cursor.
    QVariantMap map;
    if (!BoundedVariantReader::readVariantMap(bytes, &map)) {
        map.clear();
    }
    QSharedPointer<JuxCursorPixmap> cursor(new JuxCursorPixmap());
    cursor->mPos = map.value(QStringLiteral("pos")).toPoint();
    cursor->mRect = map.value(QStringLiteral("rect")).toRect();
    // No cursor image comes near this; a damaged rectangle would later make an empty image of
    // its size (gigabytes).
    // Its sides are taken in 64 bits: QRect's own width() overflows for corners far apart.
    constexpr qint64 kMaxCursorSide = 1024;
    const QRect& rect = cursor->mRect;
    if (qint64(rect.right()) - rect.left() + 1 > kMaxCursorSide ||
        qint64(rect.bottom()) - rect.top() + 1 > kMaxCursorSide) {
        cursor->mRect = QRect();
    }
    cursor->mHotSpot = map.value(QStringLiteral("hotSpot")).toPoint();
    if (map.contains(QStringLiteral("pixmap"))) {
        cursor->mPixmap = QFPngLoadPixmap(map.value(QStringLiteral("pixmap")).toByteArray(), 0);
        if (!cursor->mPixmap.isNull()) {
            const QVariant ratio = map.value(QStringLiteral("pixmapDevicePixelRatio"));
            cursor->mPixmap.setDevicePixelRatio(ratio.isValid() ? ratio.toDouble() : 1.0);
        }
    }
    return cursor;
}

QSharedPointer<JuxCursorPixmap> JuxCursorPixmap::GetCursor(QRect)
{
    return QSharedPointer<JuxCursorPixmap>(new JuxCursorWin());
}

QDebug operator<<(QDebug debug, const JuxCursorPixmap& cursor)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "JuxCursorPixmap"
                    << "\n    Pos: " << cursor.pos() << "\n    Rect: " << cursor.rect()
                    << "\n    HotSpot: " << cursor.hotSpot();
    return debug;
}
