#pragma once

#include <QMap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

// A frameless, always-on-top frame around a fixed capture rectangle. Grabs read the root window
// and X11 cannot keep a window out of them, so the frame is only a band: its inner rectangle is
// cut out of the window's shape and never covers what is captured (except in interaction mode 1,
// where the inner area takes the mouse). Dragging the band resizes the rectangle, dragging with
// Ctrl held moves it. The band is 4 pixels times the pixel ratio where the first rectangle lies.
class ActionsBar;

class DynamicShotWidget : public QWidget
{
    Q_OBJECT
public:
    // Where the pointer is: the high nibble the column (1 left of the rectangle, 2 over it, 3 right
    // of it), the low nibble the row (1 above, 2 beside, 3 below); 0 inside; kHitMove with Ctrl.
    static constexpr int kHitInside = 0;
    static constexpr int kHitMove = 0x16;

    explicit DynamicShotWidget(const QRect& shotRect, bool normalWindow = false, QWidget* parent = nullptr);

    QRect shotRect() const { return mShotRect; }
    void setShotRect(const QRect& rect);
    // The variables of file-name patterns ("title", "process", the size ...).
    QMap<QString, QString>& varMap() { return mVarMap; }
    const QMap<QString, QString>& varMap() const { return mVarMap; }
    virtual QString fileNameVariable(const QString& name, bool* found) const;
    void setBorderColor(const QColor& color);
    // The band's width at a pixel ratio: 4 pixels scaled, cut to whole pixels.
    static int bandWidthFor(double pixelRatio);
    int band() const { return mBand; }
    // A widget of the subclass over the capture rectangle, kept there when it changes (not owned).
    // With one the window's shape keeps the inner area, so the widget shows and takes the mouse.
    void setContentWidget(QWidget* widget);
    QWidget* contentWidget() const { return mContentWidget; }
    // The bar of commands beside the frame; null when the window has none or it is gone.
    ActionsBar* actionBar() const;
    // Moves the frame to the window position `target`, kept so that the capture rectangle stays on
    // the desktop; the bar travels by the same offset.
    virtual void clampMoveTarget(QPoint target);
    // The union of the screens; an empty rectangle when no screen is known.
    static QRect desktopRect();

    // 0 normal; 1 the inner area takes the mouse; 2 the whole window lets the mouse through.
    void setInteractionMode(int mode);
    int interactionMode() const { return mInteractionMode; }
    // A locked frame neither resizes nor moves.
    void setFrameLocked(bool locked) { mFrameLocked = locked; }
    bool isFrameLocked() const { return mFrameLocked; }
    int hitArea() const { return mHitArea; }
    bool isMoving() const { return mMoving; }

protected:
    void setActionBar(ActionsBar* bar);
    virtual void onShotRectChanged() {}
    // Drawn as a thin outline while a move handle outside the frame drags it.
    void setMoving(bool moving)
    {
        mMoving = moving;
        update();
    }
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void applyGeometry();
    QRect innerRect() const;
    int hitAreaAt(QPoint pos, Qt::KeyboardModifiers modifiers) const;
    void resizeBy(QPoint delta, QPoint globalPos);
    QColor bandColor() const;

    QRect mShotRect;
    int mBand = 4;
    QPointer<QWidget> mContentWidget;
    QPointer<ActionsBar> mActionBar;
    QMap<QString, QString> mVarMap;
    // Invalid: the theme colour.
    QColor mBorderColor;
    bool mFrameLocked = false;
    int mInteractionMode = 0;
    int mHitArea = kHitInside;
    bool mPressed = false;
    bool mMoving = false;
    QPoint mLastGlobalPos;
};
