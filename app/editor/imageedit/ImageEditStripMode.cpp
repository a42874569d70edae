#include "editor/imageedit/ImageEditStripMode.h"

#include "editor/TrigerGraphicEditManage.h"
#include "editor/imageedit/ImageEditGraphicsView.h"
#include "editor/imageedit/ImageEditImageOps.h"
#include "editor/imageedit/ImageEditWindow.h"
#include "notification/JuxMsgBox.h"
#include "utils/JuxLocalStorage.h"

#include <QAbstractButton>
#include <QBrush>
#include <QDebug>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPen>
#include <QPushButton>

#include <algorithm>


ImageEditStripMode::ImageEditStripMode(ImageEditWindow* window)
    : QObject(window)
    , mWindow(window)
{
}

ImageEditStripMode::~ImageEditStripMode() = default;

QPushButton* ImageEditStripMode::cropButton() const
{
    return mCropButton.data();
}

double ImageEditStripMode::devicePixel() const
{
    return 1.0 / std::max(1.0, mWindow->pixmap().devicePixelRatio());
}

void ImageEditStripMode::toggleMode(int mode)
{
    if (mMode == mode) {
        exitMode();
    } else {
        enterMode(mode);
    }
    syncButtons();
}

void ImageEditStripMode::enterMode(int mode)
{
    if (!mWindow->view() || mWindow->pixmap().isNull() || mode == ImageEditImageOps::StripOff) {
        return;
    }
    if (TrigerGraphicEditManage* manage = mWindow->editManage()) {
        manage->exitEditMode();
    }
    mWindow->stopPanning();
    mMode = mode;
    mSelecting = false;
    mEdgeDragging = false;
    clearSelection();
    syncButtons();
    mWindow->view()->viewport()->setCursor(Qt::ArrowCursor);
}

void ImageEditStripMode::exitMode()
{
    if (mMode == ImageEditImageOps::StripOff && !mSelectionItem && !mCropButton) {
        return;
    }
    mMode = ImageEditImageOps::StripOff;
    mSelecting = false;
    mEdgeDragging = false;
    mActiveEdge = 0;
    clearSelection();
    syncButtons();
    mWindow->updateViewDragMode();
}

void ImageEditStripMode::syncButtons()
{
    if (QAbstractButton* rows = mWindow->deleteRowsButton()) {
        rows->setChecked(mMode == ImageEditImageOps::StripRows);
    }
    if (QAbstractButton* columns = mWindow->deleteColumnsButton()) {
        columns->setChecked(mMode == ImageEditImageOps::StripColumns);
    }
}

void ImageEditStripMode::clearSelection()
{
    mHasSelection = false;
    mSelectionRect = QRectF();
    mSelecting = false;
    mEdgeDragging = false;
    mActiveEdge = 0;
    if (mCropButton) {
        mCropButton->hide();
    }
    if (mSelectionItem) {
        if (QGraphicsScene* scene = mSelectionItem->scene()) {
            scene->removeItem(mSelectionItem);
        }
        delete mSelectionItem;
        mSelectionItem = nullptr;
    }
}

void ImageEditStripMode::setSelection(const QRectF& rect, bool showButton)
{
    if (ImageEditImageOps::isStripTooSmall(rect, mMode, devicePixel())) {
        clearSelection();
        return;
    }
    mSelectionRect = rect.normalized();
    mHasSelection = true;
    updateRectItem(mSelectionRect);
    if (showButton) {
        ensureCropButton();
        positionCropButton();
        if (mCropButton) {
            mCropButton->show();
            mCropButton->raise();
        }
    }
}

bool ImageEditStripMode::isOnImage(const QPoint& viewPos) const
{
    ImageEditGraphicsView* view = mWindow->view();
    return view && mWindow->imageRect().contains(view->mapToScene(viewPos));
}

int ImageEditStripMode::edgeAt(const QPoint& viewPos) const
{
    ImageEditGraphicsView* view = mWindow->view();
    if (!view || !mHasSelection || mSelectionRect.isEmpty()) {
        return ImageEditImageOps::EdgeNone;
    }
    const QRect r = view->mapFromScene(mSelectionRect).boundingRect();
    const double t = std::max(6.0, 6.0 * std::max(mWindow->windowPixelRatio(), 0.5));
    const QRectF grown = QRectF(r).adjusted(-t, -t, t, t);
    if (!grown.contains(viewPos)) {
        return ImageEditImageOps::EdgeNone;
    }
    if (mMode == ImageEditImageOps::StripRows) {
        const double dt = qAbs(viewPos.y() - r.top());
        const double db = qAbs(viewPos.y() - r.bottom());
        if (std::min(dt, db) <= t) {
            return dt <= db ? ImageEditImageOps::EdgeTop : ImageEditImageOps::EdgeBottom;
        }
        return ImageEditImageOps::EdgeNone;
    }
    const double dl = qAbs(viewPos.x() - r.left());
    const double dr = qAbs(viewPos.x() - r.right());
    if (std::min(dl, dr) <= t) {
        return dl <= dr ? ImageEditImageOps::EdgeLeft : ImageEditImageOps::EdgeRight;
    }
    return ImageEditImageOps::EdgeNone;
}

void ImageEditStripMode::updateCursor(const QPoint& viewPos)
{
    ImageEditGraphicsView* view = mWindow->view();
    if (!view) {
        return;
    }
    Qt::CursorShape shape;
    if (isOnImage(viewPos)) {
        const int edge = mEdgeDragging ? mActiveEdge : edgeAt(viewPos);
        if (edge == ImageEditImageOps::EdgeTop || edge == ImageEditImageOps::EdgeBottom) {
            shape = Qt::SizeVerCursor;
        } else if (edge == ImageEditImageOps::EdgeLeft || edge == ImageEditImageOps::EdgeRight) {
            shape = Qt::SizeHorCursor;
        } else {
            shape = Qt::ArrowCursor;
        }
    } else {
        shape = mWindow->isPanning() ? Qt::ClosedHandCursor : Qt::OpenHandCursor;
    }
    if (view->viewport()->cursor().shape() != shape) {
        view->viewport()->setCursor(shape);
    }
}

bool ImageEditStripMode::handleMouseEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return handlePress(event);
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::MouseButtonRelease:
        return handleRelease(event);
    case QEvent::MouseMove:
        return handleMove(event);
    default:
        return false;
    }
}

bool ImageEditStripMode::handlePress(QEvent* event)
{
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton) {
        exitMode();
        return true;
    }
    if (mouse->button() != Qt::LeftButton || !isOnImage(mouse->pos())) {
        return false;
    }
    const QRectF image = mWindow->imageRect();
    const QPointF p = mWindow->view()->mapToScene(mouse->pos());
    if (mHasSelection) {
        int edge = edgeAt(mouse->pos());
        bool extend = false;
        if (edge == ImageEditImageOps::EdgeNone) {
            const QRectF& s = mSelectionRect;
            const bool rows = mMode == ImageEditImageOps::StripRows;
            const bool inside = rows ? (p.y() >= s.top() && p.y() <= s.bottom())
                                     : (p.x() >= s.left() && p.x() <= s.right());
            if (!image.contains(p) || inside) {
                return true;
            }
            if (rows) {
                edge = qAbs(p.y() - s.top()) <= qAbs(p.y() - s.bottom()) ? ImageEditImageOps::EdgeTop
                                                                          : ImageEditImageOps::EdgeBottom;
            } else {
                edge = qAbs(p.x() - s.left()) <= qAbs(p.x() - s.right()) ? ImageEditImageOps::EdgeLeft
                                                                         : ImageEditImageOps::EdgeRight;
            }
            extend = true;
        }
        mEdgeDragging = true;
        mSelecting = false;
        mActiveEdge = edge;
        if (mCropButton) {
            mCropButton->hide();
        }
        if (extend) {
            dragEdgeTo(p);
        }
        updateCursor(mouse->pos());
        return true;
    }
    if (image.contains(p)) {
        mWindow->stopPanning();
        mSelecting = true;
        mEdgeDragging = false;
        mActiveEdge = 0;
        mHasSelection = false;
        if (mCropButton) {
            mCropButton->hide();
        }
        mAnchorPoint = ImageEditImageOps::clampToImage(image, p);
        updateRectItem(ImageEditImageOps::anchorStripRect(image, mMode, mAnchorPoint, p));
    } else {
        mSelecting = false;
        clearSelection();
    }
    return true;
}

bool ImageEditStripMode::handleRelease(QEvent* event)
{
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton || mWindow->isPanning()) {
        return false;
    }
    const QRectF image = mWindow->imageRect();
    const QPointF p = mWindow->view()->mapToScene(mouse->pos());
    if (mSelecting) {
        mSelecting = false;
        const QRectF r = ImageEditImageOps::anchorStripRect(image, mMode, mAnchorPoint, p);
        updateRectItem(r);
        if (ImageEditImageOps::isStripTooSmall(r, mMode, devicePixel())) {
            clearSelection();
        } else {
            setSelection(r, true);
        }
        updateCursor(mouse->pos());
        return true;
    }
    if (mEdgeDragging) {
        setSelection(
            ImageEditImageOps::edgeDragStripRect(image, mMode, mSelectionRect, mActiveEdge, p, devicePixel()), true);
        mEdgeDragging = false;
        mActiveEdge = 0;
        updateCursor(mouse->pos());
        return true;
    }
    return mHasSelection;
}

bool ImageEditStripMode::handleMove(QEvent* event)
{
    if (mWindow->isPanning()) {
        return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QRectF image = mWindow->imageRect();
    const QPointF p = mWindow->view()->mapToScene(mouse->pos());
    if (mSelecting) {
        updateRectItem(ImageEditImageOps::anchorStripRect(image, mMode, mAnchorPoint, p));
        return true;
    }
    if (mEdgeDragging) {
        dragEdgeTo(p);
    }
    updateCursor(mouse->pos());
    return true;
}

void ImageEditStripMode::dragEdgeTo(const QPointF& p)
{
    const QRectF r = ImageEditImageOps::edgeDragStripRect(mWindow->imageRect(), mMode, mSelectionRect, mActiveEdge,
                                                          p, devicePixel());
    if (ImageEditImageOps::isStripTooSmall(r, mMode, devicePixel())) {
        clearSelection();
        return;
    }
    mSelectionRect = r;
    mHasSelection = true;
    updateRectItem(r);
}

void ImageEditStripMode::updateRectItem(const QRectF& rect)
{
    ImageEditGraphicsView* view = mWindow->view();
    QGraphicsScene* scene = view ? view->scene() : nullptr;
    if (!scene) {
        return;
    }
    if (!mSelectionItem) {
        mSelectionItem = new QGraphicsRectItem;
        mSelectionItem->setAcceptedMouseButtons(Qt::NoButton);
        mSelectionItem->setAcceptHoverEvents(false);
        mSelectionItem->setZValue(100000);
        scene->addItem(mSelectionItem);
    }
    QPen pen(QColor(255, 95, 95), std::max(1.0, 1.0 / std::max(mWindow->currentScale(), 0.1)), Qt::DashLine);
    mSelectionItem->setPen(pen);
    mSelectionItem->setBrush(QColor(255, 95, 95, 70));
    mSelectionItem->setRect(rect.normalized());
    mSelectionItem->setVisible(!rect.isEmpty());
}

void ImageEditStripMode::ensureCropButton()
{
    if (mCropButton || !mWindow->previewBlock()) {
        return;
    }
    auto* button = new QPushButton(tr("Crop"), mWindow->previewBlock());
    button->setObjectName(QStringLiteral("stripDeleteCropButton"));
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &QPushButton::clicked, this, &ImageEditStripMode::onCropClicked);
    button->hide();
    mCropButton = button;
}

void ImageEditStripMode::positionCropButton()
{
    ImageEditGraphicsView* view = mWindow->view();
    QWidget* block = mWindow->previewBlock();
    if (!mCropButton || !view || !view->viewport() || !block || !mHasSelection) {
        return;
    }
    const QRect v = view->viewport()->rect();
    const QRect s = view->mapFromScene(mSelectionRect).boundingRect();
    if (!s.intersects(v)) {
        mCropButton->hide();
        return;
    }
    const QSize hint = mCropButton->sizeHint();
    const int w = std::max(1, hint.width());
    const int h = std::max(1, hint.height());
    const int c = std::max(6, qRound(8 * mWindow->windowPixelRatio()));
    const QRect inner = v.adjusted(c, c, -c, -c);
    const QRect shown = s.intersected(inner);
    const QPoint centre = (shown.isEmpty() ? s : shown).center();
    QRect place(qRound(centre.x() - w / 2.0), qRound(centre.y() - h / 2.0), w, h);
    if (!(s.contains(place) && inner.contains(place))) {
        const auto clampInto = [](int value, int low, int high) { return std::max(low, std::min(value, high)); };
        if (mMode == ImageEditImageOps::StripRows) {
            place.moveLeft(clampInto(place.x(), inner.left(), inner.right() + 1 - w));
            const QRect below(place.x(), s.bottom() + c, w, h);
            const QRect above(place.x(), s.top() - h - c, w, h);
            if (inner.contains(below)) {
                place = below;
            } else if (inner.contains(above)) {
                place = above;
            } else {
                place.moveTop(clampInto(place.y(), inner.top(), inner.bottom() + 1 - h));
            }
        } else {
            place.moveTop(clampInto(place.y(), inner.top(), inner.bottom() + 1 - h));
            const QRect left(s.left() - w - c, place.y(), w, h);
            const QRect right(s.right() + c, place.y(), w, h);
            if (inner.contains(left)) {
                place = left;
            } else if (inner.contains(right)) {
                place = right;
            } else {
                place.moveLeft(clampInto(place.x(), inner.left(), inner.right() + 1 - w));
            }
        }
    }
    const QPoint topLeft = view->viewport()->mapTo(block, place.topLeft());
    mCropButton->setGeometry(QRect(topLeft, place.size()));
    mCropButton->show();
    mCropButton->raise();
}

bool ImageEditStripMode::confirm()
{
    if (LocalStorage.get(QLatin1String(kConfirmDontAskKey), false).toBool()) {
        return true;
    }
    JuxMsgBox box(mWindow);
    box.setTitle(tr("Crop selected area"));
    box.setMessage(tr("Crop the selected area from the current image?\n\nNote: Existing annotations will be "
                      "flattened into the image. Even if you undo this step, those annotations cannot be "
                      "edited again."));
    box.setMsgType(JuxMsgBox::MsgTypeWarning);
    box.setNotAskAgainVisible(true);
    box.setNotAskAgainText(tr("Don't ask again"));
    box.setButton(JuxMsgBox::ButtonConfirm, tr("Crop"), JuxMsgBox::ButtonColorMain);
    box.setButton(JuxMsgBox::ButtonCancel, tr("Cancel"), JuxMsgBox::ButtonColorNone);
    box.setDefaultButton(JuxMsgBox::ButtonConfirm);
    const int result = box.exec();
    if (box.isNotAskAgain()) {
        LocalStorage.set(QLatin1String(kConfirmDontAskKey), true);
        LocalStorage.save();
    }
    return result == JuxMsgBox::ButtonConfirm;
}

void ImageEditStripMode::onCropClicked()
{
    if (!mHasSelection || ImageEditImageOps::isStripTooSmall(mSelectionRect, mMode, devicePixel())) {
        return;
    }
    const QRectF band = mSelectionRect;
    if (mCropButton) {
        mCropButton->hide();
    }
    QPointer<ImageEditStripMode> self(this);
    if (!confirm()) {
        if (self) {
            positionCropButton();
        }
        return;
    }
    if (!self) {
        qWarning() << "[ImageEditStripMode::onCropClicked] window was closed during the confirmation";
        return;
    }
    clearSelection();
    if (mWindow->applyStripDelete(band)) {
        exitMode();
    } else {
        setSelection(band, true);
        mWindow->view()->viewport()->setCursor(Qt::ArrowCursor);
    }
}
