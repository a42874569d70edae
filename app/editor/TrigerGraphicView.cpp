#include "editor/TrigerGraphicView.h"

#include "editor/EditItem.h"
#include "editor/PointInfoLoupe.h"
#include "editor/SceneFocus.h"
#include "editor/TrigerGraphicScene.h"
#include "keymouse/KeyMouseHelpers.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QDebug>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>

namespace {

bool isTextEditingKey(const QKeyEvent* event)
{
    static const QKeySequence::StandardKey keys[] = {QKeySequence::Copy,  QKeySequence::Cut,
                                                     QKeySequence::Paste, QKeySequence::SelectAll,
                                                     QKeySequence::Undo,  QKeySequence::Redo};
    for (QKeySequence::StandardKey key : keys) {
        if (event->matches(key)) {
            return true;
        }
    }
    return false;
}

} // namespace

TrigerGraphicView::TrigerGraphicView(QWidget* parent, QGraphicsScene* scene) : QGraphicsView(parent)
{
    winId();
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    mScene = dynamic_cast<TrigerGraphicScene*>(scene);
    if (scene && !mScene) {
        qWarning()
            << "[TrigerGraphicView::TrigerGraphicView] Expected TrigerGraphicScene, using a scene of its own";
    }
    if (!mScene) {
        mScene = new TrigerGraphicScene(this);
    }
    setScene(mScene);
    mPointInfoHost.setScene(mScene);
    mScene->setItemIndexMethod(QGraphicsScene::NoIndex);
    setOptimizationFlag(QGraphicsView::DontAdjustForAntialiasing, true);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalScrollBar()->blockSignals(true);
    verticalScrollBar()->blockSignals(true);
    setCursor(Qt::ArrowCursor);
}

TrigerGraphicView::~TrigerGraphicView()
{
    mKeyCallback = nullptr;
}

void TrigerGraphicView::setPointInfoVisible(bool visible)
{
    mPointInfoHost.setVisible(visible);
}

bool TrigerGraphicView::isPointInfoVisible() const
{
    return mPointInfoHost.isVisible();
}

void TrigerGraphicView::setPointInfoPos(QPoint viewPos)
{
    mPointInfoHost.setPos(viewPos);
}

void TrigerGraphicView::refreshPointInfo()
{
    mPointInfoHost.refresh();
}

void TrigerGraphicView::setPointInfoOrigin(QPoint origin, bool global)
{
    mPointInfoHost.setOrigin(origin, global);
}

bool TrigerGraphicView::copyPointInfoColor()
{
    return mPointInfoHost.copyColor();
}

bool TrigerGraphicView::copyPointInfoCoordinate()
{
    return mPointInfoHost.copyCoordinate();
}

bool TrigerGraphicView::switchPointInfoColorFormat()
{
    return mPointInfoHost.switchColorFormat();
}

void TrigerGraphicView::simulateWheel(int delta)
{
    const QPoint global = QCursor::pos();
    const QPointF pos = viewport()->mapFromGlobal(global);
    QWheelEvent event(pos, QPointF(global), QPoint(delta, delta), QPoint(delta, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false, Qt::MouseEventNotSynthesized);
    wheelEvent(&event);
}

void TrigerGraphicView::mousePressEvent(QMouseEvent* event)
{
    mPressPos = event->pos();
    QGraphicsItem* focus = mScene->focusItem();
    mPressHadFocusItem = focus != nullptr;
    mPressHadEditItemFocus = dynamic_cast<EditItem*>(focus) != nullptr;
    QPointer<TrigerGraphicView> self(this);
    QGraphicsView::mousePressEvent(event);
    if (!self) {
        return;
    }
    mPendingKey = 0;
    mKeyHandled = false;
}

void TrigerGraphicView::mouseReleaseEvent(QMouseEvent* event)
{
    // QGraphicsView's own release handling is left out: the scene gets exactly one release with
    // the press position of this view.
    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    release.setWidget(viewport());
    const QPointF scenePos = mapToScene(event->pos());
    release.setScenePos(scenePos);
    release.setLastScenePos(scenePos);
    release.setScreenPos(event->globalPos());
    release.setLastScreenPos(event->globalPos());
    release.setButtonDownScenePos(event->button(), mapToScene(mPressPos));
    release.setButtonDownScreenPos(event->button(), viewport()->mapToGlobal(mPressPos));
    release.setButtons(event->buttons());
    release.setButton(event->button());
    release.setModifiers(event->modifiers());
    release.setSource(event->source());
    release.setFlags(event->flags());
    release.setAccepted(false);
    QPointer<TrigerGraphicView> self(this);
    QCoreApplication::sendEvent(mScene, &release);
    event->setAccepted(release.isAccepted());
    if (!self) {
        return;
    }
    event->ignore();
    mPendingKey = 0;
    mLastReleaseTime = QDateTime::currentMSecsSinceEpoch();
}

void TrigerGraphicView::mouseMoveEvent(QMouseEvent* event)
{
    QPointer<TrigerGraphicView> self(this);
    QGraphicsView::mouseMoveEvent(event);
    if (!self) {
        return;
    }
    setPointInfoPos(event->pos());
    event->ignore();
    if (event->buttons() != Qt::NoButton) {
        mPendingKey = 0;
        mKeyHandled = false;
    }
}

void TrigerGraphicView::wheelEvent(QWheelEvent* event)
{
    QGraphicsSceneWheelEvent wheel(QEvent::GraphicsSceneWheel);
    wheel.setWidget(viewport());
    // Qt 5's scene wheel event carries no scroll phase.
    wheel.setScenePos(mapToScene(event->position().toPoint()));
    wheel.setScreenPos(event->globalPosition().toPoint());
    wheel.setButtons(event->buttons());
    wheel.setModifiers(event->modifiers());
    const QPoint angle = event->angleDelta();
    if (qAbs(angle.y()) < qAbs(angle.x())) {
        wheel.setOrientation(Qt::Horizontal);
        wheel.setDelta(angle.x());
    } else {
        wheel.setOrientation(Qt::Vertical);
        wheel.setDelta(angle.y());
    }
    wheel.setAccepted(false);
    QPointer<TrigerGraphicView> self(this);
    QCoreApplication::sendEvent(mScene, &wheel);
    event->setAccepted(wheel.isAccepted());
    if (!self) {
        return;
    }
    mPendingKey = 0;
    mKeyHandled = false;
}

QKeySequence TrigerGraphicView::sequenceOf(const QKeyEvent* event) const
{
    QKeySequence sequence = GetKeySequence(event);
    if (sequence.isEmpty() && event->key() == Qt::Key_Alt) {
        sequence = QKeySequence(Qt::Key_Alt);
    }
    return sequence;
}

bool TrigerGraphicView::offerToCallback(QKeyEvent* event, const QKeySequence& sequence, bool press)
{
    QPointer<TrigerGraphicView> self(this);
    QPointer<TrigerGraphicScene> scene(mScene);
    // A copy, since the callback may destroy this view and with it mKeyCallback.
    const KeyCallback callback = mKeyCallback;
    const bool used = callback(sequence, press);
    if (!self) {
        return false;
    }
    if (used) {
        event->accept();
        if (scene) {
            scene->resetKeyStates();
        }
    } else {
        event->ignore();
    }
    return used;
}

void TrigerGraphicView::keyPressEvent(QKeyEvent* event)
{
    QPointer<TrigerGraphicView> self(this);
    QCoreApplication::sendEvent(mScene, event);
    if (!self) {
        return;
    }
    if (event->isAccepted()) {
        mPendingKey = event->key();
        mKeyHandled = true;
        return;
    }
    QGraphicsItem* focus = mScene->focusItem();
    if ((event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
         dynamic_cast<EditItem*>(focus)) ||
        (event->key() == Qt::Key_Space && event->isAutoRepeat())) {
        event->accept();
        return;
    }
    const QKeySequence sequence = sequenceOf(event);
    if (!sequence.isEmpty() && dynamic_cast<QGraphicsTextItem*>(focus) && isTextEditingKey(event)) {
        // The text item edits with it; the window must not run a shortcut of its own.
        event->accept();
        mPendingKey = 0;
        mKeyHandled = false;
        return;
    }
    mPendingKey = event->key();
    // A modifier alone goes as itself, as its release does: a shortcut that acts on the release
    // is armed by the press.
    const QKeySequence offered = sequence.isEmpty() ? QKeySequence(event->key()) : sequence;
    if (offered.isEmpty() || !mKeyCallback) {
        mKeyHandled = false;
        event->ignore();
        return;
    }
    const bool used = offerToCallback(event, offered, true);
    if (!self) {
        return;
    }
    mKeyHandled = used;
}

void TrigerGraphicView::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !event->isAccepted() &&
        mScene->focusItem()) {
        SceneFocus::dropItem(mScene->focusItem());
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Space && event->isAutoRepeat()) {
        event->accept();
        return;
    }
    QPointer<TrigerGraphicView> self(this);
    QCoreApplication::sendEvent(mScene, event);
    if (!self) {
        return;
    }
    if (event->isAccepted()) {
        return;
    }
    if (mKeyHandled) {
        mKeyHandled = false;
        mPendingKey = 0;
        event->accept();
        return;
    }
    if (mPendingKey == 0) {
        event->ignore();
        return;
    }
    QKeySequence sequence = sequenceOf(event);
    if (sequence.isEmpty() && event->key() == mPendingKey) {
        sequence = QKeySequence(mPendingKey);
    }
    if (sequence.isEmpty() || !mKeyCallback) {
        event->ignore();
        return;
    }
    offerToCallback(event, sequence, false);
}

void TrigerGraphicView::focusOutEvent(QFocusEvent* event)
{
    // The scene keeps its focus item while the view has no keyboard focus.
    event->ignore();
}

void TrigerGraphicView::enterEvent(QEvent* event)
{
    mPointInfoHost.setMouseInside(true);
    QGraphicsView::enterEvent(event);
}

void TrigerGraphicView::leaveEvent(QEvent* event)
{
    mPointInfoHost.setMouseInside(false);
    QGraphicsView::leaveEvent(event);
}

void TrigerGraphicView::paintEvent(QPaintEvent* event)
{
    QGraphicsView::paintEvent(event);
}

void TrigerGraphicView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
}

void TrigerGraphicView::contextMenuEvent(QContextMenuEvent* event)
{
    if (mPassContextMenuToParent && event->reason() == QContextMenuEvent::Mouse) {
        event->ignore();
        return;
    }
    QGraphicsView::contextMenuEvent(event);
}

void TrigerGraphicView::drawForeground(QPainter* painter, const QRectF& rect)
{
    QGraphicsView::drawForeground(painter, rect);
    if (mScene->isTransparentBackground() && mScene->isTransparentAreaHitTest()) {
        // No fully transparent pixel, so that clicks on empty canvas still reach the window.
        painter->save();
        painter->setCompositionMode(QPainter::CompositionMode_DestinationOver);
        painter->fillRect(rect, QColor(255, 255, 255, 1));
        painter->restore();
    }
}
