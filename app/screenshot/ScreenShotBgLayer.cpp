#include "screenshot/ScreenShotBgLayer.h"

#include "screenmanager/JuxCursorPixmap.h"
#include "screenmanager/JuxScreen.h"
#include "screenmanager/JuxScreenManager.h"
#include "screenmanager/JuxScreenStills.h"
#include "screenshot/ScreenMouseItem.h"
#include "screenshot/ScreenPixmapItem.h"
#include "utils/VariantBytes.h"

#include "platform/capture/ServerStill.h"

#include <QDebug>

ScreenShotBgLayer::ScreenShotBgLayer()
{
    setFlag(QGraphicsItem::ItemHasNoContents, true);
}

ScreenShotBgLayer::~ScreenShotBgLayer() = default;

QRectF ScreenShotBgLayer::boundingRect() const
{
    return QRectF();
}

void ScreenShotBgLayer::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) {}

ScreenPixmapItem* ScreenShotBgLayer::ensureItem(int index)
{
    while (mScreens.size() <= index) {
        auto* item = new ScreenPixmapItem(this);
        // The cursor item stays above every screen.
        if (mMouse) {
            item->stackBefore(mMouse);
        }
        mScreens.append(item);
    }
    return mScreens.at(index);
}

void ScreenShotBgLayer::createMouseItem()
{
    if (!mMouse) {
        mMouse = new ScreenMouseItem(this);
        mMouse->setZValue(1);
    }
}

void ScreenShotBgLayer::syncScreens(bool grab)
{
    deleteHistoryItem();
    JuxScreenManager* manager = JuxScreenManager::instance();
    if (!manager) {
        return;
    }
    const QList<JuxScreen*> screens = manager->screenList();
    for (int i = 0; i < screens.size(); ++i) {
        ScreenPixmapItem* item = ensureItem(i);
        if (item->rect() != screens.at(i)->geometry()) {
            item->setRect(screens.at(i)->geometry());
        }
        if (grab) {
            item->syncPixmap(screens.at(i));
        }
    }
    setPos(-manager->wholeRect().topLeft());
    if (grab) {
        takeCursor();
    }
}

void ScreenShotBgLayer::takeCursor()
{
    if (mMouse) {
        mMouse->resetCursor();
        mMouse->setCursor(JuxCursorPixmap::GetCursor(QRect()));
    }
}

void ScreenShotBgLayer::beginGrab(std::shared_ptr<velmo::platform::ServerStill> still)
{
    finishGrab();
    dropServerStill();
    syncScreens(false);
    JuxScreenManager* manager = JuxScreenManager::instance();
    if (!manager) {
        return;
    }
    mGrabbed = manager->screenList();
    qInfo().noquote() << QStringLiteral(
                             "[ScreenShotBgLayer::beginGrab] Screen capture started on its own thread "
                             "screenCount=%1 fromServerStill=%2")
                             .arg(mGrabbed.size())
                             .arg(still ? QStringLiteral("true") : QStringLiteral("false"));
    mServerStill = std::move(still);
    mStills = mServerStill ? std::make_unique<JuxScreenStills>(mGrabbed, mServerStill)
                           : std::make_unique<JuxScreenStills>(mGrabbed);
    takeCursor();
}

quint64 ScreenShotBgLayer::coverWindow() const
{
    return mServerStill ? mServerStill->coverWindow() : 0;
}

void ScreenShotBgLayer::dropServerStill()
{
    if (mServerStill) {
        mServerStill->uncover();
        mServerStill.reset();
    }
}

void ScreenShotBgLayer::keepPicturesInServer()
{
    int kept = 0;
    int newly = 0;
    for (ScreenPixmapItem* item : qAsConst(mScreens)) {
        const bool was = item->isKeptInServer();
        const bool is = item->keepInServer();
        kept += is ? 1 : 0;
        newly += is && !was ? 1 : 0;
    }
    if (newly > 0) {
        qInfo().noquote()
            << QStringLiteral(
                   "[ScreenShotBgLayer::keepPicturesInServer] Pictures kept in the server %1 of %2")
                   .arg(kept)
                   .arg(mScreens.size());
    }
}

void ScreenShotBgLayer::takePicturesBack()
{
    for (ScreenPixmapItem* item : qAsConst(mScreens)) {
        if (item->isKeptInServer()) {
            item->pixmap();
        }
    }
}

void ScreenShotBgLayer::finishGrab()
{
    if (!mStills) {
        return;
    }
    QVector<QImage> stills = mStills->take();
    mStills.reset();
    const QList<JuxScreen*> grabbed = std::move(mGrabbed);
    mGrabbed.clear();
    JuxScreenManager* manager = JuxScreenManager::instance();
    if (!manager || manager->screenList() != grabbed) {
        // The screens changed meanwhile: their pictures are read again, as they are now (the
        // server's cover, over the screens, would be read instead).
        qWarning()
            << "[ScreenShotBgLayer::finishGrab] Screens changed during the capture, reading them again";
        dropServerStill();
        syncScreens(true);
        return;
    }
    for (int i = 0; i < grabbed.size(); ++i) {
        if (stills.at(i).isNull() && mServerStill) {
            // A screen the still did not give is read from the screen, without the cover over it.
            qWarning() << "[ScreenShotBgLayer::finishGrab] A screen could not be read from the still";
            dropServerStill();
        }
        ensureItem(i)->syncPixmap(grabbed.at(i), std::move(stills[i]), mServerStill,
                                  grabbed.at(i)->geometry());
    }
    qInfo() << "[ScreenShotBgLayer::finishGrab] Screen capture finished";
}

void ScreenShotBgLayer::setHistoryItem(QGraphicsItem* item)
{
    deleteHistoryItem();
    mHistoryItem = item;
    if (item) {
        item->setParentItem(this);
        item->setZValue(2);
    }
}

void ScreenShotBgLayer::deleteHistoryItem()
{
    delete mHistoryItem;
    mHistoryItem = nullptr;
}

void ScreenShotBgLayer::releaseImages()
{
    dropServerStill();
    for (ScreenPixmapItem* item : qAsConst(mScreens)) {
        item->setPixmap(QPixmap());
    }
    if (mMouse) {
        mMouse->resetCursor();
    }
    deleteHistoryItem();
}

QByteArray ScreenShotBgLayer::dump()
{
    QVariantList screens;
    for (ScreenPixmapItem* item : qAsConst(mScreens)) {
        screens.append(item->dump());
    }
    QVariantMap map;
    map.insert(QStringLiteral("screens"), toQByteArray(screens));
    QByteArray mouse;
    if (mMouse && mMouse->cursor()) {
        mMouse->prepareCursorPixmap(mScreens);
        mouse = mMouse->cursor()->dump();
    }
    map.insert(QStringLiteral("mouse"), mouse);
    return toQByteArray(map);
}

void ScreenShotBgLayer::load(const QByteArray& bytes)
{
    const QVariantMap map = toQVariantMap(bytes);
    const QVariantList screens = toQVariantList(map.value(QStringLiteral("screens")).toByteArray());
    for (int i = 0; i < screens.size(); ++i) {
        ensureItem(i)->load(screens.at(i).toByteArray());
    }
    if (mMouse) {
        mMouse->resetCursor();
        const QByteArray mouse = map.value(QStringLiteral("mouse")).toByteArray();
        if (!mouse.isEmpty()) {
            mMouse->setCursor(JuxCursorPixmap::load(mouse));
        }
    }
    prepareGeometryChange();
}
