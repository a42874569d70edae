#pragma once

#include <QByteArray>
#include <QGraphicsItem>
#include <QList>

#include <memory>

class JuxScreen;
class JuxScreenStills;
class ScreenMouseItem;
class ScreenPixmapItem;

// The bottom layer of the overlay: one frozen image per screen and the captured cursor. The
// layer sits at minus the desktop's top-left, so scene (0,0) is the desktop's top-left corner.
class ScreenShotBgLayer : public QGraphicsItem
{
public:
    ScreenShotBgLayer();
    ~ScreenShotBgLayer() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Items follow the screen list (never removed); with grab every screen is captured again.
    void syncScreens(bool grab);
    // syncScreens(true) in two halves: the screens are read on a thread of their own from
    // beginGrab (the cursor at once) until finishGrab, which gives them to the items.
    void beginGrab();
    void finishGrab();
    void createMouseItem();
    ScreenMouseItem* mouseItem() const { return mMouse; }
    const QList<ScreenPixmapItem*>& screenItems() const { return mScreens; }

    // An earlier screenshot shown over the live screens; null when none.
    QGraphicsItem* historyItem() const { return mHistoryItem; }
    void setHistoryItem(QGraphicsItem* item);
    void deleteHistoryItem();

    // Drops every image (the shot has ended).
    void releaseImages();

    QByteArray dump();
    void load(const QByteArray& bytes);

private:
    ScreenPixmapItem* ensureItem(int index);

    void takeCursor();

    QList<ScreenPixmapItem*> mScreens;
    QList<JuxScreen*> mGrabbed;
    std::unique_ptr<JuxScreenStills> mStills;
    ScreenMouseItem* mMouse = nullptr;
    QGraphicsItem* mHistoryItem = nullptr;
};
