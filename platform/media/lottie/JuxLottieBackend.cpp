#include "JuxLottieBackend.h"

#include <QDebug>
#include <QFile>

#include <rlottie.h>

#include <cmath>

JuxLottieBackend::JuxLottieBackend(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "[JuxLottieBackend::JuxLottieBackend] Animation cannot be opened";
        return;
    }
    const QByteArray json = file.readAll();
    // No cache key: rlottie's cache would keep every animation for the life of the process.
    mAnimation = rlottie::Animation::loadFromData(json.toStdString(), std::string(), std::string(), false);
    if (!mAnimation || mAnimation->frameRate() <= 0) {
        qWarning() << "[JuxLottieBackend::JuxLottieBackend] Animation cannot be parsed";
        mAnimation.reset();
    }
}

JuxLottieBackend::~JuxLottieBackend() = default;

double JuxLottieBackend::frameRate() const
{
    return mAnimation ? mAnimation->frameRate() : 30.0;
}

quint64 JuxLottieBackend::totalFrame() const
{
    return mAnimation ? mAnimation->totalFrame() : 0;
}

QSize JuxLottieBackend::canvasSize() const
{
    if (!mAnimation) {
        return QSize();
    }
    size_t w = 0;
    size_t h = 0;
    mAnimation->size(w, h);
    return QSize(int(w), int(h));
}

const QImage& JuxLottieBackend::render(float frame, const QSize& size)
{
    if (mBuffer.size() != size) {
        mBuffer = QImage(size, QImage::Format_ARGB32_Premultiplied);
    }
    const size_t last = mAnimation->totalFrame() > 0 ? mAnimation->totalFrame() - 1 : 0;
    const double nearest = std::floor(double(frame) + 0.5);
    const size_t index = nearest <= 0 ? 0 : std::min(last, size_t(nearest));
    mBuffer.fill(Qt::transparent);
    rlottie::Surface surface(reinterpret_cast<uint32_t*>(mBuffer.bits()), size_t(size.width()),
                             size_t(size.height()), size_t(mBuffer.bytesPerLine()));
    mAnimation->renderSync(index, surface);
    return mBuffer;
}
