#include "JuxLottie.h"

#include "JuxLottieBackend.h"

#include <QPainter>

#include <cmath>

JuxLottie::JuxLottie(const QString& path)
    : mBackend(std::make_unique<JuxLottieBackend>(path))
{
}

JuxLottie::~JuxLottie() = default;

bool JuxLottie::isValid() const
{
    return mBackend->isValid();
}

double JuxLottie::frameRate() const
{
    return mBackend->frameRate();
}

quint64 JuxLottie::totalFrame() const
{
    return mBackend->totalFrame();
}

QSize JuxLottie::canvasSize() const
{
    return mBackend->canvasSize();
}

void JuxLottie::paint(QPainter* painter, float frame, const QRectF& rect, double angle)
{
    if (!painter || !mBackend->isValid() || !rect.isValid() || !std::isfinite(frame)) {
        return;
    }
    // Rendered at device pixels so a high-density target stays sharp.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QSize pixels(qMax(1, qRound(rect.width() * ratio)), qMax(1, qRound(rect.height() * ratio)));
    if (pixels.width() > 8192 || pixels.height() > 8192) {
        return;
    }
    const QImage& image = mBackend->render(frame, pixels);
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->translate(rect.center());
    painter->rotate(angle);
    painter->drawImage(QRectF(-rect.width() / 2, -rect.height() / 2, rect.width(), rect.height()), image);
    painter->restore();
}
