#include "widget2/EdgeSweepEffect.h"

#include "platform/kits/JuxVision.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace JuxWidget2 {

EdgeSweepEffect::EdgeSweepEffect(QObject* parent) : SweepEffect(parent)
{
    setComposesWithPainter(true);
    connect(this, &QGraphicsEffect::enabledChanged, this, [this](bool enabled) {
        if (!enabled) {
            clearCache();
        }
    });
}

EdgeSweepEffect::~EdgeSweepEffect() = default;

void EdgeSweepEffect::edgeParameterChanged()
{
    mMaskDirty = true;
    update();
    emit sigEdgeParametersChanged();
}

void EdgeSweepEffect::setEdgeThreshold(double threshold)
{
    if (setBoundedValue(mEdgeThreshold, threshold, 0.0, 1.0)) {
        edgeParameterChanged();
    }
}

void EdgeSweepEffect::setEdgeStrength(double strength)
{
    if (setBoundedValue(mEdgeStrength, strength, 0.0, 8.0)) {
        edgeParameterChanged();
    }
}

void EdgeSweepEffect::setGlowRadius(double radius)
{
    if (setBoundedValue(mGlowRadius, radius, 0.0, 32.0)) {
        edgeParameterChanged();
    }
}

void EdgeSweepEffect::clearCache()
{
    mSourceKey = 0;
    mSourceSize = QSize();
    mSourceRatio = 0.0;
    mAnalysedImage = QImage();
    mEdgeImage = QImage();
    mEdgeMask = QPixmap();
    mLight = QPixmap();
    mMaskDirty = true;
}

void EdgeSweepEffect::sourceChanged(ChangeFlags flags)
{
    if (flags & QGraphicsEffect::SourceDetached) {
        clearCache();
    }
    if (flags & (QGraphicsEffect::SourceBoundingRectChanged | QGraphicsEffect::SourceInvalidated)) {
        mSourceKey = 0;
    }
    SweepEffect::sourceChanged(flags);
}

void EdgeSweepEffect::drawLight(QPainter* painter, const QPixmap& source)
{
    if (mEdgeStrength == 0.0 || mEdgeThreshold == 1.0) {
        return;
    }
    prepareEdges(source);
    if (mEdgeMask.isNull()) {
        return;
    }
    const double ratio = source.devicePixelRatioF();
    const QSizeF s(source.width() / ratio, source.height() / ratio);
    mLight.fill(Qt::transparent);
    {
        QPainter light(&mLight);
        light.scale(mLight.width() / s.width(), mLight.height() / s.height());
        SweepEffect::drawLight(&light, source);
        light.resetTransform();
        light.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        light.drawPixmap(0, 0, mEdgeMask);
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(QRectF(QPointF(0, 0), s), mLight, QRectF(mLight.rect()));
}

void EdgeSweepEffect::prepareEdges(const QPixmap& source)
{
    const double ratio = source.devicePixelRatioF();
    if (source.cacheKey() != mSourceKey || ratio != mSourceRatio) {
        QImage image = source.toImage();
        const double k =
            std::min(1.0, std::sqrt(1048576.0 / std::max(1.0, double(image.width()) * image.height())));
        if (k < 1.0) {
            image = image.scaled(std::max(int(std::floor(image.width() * k)), 1),
                                 std::max(int(std::floor(image.height() * k)), 1), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
        }
        if (image != mAnalysedImage) {
            ++mDetections;
            mEdgeImage = DetectImageEdges(image);
            mAnalysedImage = image;
            mMaskDirty = true;
        }
        if (source.size() != mSourceSize || ratio != mSourceRatio) {
            mMaskDirty = true;
        }
        mSourceKey = source.cacheKey();
        mSourceSize = source.size();
        mSourceRatio = ratio;
    }
    if (!mMaskDirty) {
        return;
    }
    ++mMaskBuilds;
    const double radius =
        mSourceSize.width() > 0 ? mEdgeImage.width() * mSourceRatio / mSourceSize.width() * mGlowRadius : 0.0;
    QImage mask = CreateEdgeGlowMask(mEdgeImage, mEdgeThreshold, mEdgeStrength, radius);
    mMaskDirty = false;
    if (mask.isNull()) {
        mEdgeMask = QPixmap();
        return;
    }
    const double k2 = std::min(
        1.0, std::sqrt(4194304.0 / std::max(1.0, double(mSourceSize.width()) * mSourceSize.height())));
    mask = mask.scaled(std::max(int(std::floor(mSourceSize.width() * k2)), 1),
                       std::max(int(std::floor(mSourceSize.height() * k2)), 1), Qt::IgnoreAspectRatio,
                       Qt::SmoothTransformation)
               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    mEdgeMask = QPixmap::fromImage(mask);
    mEdgeMask.setDevicePixelRatio(1.0);
    if (mLight.size() != mEdgeMask.size()) {
        mLight = QPixmap(mEdgeMask.size());
    }
}

} // namespace JuxWidget2
