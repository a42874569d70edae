#include "screenshot/ScreenShotBgLayer.h"

#include "screenmanager/JuxCursorPixmap.h"
#include "screenmanager/JuxScreen.h"
#include "screenmanager/JuxScreenManager.h"
#include "screenmanager/JuxScreenStills.h"
#include "screenshot/ScreenMouseItem.h"
#include "screenshot/ScreenPixmapItem.h"
#include "utils/VariantBytes.h"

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

void ScreenShotBgLayer::beginGrab()
{
    finishGrab();
    syncScreens(false);
    JuxScreenManager* manager = JuxScreenManager::instance();
    if (!manager) {
        return;
    }
    mGrabbed = manager->screenList();
    qInfo().noquote() << QStringLiteral(
                             "[ScreenShotBgLayer::beginGrab] Screen capture started on its own thread "
                             "screenCount=%1")
                             .arg(mGrabbed.size());
    mStills = std::make_unique<JuxScreenStills>(mGrabbed);
    takeCursor();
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
        // The screens changed meanwhile: their pictures are read again, as they are now.
        qWarning()
            << "[ScreenShotBgLayer::finishGrab] Screens changed during the capture, reading them again";
        syncScreens(true);
        return;
    }
    for (int i = 0; i < grabbed.size(); ++i) {
        ensureItem(i)->syncPixmap(grabbed.at(i), std::move(stills[i]));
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
