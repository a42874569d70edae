#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>

class ImageEditWindow;
class QEvent;
class QGraphicsRectItem;
class QPushButton;

// The image edit window's strip deletion: in rows or columns mode the user drags a band over
// the image, adjusts its edges and presses "Crop" next to it; the window then cuts the band out.
// Owned by the window; the window gives it the viewport's mouse events first while it is on.
class ImageEditStripMode : public QObject
{
    Q_OBJECT
public:
    static constexpr const char* kConfirmDontAskKey = "ImageEditWindow.StripDeleteConfirmDontAsk";

    explicit ImageEditStripMode(ImageEditWindow* window);
    ~ImageEditStripMode() override;

    int mode() const { return mMode; }
    bool hasSelection() const { return mHasSelection; }
    QRectF selectionRect() const { return mSelectionRect; }
    QPushButton* cropButton() const;

    // The mode's button: a second click on the active mode leaves it.
    void toggleMode(int mode);
    void enterMode(int mode);
    void exitMode();
    void clearSelection();
    void setSelection(const QRectF& rect, bool showButton);
    // Consumed events are also accepted.
    bool handleMouseEvent(QEvent* event);
    void updateCursor(const QPoint& viewPos);
    void positionCropButton();
    void onCropClicked();

private:
    double devicePixel() const;
    bool isOnImage(const QPoint& viewPos) const;
    int edgeAt(const QPoint& viewPos) const;
    void syncButtons();
    // The band with the active edge moved to p; a band that became too small goes.
    void dragEdgeTo(const QPointF& p);
    void updateRectItem(const QRectF& rect);
    void ensureCropButton();
    bool confirm();
    bool handlePress(QEvent* event);
    bool handleRelease(QEvent* event);
    bool handleMove(QEvent* event);

    ImageEditWindow* mWindow = nullptr;
    int mMode = 0;
    bool mSelecting = false;
    bool mEdgeDragging = false;
    bool mHasSelection = false;
    int mActiveEdge = 0;
    QPointF mAnchorPoint;
    QRectF mSelectionRect;
    QGraphicsRectItem* mSelectionItem = nullptr;
    QPointer<QPushButton> mCropButton;
};
