#pragma once

#include <QFileInfo>
#include <QFont>
#include <QGraphicsItem>
#include <QIcon>
#include <QUrl>

// One card of a file-list pin: the file's system icon, its name on up to two lines and its
// size. Icon and size are read once, when the card is made.
class PinGraphicsFileItem : public QGraphicsItem
{
public:
    PinGraphicsFileItem(const QUrl& url, double scale, bool nameFillsWidth, QGraphicsItem* parent = nullptr);

    // The cell every card of a grid at this scale takes.
    static QRectF cellRect(double scale);
    // "1.50 KB": two decimals in the largest unit up to TB that keeps the value at least 1.
    static QString formatFileSize(qint64 bytes);

    QRectF boundingRect() const override { return mRect; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QUrl url() const { return mUrl; }
    QString displayName() const { return mDisplayName; }
    QString sizeText() const { return mSizeText; }
    QRectF nameRect() const { return mNameRect; }
    void setHighlighted(bool on);
    bool isHighlighted() const { return mHighlighted; }

private:
    void layout();

    double mMargin;
    double mScale;
    QSize mIconSize;
    QRectF mRect;
    QIcon mIcon;
    QUrl mUrl;
    QFileInfo mFileInfo;
    QString mDisplayName;
    QString mSizeText;
    QFont mNameFont;
    QFont mSizeFont;
    double mCardWidth;
    bool mNameFillsWidth;
    bool mHighlighted = false;
    QRectF mIconRect;
    QRectF mNameRect;
    QRectF mSizeRect;
};
