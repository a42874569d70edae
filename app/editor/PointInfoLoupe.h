#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QVector>
#include <QString>
#include <QWidget>

#include <functional>

class TrigerGraphicScene;

// The loupe beside the cursor as the editor view uses it. The loupe widget (PointInfoWidget)
// derives from it; tests may install a maker of their own.
// The base keeps where the cursor is and decides the coordinate text: global or view-local, or
// relative to the screenshot selection when the user chose that; the widget shows it.
class PointInfoLoupe : public QWidget
{
    Q_OBJECT
public:
    using Maker = std::function<PointInfoLoupe*(QWidget* parent, TrigerGraphicScene* scene)>;

    static const char* const kRelativeModeKey;
    static const char* const kRelativeStyle;

    // Starts in the relative mode last chosen (local key store).
    explicit PointInfoLoupe(QWidget* parent);
    ~PointInfoLoupe() override;

    // The owner window's global position and whether coordinates are shown globally.
    void setOrigin(QPoint origin, bool global);
    // Follows the cursor at a point in the view's coordinates; the canvas shown around it is
    // the view's own point unless a zooming or turning view gives its scene point.
    void setViewPos(QPoint viewPos);
    void setViewPos(QPoint viewPos, QPointF canvasPos);
    QPointF canvasPos() const { return mCanvasPos; }
    QPoint origin() const { return mOrigin; }
    bool isGlobalCoordinates() const { return mGlobalCoordinates; }
    QPoint currentPos() const { return mCurrentPos; }

    virtual QString colorText() const = 0;
    virtual void switchColorFormat() = 0;
    // The coordinate text as shown and copied.
    QString coordinateText() const;

    // The screenshot selection in the owner window's coordinates.
    void setSelectionRect(QRect rect);
    QRect selectionRect() const { return mSelectionRect; }
    // Rectangles on the screen (global) the loupe keeps clear of where a side of the cursor
    // leaves room: `firm` ones (the overlay's action bar) before all, even at the cost of its
    // tips, then `soft` ones (the key panel, which gives way where the loupe covers it).
    void setAvoidRects(const QVector<QRect>& firm, const QVector<QRect>& soft = QVector<QRect>());
    const QVector<QRect>& firmAvoidRects() const { return mFirmAvoidRects; }
    const QVector<QRect>& softAvoidRects() const { return mSoftAvoidRects; }
    bool isRelativeMode() const { return mRelativeMode; }
    void setRelativeMode(bool relative) { mRelativeMode = relative; }
    // Relative coordinates say something: a selection that is not the whole screen under the
    // cursor, and a relative point that differs from the one shown otherwise.
    bool canShowRelativeCoordinate() const;
    bool isShowingRelativeCoordinate() const { return mRelativeMode && canShowRelativeCoordinate(); }
    void updateCoordinateText(QPoint viewPos);
    void updateCoordinateStyle();
    // The tip with the key that switches the coordinate mode; only with it the mode can change.
    virtual bool hasCoordinateModeTip() const { return false; }

    static void setMaker(Maker maker);
    // The installed maker's loupe, else a PointInfoWidget.
    static PointInfoLoupe* create(QWidget* parent, TrigerGraphicScene* scene);

protected:
    // The widget refreshes its zoom and colour for a new cursor point.
    virtual void onViewPosChanged(QPoint viewPos) { Q_UNUSED(viewPos); }
    virtual void updateColorText() {}
    virtual void showCoordinateText(const QString& text) { Q_UNUSED(text); }
    virtual void setCoordinateStyleSheet(const QString& styleSheet) { Q_UNUSED(styleSheet); }
    virtual void setCoordinateModeTipVisible(bool visible) { Q_UNUSED(visible); }
    virtual void onAvoidRectChanged() {}

private:
    QPoint relativePoint() const;
    QPoint shownPoint(QPoint viewPos) const;

    QPoint mOrigin;
    bool mGlobalCoordinates = true;
    QPoint mCurrentPos;
    QPointF mCanvasPos;
    QRect mSelectionRect;
    QVector<QRect> mFirmAvoidRects;
    QVector<QRect> mSoftAvoidRects;
    bool mRelativeMode = false;
};
