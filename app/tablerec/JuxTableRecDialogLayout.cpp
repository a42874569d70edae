#include "tablerec/JuxTableRecDialog.h"

#include "ocr/OcrPopupPlacement.h"
#include "widget/RotatingLabel.h"
#include "platform/kits/VelmoIcon.h"
#include "style/PixelRatio.h"
#include "tablerec/JuxTableRecExcelTableView.h"
#include "tablerec/TablePictureView.h"
#include "widget/DpiAwareCursor.h"
#include "widget/JuxFlatButton.h"
#include "widget/LayoutHelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMoveEvent>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QtMath>

namespace {

constexpr int kUnlimited = 536870911;

int scaled(double n, double ratio)
{
    return qRound(n * qMax(ratio, 0.01));
}

std::function<double(const QPoint&)>& ratioLookup()
{
    static std::function<double(const QPoint&)> lookup;
    return lookup;
}

} // namespace

void JuxTableRecDialog::setScreenRatioLookup(std::function<double(const QPoint&)> lookup)
{
    ratioLookup() = std::move(lookup);
}

double JuxTableRecDialog::screenRatioAt(const QPoint& pos)
{
    return ratioLookup() ? ratioLookup()(pos) : getPixelRatio(pos);
}

bool JuxTableRecDialog::isImageShown() const
{
    return !mSourceImage.isNull() && (!mShowOriginal || mShowOriginal->isChecked());
}

bool JuxTableRecDialog::isImageAbove() const
{
    return JuxWidget::ResolveAdaptiveImagePlacement(mSourceImage.size(), 1.0 / 3.0) ==
           JuxWidget::AdaptiveImagePlacementStacked;
}

QScreen* JuxTableRecDialog::screenAtFrameCentre() const
{
    QScreen* screen = QGuiApplication::screenAt(frameGeometry().center());
    return screen ? screen : QGuiApplication::primaryScreen();
}

QSize JuxTableRecDialog::fittedImageSize(const QImage& image, double ratio, int availableWidth,
                                         int availableHeight) const
{
    const QSizeF logical = JuxWidget::LogicalImageSize(image);
    const double r = qMax(ratio, 0.01);
    const int m = qMax(qRound(11 * r), 1);
    const double s = qMin(1.0, qMin(double(qMax(availableWidth - 2 * m, 1)) / qMax(logical.width(), 1.0),
                                    double(qMax(availableHeight - 2 * m, 1)) / qMax(logical.height(), 1.0)));
    return QSize(2 * m + qMax(qRound(logical.width() * s), 1), 2 * m + qMax(qRound(logical.height() * s), 1));
}

QSize JuxTableRecDialog::tablePreferredSize(double ratio) const
{
    const QSize floor(scaled(280, ratio), scaled(180, ratio));
    if (!mTableView || !mTableView->model()) {
        return floor;
    }
    QHeaderView* horizontal = mTableView->horizontalHeader();
    QHeaderView* vertical = mTableView->verticalHeader();
    const int frame = mTableView->frameWidth();
    qint64 width = qint64(horizontal ? horizontal->length() : 0) +
                   (vertical ? qMax(vertical->sizeHint().width(), vertical->width()) : 0) + 2 * frame +
                   JuxWidget::HorizontalLayoutMargins(mTableFrame) +
                   JuxWidget::HorizontalLayoutMargins(mTableViewFrame);
    qint64 height = qint64(vertical ? vertical->length() : 0) +
                    (horizontal ? qMax(horizontal->sizeHint().height(), horizontal->height()) : 0) +
                    2 * frame + JuxWidget::VerticalLayoutMargins(mTableFrame) +
                    JuxWidget::VerticalLayoutMargins(mTableViewFrame);
    width = qMin<qint64>(width, kUnlimited);
    height = qMin<qint64>(height, kUnlimited);
    return QSize(qMax(int(width), floor.width()), qMax(int(height), floor.height()));
}

int JuxTableRecDialog::splitterHandleWidth(bool shown, double ratio) const
{
    return shown ? scaled(17, ratio) : 0;
}

QList<int> JuxTableRecDialog::splitterSizes(bool shown) const
{
    const bool above = isImageAbove();
    if (!shown || !mSplitter) {
        return above ? QList<int>{0, 1} : QList<int>{1, 0};
    }
    const QSize table = tablePreferredSize(mPixelRatio);
    const int handle = splitterHandleWidth(true, mPixelRatio);
    if (above) {
        const int d = mSplitter->height() - handle;
        if (d < 1) {
            return {1, 1};
        }
        const QSize image =
            fittedImageSize(mSourceImage, mPixelRatio, qMax(mSplitter->width(), 1), kUnlimited);
        int t = d < image.height() + table.height() ? qMin(table.height(), d / 2) : table.height();
        // Short of room the picture gives way: the table keeps its header and a row of data.
        t = qMin(qMax(t, mTableFrame->minimumSizeHint().height()), d);
        return {qMax(d - t, 1), qMax(t, 1)};
    }
    const int d = mSplitter->width() - handle;
    if (d < 1) {
        return {1, 1};
    }
    const QSize image = fittedImageSize(mSourceImage, mPixelRatio, kUnlimited, qMax(mSplitter->height(), 1));
    const int t = qMin(image.width(), qMin(table.width(), d / 2));
    return {qMax(t, 1), qMax(d - t, 1)};
}

QSize JuxTableRecDialog::preferredDialogSize(double ratio) const
{
    const double r = qMax(ratio, 0.01);
    const QPoint reference = isVisible() ? frameGeometry().center() : QCursor::pos();
    QScreen* screen = QGuiApplication::screenAt(reference);
    if (!screen) {
        screen = QGuiApplication::screenAt(QCursor::pos());
    }
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    const int shadow = outerShadowMargin();
    const QSize available = screen ? screen->availableSize() : QSize(1920, 1080);
    const QSize s(available.width() + 2 * shadow, available.height() + 2 * shadow);
    int e = scaled(86, r);
    int d = scaled(170, r);
    if (mContentWidget && mContentWidget->isVisible() && mSplitter && mSplitter->width() > 0 &&
        mSplitter->height() > 0) {
        e = qMax(width() - mSplitter->width(), 0);
        d = qMax(height() - mSplitter->height(), 0);
    }
    const int w = qMax(s.width() - e, 1);
    const int h = qMax(s.height() - d, 1);
    const QSize table = tablePreferredSize(r);
    if (isImageShown()) {
        const int o = scaled(17, r);
        if (isImageAbove()) {
            QSize image = fittedImageSize(mSourceImage, r, w, kUnlimited);
            int t = table.height();
            const int u = qMax(h - o, 1);
            if (image.height() + t > u) {
                t = qMin(t, u / 2);
                image = fittedImageSize(mSourceImage, r, w, qMax(u - t, 1));
                t = qMin(t, qMin(image.height(), qMax(u - image.height(), 1)));
            }
            return QSize(e + qMin(w, image.width()), d + qMin(h, image.height() + t + o));
        }
        const int a = qMax(w - o, 1);
        QSize image = fittedImageSize(mSourceImage, r, kUnlimited, h);
        int u = qMin(table.width(), image.width());
        if (u + image.width() > a) {
            const int t = qMin(u, a / 2);
            image = fittedImageSize(mSourceImage, r, qMax(a - t, 1), h);
            u = qMin(t, qMin(image.width(), qMax(a - image.width(), 1)));
        }
        return QSize(e + qMin(w, u + image.width() + o), d + qMin(h, qMax(image.height(), table.height())));
    }
    const int q = qMax(qMax(s.width() * 3 / 4, 1) - e, 1);
    return QSize(e + qMin(table.width(), q), d + qMin(table.height(), h));
}

void JuxTableRecDialog::fitSizeToScreen(const QSize& wanted, const QPoint& centre, QScreen* screen)
{
    const int shadow = outerShadowMargin();
    QSize size = wanted;
    if (screen) {
        const QSize available = screen->availableSize();
        size = size.boundedTo(QSize(available.width() + 2 * shadow, available.height() + 2 * shadow));
    }
    size = size.expandedTo(mMinimumDialogSize);
    resize(size);
    QPoint topLeft = centre - QPoint(size.width() / 2, size.height() / 2);
    if (screen) {
        topLeft = JuxWidget::BoundTopLeftToScreen(topLeft, size, screen, shadow);
    }
    move(topLeft);
}

void JuxTableRecDialog::orientContentSplitter()
{
    if (!mSplitter || !mTableFrame || !mImageFrame) {
        return;
    }
    const bool above = isImageAbove();
    const Qt::Orientation orientation = above ? Qt::Vertical : Qt::Horizontal;
    if (mSplitter->orientation() != orientation) {
        mSplitter->setOrientation(orientation);
    }
    QWidget* first = above ? static_cast<QWidget*>(mImageFrame) : static_cast<QWidget*>(mTableFrame);
    if (mSplitter->indexOf(first) != 0) {
        mSplitter->insertWidget(0, first);
    }
}

void JuxTableRecDialog::applySplitterSizes()
{
    if (mSplitter) {
        const QSignalBlocker blocker(mSplitter);
        if (isImageShown() && mShowOriginal) {
            mSplitter->setSizes(splitterSizes(true));
            mDeferredLayoutPending = false;
        } else {
            mSplitter->setSizes(splitterSizes(false));
        }
    }
    mInitialSplitPending = false;
}

void JuxTableRecDialog::updateOriginalImageVisibility()
{
    const bool shown = isImageShown();
    if (mShowOriginal) {
        mShowOriginal->setVisible(!mSourceImage.isNull());
    }
    if (mImageFrame) {
        mImageFrame->setVisible(shown);
    }
    if (mSplitter) {
        orientContentSplitter();
        mSplitter->setHandleWidth(splitterHandleWidth(shown, mPixelRatio));
        if (!shown) {
            const QSignalBlocker blocker(mSplitter);
            mSplitter->setSizes(splitterSizes(false));
            return;
        }
        if (!mInitialSplitPending) {
            const QSignalBlocker blocker(mSplitter);
            mSplitter->setSizes(splitterSizes(true));
        }
    } else if (!shown) {
        return;
    }
    if (mDeferredLayoutPending && !mInitialSplitPending) {
        mDeferredLayoutPending = false;
        QTimer::singleShot(0, this, [this] {
            if (mSplitter) {
                mSplitter->updateGeometry();
            }
            if (mBodyWidget && mBodyWidget->layout()) {
                mBodyWidget->layout()->activate();
            }
            fitImagesInViews();
        });
    }
}

void JuxTableRecDialog::updateMinimumSize(double ratio, QScreen* screen)
{
    const QSize base = isImageAbove() ? QSize(620, 480) : QSize(620, 420);
    QSize size(scaled(base.width(), ratio), scaled(base.height(), ratio));
    // Never below what the shown page needs: smaller, the action row cut its buttons.
    if (mContentWidget && mContentWidget->isVisibleTo(this)) {
        size = size.expandedTo(minimumSizeHint());
    }
    if (!screen) {
        screen = screenAtFrameCentre();
    }
    size = JuxWidget::LimitSizeToScreen(size, screen, 0);
    mMinimumDialogSize = size;
    setMinimumSize(size);
}

bool JuxTableRecDialog::event(QEvent* event)
{
    const bool handled = JuxDialog::event(event);
    // The page asked anew (a button's title, a re-polish, another language) and the request has
    // climbed to the window, so every layout on the way holds the new need: the smallest size
    // follows. Asked at the page itself, the window's layout still answered from before.
    if (event->type() == QEvent::LayoutRequest && mContentWidget && mContentWidget->isVisibleTo(this) &&
        maximumWidth() == QWIDGETSIZE_MAX) {
        updateMinimumSize(mPixelRatio, nullptr);
    }
    return handled;
}

int JuxTableRecDialog::tableViewMinimumHeight() const
{
    if (!mTableView || !mTableView->model()) {
        return 0;
    }
    // The column letters and the first row of data, at the table's zoom but never more than
    // at 100 %: zoomed in, the table scrolls instead of pushing the window past the screen.
    const QHeaderView* letters = mTableView->horizontalHeader();
    const int row = mTableView->model()->rowCount() > 0 ? mTableView->rowHeight(0)
                                                         : mTableView->verticalHeader()->defaultSectionSize();
    const int header = letters && !letters->isHidden() ? letters->sizeHint().height() : 0;
    const double unzoom = qMin(1.0, 1.0 / qMax(mTableZoom, 0.01));
    return qCeil((header + row) * unzoom) + 2 * mTableView->frameWidth();
}

void JuxTableRecDialog::updateTableViewMinimum()
{
    if (mTableView) {
        mTableView->setMinimumHeight(tableViewMinimumHeight());
    }
}

void JuxTableRecDialog::fitImagesInViews()
{
    if (mSourceImage.isNull()) {
        return;
    }
    if (mLoadingImageView && !mLoadingImageView->image().isNull()) {
        mLoadingImageView->fitPicture();
    }
    if (mImageFrame && mImageFrame->isVisible() && mOriginalImageView) {
        mOriginalImageView->fitPicture();
    }
}

void JuxTableRecDialog::fitDialogToStackedImage()
{
    if (mSourceImage.isNull() || !mOriginalImageView || !mOriginalImageView->viewport() || !mImageFrame ||
        mImageFrame->isHidden()) {
        return;
    }
    auto settle = [this] {
        if (mBodyWidget && mBodyWidget->layout()) {
            mBodyWidget->layout()->activate();
        }
        if (mContentWidget && mContentWidget->layout()) {
            mContentWidget->layout()->activate();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    };
    settle();
    const QSize viewport = mOriginalImageView->viewport()->size();
    if (viewport.width() <= 0 || viewport.height() <= 0 || !isImageAbove()) {
        return;
    }
    const QPoint centre = frameGeometry().center();
    QScreen* screen = screenAtFrameCentre();
    const int shadow = outerShadowMargin();
    QSize size = preferredDialogSize(mPixelRatio);
    if (screen) {
        const QSize available = screen->availableSize();
        size = size.boundedTo(QSize(available.width() + 2 * shadow, available.height() + 2 * shadow));
    }
    size = size.expandedTo(mMinimumDialogSize);
    if (size != this->size()) {
        resize(size);
    }
    settle();
    applySplitterSizes();
    QPoint topLeft = centre - QPoint(size.width() / 2, size.height() / 2);
    if (screen) {
        topLeft = JuxWidget::BoundTopLeftToScreen(topLeft, size, screen, shadow);
    }
    move(topLeft);
}

void JuxTableRecDialog::applyButtonPixelRatio(double ratio)
{
    for (JuxFlatButton* button : qAsConst(mActionButtons)) {
        button->setPixelRatio(ratio);
    }
}

void JuxTableRecDialog::applyPixelRatio(double ratio)
{
    const double r = qMax(ratio, 0.01);
    refreshStyleSheet(r);
    applyTableFonts(mTableView, mTableZoom, r);
    applyButtonPixelRatio(r);
    if (mSettingsMenu) {
        mSettingsMenu->setStyleSheet(QString());
        applyTableRecStyle(mSettingsMenu, r);
        mSettingsMenu->adjustSize();
        mSettingsMenu->updateGeometry();
        mSettingsMenu->update();
    }
    JuxWidget::SetLayoutSpacing(mLoadingWidget, scaled(16, r));
    JuxWidget::SetLayoutSpacing(mLoadingStatusBlock, scaled(8, r));
    const int four = scaled(4, r);
    JuxWidget::SetLayoutMargins(mLoadingImageFrame, four, four, four, four);
    JuxWidget::SetLayoutSpacing(mContentWidget, scaled(16, r));
    JuxWidget::SetLayoutMargins(mErrorWidget, scaled(48, r), 0, scaled(48, r), 0);
    JuxWidget::SetLayoutSpacing(mActionButtonBlock, scaled(8, r));
    const int eight = scaled(8, r);
    JuxWidget::SetLayoutMargins(mTableFrame, eight, eight, eight, eight);
    const int two = scaled(2, r);
    JuxWidget::SetLayoutMargins(mTableViewFrame, two, two, two, two);
    if (mSplitter) {
        orientContentSplitter();
        mSplitter->setHandleWidth(splitterHandleWidth(isImageShown(), r));
        JuxWidget::RefreshSplitterHandles(mSplitter, r);
    }
    if (mLoadingIcon) {
        const int side = scaled(24, r);
        mLoadingIcon->setFixedSize(side, side);
        mLoadingIcon->setPixmap(QPixmap(QStringLiteral(":/JuxTableRecDialog/transBall"))
                                    .scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        mLoadingIcon->update();
    }
    if (mErrorIconLabel) {
        const int side = scaled(128, r);
        mErrorIconLabel->setPixmap(VelmoIcon::Pixmap(QChar(0xE70D), QColor(255, 85, 85), side));
    }
    for (JuxImageView* view : {mLoadingImageView, mOriginalImageView}) {
        if (view) {
            view->setPixelRatio(r);
            view->setViewBorderMargin(qMax(qRound(r), 1));
            view->rebuildDotBackgroundBrush();
            view->refreshDotBackground();
        }
    }
    if (mOriginalImageView) {
        // The picture may shrink to a strip above the table: the scroll area's own least height
        // left the table no room for a row of data on a 1024x600 screen at ratio 2.
        mOriginalImageView->setMinimumHeight(scaled(16, r));
    }
    applyTableZoom();
    updateMinimumSize(r, nullptr);
    if (layout()) {
        layout()->activate();
    }
    if (mBodyWidget && mBodyWidget->layout()) {
        mBodyWidget->layout()->activate();
    }
}

void JuxTableRecDialog::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (mRescaling) {
        return;
    }
    const int s = outerShadowMargin();
    const QRect body = frameGeometry().adjusted(s, s, -s, -s);
    const QRect visible = body.intersected(OcrPopupPlacement::virtualDesktopGeometry(body));
    const double ratio = screenRatioAt(visible.isEmpty() ? body.center() : visible.center());
    if (qAbs(ratio - mPixelRatio) >= 0.01) {
        rescaleToPixelRatio(ratio);
    }
}

void JuxTableRecDialog::rescaleToPixelRatio(double x)
{
    const double a = qMax(mPixelRatio, 0.01);
    if (x <= 0 || mRescaling || qAbs(x - a) < 0.01) {
        return;
    }
    mRescaling = true;
    const int s = outerShadowMargin();
    const QRect r = frameGeometry().adjusted(s, s, -s, -s);
    if (r.width() <= 0 || r.height() <= 0) {
        mRescaling = false;
        return;
    }
    const QRect n = JuxWidget::ScaleRectAboutPoint(r, QCursor::pos(), a, x);
    const QRect visible = n.intersected(OcrPopupPlacement::virtualDesktopGeometry(n));
    if (qAbs(screenRatioAt(visible.isEmpty() ? n.center() : visible.center()) - x) >= 0.01) {
        mRescaling = false;
        return;
    }
    const bool loading = mLoadingWidget->isVisible() && !mContentWidget->isVisible();
    mPixelRatio = x;
    setUpdatesEnabled(false);
    applyPixelRatio(x);
    const int grown = outerShadowMargin();
    QRect outer = n.adjusted(-grown, -grown, grown, grown);
    if (mBodyWidget->layout()) {
        mBodyWidget->layout()->activate();
    }
    if (loading) {
        outer.setSize(QSize(scaled(960, x), scaled(720, x)));
        setFixedSize(outer.size());
    } else {
        setMinimumSize(mMinimumDialogSize);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    setGeometry(outer);
    if (isWindowDragging()) {
        syncDragOffsetToCursor();
    }
    mRescaling = false;
    setUpdatesEnabled(true);
    update();
}
