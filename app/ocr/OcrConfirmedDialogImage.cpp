// The result dialog's image panel: copy and zoom tools; an image is never enlarged to fit, and
// one that fits is shown at its natural size.
#include "ocr/OcrConfirmedDialog.h"

#include "platform/kits/JuxIconButton.h"
#include "widget/JuxImageView.h"

#include <QGraphicsItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <cmath>

QWidget* OcrConfirmedDialog::buildImageToolbar(QWidget* parent)
{
    auto* toolbar = new QWidget(parent);
    toolbar->setObjectName(QStringLiteral("ocrImageToolbar"));
    auto* layout = new QHBoxLayout(toolbar);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* copyImage = new QPushButton(tr("Copy image"), toolbar);
    copyImage->setObjectName(QStringLiteral("ocrImageCopyButton"));
    connect(copyImage, &QPushButton::clicked, this, &OcrConfirmedDialog::copyImageToClipboard);
    layout->addWidget(copyImage);
    layout->addStretch();

    auto* zoomOut = new JuxIconButton(toolbar);
    zoomOut->setObjectName(QStringLiteral("ocrImageZoomOutButton"));
    zoomOut->setIconChar(QChar(0xE6D2));
    zoomOut->setToolTip(tr("Zoom out"));
    connect(zoomOut, &QAbstractButton::clicked, this, &OcrConfirmedDialog::zoomImageOut);
    mZoomLabel = new QLabel(toolbar);
    mZoomLabel->setObjectName(QStringLiteral("ocrImageZoomLabel"));
    auto* zoomIn = new JuxIconButton(toolbar);
    zoomIn->setObjectName(QStringLiteral("ocrImageZoomInButton"));
    zoomIn->setIconChar(QChar(0xE6D0));
    zoomIn->setToolTip(tr("Zoom in"));
    connect(zoomIn, &QAbstractButton::clicked, this, &OcrConfirmedDialog::zoomImageIn);
    mZoomModeButton = new JuxIconButton(toolbar);
    mZoomModeButton->setObjectName(QStringLiteral("ocrImageZoomModeButton"));
    connect(mZoomModeButton, &QAbstractButton::clicked, this, &OcrConfirmedDialog::toggleImageZoomMode);
    for (QWidget* w : std::initializer_list<QWidget*>{zoomOut, mZoomLabel, zoomIn, mZoomModeButton}) {
        w->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(w);
    }
    copyImage->setFocusPolicy(Qt::NoFocus);
    connect(mImageView, &JuxImageView::zoomLevelChanged, this, &OcrConfirmedDialog::updateZoomLabel);
    updateZoomLabel();
    updateZoomModeButton();
    return toolbar;
}

void OcrConfirmedDialog::updateZoomLabel()
{
    mZoomLabel->setText(QStringLiteral("%1%").arg(std::lround(mImageView->currentScale() * 100)));
    // As wide as the widest value in the label's font: the tools beside it keep their places.
    const QMargins m = mZoomLabel->contentsMargins();
    mZoomLabel->setMinimumWidth(mZoomLabel->fontMetrics().horizontalAdvance(QStringLiteral("100%")) + m.left() +
                                m.right() + 2 * mZoomLabel->margin());
}

void OcrConfirmedDialog::updateZoomModeButton()
{
    mZoomModeButton->setIconChar(QChar(mAtActualSize ? 0xE6CF : 0xE6CE));
    mZoomModeButton->setToolTip(mAtActualSize ? tr("Fit to window") : tr("Actual size"));
}

void OcrConfirmedDialog::zoomImageToPercent(int percent)
{
    const QPointF centre = QRectF(mImageView->viewport()->rect()).center();
    mImageView->scaleAtPoint(centre, percent / 100.0);
    updateZoomLabel();
}

void OcrConfirmedDialog::zoomImageIn()
{
    const int now = int(std::lround(mImageView->currentScale() * 100));
    const int ceiling = qMax(1, int(std::floor(mImageView->maximumScale() * 100)));
    zoomImageToPercent(qMin(now + 10, ceiling));
}

void OcrConfirmedDialog::zoomImageOut()
{
    zoomImageToPercent(qMax(1, int(std::lround(mImageView->currentScale() * 100)) - 10));
}

void OcrConfirmedDialog::toggleImageZoomMode()
{
    if (mAtActualSize) {
        mImageView->fitInView(true);
    } else {
        mImageView->resetViewTransform(1.0);
        if (QGraphicsItem* item = mImageView->imageGraphicsItem()) {
            mImageView->centerOn(item);
        }
    }
    mAtActualSize = !mAtActualSize;
    updateZoomModeButton();
    updateZoomLabel();
}

void OcrConfirmedDialog::fitImageView(JuxImageView* view)
{
    if (!view || view->image().isNull()) {
        return;
    }
    const double maximum = view->maximumScale();
    view->setScaleRange(view->minimumScale(), 1.0);
    view->fitInView(true);
    view->setScaleRange(view->minimumScale(), maximum);
    QGraphicsItem* item = view->imageGraphicsItem();
    const QSizeF size = item ? item->boundingRect().size() : QSizeF(view->image().size());
    const QSize viewport = view->viewport()->size();
    if (size.width() <= viewport.width() && size.height() <= viewport.height()) {
        view->resetViewTransform(1.0);
        if (item) {
            view->centerOn(item);
        }
    }
}

void OcrConfirmedDialog::fitImageViews()
{
    if (mParams.image.isNull()) {
        return;
    }
    fitImageView(mLoadingView);
    fitImageView(mImageView);
    if (!mInitialZoomDecided && mZoomModeButton && mImageView->isVisible() && mImageView->viewport()->width() > 0 &&
        mImageView->viewport()->height() > 0) {
        mInitialZoomDecided = true;
        mAtActualSize = qAbs(mImageView->currentScale() - 1.0) < 0.001;
        updateZoomModeButton();
    }
    updateZoomLabel();
}
