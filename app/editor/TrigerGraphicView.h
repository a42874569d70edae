#pragma once

#include "editor/PointInfoHost.h"
#include "editor/PointInfoLoupe.h"

#include <QGraphicsView>
#include <QKeySequence>
#include <QPointer>

#include <functional>

class TrigerGraphicScene;

// Base view of every annotation canvas. It shows its scene one to one (no scrolling or zooming
// of its own) and splits input between the scene and the owning window: a key goes to the
// scene first, then to the owner's key callback, then on to the parent window; mouse moves,
// releases and unused wheel turns reach the owner too. It also hosts the loupe.
class TrigerGraphicView : public QGraphicsView
{
    Q_OBJECT
public:
    // The owner's shortcut handler; true when it used the sequence. May close the owner.
    using KeyCallback = std::function<bool(QKeySequence sequence, bool press)>;

    // Without a scene the view makes its own; a given scene must be a TrigerGraphicScene.
    explicit TrigerGraphicView(QWidget* parent, QGraphicsScene* scene = nullptr);
    ~TrigerGraphicView() override;

    TrigerGraphicScene* graphicScene() const { return mScene; }

    virtual void setPointInfoVisible(bool visible);
    bool isPointInfoVisible() const;
    void setPointInfoPos(QPoint viewPos);
    void refreshPointInfo();
    void setPointInfoOrigin(QPoint origin, bool global);
    QPoint pointInfoOrigin() const { return mPointInfoHost.origin(); }
    bool copyPointInfoColor();
    bool copyPointInfoCoordinate();
    bool switchPointInfoColorFormat();

    bool isMouseInside() const { return mPointInfoHost.isMouseInside(); }
    void setPassContextMenuToParent(bool pass) { mPassContextMenuToParent = pass; }

    bool pressHadFocusItem() const { return mPressHadFocusItem; }
    bool pressHadEditItemFocus() const { return mPressHadEditItemFocus; }
    qint64 lastReleaseTime() const { return mLastReleaseTime; }

    KeyCallback mKeyCallback;

signals:
    void sigUndo();
    void sigRedo();

public slots:
    // A vertical wheel turn of `delta` at the cursor, as scripts and shortcuts ask for it.
    void simulateWheel(int delta);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

    PointInfoLoupe* pointInfo() const { return mPointInfoHost.loupe(); }

private:
    QKeySequence sequenceOf(const QKeyEvent* event) const;
    // Runs the key callback with guards; false when the view is gone afterwards.
    bool offerToCallback(QKeyEvent* event, const QKeySequence& sequence, bool press);

    QPoint mPressPos;
    bool mPassContextMenuToParent = false;
    int mPendingKey = 0;
    bool mKeyHandled = false;
    TrigerGraphicScene* mScene = nullptr;
    bool mPressHadFocusItem = false;
    bool mPressHadEditItemFocus = false;
    PointInfoHost mPointInfoHost{this};
    qint64 mLastReleaseTime = 0;
};
