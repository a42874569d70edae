#pragma once

#include <QByteArray>
#include <QGraphicsItem>
#include <QList>

#include <memory>

class JuxScreen;
class JuxScreenStills;

namespace velmo::platform {
class ServerStill;
}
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
    // beginGrab (the cursor at once) until finishGrab, which waits for them and gives them to the
    // items. With a still the display server froze, from that still; the layer keeps it, and its
    // cover on the screen, until dropServerStill.
    void beginGrab(std::shared_ptr<velmo::platform::ServerStill> still = nullptr);
    void finishGrab();
    // The native window the server shows the still in; 0 when none is up.
    quint64 coverWindow() const;
    // The overlay's own window shows the picture: the server's cover goes.
    void dropServerStill();
    // Each picture that is still the still's stays only in the server from now on, read back by
    // the part a paint or a step needs.
    void keepPicturesInServer();
    // Each picture kept in the server read back whole: before a newer still supersedes it.
    void takePicturesBack();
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
    std::shared_ptr<velmo::platform::ServerStill> mServerStill;
    ScreenMouseItem* mMouse = nullptr;
    QGraphicsItem* mHistoryItem = nullptr;
};
