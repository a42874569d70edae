#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QGraphicsTextItem;
class QPainter;
class QTimer;

// The outline band around the glyphs of a text item. Building the glyph outlines of a whole
// document and stroking them is costly, so the paths are kept until text, font, size, width or
// the on/off state change; while the owner is being edited a pre-rendered pixmap is shown and
// rendered again only once the edits have paused for 20 ms. GUI thread only.
class TextOutlineCache
{
public:
    static constexpr int kSettleMs = 20;

    explicit TextOutlineCache(QGraphicsTextItem* owner);
    ~TextOutlineCache();
    TextOutlineCache(const TextOutlineCache&) = delete;
    TextOutlineCache& operator=(const TextOutlineCache&) = delete;

    void setOutlineWidth(double width);
    void setText(const QString& text);
    void setFont(const QFont& font);
    void setSize(QSizeF size);
    void setEnabled(bool enabled);
    // Marks the outline for rebuilding (after a restore of the owner's parameters).
    void markStale();
    void paint(QPainter* painter, const QColor& color);

    QRectF cachedSceneRect() const;
    void updateSceneAround(const QRectF& old);

    // State for tests and benchmarks.
    bool isSettling() const;
    const QPainterPath& outlinePath() const { return mOutlinePath; }
    const QPixmap& pixmap() const { return mPixmap; }
    QPointF pixmapPos() const { return mPixmapPos; }
    double outlineWidth() const { return mWidth; }
    int rebuildCount() const { return mRebuildCount; }

private:
    void rebuildPaths();
    void renderPixmap(const QColor& color);
    void restartTimer(int ms);
    void onSettled();
    void checkTranslucency(const QColor& color);
    void invalidate(bool glyphs);

    bool mOutlineStale = true;
    bool mGlyphsStale = true;
    bool mEnabled = false;
    bool mTranslucent = false;
    bool mPixmapValid = false;
    double mWidth = -1.0;
    QString mText;
    QFont mFont;
    QSizeF mSize;
    QPainterPath mGlyphPath;
    QPainterPath mOutlinePath;
    QPixmap mPixmap;
    QPointF mPixmapPos;
    QColor mPixmapColor;
    QTimer* mSettleTimer = nullptr;
    QGraphicsTextItem* mOwner = nullptr;
    int mRebuildCount = 0;
};
