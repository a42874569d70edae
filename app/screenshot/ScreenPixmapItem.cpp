#include "screenshot/ScreenPixmapItem.h"

#include "screenmanager/JuxScreen.h"
#include "utils/QFPng.h"
#include "utils/VariantBytes.h"

#include "platform/capture/ServerStill.h"

#include <QDebug>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace {

constexpr int kPaintBandBytes = 512 * 1024;

} // namespace

ScreenPixmapItem::ScreenPixmapItem(QGraphicsItem* parent) : QGraphicsItem(parent)
{
    // The part a paint draws is all it reads of a picture the server holds.
    setFlag(QGraphicsItem::ItemUsesExtendedStyleOption, true);
}

QRectF ScreenPixmapItem::boundingRect() const
{
    return QRectF(mRect);
}

void ScreenPixmapItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    if (mRect.isEmpty()) {
        return;
    }
    if (mServer) {
        // A band at a time: a repaint of the whole screen holds no copy of its size.
        const QRect area = (option ? option->exposedRect.toAlignedRect() : mRect) & mRect;
        const int rows = area.isEmpty() ? 0 : qMax(1, kPaintBandBytes / (area.width() * 4));
        for (int top = area.top(); top <= area.bottom(); top += rows) {
            const QRect band(area.left(), top, area.width(), qMin(rows, area.bottom() + 1 - top));
            const QImage part = readServer(band);
            if (part.isNull()) {
                return;
            }
            painter->drawImage(band.topLeft(), part);
        }
        return;
    }
    if (mPixmap.isNull()) {
        return;
    }
    painter->drawPixmap(QRectF(mRect), mPixmap, QRectF(mPixmap.rect()));
}

QImage ScreenPixmapItem::readServer(const QRect& area) const
{
    QImage part(area.size(), QImage::Format_RGB32);
    if (part.isNull() || !mServer->readInto(area.translated(mStillRect.topLeft() - mRect.topLeft()),
                                            part.bits(), part.bytesPerLine())) {
        qWarning() << "[ScreenPixmapItem::readServer] The still could not be read back";
        return QImage();
    }
    return part;
}

QPixmap& ScreenPixmapItem::pixmap()
{
    if (mServer) {
        // A step needs the whole picture: read back, and held from now on.
        const QImage whole = readServer(mRect);
        mServer.reset();
        mPixmap = QPixmap::fromImage(whole);
    }
    mStill.reset();
    return mPixmap;
}

QPixmap ScreenPixmapItem::pictureOf(const QRect& area)
{
    if (mServer) {
        // Cut to the picture, as QPixmap::copy cuts it.
        const QRect part = area & mRect;
        return part.isEmpty() ? QPixmap() : QPixmap::fromImage(readServer(part));
    }
    return mPixmap.copy(area.translated(-mRect.topLeft()));
}

bool ScreenPixmapItem::keepInServer()
{
    if (mServer) {
        return true;
    }
    if (!mStill || mPixmap.isNull() || mPixmap.size() != mRect.size() || mStillRect.size() != mRect.size() ||
        !qFuzzyCompare(mPixmap.devicePixelRatio(), 1.0)) {
        return false;
    }
    mServer = std::move(mStill);
    mPixmap = QPixmap();
    return true;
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
    mServer.reset();
    mStill.reset();
    mPixmap = pixmap;
    update();
}

void ScreenPixmapItem::syncPixmap(JuxScreen* screen, QImage still,
                                  std::shared_ptr<velmo::platform::ServerStill> server,
                                  const QRect& stillRect)
{
    mServer.reset();
    mStill = still.isNull() ? nullptr : std::move(server);
    mStillRect = stillRect;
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
    const QPixmap whole = mServer ? QPixmap::fromImage(readServer(mRect)) : mPixmap;
    map.insert(QStringLiteral("pixmap"), QFPngSave(whole));
    map.insert(QStringLiteral("devicePixelRatio"), whole.devicePixelRatio());
    return toQByteArray(map);
}

void ScreenPixmapItem::load(const QByteArray& bytes)
{
    const QVariantMap map = toQVariantMap(bytes);
    prepareGeometryChange();
    mServer.reset();
    mStill.reset();
    mRect = map.value(QStringLiteral("rect")).toRect();
    mPixmap = QFPngLoadPixmap(map.value(QStringLiteral("pixmap")).toByteArray(), 0);
    if (map.contains(QStringLiteral("devicePixelRatio"))) {
        mPixmap.setDevicePixelRatio(map.value(QStringLiteral("devicePixelRatio")).toDouble());
    }
}
