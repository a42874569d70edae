#include "pins/PinGraphicView.h"

#include "editor/TrigerGraphicScene.h"
#include "pins/PinWindowBase.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGraphicsItem>
#include <QKeyEvent>
#include <QPointer>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>

PinGraphicView::PinGraphicView(QGraphicsScene* scene, QWidget* parent)
    : QGraphicsView(scene, parent), mPointInfoHost(this, [this](QPoint viewPos) {
          // The loupe renders the scene as this view turns and zooms it, without the view's
          // scrolling: the pixel under the cursor as the pin shows it.
          const QPointF at = transform().map(mapToScene(viewPos));
          return QPointF(std::floor(at.x()), std::floor(at.y()));
      })
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(QStringLiteral("background: rgba(255, 255, 255,0);border:0px"));
    setMouseTracking(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setRenderHint(QPainter::SmoothPixmapTransform, true);
}

bool PinGraphicView::sceneWantsPress(QMouseEvent* event) const
{
    return event->button() == Qt::LeftButton && mScenePressFilter && mScenePressFilter(mapToScene(event->pos()));
}

// Outside mark editing only the text over the picture takes presses; every other event belongs
// to the window.
void PinGraphicView::mousePressEvent(QMouseEvent* event)
{
    mScenePressTaken = false;
    if (mSceneInput) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    if (sceneWantsPress(event)) {
        QGraphicsView::mousePressEvent(event);
        if (event->isAccepted()) {
            mScenePressTaken = true;
            return;
        }
    }
    event->ignore();
}

void PinGraphicView::mouseMoveEvent(QMouseEvent* event)
{
    mPointInfoHost.setPos(event->pos());
    if (mSceneInput || mScenePressTaken) {
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    event->ignore();
}

void PinGraphicView::mouseReleaseEvent(QMouseEvent* event)
{
    if (mSceneInput || mScenePressTaken) {
        mScenePressTaken = mScenePressTaken && event->buttons() != Qt::NoButton;
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    event->ignore();
}

void PinGraphicView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (mSceneInput) {
        QGraphicsView::mouseDoubleClickEvent(event);
        return;
    }
    if (sceneWantsPress(event)) {
        QGraphicsView::mouseDoubleClickEvent(event);
        if (event->isAccepted()) {
            mScenePressTaken = true;
            return;
        }
    }
    event->ignore();
}

void PinGraphicView::wheelEvent(QWheelEvent* event)
{
    if (mSceneInput) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    event->ignore();
}

void PinGraphicView::contextMenuEvent(QContextMenuEvent* event)
{
    event->ignore();
}

bool PinGraphicView::runPinShortcut(QKeyEvent* event, bool press)
{
    auto* pin = qobject_cast<PinWindowBase*>(window());
    QPointer<QGraphicsScene> marks(scene());
    if (pin && pin->runShortcutKey(event, press)) {
        event->accept();
        // The scene saw the press of a key whose release the shortcut took (Space opens the
        // marks on its release): it would go on reading the key as held, and every drag as a
        // move of the whole shape.
        if (auto* s = qobject_cast<TrigerGraphicScene*>(marks.data())) {
            s->resetKeyStates();
        }
        return true;
    }
    return false;
}

bool PinGraphicView::sceneTakesKeys() const
{
    const QGraphicsItem* focus = scene() ? scene()->focusItem() : nullptr;
    return mSceneInput && focus && (focus->flags() & QGraphicsItem::ItemAcceptsInputMethod);
}

void PinGraphicView::keyPressEvent(QKeyEvent* event)
{
    if (sceneTakesKeys()) {
        QGraphicsView::keyPressEvent(event);
        if (event->isAccepted()) {
            return;
        }
    }
    QPointer<PinGraphicView> self(this);
    if (!runPinShortcut(event, true) && self) {
        QGraphicsView::keyPressEvent(event);
    }
}

void PinGraphicView::keyReleaseEvent(QKeyEvent* event)
{
    QPointer<PinGraphicView> self(this);
    if (!runPinShortcut(event, false) && self) {
        QGraphicsView::keyReleaseEvent(event);
    }
}

void PinGraphicView::dragEnterEvent(QDragEnterEvent* event)
{
    event->ignore();
}

void PinGraphicView::dropEvent(QDropEvent* event)
{
    event->ignore();
}

void PinGraphicView::enterEvent(QEvent* event)
{
    mPointInfoHost.setMouseInside(true);
    QGraphicsView::enterEvent(event);
}

void PinGraphicView::leaveEvent(QEvent* event)
{
    mPointInfoHost.setMouseInside(false);
    QGraphicsView::leaveEvent(event);
}
