#include "screenshot/ScreenPixmapItem.h"

#include "screenmanager/JuxScreen.h"
#include "utils/QFPng.h"
#include "utils/VariantBytes.h"

#include <QDebug>
#include <QPainter>

ScreenPixmapItem::ScreenPixmapItem(QGraphicsItem* parent) : QGraphicsItem(parent) {}

QRectF ScreenPixmapItem::boundingRect() const
{
    return QRectF(mRect);
}

void ScreenPixmapItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (mPixmap.isNull() || mRect.isEmpty()) {
        return;
    }
    painter->drawPixmap(QRectF(mRect), mPixmap, QRectF(mPixmap.rect()));
}

void ScreenPixmapItem::setRect(const QRect& rect)
{
    if (rect == mRect) {
        return;
    }
    prepareGeometryChange();
    mRect = rect;
}

void ScreenPixmapItem::setPixmap(const QPixmap& pixmap)
{
    mPixmap = pixmap;
    update();
}

void ScreenPixmapItem::syncPixmap(JuxScreen* screen, QImage still)
{
    qInfo().noquote() << QStringLiteral(
                             "[ScreenPixmapItem::syncPixmap] Screen capture started geometry=%1,%2 %3x%4")
                             .arg(mRect.x())
                             .arg(mRect.y())
                             .arg(mRect.width())
                             .arg(mRect.height());
    if (!still.isNull()) {
        mPixmap = QPixmap::fromImage(std::move(still)); // takes the memory over
    } else {
        mPixmap = screen ? screen->grabWindow(0, 0, -1, -1) : QPixmap();
    }
    qInfo().noquote()
        << QStringLiteral(
               "[ScreenPixmapItem::syncPixmap] Screen capture finished geometry=%1,%2 %3x%4 isNull=%5")
               .arg(mRect.x())
               .arg(mRect.y())
               .arg(mRect.width())
               .arg(mRect.height())
               .arg(mPixmap.isNull() ? QStringLiteral("true") : QStringLiteral("false"));
    update();
}

QByteArray ScreenPixmapItem::dump() const
{
    QVariantMap map;
    map.insert(QStringLiteral("rect"), mRect);
    map.insert(QStringLiteral("pixmap"), QFPngSave(mPixmap));
    map.insert(QStringLiteral("devicePixelRatio"), mPixmap.devicePixelRatio());
    return toQByteArray(map);
}

void ScreenPixmapItem::load(const QByteArray& bytes)
{
    const QVariantMap map = toQVariantMap(bytes);
    prepareGeometryChange();
    mRect = map.value(QStringLiteral("rect")).toRect();
    mPixmap = QFPngLoadPixmap(map.value(QStringLiteral("pixmap")).toByteArray(), 0);
    if (map.contains(QStringLiteral("devicePixelRatio"))) {
        mPixmap.setDevicePixelRatio(map.value(QStringLiteral("devicePixelRatio")).toDouble());
    }
}
