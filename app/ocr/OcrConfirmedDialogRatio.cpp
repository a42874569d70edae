// The result dialog at a pixel ratio: the loading page with its spinner, every metric scaled by
// the ratio, the rescale when the window reaches a screen of another ratio, and the fit of the
// window to the image and text once the result is laid out.
#include "ocr/OcrConfirmedDialog.h"

#include "ocr/OcrMenuStyle.h"
#include "ocr/OcrPopupPlacement.h"
#include "widget/RotatingLabel.h"
#include "style/PixelRatio.h"
#include "widget/DpiAwareCursor.h"
#include "widget/JuxFlatButton.h"
#include "widget/JuxImageView.h"
#include "widget/LayoutHelpers.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMoveEvent>
#include <QScreen>
#include <QSplitter>
#include <QTextEdit>
#include <QVariantAnimation>

#include <cmath>

namespace OcrDialogRatio {
int scaled(double value, double ratio)
{
    return int(std::lround(value * ratio));
}

std::function<double(const QPoint&)>& ratioLookup()
{
    static std::function<double(const QPoint&)> lookup;
    return lookup;
}

// The ratio at the centre of `rect` clipped to the desktop, so that a window hanging off the
// screens counts by its visible part.
QPoint ratioProbePoint(const QRect& rect)
{
    const QRect visible = rect.intersected(OcrPopupPlacement::virtualDesktopGeometry(rect));
    return visible.isEmpty() ? rect.center() : visible.center();
}
} // namespace OcrDialogRatio

void OcrConfirmedDialog::setScreenRatioLookup(std::function<double(const QPoint&)> lookup)
{
    OcrDialogRatio::ratioLookup() = std::move(lookup);
}

double OcrConfirmedDialog::screenRatioAt(const QPoint& pos)
{
    const auto& lookup = OcrDialogRatio::ratioLookup();
    return lookup ? lookup(pos) : getPixelRatio(pos);
}

double OcrConfirmedDialog::fittedRatioAt(const QPoint& pos) const
{
    const double ratio = screenRatioAt(pos);
    QScreen* screen = QGuiApplication::screenAt(pos);
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    if (!screen) {
        return ratio;
    }
    // The window at ratio 1: its minimum, or what its rows need where that is wider, measured at
    // the ratio it is laid out at now.
    const bool stacked = imagePlacement() == JuxWidget::AdaptiveImagePlacementStacked;
    QSizeF design = stacked ? QSizeF(560, 440) : QSizeF(520, 360);
    design.setWidth(qMax(design.width(), neededWidth() / layoutRatio()));
    return fittingPixelRatio(ratio, design, screen->availableGeometry().size());
}

void OcrConfirmedDialog::useOwnRatio(double ratio)
{
    // Below the screen's ratio, the widgets whose fonts no sheet sets (and which the screen's
    // density would size) follow the window's, as do those that read the window's ratio.
    const double screenRatio = screenRatioAt(isVisible() ? frameGeometry().center() : QCursor::pos());
    const bool own = ratio < screenRatio - 0.005;
    setProperty(kOwnPixelRatioProperty, own ? QVariant(ratio) : QVariant());
    QFont font = QApplication::font();
    if (own) {
        font.setPixelSize(qMax(1, qRound(font.pointSizeF() * ratio * 96.0 / 72.0)));
    }
    setFont(own ? font : QFont());
}

QScreen* OcrConfirmedDialog::screenAtFrameCentre() const
{
    QScreen* screen = QGuiApplication::screenAt(frameGeometry().center());
    return screen ? screen : QGuiApplication::primaryScreen();
}

void OcrConfirmedDialog::buildLoadingPage(QWidget* body)
{
    mLoadingPage = new QWidget(body);
    mLoadingPage->setObjectName(QStringLiteral("loadingWidget"));
    auto* loadingLayout = new QVBoxLayout(mLoadingPage);
    loadingLayout->setContentsMargins(0, 0, 0, 0);
    auto* statusOuter = new QWidget(mLoadingPage);
    statusOuter->setObjectName(QStringLiteral("loadingStatusOuterWidget"));
    auto* outerLayout = new QHBoxLayout(statusOuter);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    outerLayout->setSpacing(0);
    mLoadingStatusBlock = new QWidget(statusOuter);
    mLoadingStatusBlock->setObjectName(QStringLiteral("loadingStatusBlock"));
    auto* statusLayout = new QHBoxLayout(mLoadingStatusBlock);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    mSpinner = new RotatingLabel(mLoadingStatusBlock);
    mSpinner->setObjectName(QStringLiteral("loadingIconLabel"));
    mSpinner->setAlignment(Qt::AlignCenter);
    auto* loadingText = new QLabel(tr("Recognizing text, please wait..."), mLoadingStatusBlock);
    loadingText->setObjectName(QStringLiteral("loadingTextLabel"));
    statusLayout->addWidget(mSpinner, 0, Qt::AlignVCenter);
    statusLayout->addWidget(loadingText, 0, Qt::AlignVCenter);
    outerLayout->addStretch();
    outerLayout->addWidget(mLoadingStatusBlock, 0, Qt::AlignCenter);
    outerLayout->addStretch();
    loadingLayout->addWidget(statusOuter);

    auto* imageFrame = new QFrame(mLoadingPage);
    mLoadingImageFrame = imageFrame;
    imageFrame->setObjectName(QStringLiteral("loadingImageFrame"));
    imageFrame->setFrameShape(QFrame::NoFrame);
    imageFrame->setAttribute(Qt::WA_StyledBackground);
    auto* imageLayout = new QVBoxLayout(imageFrame);
    imageLayout->setSpacing(0);
    mLoadingView = new JuxImageView(imageFrame);
    mLoadingView->setObjectName(QStringLiteral("loadingImageView"));
    mLoadingView->setDotBackgroundEnabled(true);
    mLoadingView->setDragMode(QGraphicsView::ScrollHandDrag);
    imageLayout->addWidget(mLoadingView);
    loadingLayout->addWidget(imageFrame, 1);

    // One turn in three seconds while the recognition runs.
    mSpinnerAnimation = mSpinner->makeTurningAnimation(this);
}

void OcrConfirmedDialog::applyPixelRatio(double ratio)
{
    const double r = qMax(0.01, ratio);
    // A sheet set on a window not yet polished leaves its polished children (measured while the
    // page was built) at the old sheet's sizes: the ratio first taken before the window shows.
    ensurePolished();
    refreshStyleSheet(r);
    OcrMenuStyle::applyMenuStyle(mLayoutMenu, r);
    OcrMenuStyle::applyMenuStyle(mSpeechPopup, r);
    if (mCopySettingsMenu) {
        mCopySettingsMenu->setStyleSheet(QString());
        OcrMenuStyle::applyMenuStyle(mCopySettingsMenu, r);
        mCopySettingsMenu->adjustSize();
        mCopySettingsMenu->updateGeometry();
        mCopySettingsMenu->update();
    }
    applyTextFontSize();
    if (mZoomLabel && mImageView) {
        updateZoomLabel();
    }
    for (JuxFlatButton* button : mActionButtons) {
        button->setPixelRatio(r);
    }

    using OcrDialogRatio::scaled;
    JuxWidget::SetLayoutSpacing(mLoadingPage, scaled(16, r));
    JuxWidget::SetLayoutSpacing(mLoadingStatusBlock, scaled(8, r));
    const int m4 = scaled(4, r);
    JuxWidget::SetLayoutMargins(mLoadingImageFrame, m4, m4, m4, m4);
    JuxWidget::SetLayoutSpacing(mResultPage, scaled(16, r));
    JuxWidget::SetLayoutSpacing(mActionBlock, scaled(8, r));
    const int m16 = scaled(16, r);
    JuxWidget::SetLayoutMargins(mTextFrame, m16, m16, m16, scaled(8, r));
    JuxWidget::SetLayoutSpacing(mTextFrame, m16);
    mTextFrame->setMinimumWidth(scaled(200, r));
    mImageFrame->setMinimumWidth(scaled(270, r));
    const int m1 = scaled(1, r);
    JuxWidget::SetLayoutMargins(mImageFrame, m1, m1, m1, m1);
    JuxWidget::SetLayoutMargins(mImageToolbar, m16, m16, m16, m16);
    JuxWidget::SetLayoutSpacing(mImageToolbar, m16);
    JuxWidget::SetLayoutSpacing(mLanguageBlock, scaled(4, r));

    if (mSplitter) {
        applyImagePlacement();
        mSplitter->setHandleWidth(splitterHandleWidth(isImageShown()));
        JuxWidget::RefreshSplitterHandles(mSplitter, r);
    }
    const int icon = scaled(24, r);
    mSpinner->setFixedSize(icon, icon);
    const QPixmap ball(QStringLiteral(":/JuxOcrUI/transBall"));
    mSpinner->setPixmap(
        ball.isNull() ? QPixmap() : ball.scaled(icon, icon, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    for (JuxImageView* view : {mLoadingView, mImageView}) {
        view->setPixelRatio(r);
        view->setViewBorderMargin(qMax(1, scaled(1, r)));
        view->rebuildDotBackgroundBrush();
        view->refreshDotBackground();
    }
    useOwnRatio(r);
    updateMinimumSize(r, nullptr);
    if (layout()) {
        layout()->activate();
    }
    if (mBodyWidget && mBodyWidget->layout()) {
        mBodyWidget->layout()->activate();
    }
}

void OcrConfirmedDialog::moveEvent(QMoveEvent* event)
{
    JuxDialog::moveEvent(event);
    if (!mRescaling) {
        followPixelRatioAt(frameGeometry());
    }
}

void OcrConfirmedDialog::followPixelRatioAt(const QRect& frame)
{
    const int s = outerShadowMargin();
    const QRect body = s > 0 ? frame.adjusted(s, s, -s, -s) : frame;
    const double ratio = fittedRatioAt(OcrDialogRatio::ratioProbePoint(body));
    if (qAbs(ratio - layoutRatio()) >= 0.01) {
        rescaleToPixelRatio(ratio);
    }
}

void OcrConfirmedDialog::onScreenChanged()
{
    if (mRescaling) {
        return;
    }
    // The screen's size, work area or density changed under the window: it takes the ratio that
    // fits there and its size for the content again, kept around its centre within the work area.
    const int s = outerShadowMargin();
    const QRect body = frameGeometry().adjusted(s, s, -s, -s);
    const double ratio = fittedRatioAt(OcrDialogRatio::ratioProbePoint(body));
    const QPoint centre = OcrDialogRatio::ratioProbePoint(frameGeometry());
    mRescaling = true;
    setUpdatesEnabled(false);
    if (qAbs(ratio - layoutRatio()) >= 0.01) {
        applyPixelRatio(ratio);
    }
    QScreen* screen = QGuiApplication::screenAt(centre);
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    const double r = layoutRatio();
    if (mLoadingPage->isVisible() && !mResultPage->isVisible()) {
        setFixedSize(JuxWidget::LimitSizeToScreen(QSize(qRound(824 * r), qRound(612 * r)), screen, 0));
    } else {
        updateMinimumSize(r, screen);
        setMinimumSize(mMinimumSize);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        const QSize area = screen ? screen->availableGeometry().size() : QSize(1920, 1080);
        resize(contentDefaultWindowSize(r).boundedTo(area + QSize(2 * outerShadowMargin(), 2 * outerShadowMargin()))
                   .expandedTo(mMinimumSize));
        if (mBodyWidget && mBodyWidget->layout()) {
            mBodyWidget->layout()->activate();
        }
        restoreSplitterSizes();
    }
    move(JuxWidget::BoundTopLeftToScreen(centre - QRect(QPoint(0, 0), size()).center(), size(), screen,
                                         outerShadowMargin()));
    mRescaling = false;
    setUpdatesEnabled(true);
    fitWindowToContent();
    fitImageViews();
    qInfo() << "[OcrConfirmedDialog::onScreenChanged] ratio" << r << "size" << size();
}

void OcrConfirmedDialog::rescaleToPixelRatio(double x)
{
    if (x <= 0 || mRescaling) {
        return;
    }
    const double a = qMax(layoutRatio(), 0.01);
    if (qAbs(x - a) < 0.01) {
        return;
    }
    mRescaling = true;
    const int s = outerShadowMargin();
    const QRect rect = frameGeometry().adjusted(s, s, -s, -s);
    if (rect.width() > 0 && rect.height() > 0) {
        // The window keeps the point under the cursor where it is, so a drag goes on smoothly.
        const QPoint c = QCursor::pos();
        const int w = qMax(1, OcrDialogRatio::scaled(rect.width() / a, x));
        const int h = qMax(1, OcrDialogRatio::scaled(rect.height() / a, x));
        const int left = int(std::lround(c.x() - double(w) / qMax(rect.width(), 1) * (c.x() - rect.left())));
        const int top = int(std::lround(c.y() - double(h) / qMax(rect.height(), 1) * (c.y() - rect.top())));
        const QRect candidate(left, top, w, h);
        // A window that would land on a screen of yet another ratio stays as it is: rescaling it
        // would only start the next rescale.
        if (qAbs(fittedRatioAt(OcrDialogRatio::ratioProbePoint(candidate)) - x) < 0.01) {
            const bool loadingOnly = mLoadingPage->isVisible() && !mResultPage->isVisible();
            setUpdatesEnabled(false);
            applyPixelRatio(x);
            const int grown = outerShadowMargin();
            QRect geometry = candidate.adjusted(-grown, -grown, grown, grown);
            if (mBodyWidget && mBodyWidget->layout()) {
                mBodyWidget->layout()->activate();
            }
            if (loadingOnly) {
                geometry.setSize(QSize(OcrDialogRatio::scaled(824, x), OcrDialogRatio::scaled(612, x)));
                setFixedSize(geometry.size());
            } else {
                setMinimumSize(mMinimumSize);
                setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            }
            setGeometry(geometry);
            syncDragOffsetToCursor();
            setUpdatesEnabled(true);
            repaint();
        }
    }
    mRescaling = false;
}

void OcrConfirmedDialog::moveCentreTo(const QPoint& centre)
{
    move(JuxWidget::BoundTopLeftToScreen(centre - QRect(QPoint(0, 0), frameGeometry().size()).center(),
                                         frameGeometry().size(), screenAtFrameCentre(), outerShadowMargin()));
}

void OcrConfirmedDialog::fitWindowToContent()
{
    if (mParams.image.isNull() || !mImageView || !mImageView->viewport() || !mImageFrame->isVisible()) {
        return;
    }
    const auto settle = [this] {
        if (mBodyWidget && mBodyWidget->layout()) {
            mBodyWidget->layout()->activate();
        }
        if (mResultPage->layout()) {
            mResultPage->layout()->activate();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    };
    settle();
    const QSize viewport = mImageView->viewport()->size();
    if (viewport.width() <= 0 || viewport.height() <= 0) {
        return;
    }
    const double r = layoutRatio();
    const QPoint centre = frameGeometry().center();
    QScreen* screen = screenAtFrameCentre();
    // What the rows need as the page now lays them out.
    updateMinimumSize(r, screen);
    const int s = outerShadowMargin();
    QSize limit(1920 + 2 * s, 1080 + 2 * s);
    if (screen) {
        limit = screen->availableGeometry().size() + QSize(2 * s, 2 * s);
    }
    if (imagePlacement() == JuxWidget::AdaptiveImagePlacementStacked) {
        const QSize size = contentDefaultWindowSize(r).boundedTo(limit).expandedTo(mMinimumSize);
        if (size != this->size()) {
            resize(size);
        }
        settle();
        restoreSplitterSizes();
    } else {
        const QSizeF img = JuxWidget::LogicalImageSize(mParams.image);
        const int gap = qMax(1, OcrDialogRatio::scaled(10, r));
        const int imgHM = JuxWidget::HorizontalLayoutMargins(mImageFrame);
        const int imgVM = JuxWidget::VerticalLayoutMargins(mImageFrame);
        const int colW = OcrDialogRatio::scaled(img.width(), 1) + 2 * gap + imgHM;
        const int colH = imageToolbarHeight() + OcrDialogRatio::scaled(img.height(), 1) + imgVM + 2 * gap;
        const int hExtra = textPanelHorizontalExtra();
        const int tw = qMax(OcrDialogRatio::scaled(200, r), qMin(colW, widestTextLine() + hExtra));
        const int textH = textPanelHeightForWidth(qMax(1, tw - hExtra));
        const QSize want(qMax(0, width() - mSplitter->width()) + colW + OcrDialogRatio::scaled(17, r) + tw,
                         qMax(0, height() - mSplitter->height()) + qMax(textH, colH));
        resize(want.boundedTo(limit).expandedTo(mMinimumSize));
        if (mBodyWidget && mBodyWidget->layout()) {
            mBodyWidget->layout()->activate();
        }
        restoreSplitterSizes();
    }
    moveCentreTo(centre);
}
