#include "editor/imageedit/ImageEditStatusBar.h"

#include <QHBoxLayout>
#include <QLabel>

ImageEditStatusBar::ImageEditStatusBar(double pixelRatio, QWidget* parent)
    : QWidget(parent)
    , mPixelRatio(pixelRatio)
{
    setObjectName(QStringLiteral("imageEditStatusBar"));
    setAttribute(Qt::WA_StyledBackground, true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(qRound(8 * mPixelRatio));

    auto* zoomBlock = new QWidget(this);
    zoomBlock->setObjectName(QStringLiteral("zoomBlock"));
    auto* zoomLayout = new QHBoxLayout(zoomBlock);
    zoomLayout->setContentsMargins(0, 0, 0, 0);
    mZoomLabel = new QLabel(zoomBlock);
    mZoomLabel->setObjectName(QStringLiteral("zoomLabel"));
    zoomLayout->addWidget(mZoomLabel);

    mResolutionBlock = new QWidget(this);
    mResolutionBlock->setObjectName(QStringLiteral("resolutionBlock"));
    auto* resolutionLayout = new QHBoxLayout(mResolutionBlock);
    resolutionLayout->setContentsMargins(0, 0, 0, 0);
    mResolutionLabel = new QLabel(mResolutionBlock);
    mResolutionLabel->setObjectName(QStringLiteral("resolutionLabel"));
    resolutionLayout->addWidget(mResolutionLabel);

    layout->addWidget(zoomBlock);
    layout->addSpacing(qRound(32 * mPixelRatio));
    layout->addWidget(mResolutionBlock);
    layout->addStretch();
    refreshTexts();
}

void ImageEditStatusBar::setZoom(int percent)
{
    if (percent != mZoomPercent) {
        mZoomPercent = percent;
        refreshTexts();
    }
}

void ImageEditStatusBar::setImageSize(const QSize& size)
{
    if (size != mImageSize) {
        mImageSize = size;
        refreshTexts();
    }
}

QString ImageEditStatusBar::zoomText() const
{
    return mZoomLabel->text();
}

QString ImageEditStatusBar::sizeText() const
{
    return mResolutionLabel->text();
}

void ImageEditStatusBar::refreshTexts()
{
    mZoomLabel->setText(tr("Zoom: %1%").arg(mZoomPercent));
    mResolutionLabel->setText(mImageSize.isEmpty()
                                  ? QString()
                                  : tr("Size: %1 x %2").arg(mImageSize.width()).arg(mImageSize.height()));
}
