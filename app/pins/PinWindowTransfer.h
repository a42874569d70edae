#pragma once

#include "pins/PinWindowBase.h"

#include <QPointF>
#include <QRectF>
#include <QTransform>

// The pin's geometry: the content rectangle is the source rectangle under the stored view
// transform, centred on the stored centre; the window is that rectangle grown by the margin.
// Moves by mouse, wheel zoom, opacity and the close and destroy gestures with their
// confirmations.
class PinWindowTransfer : public PinWindowBase
{
    Q_OBJECT
public:
    using PinWindowBase::PinWindowBase;

    // New pin of a content size: at pastePos, or centred on the screen under the mouse.
    void initFromContentSize(const QSize& size, const QPoint* pastePos);
    void initFromDataItem(PinDataItem& item) override;

    double scale() const;
    QTransform viewTransform() const;
    QPointF centerPos() const;
    QRectF contentRect() const;
    QRect geometryRect() const { return contentRect().toRect(); }
    void setCenterPos(const QPointF& center);
    // Zooms keeping the anchor (global logical point) where it is.
    void zoomAt(const QPointF& anchor, double newScale);
    // Moves the pin back onto a screen when none shows its centre.
    void makeSureDisplayed();

    bool confirmClose() override;
    bool confirmDestroy() override;

protected:
    void layoutWindow() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool runMouseAction(int code);
    bool confirmEnding(const QString& question, int mouseBit, int keyBit);

    bool mDragging = false;
    QPoint mDragStartGlobal;
    QPointF mDragStartCenter;
};
