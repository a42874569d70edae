#include "widget/JuxImageView.h"

#include "style/JuxStyleTheme.h"
#include "widget/DpiAwareCursor.h"
#include "widget/JuxImageViewDotGridItem.h"
#include "widget/JuxImageViewImageItem.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDateTime>
#include <QGestureEvent>
#include <QGraphicsScene>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPinchGesture>
#include <QScrollBar>
#include <QTouchEvent>
#include <QWheelEvent>
#include <cmath>

namespace {

constexpr double kSceneExtent = 100000.0;
constexpr double kWheelFactor = 1.15;
constexpr qint64 kTouchQuietMs = 100;

qint64 (*gClock)() = nullptr;

qint64 nowMs()
{
    return gClock ? gClock() : QDateTime::currentMSecsSinceEpoch();
}

bool differs(double a, double b)
{
    return std::abs(a - b) > 0.001;
}

} // namespace

void JuxImageView::setClockForTest(qint64 (*clock)())
{
    gClock = clock;
}

JuxImageView::JuxImageView(QWidget* parent) : QGraphicsView(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setResizeAnchor(QGraphicsView::AnchorUnderMouse);
    setDragMode(QGraphicsView::ScrollHandDrag);
    setBackgroundBrush(QBrush(Qt::transparent, Qt::SolidPattern));
    setFrameStyle(0);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setAttribute(Qt::WA_TranslucentBackground);
    setSceneRect(-kSceneExtent, -kSceneExtent, 2 * kSceneExtent, 2 * kSceneExtent);

    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_TranslucentBackground);
    viewport()->installEventFilter(this);
    JuxGestureWarpInit(viewport());
    refreshDragCursor(false);
}

JuxImageView::~JuxImageView() = default;

QGraphicsScene* JuxImageView::ensureScene()
{
    if (!scene()) {
        auto* created = new QGraphicsScene(this);
        setScene(created);
        setSceneRect(-kSceneExtent, -kSceneExtent, 2 * kSceneExtent, 2 * kSceneExtent);
    }
    return scene();
}

void JuxImageView::setImage(const QImage& image)
{
    QGraphicsScene* target = ensureScene();
    if (!mImageItem) {
        mImageItem = new JuxImageViewImageItem;
        mImageItem->setZValue(0);
        target->addItem(mImageItem);
    }
    if (mImageItem->image() != image) {
        mImageItem->setImage(image);
    }
    setDotBackgroundEnabled(true);
    refreshDotBackground();
    if (!image.isNull()) {
        fitInView(true);
    }
}

QImage JuxImageView::image() const
{
    return mImageItem ? mImageItem->image() : QImage();
}

void JuxImageView::clearImage()
{
    if (mImageItem && !mImageItem->image().isNull()) {
        mImageItem->setImage(QImage());
    }
}

QGraphicsScene* JuxImageView::imageScene() const
{
    return scene();
}

QGraphicsItem* JuxImageView::imageGraphicsItem() const
{
    return mImageItem;
}

int JuxImageView::zoomLevel() const
{
    // Rounded: 1.15 x 100 lies just below 115.
    return qRound(mCurrentScale * 100);
}

void JuxImageView::setScaleRange(double a, double b)
{
    if (a > b) {
        std::swap(a, b);
    }
    mMinimumScale = qMax(a, 0.001);
    mMaximumScale = qMax(b, mMinimumScale);
}

double JuxImageView::clampScale(double scale) const
{
    double result = scale > mMaximumScale ? mMaximumScale : scale;
    const double lower = minimumScaleForCurrentItem();
    if (lower > result) {
        result = lower;
    }
    return result;
}

void JuxImageView::notifyViewTransformChanged(bool emitZoomLevel)
{
    refreshDotBackground();
    onViewTransformChanged();
    if (emitZoomLevel) {
        emit zoomLevelChanged(zoomLevel());
    }
}

void JuxImageView::resetViewTransform(double scale)
{
    const double s = clampScale(scale);
    resetTransform();
    QGraphicsView::scale(s, s);
    mCurrentScale = s;
    notifyViewTransformChanged(true);
}

void JuxImageView::scaleAtPoint(const QPointF& viewportPos, double scale)
{
    const double s = clampScale(scale);
    if (std::abs(s - mCurrentScale) < 0.001) {
        return;
    }
    const QPoint at = viewportPos.toPoint();
    const QPointF before = mapToScene(at);
    const ViewportAnchor anchor = transformationAnchor();
    setTransformationAnchor(QGraphicsView::NoAnchor);
    const double factor = s / qMax(mCurrentScale, 0.001);
    QGraphicsView::scale(factor, factor);
    mCurrentScale = s;
    const QPointF after = mapToScene(at);
    translate(after.x() - before.x(), after.y() - before.y());
    setTransformationAnchor(anchor);
    notifyViewTransformChanged(true);
}

void JuxImageView::toggleZoomOrFit(const QPointF& viewportPos)
{
    if (differs(mCurrentScale, 1.0)) {
        scaleAtPoint(viewportPos, 1.0);
    } else {
        fitInView(true);
    }
}

void JuxImageView::fitInView(bool keepTopReserved)
{
    fitItemInView(currentViewItem(), keepTopReserved, -1);
}

void JuxImageView::fitItemInView(QGraphicsItem* item, bool keepTopReserved, double margin)
{
    if (margin < 0) {
        margin = qMax(10 * mPixelRatio, 1.0);
    }
    applyFit(item, keepTopReserved, margin, true);
}

void JuxImageView::centerItemWithMinMargin(QGraphicsItem* item, double margin)
{
    applyFit(item, false, margin, false);
}

void JuxImageView::applyFit(QGraphicsItem* item, bool keepTopReserved, double margin, bool shiftForReserved)
{
    if (!item || !viewport() || item->boundingRect().isEmpty()) {
        return;
    }
    const QRectF sceneRect = item->mapRectToScene(item->boundingRect());
    if (sceneRect.isEmpty()) {
        return;
    }
    const int reserved = keepTopReserved && mTopReservedHeight >= 1 ? mTopReservedHeight : 0;
    const double availableWidth = viewport()->width() - 2 * margin;
    const double availableHeight = viewport()->height() - reserved - 2 * margin;
    if (availableWidth <= 0 || availableHeight <= 0) {
        return;
    }
    const double s =
        clampScale(qMin(availableWidth / sceneRect.width(), availableHeight / sceneRect.height()));
    resetTransform();
    QGraphicsView::scale(s, s);
    mCurrentScale = s;
    QPointF centre = sceneRect.center();
    if (shiftForReserved && reserved > 0) {
        centre.ry() -= reserved * 0.5 / s;
    }
    centerOn(centre);
    notifyViewTransformChanged(true);
}

void JuxImageView::setViewBorderMargin(int margin)
{
    const int m = qMax(margin, 0);
    setViewportMargins(m, m, m, m);
}

void JuxImageView::setPixelRatio(double ratio)
{
    const double r = qMax(ratio, 0.01);
    if (std::abs(r - mPixelRatio) < 0.001) {
        return;
    }
    mPixelRatio = r;
    refreshDragCursor(false);
    if (mDotGrid && std::abs(mDotGrid->pixelRatio() - r) >= 0.001) {
        mDotGrid->setPixelRatio(r);
        mDotGrid->rebuildTexture();
        mDotGrid->update();
    }
    refreshDotBackground();
}

bool JuxImageView::shouldHandleToggleViewAction(Qt::MouseButton, const QPointF&) const
{
    return true;
}

void JuxImageView::handleToggleViewAction(const QPointF& pos)
{
    toggleZoomOrFit(pos);
}

QGraphicsItem* JuxImageView::currentViewItem() const
{
    return mImageItem;
}

double JuxImageView::minimumScaleForCurrentItem() const
{
    return mMinimumScale;
}

void JuxImageView::setDotBackgroundEnabled(bool on)
{
    mDotBackgroundEnabled = on;
    if (on && !mDotGrid) {
        QGraphicsScene* target = ensureScene();
        mDotGrid = new JuxImageViewDotGridItem(mPixelRatio);
        mDotGrid->rebuildTexture();
        if (mDotGrid->darkModeDotColor() != mDarkDots || mDotGrid->lightModeDotColor() != mLightDots) {
            mDotGrid->setDotColors(mDarkDots, mLightDots);
            mDotGrid->rebuildTexture();
        }
        mDotGrid->setZValue(mDotGridZ);
        target->addItem(mDotGrid);
    }
    if (mDotGrid) {
        mDotGrid->setVisible(on);
        refreshDotBackground();
    }
}

void JuxImageView::setDotBackgroundColors(const QColor& darkModeDots, const QColor& lightModeDots)
{
    mDarkDots = darkModeDots;
    mLightDots = lightModeDots;
    if (mDotGrid &&
        (mDotGrid->darkModeDotColor() != darkModeDots || mDotGrid->lightModeDotColor() != lightModeDots)) {
        mDotGrid->setDotColors(darkModeDots, lightModeDots);
        mDotGrid->rebuildTexture();
        mDotGrid->update();
    }
}

void JuxImageView::setDotBackgroundZValue(double z)
{
    mDotGridZ = z;
    if (mDotGrid) {
        mDotGrid->setZValue(z);
    }
}

void JuxImageView::refreshDotBackground()
{
    if (!mDotGrid || !mDotBackgroundEnabled || !viewport()) {
        return;
    }
    mDotGrid->setPos(mapToScene(QPoint(0, 0)));
    const QSizeF wanted(viewport()->size());
    if (qFuzzyCompare(wanted.width(), mDotGrid->size().width()) &&
        qFuzzyCompare(wanted.height(), mDotGrid->size().height())) {
        mDotGrid->update();
    } else {
        mDotGrid->setSize(wanted);
    }
}

void JuxImageView::rebuildDotBackgroundBrush()
{
    if (mDotGrid) {
        mDotGrid->rebuildTexture();
        mDotGrid->update();
    }
}

void JuxImageView::refreshDragCursor(bool resolve)
{
    if (dragMode() != QGraphicsView::ScrollHandDrag || !viewport()) {
        return;
    }
    const double ratio = resolve ? JuxWidget::ResolveCursorPixelRatio(this, mPixelRatio) : mPixelRatio;
    viewport()->setCursor(
        JuxWidget::CreateDpiAwareCursor(mHandDragging ? Qt::ClosedHandCursor : Qt::OpenHandCursor, ratio));
}

QPointF JuxImageView::pinchAnchor(QPinchGesture* gesture) const
{
    const QPoint cursorPos = viewport()->mapFromGlobal(QCursor::pos());
    if (viewport()->rect().contains(cursorPos)) {
        return cursorPos;
    }
    if (!gesture->centerPoint().isNull()) {
        // The gesture reports its centre in screen coordinates.
        return viewport()->mapFromGlobal(gesture->centerPoint().toPoint());
    }
    return QRectF(viewport()->rect()).center();
}

bool JuxImageView::JuxGestureWarpPinchTriggered(QPinchGesture* gesture)
{
    if (!gesture || !viewport() || !mGestureZoomEnabled) {
        return false;
    }
    if (gesture->changeFlags() & QPinchGesture::ScaleFactorChanged) {
        if (!mPinchActive || gesture->state() == Qt::GestureStarted) {
            mPinchStartScale = mCurrentScale;
            mPinchAnchor = pinchAnchor(gesture);
            const double factor = gesture->totalScaleFactor();
            mPinchStartFactor = std::abs(factor) <= 1e-12 ? 1.0 : factor;
            mPinchActive = true;
            return true;
        }
        const QPointF at = mPinchAnchor.isNull() ? pinchAnchor(gesture) : mPinchAnchor;
        scaleAtPoint(at, gesture->totalScaleFactor() / mPinchStartFactor * mPinchStartScale);
    }
    if (gesture->state() == Qt::GestureFinished || gesture->state() == Qt::GestureCanceled) {
        mPinchStartScale = mCurrentScale;
        mPinchAnchor = QPointF();
        mPinchStartFactor = 1.0;
        mPinchActive = false;
    }
    return true;
}

bool JuxImageView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != viewport()) {
        return QGraphicsView::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::Enter:
        refreshDragCursor(true);
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (mGestureZoomEnabled) {
            if (static_cast<QTouchEvent*>(event)->touchPoints().size() > 1) {
                mLastMultiTouchTime = nowMs();
            }
            JuxGestureWarpObjectEvent(event);
        }
        break;
    case QEvent::Gesture:
        if (mGestureZoomEnabled && JuxGestureWarpObjectEvent(event)) {
            event->accept();
            return true;
        }
        break;
    default:
        break;
    }
    return QGraphicsView::eventFilter(watched, event);
}

void JuxImageView::wheelEvent(QWheelEvent* event)
{
    if (!mWheelZoomEnabled) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    if (mLastMultiTouchTime > 0 && nowMs() - mLastMultiTouchTime < kTouchQuietMs) {
        event->accept();
        return;
    }
    if (event->phase() == Qt::ScrollBegin || event->phase() == Qt::ScrollEnd) {
        event->accept();
        return;
    }
    double wanted;
    if (!event->angleDelta().isNull()) {
        wanted = event->angleDelta().y() > 0 ? mCurrentScale * kWheelFactor : mCurrentScale / kWheelFactor;
    } else if (!event->pixelDelta().isNull()) {
        // A touchpad without notches: one step per event, the way its fingers move.
        const QPoint pixels = event->pixelDelta();
        const int along = pixels.y() != 0 ? pixels.y() : pixels.x();
        wanted = along > 0 ? mCurrentScale * kWheelFactor : mCurrentScale / kWheelFactor;
    } else {
        event->accept();
        return;
    }
    double result = clampScale(wanted);
    if (differs(mCurrentScale, 1.0) &&
        ((mCurrentScale < 1.0 && result > 1.0) || (mCurrentScale > 1.0 && result < 1.0))) {
        result = 1.0;
    }
    if (std::abs(result - mCurrentScale) < 0.001) {
        event->ignore();
        return;
    }
    scaleAtPoint(event->position(), result);
    event->accept();
}

void JuxImageView::mousePressEvent(QMouseEvent* event)
{
    if (textPress(event)) {
        return;
    }
    if (event->button() == Qt::MiddleButton && mMiddleToggleEnabled &&
        shouldHandleToggleViewAction(Qt::MiddleButton, event->localPos())) {
        handleToggleViewAction(event->localPos());
        event->accept();
        return;
    }
    QGraphicsView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && dragMode() == QGraphicsView::ScrollHandDrag) {
        mHandDragging = true;
        refreshDragCursor(true);
    }
}

void JuxImageView::mouseReleaseEvent(QMouseEvent* event)
{
    if (textRelease(event)) {
        return;
    }
    QGraphicsView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && dragMode() == QGraphicsView::ScrollHandDrag) {
        mHandDragging = false;
        refreshDragCursor(true);
    }
}

void JuxImageView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (textDoubleClick(event)) {
        return;
    }
    if (event->button() == Qt::LeftButton && mDoubleClickToggleEnabled &&
        shouldHandleToggleViewAction(Qt::LeftButton, event->localPos())) {
        handleToggleViewAction(event->localPos());
        event->accept();
        return;
    }
    QGraphicsView::mouseDoubleClickEvent(event);
}

void JuxImageView::mouseMoveEvent(QMouseEvent* event)
{
    if (textMove(event)) {
        return;
    }
    QGraphicsView::mouseMoveEvent(event);
}

void JuxImageView::keyPressEvent(QKeyEvent* event)
{
    if (mTextSelectable && event->matches(QKeySequence::Copy) && !selectedText().isEmpty()) {
        copySelectedText();
        event->accept();
        return;
    }
    QGraphicsView::keyPressEvent(event);
}

void JuxImageView::leaveEvent(QEvent* event)
{
    if (mTextSelectable && viewport()) {
        viewport()->unsetCursor();
        refreshDragCursor(true);
    }
    QWidget::leaveEvent(event);
}

void JuxImageView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    refreshDotBackground();
    onViewportGeometryChanged();
}

void JuxImageView::contextMenuEvent(QContextMenuEvent* event)
{
    if (!mTextSelectable || selectedText().isEmpty()) {
        QGraphicsView::contextMenuEvent(event);
        return;
    }
    QMenu menu;
    JuxStyleTheme::instance()->preProcess(&menu, false);
    QAction* copy = menu.addAction(tr("Copy"));
    if (menu.exec(event->globalPos()) == copy) {
        copySelectedText();
    }
    event->accept();
}

void JuxImageView::showEvent(QShowEvent* event)
{
    QGraphicsView::showEvent(event);
    if (mFirstShowPending && mAutoFitOnFirstShow && viewport() && viewport()->width() > 0 &&
        viewport()->height() > 0) {
        mFirstShowPending = false;
        fitInView(true);
    }
    refreshDotBackground();
    onViewportGeometryChanged();
}

void JuxImageView::scrollContentsBy(int dx, int dy)
{
    QGraphicsView::scrollContentsBy(dx, dy);
    refreshDotBackground();
    onViewportGeometryChanged();
}

// ---- text layer ----

void JuxImageView::setTextSelectable(bool on)
{
    if (on == mTextSelectable) {
        return;
    }
    mTextSelectable = on;
    if (!on) {
        clearTextSelection();
        viewport()->unsetCursor();
        refreshDragCursor(true);
        return;
    }
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MouseTracking);
    viewport()->setAttribute(Qt::WA_MouseTracking);
}

void JuxImageView::setTextSelectionData(const TextSelectionData& data)
{
    clearTextSelection();
    mHighlighted.clear();
    mSelectionData = data;
    viewport()->update();
}

void JuxImageView::clearTextSelectionData()
{
    setTextSelectionData(TextSelectionData());
}

void JuxImageView::clearTextSelection()
{
    const bool hadSelection = mSelectionStart >= 0 || mSelectionEnd >= 0;
    mSelectionStart = -1;
    mSelectionEnd = -1;
    mAnchor = -1;
    mSelecting = false;
    if (hadSelection) {
        viewport()->update();
    }
}

QString JuxImageView::selectedText() const
{
    const QList<CharacterBox>& chars = mSelectionData.characters;
    if (mSelectionStart < 0 || mSelectionEnd < 0 || chars.isEmpty()) {
        return QString();
    }
    const int lo = qMin(mSelectionStart, mSelectionEnd);
    const int hi = qMin(qMax(mSelectionStart, mSelectionEnd), chars.size() - 1);
    if (lo >= chars.size()) {
        return QString();
    }
    const int a = chars.at(lo).textIndex;
    const int b = chars.at(hi).textIndex;
    if (a >= 0 && b >= a) {
        return mSelectionData.text.mid(a, b - a + 1);
    }
    return QStringLiteral("");
}

void JuxImageView::copySelectedText()
{
    const QString text = selectedText();
    if (text.isEmpty()) {
        return;
    }
    QApplication::clipboard()->setText(text, QClipboard::Clipboard);
    emit sigSelectedTextCopied(text);
}

void JuxImageView::setTextHighlightEnabled(bool on)
{
    if (on == mTextHighlightEnabled) {
        return;
    }
    mTextHighlightEnabled = on;
    if (!on) {
        mHighlighted.clear();
    }
    viewport()->update();
}

void JuxImageView::setTextHighlightedCharacters(const QList<int>& indexes)
{
    mHighlighted.clear();
    if (mTextHighlightEnabled) {
        for (int i = 0; i < mSelectionData.characters.size(); ++i) {
            if (indexes.contains(i)) {
                mHighlighted.append(i);
            }
        }
    }
    viewport()->update();
}

int JuxImageView::textSelectionCharacterIndexAt(const QPointF& viewportPos, bool nearest) const
{
    const QList<CharacterBox>& chars = mSelectionData.characters;
    if (!mTextSelectable || chars.isEmpty()) {
        return -1;
    }
    const QPointF p = mapToScene(viewportPos.toPoint());
    for (int i = 0; i < chars.size(); ++i) {
        if (chars.at(i).polygon.containsPoint(p, Qt::OddEvenFill)) {
            return i;
        }
    }
    if (!nearest) {
        return -1;
    }
    int best = -1;
    double bestDistance = 0;
    for (int i = 0; i < chars.size(); ++i) {
        const QRectF box = chars.at(i).polygon.boundingRect();
        const double dx =
            p.x() < box.left() ? box.left() - p.x() : (p.x() > box.right() ? p.x() - box.right() : 0);
        const double dy =
            p.y() < box.top() ? box.top() - p.y() : (p.y() > box.bottom() ? p.y() - box.bottom() : 0);
        const double distance = dx * dx + dy * dy;
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

bool JuxImageView::textPress(QMouseEvent* event)
{
    if (!mTextSelectable || event->button() != Qt::LeftButton) {
        return false;
    }
    setFocus(Qt::MouseFocusReason);
    const int hit = textSelectionCharacterIndexAt(event->localPos(), false);
    if (hit >= 0) {
        mAnchor = hit;
        event->accept();
        return true;
    }
    clearTextSelection();
    return false;
}

bool JuxImageView::textMove(QMouseEvent* event)
{
    if (!mTextSelectable) {
        return false;
    }
    if (mAnchor >= 0 && (event->buttons() & Qt::LeftButton)) {
        if (!mSelecting) {
            mSelecting = true;
            mSelectionStart = mAnchor;
            mSelectionEnd = mAnchor;
            viewport()->update();
        }
        const int at = textSelectionCharacterIndexAt(event->localPos(), true);
        if (at >= 0 && at != mSelectionEnd) {
            mSelectionEnd = at;
            viewport()->update();
        }
        event->accept();
        return true;
    }
    if (event->buttons() == Qt::NoButton) {
        if (textSelectionCharacterIndexAt(event->localPos(), false) >= 0) {
            viewport()->setCursor(Qt::IBeamCursor);
        } else {
            viewport()->unsetCursor();
            refreshDragCursor(true);
        }
    }
    return false;
}

bool JuxImageView::textRelease(QMouseEvent* event)
{
    if (!mTextSelectable || event->button() != Qt::LeftButton || mAnchor < 0) {
        return false;
    }
    const bool dragged = mSelecting;
    mAnchor = -1;
    mSelecting = false;
    if (!dragged) {
        clearTextSelection();
    }
    event->accept();
    return true;
}

bool JuxImageView::textDoubleClick(QMouseEvent* event)
{
    if (!mTextSelectable || event->button() != Qt::LeftButton) {
        return false;
    }
    const int hit = textSelectionCharacterIndexAt(event->localPos(), false);
    if (hit < 0) {
        return false;
    }
    const QList<CharacterBox>& chars = mSelectionData.characters;
    const int block = chars.at(hit).blockIndex;
    int lo = hit;
    int hi = hit;
    for (int i = 0; i < chars.size(); ++i) {
        if (chars.at(i).blockIndex == block) {
            lo = qMin(lo, i);
            hi = qMax(hi, i);
        }
    }
    mSelectionStart = lo;
    mSelectionEnd = hi;
    mAnchor = -1;
    mSelecting = false;
    viewport()->update();
    event->accept();
    return true;
}

void JuxImageView::paintCharacterRuns(QPainter* painter, const QRectF& exposed, const QList<int>& indexes,
                                      bool needConsecutive) const
{
    const QList<CharacterBox>& chars = mSelectionData.characters;
    auto fill = [&](const QPolygonF& polygon) {
        if (!polygon.isEmpty() && polygon.boundingRect().intersects(exposed)) {
            painter->drawPolygon(polygon, Qt::OddEvenFill);
        }
    };
    bool inRun = false;
    QRectF runRect;
    int runLine = -1;
    int previous = -2;
    QTransform runTransform;
    auto flush = [&] {
        if (inRun) {
            fill(runTransform.map(QPolygonF(runRect)));
        }
        inRun = false;
    };
    for (int index : indexes) {
        if (index < 0 || index >= chars.size()) {
            continue;
        }
        const CharacterBox& box = chars.at(index);
        if (box.lineIndex >= 0 && !box.localRect.isEmpty()) {
            if (inRun && runLine == box.lineIndex && (!needConsecutive || index == previous + 1)) {
                runRect = runRect.united(box.localRect);
            } else {
                flush();
                inRun = true;
                runRect = box.localRect;
                runLine = box.lineIndex;
                runTransform = box.lineTransform;
            }
        } else {
            flush();
            fill(box.polygon);
        }
        previous = index;
    }
    flush();
}

void JuxImageView::drawForeground(QPainter* painter, const QRectF& rect)
{
    QGraphicsView::drawForeground(painter, rect);
    if (!mTextSelectable && !mTextHighlightEnabled) {
        return;
    }
    painter->save();
    painter->setPen(Qt::NoPen);
    if (mTextHighlightEnabled) {
        painter->setBrush(QColor(255, 196, 0, 110));
        paintCharacterRuns(painter, rect, mHighlighted, true);
    }
    if (mSelectionStart >= 0 && mSelectionEnd >= 0) {
        const int lo = qMin(mSelectionStart, mSelectionEnd);
        const int hi = qMin(qMax(mSelectionStart, mSelectionEnd), mSelectionData.characters.size() - 1);
        QList<int> selected;
        for (int i = lo; i <= hi; ++i) {
            selected.append(i);
        }
        painter->setBrush(QColor(22, 131, 255, 80));
        paintCharacterRuns(painter, rect, selected, false);
    }
    painter->restore();
}
