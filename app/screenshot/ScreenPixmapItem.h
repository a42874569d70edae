#pragma once

#include <QByteArray>
#include <QGraphicsItem>
#include <QImage>
#include <QPixmap>
#include <QRect>

#include <memory>

class JuxScreen;

namespace velmo::platform {
class ServerStill;
}

// The frozen image of one screen in the overlay, drawn over the screen's rectangle in
// desktop coordinates (the layer moves them to scene coordinates).
class ScreenPixmapItem : public QGraphicsItem
{
public:
    explicit ScreenPixmapItem(QGraphicsItem* parent);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QRect rect() const { return mRect; }
    void setRect(const QRect& rect);
    // The whole picture: read back from the server where only the server holds it.
    QPixmap& pixmap();
    void setPixmap(const QPixmap& pixmap);
    bool hasPicture() const { return mServer || !mPixmap.isNull(); }
    // `area` (in the item's coordinates) of the picture, cut to it as QPixmap::copy cuts, without
    // reading back the rest.
    QPixmap pictureOf(const QRect& area);

    // The screen's picture now, or `still` where one was read for it already (JuxScreenStills),
    // the part `stillRect` of `server`.
    void syncPixmap(JuxScreen* screen, QImage still = QImage(),
                    std::shared_ptr<velmo::platform::ServerStill> server = nullptr,
                    const QRect& stillRect = QRect());
    // The picture shown is the server's still, unchanged: its client copy goes, and a paint reads
    // only the part it draws. False where the picture is not the still's any more, or not pixel
    // for pixel (another ratio).
    bool keepInServer();
    bool isKeptInServer() const { return mServer != nullptr; }
    QByteArray dump() const;
    void load(const QByteArray& bytes);

private:
    // `area` of the server's still in the item's coordinates; null where it cannot be read.
    QImage readServer(const QRect& area) const;

    QRect mRect;
    QPixmap mPixmap;
    // Where the picture came from a still of the server, unchanged since.
    std::shared_ptr<velmo::platform::ServerStill> mStill;
    QRect mStillRect;
    // Set where the client copy went and only the server holds the picture.
    std::shared_ptr<velmo::platform::ServerStill> mServer;
};
