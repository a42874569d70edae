#include "editor/imageedit/ImageEditWindow.h"

#include "actionsbar/ActionsBar.h"
#include "actions/ActionBarButtons.h"
#include "base/seams/NotificationSeam.h"
#include "editor/BtnActionGroup.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/TrigerGraphicImageItem.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/imageedit/ImageEditActions.h"
#include "editor/imageedit/ImageEditGraphicsView.h"
#include "editor/imageedit/ImageEditImageOps.h"
#include "editor/imageedit/ImageEditStatusBar.h"
#include "editor/imageedit/ImageEditStripMode.h"
#include "saving/PixmapUtils.h"
#include "style/PixelRatio.h"
#include "systemutils/WindowStateUtils.h"
#include "utils/JuxLocalStorage.h"
#include "widget/JuxImageViewDotGridItem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDateTime>
#include <QDebug>
#include <QGraphicsTextItem>
#include <QGridLayout>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace ImageEditWindowParts {

constexpr double kSceneExtent = 100000.0;
constexpr qint64 kMaxPixels = 200000000;
const char* const kTopmostKey = "ImageEditWindow.Topmost";

QRect availableGeometryAtCursor()
{
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen ? screen->availableGeometry() : QRect();
}

// Ctrl+Y redoes here as on the screenshot overlay; Qt's redo key outside KDE and GNOME is
// Ctrl+Shift+Z alone.
bool isCtrlY(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Y && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

} // namespace ImageEditWindowParts

ImageEditWindow::ImageEditWindow(const QImage& image) : ImageEditWindow()
{
    setImage(image);
    showInitially();
}

ImageEditWindow::ImageEditWindow() : JuxDialog(nullptr, {QStringLiteral(":/qss/ImageEditWindow")})
{
    setupWindow();
}

bool ImageEditWindow::showImage(const QImage& image)
{
    if (!setImage(image)) {
        return false;
    }
    if (!mShownInitially) {
        showInitially();
    }
    return true;
}

ImageEditWindow::~ImageEditWindow()
{
    if (mAppFilterInstalled) {
        qApp->removeEventFilter(this);
        mAppFilterInstalled = false;
    }
    if (mActionsBar) {
        delete mActionsBar.data();
    }
}

// --- set-up -----------------------------------------------------------------------------------

void ImageEditWindow::setupWindow()
{
    setAttribute(Qt::WA_DeleteOnClose, true);
    setWindowTitle(tr("Image Edit (spacebar toggle between edit/drag mode)"));
    showTopmostButton(true);
    mPixelRatio = getPixelRatio(static_cast<const QWidget*>(this));
    const double r = mPixelRatio;
    QSize minimum(2 * qRound(24 * r) + qRound(500 * r), qRound(400 * r) + 2 * qRound(24 * r));
    const QRect available = ImageEditWindowParts::availableGeometryAtCursor();
    if (!available.isEmpty()) {
        minimum = minimum.boundedTo(available.size());
    }
    setMinimumSize(minimum);
    initView();
    initEditManage();
    initActionsBar();
}

void ImageEditWindow::initView()
{
    const double r = mPixelRatio;
    mBodyWidget = new QWidget(this);
    mBodyWidget->setObjectName(QStringLiteral("imageEditBodyWidget"));
    mBodyWidget->setAttribute(Qt::WA_StyledBackground, true);
    auto* bodyLayout = new QVBoxLayout(mBodyWidget);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(qRound(16 * r));

    mPreviewBlock = new QWidget(mBodyWidget);
    mPreviewBlock->setObjectName(QStringLiteral("imagePreviewBlock"));
    mPreviewBlock->setAttribute(Qt::WA_StyledBackground, true);
    auto* grid = new QGridLayout(mPreviewBlock);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    mView = new ImageEditGraphicsView(true, mPreviewBlock);
    mView->setObjectName(QStringLiteral("imagePreviewArea"));
    mView->setStyleSheet(QStringLiteral("background: transparent; border: 0px;"));
    mView->setScaleRange(ImageEditImageOps::kMinScale, ImageEditImageOps::kMaxScale);
    mView->setWheelZoomEnabled(false);
    connect(mView, &JuxImageView::zoomLevelChanged, this, &ImageEditWindow::onZoomLevelChanged);
    mView->toggleViewHandler = [this](const QPointF& p) { onToggleView(p); };
    mView->toggleViewFilter = [this](Qt::MouseButton b, const QPointF& p) { return acceptsToggleView(b, p); };

    if (TrigerGraphicScene* scene = mView->annotationScene()) {
        scene->setTransparentBackground(false);
    }
    mView->setDragMode(QGraphicsView::NoDrag);
    mView->setFrameShape(QFrame::NoFrame);
    mView->setFocusPolicy(Qt::StrongFocus);
    mView->setAttribute(Qt::WA_TranslucentBackground, true);
    mView->viewport()->setAttribute(Qt::WA_TranslucentBackground, true);
    mView->viewport()->setAutoFillBackground(false);

    grid->addWidget(mView, 0, 0);
    bodyLayout->addWidget(mPreviewBlock, 1);
    mStatusBar = new ImageEditStatusBar(r, mBodyWidget);
    bodyLayout->addWidget(mStatusBar, 0);
    setMainWidget(mBodyWidget);

    const double e = ImageEditWindowParts::kSceneExtent;
    mView->setSceneRect(-e, -e, 2 * e, 2 * e);
    mView->viewport()->installEventFilter(this);
    mView->setPixelRatio(r);
    mView->setViewBorderMargin(std::max(1, qRound(r)));
    mView->setDotBackgroundZValue(-2000);
    mView->setDotBackgroundColors(QColor(55, 55, 55), QColor(210, 210, 210));
    mView->setDotBackgroundEnabled(true);
    mStrip = new ImageEditStripMode(this);
    syncSceneRect();
    mView->refreshDotBackground();
}

void ImageEditWindow::initEditManage()
{
    mEditManage = new TrigerGraphicEditManage(QRectF(0, 0, width(), height()), mView,
                                              TrigerGraphicEditManage::PinWindow);
    mEditManage->setEditEnable(true);
    mView->scene()->addItem(mEditManage);
    connect(mEditManage, &TrigerGraphicEditManage::sigActionBarChange, this,
            &ImageEditWindow::updateActionsBarPosition);
    if (TrigerGraphicScene* scene = mView->annotationScene()) {
        connect(scene, &TrigerGraphicScene::sigFocusItemChanged, this,
                [this](QGraphicsItem* item, QGraphicsItem*, Qt::FocusReason) { onTextFocus(item); });
    }
    connect(mEditManage, &TrigerGraphicEditManage::sigBeforeExitEditMode, this, [this](const QString& name) {
        if (!name.isEmpty()) {
            mLastToolName = name;
        }
    });
    connect(mEditManage, &TrigerGraphicEditManage::sigEditModeEnable, this, [this](bool enable) {
        mEditManage->setEditEnable(enable);
        updateViewDragMode();
    });
}

void ImageEditWindow::onTextFocus(QGraphicsItem* item)
{
    if (!item || !dynamic_cast<QGraphicsTextItem*>(item)) {
        return;
    }
    mView->setFocus(Qt::OtherFocusReason);
    mView->viewport()->setFocus(Qt::OtherFocusReason);
    raise();
    activateWindow();
    QInputMethod* im = QGuiApplication::inputMethod();
    im->reset();
    im->update(Qt::ImEnabled | Qt::ImCursorRectangle | Qt::ImSurroundingText | Qt::ImCurrentSelection);
}

void ImageEditWindow::initActionsBar()
{
    ActionsBar* bar = ActionsBar::create(getPixelRatio(QCursor::pos()), ActionsBarModeOwnedWindow, this);
    if (!bar) {
        return;
    }
    mActionsBar = bar;
    connect(this, &JuxDialog::sigTopmostChanged, bar, [bar](bool on) { SetWindowTopmost(bar, on); });
    mEditManage->initMarkBar(bar, 1, false);
    connect(mEditManage, &TrigerGraphicEditManage::sigRefreshActionBar, bar,
            [bar]() { bar->prepareReAdjustSize(true); });
    mEditManage->exitEditMode();
    mEditManage->setEditEnable(false);
    updateViewDragMode();

    bar->addGapLine(0, 2, 4, 0.5);
    mDeleteRowsButton = bar->addButton(QChar(0xE6C3), tr("Delete rows"), 0);
    mDeleteColumnsButton = bar->addButton(QChar(0xE6C1), tr("Delete columns"), 0);
    for (QAbstractButton* button : {mDeleteRowsButton, mDeleteColumnsButton}) {
        if (button) {
            button->setCheckable(true);
        }
    }
    if (mDeleteRowsButton) {
        connect(mDeleteRowsButton, &QAbstractButton::clicked, this,
                [this]() { mStrip->toggleMode(ImageEditImageOps::StripRows); });
    }
    if (mDeleteColumnsButton) {
        connect(mDeleteColumnsButton, &QAbstractButton::clicked, this,
                [this]() { mStrip->toggleMode(ImageEditImageOps::StripColumns); });
    }
    bar->addGapLine(0, 2, 4, 0.5);

    mButtonInfos = ActionBarButtons::registerImageEditButtons();
    mButtonGroup = new BtnActionGroup(&mButtonInfos, bar, 0, false);
    connect(mButtonGroup, &BtnActionGroup::sigTriggered, this,
            [this](const QVariant& value, QAbstractButton*) { runAction(value.toInt()); });
    connect(mButtonGroup, &BtnActionGroup::sigRefreshActionBar, bar, [this, bar]() {
        mButtonGroup->rebuild();
        bar->prepareReAdjustSize(true);
    });

    bar->prepareReAdjustSize(true);
    bar->setPosMode(PosModeAuto);
    bar->show();
    SetWindowTopmost(bar, isTopmost());
}

void ImageEditWindow::showInitially()
{
    mShownInitially = true;
    refreshStyleSheet(mPixelRatio);
    mView->rebuildDotBackgroundBrush();
    mView->refreshDotBackground();
    mStrip->positionCropButton();
    setGeometry(defaultGeometry());
    setMouseTracking(true);
    for (QWidget* child : findChildren<QWidget*>()) {
        child->setMouseTracking(true);
    }
    enableSizeAdjustment(true);
    setTopmost(LocalStorage.get(QLatin1String(ImageEditWindowParts::kTopmostKey), true).toBool(), false);
    connect(this, &JuxDialog::sigTopmostChanged, this, [](bool on) {
        LocalStorage.set(QLatin1String(ImageEditWindowParts::kTopmostKey), on);
        LocalStorage.save();
    });
    show();
    if (!mAppFilterInstalled) {
        qApp->installEventFilter(this);
        mAppFilterInstalled = true;
    }
}

QRect ImageEditWindow::defaultGeometry() const
{
    const double r = getPixelRatio(QCursor::pos());
    QSize size(qRound(1000 * r) + 2 * qRound(24 * r), qRound(800 * r) + 2 * qRound(24 * r));
    const QRect available = ImageEditWindowParts::availableGeometryAtCursor();
    QPoint centre = QCursor::pos();
    if (!available.isEmpty()) {
        size = size.boundedTo(available.size()).expandedTo(QSize(1, 1));
        centre = available.center();
    }
    QRect rect(QPoint(0, 0), size);
    rect.moveCenter(centre);
    return rect;
}

ActionsBar* ImageEditWindow::actionsBar() const
{
    return mActionsBar.data();
}

// --- the image --------------------------------------------------------------------------------

QRectF ImageEditWindow::imageRect() const
{
    if (mPixmap.isNull()) {
        return {};
    }
    return ImageEditImageOps::logicalImageRect(mPixmap.size(), mPixmap.devicePixelRatio());
}

QImage ImageEditWindow::baseImage() const
{
    if (mPixmap.isNull()) {
        return {};
    }
    QImage image = mPixmap.toImage();
    image.setDevicePixelRatio(mPixmap.devicePixelRatio());
    return image;
}

bool ImageEditWindow::setImage(const QImage& image)
{
    if (image.isNull()) {
        qWarning() << "[ImageEditWindow::setImage] input image is null";
        return false;
    }
    if (qint64(image.width()) * image.height() > ImageEditWindowParts::kMaxPixels) {
        // The window keeps the image, a pixmap and a background copy: beyond this the copies alone
        // could exhaust the memory, and painters cannot address such images anyway.
        qWarning() << "[ImageEditWindow::setImage] image too large:" << image.size();
        NotificationSeam::current().showToast(2, tr("The image is too large to edit"), 3000);
        return false;
    }
    // The pixmap shares the image's pixels (its own painters detach): no copy of what may be
    // hundreds of megabytes. A premultiplied image is what the window renders and cuts itself;
    // looking for alpha in it would only turn it into an opaque copy.
    QImage shared = image;
    const Qt::ImageConversionFlags flags =
        image.format() == QImage::Format_ARGB32_Premultiplied ? Qt::NoOpaqueDetection : Qt::AutoColor;
    QPixmap pixmap = QPixmap::fromImage(std::move(shared), flags);
    if (pixmap.isNull()) {
        qWarning() << "[ImageEditWindow::setImage] convert image to pixmap failed";
        return false;
    }
    pixmap.setDevicePixelRatio(image.devicePixelRatio());
    TrigerGraphicScene* scene = mView ? mView->annotationScene() : nullptr;
    if (!scene) {
        qWarning() << "[ImageEditWindow::setImage] view or scene is not ready";
        return false;
    }
    if (mImageItem) {
        scene->removeItem(mImageItem);
        delete mImageItem;
        mImageItem = nullptr;
    }
    mPixmap = pixmap;
    mImageItem = new TrigerGraphicImageItem(&mPixmap, scene, 1);
    mImageItem->mSmooth = false;
    mImageItem->setZValue(-1000);
    mImageItem->setAcceptedMouseButtons(Qt::NoButton);
    mImageItem->setAcceptHoverEvents(false);
    // The scene's colour lookups and brushes want the pixels at ratio 1; only another ratio
    // needs a copy of its own.
    QPixmap background = mPixmap;
    background.setDevicePixelRatio(1.0);
    scene->setBackgroundPixmap(background);
    mNeedsFit = true;
    syncSceneRect();
    mStatusBar->setImageSize(mPixmap.size());
    if (isVisible() && mView->viewport()->width() > 0 && mView->viewport()->height() > 0) {
        fitImageInView();
        mNeedsFit = false;
    }
    refreshViewDecorations();
    return true;
}

bool ImageEditWindow::setImageKeepView(const QImage& image)
{
    if (!mView || !mView->viewport()) {
        return setImage(image);
    }
    const double keptScale = mView->currentScale();
    const QPointF keptCentre = mView->mapToScene(mView->viewport()->rect().center());
    if (!setImage(image)) {
        return false;
    }
    const QPointF centre = ImageEditImageOps::clampToImage(imageRect(), keptCentre);
    mView->resetViewTransform(keptScale);
    mScale = mView->currentScale();
    mEditManage->updateItemsViewScale(true);
    centerOnScenePoint(centre);
    refreshViewDecorations();
    return true;
}

QImage ImageEditWindow::renderCurrentImage()
{
    TrigerGraphicScene* scene = mView ? mView->annotationScene() : nullptr;
    if (scene) {
        if (QGraphicsItem* focus = scene->focusItem()) {
            focus->clearFocus();
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    const QRectF logical = imageRect();
    const double d = std::max(1.0, mPixmap.devicePixelRatio());
    const QSize pixelSize(qRound(logical.width() * d), qRound(logical.height() * d));
    if (!scene || logical.isEmpty() || pixelSize.width() <= 0 || pixelSize.height() <= 0) {
        return {};
    }
    // The dot pattern lies behind the image and must not show through transparent pixels.
    QGraphicsItem* dots = mView->dotGridItem();
    const bool dotsVisible = dots && dots->isVisible();
    if (dotsVisible) {
        dots->setVisible(false);
    }
    QPixmap rendered = RenderSceneImage(scene, pixelSize, QRectF(QPointF(0, 0), logical.size()), 32);
    if (dotsVisible) {
        dots->setVisible(true);
    }
    if (rendered.isNull()) {
        return {};
    }
    rendered.setDevicePixelRatio(d);
    return ImageEditImageOps::applyImagePixelRatio(rendered.toImage(), d);
}

void ImageEditWindow::syncSceneRect()
{
    const QRectF rect = mPixmap.isNull() ? QRectF(0, 0, width(), height()) : imageRect();
    if (TrigerGraphicScene* scene = mView ? mView->annotationScene() : nullptr) {
        scene->setProperty("SceneRect", rect);
    }
    if (!mEditManage) {
        return;
    }
    mEditManage->setEditLimitRect(rect);
    const QRectF content = mEditManage->contentLimitRect();
    if (!qFuzzyCompare(content.left() + 1, rect.left() + 1) || !qFuzzyCompare(content.top() + 1, rect.top() + 1) ||
        !qFuzzyCompare(content.right() + 1, rect.right() + 1) ||
        !qFuzzyCompare(content.bottom() + 1, rect.bottom() + 1)) {
        emit mEditManage->sigEditLimitRectAboutToChange();
        mEditManage->setContentLimitRect(rect);
        emit mEditManage->sigEditLimitRectChange();
    }
}

// --- zoom and position ------------------------------------------------------------------------

void ImageEditWindow::fitWithScale(double scale)
{
    const QRectF bounds = mImageItem->sceneBoundingRect();
    mView->resetViewTransform(ImageEditImageOps::clampScale(scale));
    mScale = mView->currentScale();
    mEditManage->updateItemsViewScale(true);
    centerOnScenePoint(bounds.center());
    refreshViewDecorations();
}

void ImageEditWindow::fitImageInView()
{
    if (!mView || !mImageItem || mPixmap.isNull()) {
        return;
    }
    QRectF bounds = mImageItem->boundingRect();
    const double m = 0.05 * std::min(bounds.width(), bounds.height());
    bounds.adjust(-m, -m, m, m);
    const QSize viewport = mView->viewport()->size();
    if (viewport.width() <= 0 || viewport.height() <= 0 || bounds.isEmpty()) {
        return;
    }
    fitWithScale(std::min(viewport.width() / bounds.width(), viewport.height() / bounds.height()));
}

bool ImageEditWindow::acceptsToggleView(Qt::MouseButton button, const QPointF& viewportPos) const
{
    if (mStrip->mode() != ImageEditImageOps::StripOff) {
        return false;
    }
    if (button != Qt::LeftButton || !mEditManage || !mEditManage->isEditMode()) {
        return true;
    }
    for (QGraphicsItem* item : mView->items(viewportPos.toPoint())) {
        for (QGraphicsItem* it = item; it; it = it->parentItem()) {
            if (it->parentItem() == mEditManage) {
                return false;
            }
        }
    }
    return true;
}

void ImageEditWindow::onToggleView(const QPointF& scenePoint)
{
    mPanning = false;
    if (!mImageItem) {
        return;
    }
    if (qAbs(mScale - 1.0) > 0.001) {
        zoomAtPoint(scenePoint, 1.0);
        return;
    }
    const QSize viewport = mView->viewport()->size();
    const double margin = 2 * std::max(1.0, 10 * mPixelRatio);
    const QRectF bounds = mImageItem->sceneBoundingRect();
    if (viewport.width() - margin <= 0 || viewport.height() - margin <= 0 || bounds.isEmpty()) {
        return;
    }
    fitWithScale(std::min((viewport.width() - margin) / bounds.width(), (viewport.height() - margin) / bounds.height()));
}

void ImageEditWindow::zoomAtPoint(const QPointF& scenePoint, double scale)
{
    const double s = ImageEditImageOps::clampScale(scale);
    if (qAbs(s - mScale) < 0.001) {
        return;
    }
    mView->scaleAtPoint(mView->mapFromScene(scenePoint), s);
    mScale = mView->currentScale();
    mEditManage->updateItemsViewScale(true);
    mView->refreshDotBackground();
    mStrip->positionCropButton();
    updateZoomStatus();
}

void ImageEditWindow::centerOnScenePoint(const QPointF& scenePoint)
{
    const QPointF centre = mView->mapToScene(mView->viewport()->rect().center());
    const QPointF delta = centre - scenePoint;
    mView->translate(delta.x(), delta.y());
    mStrip->positionCropButton();
}

void ImageEditWindow::onZoomLevelChanged(int level)
{
    mStatusBar->setZoom(level);
    const double scale = mView->currentScale();
    if (qAbs(scale - mScale) >= 0.001) {
        mScale = scale;
        mEditManage->updateItemsViewScale(true);
        mView->refreshDotBackground();
    }
}

void ImageEditWindow::updateZoomStatus()
{
    mStatusBar->setZoom(mView->zoomLevel());
}

void ImageEditWindow::refreshViewDecorations()
{
    mView->refreshDotBackground();
    updateZoomStatus();
}

void ImageEditWindow::updateViewDragMode()
{
    mView->setDragMode(QGraphicsView::NoDrag);
    if (mEditManage && mEditManage->isEditMode()) {
        mView->viewport()->unsetCursor();
    } else {
        mView->viewport()->setCursor(Qt::OpenHandCursor);
    }
}

void ImageEditWindow::updateActionsBarPosition()
{
    if (!mActionsBar) {
        return;
    }
    QRect reference = geometry();
    if (QWidget* body = findChild<QWidget*>(QStringLiteral("juxDialogContainer"))) {
        reference = QRect(body->mapToGlobal(QPoint(0, 0)), body->size());
    } else if (mBodyWidget) {
        reference = QRect(mBodyWidget->mapToGlobal(QPoint(0, 0)), mBodyWidget->size());
    }
    QScreen* screen = QGuiApplication::screenAt(reference.center());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen) {
        mActionsBar->updateLimitRefRectGlobal(screen->availableGeometry());
    }
    mActionsBar->updatePrimaryRefRectGlobal(reference);
    const QPoint at = reference.center().isNull() ? geometry().center() : reference.center();
    mActionsBar->resetPixelRatio(float(getPixelRatio(at)));
    mActionsBar->show();
    mActionsBar->raise();
}

// --- inactive snapshot ------------------------------------------------------------------------

void ImageEditWindow::setInactiveSnapshotVisible(bool on)
{
    if (on == mSnapshotShown || !mView || !mBodyWidget) {
        return;
    }
    mSnapshotShown = on;
    if (on) {
        if (!mSnapshotLabel) {
            mSnapshotLabel = new QLabel(mBodyWidget);
            mSnapshotLabel->setAttribute(Qt::WA_TransparentForMouseEvents, true);
            mSnapshotLabel->setScaledContents(true);
        }
        mSnapshotLabel->setGeometry(mBodyWidget->rect());
        mSnapshotLabel->setPixmap(mBodyWidget->grab());
        mSnapshotLabel->show();
        mSnapshotLabel->raise();
        mSavedViewportUpdateMode = int(mView->viewportUpdateMode());
        mView->setViewportUpdateMode(QGraphicsView::NoViewportUpdate);
        return;
    }
    mView->setViewportUpdateMode(QGraphicsView::ViewportUpdateMode(mSavedViewportUpdateMode));
    if (mSnapshotLabel) {
        mSnapshotLabel->hide();
        mSnapshotLabel->clear();
    }
    mView->viewport()->update();
}

// --- input ------------------------------------------------------------------------------------

bool ImageEditWindow::handleUndoRedoKey(QKeyEvent* event)
{
    TrigerEditItemUnredo* unredo = mEditManage ? mEditManage->unredo() : nullptr;
    if (!unredo) {
        return false;
    }
    TrigerGraphicScene* scene = mView->annotationScene();
    if (scene && dynamic_cast<QGraphicsTextItem*>(scene->focusItem())) {
        return false;
    }
    if (event->matches(QKeySequence::Undo)) {
        if (unredo->canUndo()) {
            unredo->undo();
        }
    } else if (event->matches(QKeySequence::Redo) || ImageEditWindowParts::isCtrlY(event)) {
        if (unredo->canRedo()) {
            unredo->redo();
        }
    } else {
        return false;
    }
    event->accept();
    return true;
}

bool ImageEditWindow::isInsideWindow(QObject* watched) const
{
    if (watched == this) {
        return true;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && isAncestorOf(widget);
}

bool ImageEditWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (!isInsideWindow(watched)) {
        return JuxDialog::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonPress) {
        keepActionsBarAbove();
    }
    if (event->type() == QEvent::KeyPress && isActiveWindow() &&
        handleUndoRedoKey(static_cast<QKeyEvent*>(event))) {
        return true;
    }
    const bool onViewport = mView && watched == mView->viewport();
    if (onViewport && mStrip->mode() != ImageEditImageOps::StripOff && mStrip->handleMouseEvent(event)) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::MouseMove) {
        updateHoverCursor(watched);
    }
    if (onViewport && handleViewportEvent(event)) {
        return true;
    }
    return JuxDialog::eventFilter(watched, event);
}

void ImageEditWindow::keepActionsBarAbove()
{
    // The window manager raises the window on a click before the click arrives here, and may
    // leave the bar, a window of its own, below it (openbox does): raised again once the
    // click's events are through.
    if (mBarRaiseQueued || !mActionsBar) {
        return;
    }
    mBarRaiseQueued = true;
    QTimer::singleShot(0, this, [this] {
        mBarRaiseQueued = false;
        if (mActionsBar && mActionsBar->isVisible()) {
            mActionsBar->raise();
        }
    });
}

void ImageEditWindow::updateHoverCursor(QObject* watched)
{
    QWidget* viewport = mView ? mView->viewport() : nullptr;
    auto* widget = qobject_cast<QWidget*>(watched);
    const bool overView = widget && viewport &&
                          (widget == mView || widget == viewport || widget->parentWidget() == viewport);
    if (overView && !(mEditManage && mEditManage->isEditMode()) && mStrip->mode() == ImageEditImageOps::StripOff) {
        const Qt::CursorShape wanted = mPanning ? Qt::ClosedHandCursor : Qt::OpenHandCursor;
        if (viewport->cursor().shape() != wanted) {
            viewport->setCursor(wanted);
        }
        return;
    }
    if (!overView && cursor().shape() != Qt::ArrowCursor) {
        setCursor(Qt::ArrowCursor);
    }
}

bool ImageEditWindow::handleViewportEvent(QEvent* event)
{
    const bool toolActive = mEditManage && mEditManage->isEditMode();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || toolActive) {
            return false;
        }
        mPanning = true;
        mLastPanPos = mouse->pos();
        mView->viewport()->setCursor(Qt::ClosedHandCursor);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !mPanning) {
            return false;
        }
        mPanning = false;
        if (mStrip->mode() != ImageEditImageOps::StripOff) {
            mStrip->updateCursor(mouse->pos());
        } else {
            mView->viewport()->setCursor(Qt::OpenHandCursor);
        }
        return true;
    }
    case QEvent::MouseMove: {
        if (!mPanning) {
            return false;
        }
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF delta = mView->mapToScene(mouse->pos()) - mView->mapToScene(mLastPanPos);
        mView->translate(delta.x(), delta.y());
        mLastPanPos = mouse->pos();
        mView->refreshDotBackground();
        mStrip->positionCropButton();
        return true;
    }
    case QEvent::Leave:
        mPanning = false;
        return false;
    case QEvent::Wheel:
        return !toolActive && handleWheel(static_cast<QWheelEvent*>(event));
    default:
        return false;
    }
}

bool ImageEditWindow::handleWheel(QWheelEvent* event)
{
    int delta = event->angleDelta().y();
    if (delta == 0) {
        delta = event->pixelDelta().y();
    }
    if (delta == 0) {
        return true;
    }
    const double next = ImageEditImageOps::wheelZoomScale(mScale, delta);
    if (qAbs(next - mScale) < 0.001) {
        event->ignore();
        return true;
    }
    zoomAtPoint(mView->mapToScene(event->position().toPoint()), next);
    event->accept();
    return true;
}

void ImageEditWindow::keyPressEvent(QKeyEvent* event)
{
    if (handleUndoRedoKey(event)) {
        return;
    }
    if (event->key() == Qt::Key_Escape && mStrip->mode() != ImageEditImageOps::StripOff) {
        mStrip->exitMode();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Space && mEditManage) {
        if (mEditManage->isEditMode()) {
            mEditManage->exitEditMode();
        } else {
            mEditManage->switchEditTypeTo(mLastToolName);
        }
        updateViewDragMode();
        event->accept();
        return;
    }
    JuxDialog::keyPressEvent(event);
}

// --- window events ----------------------------------------------------------------------------

void ImageEditWindow::moveEvent(QMoveEvent* event)
{
    JuxDialog::moveEvent(event);
    updateActionsBarPosition();
}

void ImageEditWindow::resizeEvent(QResizeEvent* event)
{
    JuxDialog::resizeEvent(event);
    updateActionsBarPosition();
    if (mSnapshotLabel && mSnapshotLabel->isVisible() && mBodyWidget) {
        mSnapshotLabel->setGeometry(mBodyWidget->rect());
    }
    syncSceneRect();
    if (mView) {
        mView->refreshDotBackground();
    }
    if (mStrip) {
        mStrip->positionCropButton();
    }
}

void ImageEditWindow::showEvent(QShowEvent* event)
{
    JuxDialog::showEvent(event);
    if (mNeedsFit) {
        QPointer<ImageEditWindow> self(this);
        QTimer::singleShot(0, this, [self]() {
            if (!self || !self->mNeedsFit) {
                return;
            }
            const QSize viewport = self->mView->viewport()->size();
            if (viewport.width() <= 0 || viewport.height() <= 0) {
                return;
            }
            self->fitImageInView();
            self->mNeedsFit = false;
            self->updateActionsBarPosition();
            self->refreshViewDecorations();
        });
    }
    mView->setFocus();
    mView->refreshDotBackground();
}

void ImageEditWindow::changeEvent(QEvent* event)
{
    JuxDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) {
        return;
    }
    const bool active = isActiveWindow();
    setInactiveSnapshotVisible(!active);
    if (active && mActionsBar && mActionsBar->isVisible()) {
        mActionsBar->raise();
    }
}

BtnActionGroup* ImageEditWindow::buttonGroup() const
{
    return mButtonGroup.data();
}

void ImageEditWindow::closeEvent(QCloseEvent* event)
{
    mStrip->exitMode();
    if (mActionsBar) {
        mActionsBar->close();
        mActionsBar->deleteLater();
        mActionsBar = nullptr;
    }
    mPanning = false;
    if (mEditManage) {
        mEditManage->exitEditMode();
        mEditManage->setEditEnable(false);
        if (QGraphicsScene* scene = mView->scene()) {
            scene->setFocusItem(nullptr, Qt::OtherFocusReason);
        }
    }
    mView->viewport()->removeEventFilter(this);
    if (mAppFilterInstalled) {
        qApp->removeEventFilter(this);
        mAppFilterInstalled = false;
    }
    JuxDialog::closeEvent(event);
}

void ImageEditWindow::onParentWindowTempHideForSaveDialog()
{
    if (mActionsBar) {
        mActionsBar->hide();
    }
}

void ImageEditWindow::onParentWindowRestoreFromSaveDialog()
{
    if (mActionsBar) {
        mActionsBar->show();
    }
    updateActionsBarPosition();
}

// --- strip deletion ---------------------------------------------------------------------------

bool ImageEditWindow::applyStripDelete(const QRectF& strip)
{
    if (strip.isEmpty()) {
        return false;
    }
    // With nothing drawn over the image the flattened picture is the image itself: rendering
    // the scene would only repaint the same pixels into a new full-size picture.
    const bool flattens = !onlyImagePaints();
    const QImage plain = flattens ? baseImage() : QImage();
    const QImage before = flattens ? renderCurrentImage() : baseImage();
    if (before.isNull()) {
        qWarning() << "[ImageEditWindow::applyStripDelete] render scene failed";
        return false;
    }
    const int mode = mStrip->mode();
    const QImage after = ImageEditImageOps::stripDeleteImage(before, strip, mode);
    if (after.isNull()) {
        qWarning() << "[ImageEditWindow::applyStripDelete] strip delete result is null";
        return false;
    }
    if (!setImageKeepView(after)) {
        qWarning() << "[ImageEditWindow::applyStripDelete] set image failed";
        return false;
    }
    mEditManage->exitEditMode();
    mEditManage->discardAllItems();
    if (flattens) {
        commitFlattenHistory(plain, before);
    }
    commitStripDeleteHistory(before, strip, mode);
    updateActionsBarPosition();
    return true;
}

bool ImageEditWindow::onlyImagePaints() const
{
    TrigerGraphicScene* scene = mView ? mView->annotationScene() : nullptr;
    if (!scene || !mImageItem || mPixmap.isNull() || mPixmap.devicePixelRatio() < 1.0) {
        return false;
    }
    const QRectF image = imageRect();
    const QGraphicsItem* dots = mView->dotGridItem();
    for (const QGraphicsItem* item : scene->items()) {
        if (item == mImageItem || item == dots || !item->isVisible() ||
            item->flags().testFlag(QGraphicsItem::ItemHasNoContents)) {
            continue;
        }
        if (item->sceneBoundingRect().intersects(image)) {
            return false;
        }
    }
    return true;
}

void ImageEditWindow::commitStripDeleteHistory(const QImage& before, const QRectF& strip, int mode)
{
    TrigerEditItemUnredo* unredo = mEditManage ? mEditManage->unredo() : nullptr;
    if (!unredo || before.isNull()) {
        return;
    }
    const QString id = QStringLiteral("ImageEditWindow.StripDelete.%1").arg(QDateTime::currentMSecsSinceEpoch());
    QPointer<ImageEditWindow> self(this);
    // The record keeps the picture before the cut only: the cut is made again on redo, giving
    // the same pixels, so a second full-size picture is not held for as long as the history.
    unredo->commitCustom(
        id,
        [self, before]() {
            if (self) {
                self->restoreImageFromHistory(before);
            }
        },
        [self, before, strip, mode]() {
            if (self) {
                self->restoreImageFromHistory(ImageEditImageOps::stripDeleteImage(before, strip, mode));
            }
        });
}

void ImageEditWindow::commitFlattenHistory(const QImage& plain, const QImage& flattened)
{
    TrigerEditItemUnredo* unredo = mEditManage ? mEditManage->unredo() : nullptr;
    if (!unredo || plain.isNull() || flattened.isNull()) {
        return;
    }
    // The annotations' own steps go with them: without a step of its own, the picture before the
    // flattening would differ by the way it is reached (undoing this cut, or redoing the last).
    const QString id = QStringLiteral("ImageEditWindow.Flatten.%1").arg(QDateTime::currentMSecsSinceEpoch());
    QPointer<ImageEditWindow> self(this);
    unredo->commitCustom(
        id,
        [self, plain]() {
            if (self) {
                self->restoreImageFromHistory(plain);
            }
        },
        [self, flattened]() {
            if (self) {
                self->restoreImageFromHistory(flattened);
            }
        });
}

void ImageEditWindow::restoreImageFromHistory(const QImage& image)
{
    if (image.isNull()) {
        qWarning() << "[ImageEditWindow::restoreImageFromHistory] image is null";
        return;
    }
    mStrip->exitMode();
    mEditManage->exitEditMode();
    if (setImageKeepView(image)) {
        updateActionsBarPosition();
    } else {
        qWarning() << "[ImageEditWindow::restoreImageFromHistory] set image failed";
    }
}

// --- actions ----------------------------------------------------------------------------------

void ImageEditWindow::runAction(int id)
{
    ImageEditActions::run(this, id);
}

void ImageEditWindow::translateCurrentImage()
{
    ImageEditActions::translate(this);
}

void ImageEditWindow::recognizeCurrentImageTable()
{
    ImageEditActions::recognizeTable(this);
}

bool ImageEditWindow::copyImageOcrText(const QImage& image, QObject* parent, bool deferred)
{
    return ImageEditActions::copyOcrText(image, parent, deferred);
}
