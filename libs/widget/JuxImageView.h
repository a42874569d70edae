#pragma once

#include "utils/JuxGestureWarp.h"
#include "widget/JuxWidgetGlobal.h"

#include <QColor>
#include <QGraphicsView>
#include <QList>
#include <QPolygonF>
#include <QTransform>

class JuxImageViewDotGridItem;
class JuxImageViewImageItem;

// Zoomable image viewer: fit, wheel, pinch, middle-click and double-click zoom, hand panning,
// a dot pattern fixed to the viewport behind the image, and an optional layer over the image in
// which recognised text can be selected, copied and highlighted.
class JUXWIDGET_EXPORT JuxImageView : public QGraphicsView, public JuxGestureWarp
{
    Q_OBJECT
public:
    struct CharacterBox
    {
        QPolygonF polygon;        // scene coordinates
        QRectF localRect;         // in the coordinates of the character's line
        QTransform lineTransform; // line to scene
        int textIndex = -1;
        int lineIndex = -1;
        int blockIndex = -1;
    };

    struct TextSelectionData
    {
        QString text;
        QList<CharacterBox> characters;
        int lineCount = 0;
    };

    explicit JuxImageView(QWidget* parent = nullptr);
    ~JuxImageView() override;

    void setImage(const QImage& image);
    QImage image() const;
    void clearImage();
    QGraphicsScene* imageScene() const;
    QGraphicsItem* imageGraphicsItem() const;

    double currentScale() const { return mCurrentScale; }
    int zoomLevel() const;
    double minimumScale() const { return mMinimumScale; }
    double maximumScale() const { return mMaximumScale; }
    void setScaleRange(double a, double b);
    void resetViewTransform(double scale);
    void scaleAtPoint(const QPointF& viewportPos, double scale);
    void toggleZoomOrFit(const QPointF& viewportPos);
    void fitInView(bool keepTopReserved);
    void fitItemInView(QGraphicsItem* item, bool keepTopReserved, double margin);
    void centerItemWithMinMargin(QGraphicsItem* item, double margin);

    void setTopReservedHeight(int height) { mTopReservedHeight = height; }
    int topReservedHeight() const { return mTopReservedHeight; }
    void setViewBorderMargin(int margin);
    double pixelRatio() const { return mPixelRatio; }
    void setPixelRatio(double ratio);

    void setAutoFitOnFirstShow(bool on) { mAutoFitOnFirstShow = on; }
    bool isAutoFitOnFirstShow() const { return mAutoFitOnFirstShow; }
    void setWheelZoomEnabled(bool on) { mWheelZoomEnabled = on; }
    bool isWheelZoomEnabled() const { return mWheelZoomEnabled; }
    void setGestureZoomEnabled(bool on) { mGestureZoomEnabled = on; }
    bool isGestureZoomEnabled() const { return mGestureZoomEnabled; }
    void setMiddleButtonZoomToggleEnabled(bool on) { mMiddleToggleEnabled = on; }
    bool isMiddleButtonZoomToggleEnabled() const { return mMiddleToggleEnabled; }
    void setDoubleClickZoomToggleEnabled(bool on) { mDoubleClickToggleEnabled = on; }
    bool isDoubleClickZoomToggleEnabled() const { return mDoubleClickToggleEnabled; }

    void setDotBackgroundEnabled(bool on);
    bool isDotBackgroundEnabled() const { return mDotBackgroundEnabled; }
    void setDotBackgroundColors(const QColor& darkModeDots, const QColor& lightModeDots);
    void setDotBackgroundZValue(double z);
    void refreshDotBackground();
    void rebuildDotBackgroundBrush();
    JuxImageViewDotGridItem* dotGridItem() const { return mDotGrid; }

    void setTextSelectable(bool on);
    bool isTextSelectable() const { return mTextSelectable; }
    void setTextSelectionData(const TextSelectionData& data);
    void clearTextSelectionData();
    QString selectedText() const;
    void setTextHighlightEnabled(bool on);
    bool isTextHighlightEnabled() const { return mTextHighlightEnabled; }
    void setTextHighlightedCharacters(const QList<int>& indexes);
    QList<int> textHighlightedCharacters() const { return mHighlighted; }
    int textSelectionStart() const { return mSelectionStart; }
    int textSelectionEnd() const { return mSelectionEnd; }

signals:
    void zoomLevelChanged(int level);
    void sigSelectedTextCopied(const QString& text);

protected:
    virtual bool shouldHandleToggleViewAction(Qt::MouseButton button, const QPointF& pos) const;
    virtual void handleToggleViewAction(const QPointF& pos);
    virtual QGraphicsItem* currentViewItem() const;
    virtual double minimumScaleForCurrentItem() const;
    virtual void onViewTransformChanged() {}
    virtual void onViewportGeometryChanged() {}

    QGraphicsScene* ensureScene();
    void notifyViewTransformChanged(bool emitZoomLevel);

    bool JuxGestureWarpPinchTriggered(QPinchGesture* gesture) override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    double clampScale(double scale) const;
    void applyFit(QGraphicsItem* item, bool keepTopReserved, double margin, bool shiftForReserved);
    void refreshDragCursor(bool resolve);
    QPointF pinchAnchor(QPinchGesture* gesture) const;

    int textSelectionCharacterIndexAt(const QPointF& viewportPos, bool nearest) const;
    void clearTextSelection();
    void copySelectedText();
    void paintCharacterRuns(QPainter* painter, const QRectF& exposed, const QList<int>& indexes,
                            bool needConsecutive) const;
    bool textPress(QMouseEvent* event);
    bool textMove(QMouseEvent* event);
    bool textRelease(QMouseEvent* event);
    bool textDoubleClick(QMouseEvent* event);

    JuxImageViewDotGridItem* mDotGrid = nullptr;
    JuxImageViewImageItem* mImageItem = nullptr;
    double mPixelRatio = 1.0;
    double mCurrentScale = 1.0;
    double mMinimumScale = 0.1;
    double mMaximumScale = 10.0;
    double mDotGridZ = -2000.0;
    QColor mDarkDots{55, 55, 55, 255};
    QColor mLightDots{230, 230, 230, 255};
    int mTopReservedHeight = 0;
    bool mDotBackgroundEnabled = false;
    bool mWheelZoomEnabled = true;
    bool mGestureZoomEnabled = true;
    bool mMiddleToggleEnabled = true;
    bool mDoubleClickToggleEnabled = true;
    bool mAutoFitOnFirstShow = true;
    bool mTextSelectable = false;
    bool mTextHighlightEnabled = false;
    bool mFirstShowPending = true;
    bool mHandDragging = false;

    int mSelectionStart = -1;
    int mSelectionEnd = -1;
    int mAnchor = -1;
    bool mSelecting = false;
    TextSelectionData mSelectionData;
    QList<int> mHighlighted;

    double mPinchStartScale = 1.0;
    QPointF mPinchAnchor;
    double mPinchStartFactor = 1.0;
    bool mPinchActive = false;
    qint64 mLastMultiTouchTime = 0;

public:
    // Milliseconds since the epoch for the touch bookkeeping; tests put a clock of their own in
    // place (nullptr: the real one).
    static void setClockForTest(qint64 (*clock)());
};
