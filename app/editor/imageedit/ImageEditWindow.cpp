#include "editor/imageedit/ImageEditWindow.h"

#include "actions/ActionBarButtons.h"
#include "actionsbar/ActionsBar.h"
#include "base/DialogUtils.h"
#include "editor/BtnActionGroup.h"
#include "editor/SceneFocus.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/imageedit/ImageEditActions.h"
#include "editor/imageedit/ImageEditGraphicsView.h"
#include "editor/imageedit/ImageEditImageOps.h"
#include "editor/imageedit/ImageEditStatusBar.h"
#include "editor/imageedit/ImageEditStripMode.h"
#include "style/PixelRatio.h"
#include "systemutils/WindowStateUtils.h"
#include "utils/JuxLocalStorage.h"
#include "widget/JuxImageViewDotGridItem.h"
#include "widget/WidgetTextFit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGraphicsTextItem>
#include <QGridLayout>
#include <QInputMethod>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace ImageEditWindowParts {

constexpr double kSceneExtent = 100000.0;
const char* const kTopmostKey = "ImageEditWindow.Topmost";

QRect availableGeometryAtCursor()
{
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen ? screen->availableGeometry() : QRect();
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
    // Marks and cuts exist nowhere else until the picture is saved, copied or pinned.
    setCloseQuestion([this] {
        const TrigerEditItemUnredo* unredo = mEditManage ? mEditManage->unredo() : nullptr;
        return !unredo || !unredo->canUndo() ||
               DialogUtils::ConfirmOnClose(
                   this, tr("Close without saving? The changes to the picture will be lost."),
                   QStringLiteral("Screenshot.ConfirmOnCloseByKey"), 0);
    });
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
        // Its own teardown sends it events that would reach this filter once it is no bar.
        mActionsBar->removeEventFilter(this);
        delete mActionsBar.data();
    }
}

// --- set-up -----------------------------------------------------------------------------------

void ImageEditWindow::setupWindow()
{
    setAttribute(Qt::WA_DeleteOnClose, true);
    setWindowTitle(tr("Image Edit (the space bar switches between editing and moving)"));
    // A long title in a window as narrow as a small screen goes on to a second line, not cut off.
    if (auto* title = titleBar()->findChild<QLabel*>(QStringLiteral("titleTextLabel"))) {
        title->setWordWrap(true);
    }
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
    mView->setProperty(WidgetTextFit::kShowsPictureNotTheme, true);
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
    bar->installEventFilter(this);
    // Shown with the window, once it has its place beside it.
    SetWindowTopmost(bar, isTopmost());
}

void ImageEditWindow::showInitially()
{
    mShownInitially = true;
    refreshStyleSheet(mPixelRatio);
    mView->rebuildDotBackgroundBrush();
    mView->refreshDotBackground();
    mStrip->positionCropButton();
    // The tool bar goes below the window: on a low screen the window leaves it the room, with its
    // rows as the screen's width wraps them.
    const QRect available = ImageEditWindowParts::availableGeometryAtCursor();
    if (mActionsBar && !available.isEmpty()) {
        mActionsBar->updateLimitRefRectGlobal(available);
        mActionsBar->prepareReAdjustSize(true);
        setMinimumSize(minimumSize().boundedTo(roomAbove(available)));
    }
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
        const QSize room = roomAbove(available);
        size = size.boundedTo(room).expandedTo(QSize(1, 1));
        centre = QRect(available.topLeft(), room).center();
    }
    QRect rect(QPoint(0, 0), size);
    rect.moveCenter(centre);
    return rect;
}

QSize ImageEditWindow::roomAbove(const QRect& available) const
{
    QSize room = available.size();
    if (mActionsBar) {
        // The shadow below the body may lie under the bar.
        const int below =
            std::min(available.height(), available.height() - mActionsBar->height() + outerShadowMargin());
        room.setHeight(std::max(room.height() / 2, below));
    }
    return room;
}

void ImageEditWindow::onActionsBarResized()
{
    if (!mActionsBar) {
        return;
    }
    const int h = mActionsBar->height();
    if (h == mActionsBarHeight) {
        return;
    }
    const bool grew = h > mActionsBarHeight;
    mActionsBarHeight = h;
    // Only a bar that grows moves the window: a window the user placed or sized stays so.
    if (grew) {
        makeRoomForActionsBar();
    }
    // Where it goes depends on its height, which it had not taken when it was last placed.
    updateActionsBarPosition();
}

void ImageEditWindow::makeRoomForActionsBar()
{
    if (!mActionsBar || !mShownInitially || !isVisible() || isMaximized() || isFullScreen() ||
        mActionsBar->getPosMode() == PosModeManual) {
        return;
    }
    QScreen* screen = QGuiApplication::screenAt(geometry().center());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    if (!screen) {
        return;
    }
    const QRect available = screen->availableGeometry();
    const QRect room(available.topLeft(), roomAbove(available));
    const QRect now = geometry();
    if (now.bottom() <= room.bottom() || actionsBarFitsBeside(bodyRectGlobal(), available)) {
        return;
    }
    const int height = std::min(now.height(), room.height());
    const int top = std::max(room.top(), std::min(now.top(), room.bottom() + 1 - height));
    setMinimumSize(minimumSize().boundedTo(QSize(minimumWidth(), height)));
    setGeometry(QRect(now.left(), top, now.width(), height));
}

ActionsBar* ImageEditWindow::actionsBar() const
{
    return mActionsBar.data();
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
    if (mSnapshotShown) {
        // Taken again at the new size: the old one stretched would show the window squeezed (the
        // window also changes size for its bar while the bar is the active window).
        setInactiveSnapshotVisible(false);
        setInactiveSnapshotVisible(true);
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
            SceneFocus::drop(scene, Qt::OtherFocusReason);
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
