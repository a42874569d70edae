#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

namespace rlottie {
class Animation;
}

// The rlottie side of JuxLottie: the parsed animation and a reused render buffer.
class JuxLottieBackend
{
public:
    explicit JuxLottieBackend(const QString& path);
    ~JuxLottieBackend();

    bool isValid() const { return mAnimation != nullptr; }
    double frameRate() const;
    quint64 totalFrame() const;
    QSize canvasSize() const;
    // The animation's frame nearest to `frame`, rendered at `size` pixels.
    const QImage& render(float frame, const QSize& size);

private:
    std::unique_ptr<rlottie::Animation> mAnimation;
    QImage mBuffer;
};
