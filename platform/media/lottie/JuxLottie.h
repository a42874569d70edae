#pragma once

#include "JuxLottieGlobal.h"

#include <QRectF>
#include <QString>

#include <memory>

class QPainter;
class JuxLottieBackend;

// One Lottie (Bodymovin JSON) animation, loaded from a file or Qt resource and drawn frame by
// frame with a QPainter. A file that cannot be read or parsed gives an animation that draws
// nothing, has no frames and a frame rate of 30, so callers may divide by the rate.
class JUXLOTTIE_EXPORT JuxLottie
{
public:
    explicit JuxLottie(const QString& path);
    ~JuxLottie();
    JuxLottie(const JuxLottie&) = delete;
    JuxLottie& operator=(const JuxLottie&) = delete;

    bool isValid() const;
    double frameRate() const;
    quint64 totalFrame() const;
    // The animation's own canvas size.
    QSize canvasSize() const;

    // Draws the state at `frame` (animation frames, fractional allowed; clamped to the animation)
    // scaled into `rect`, turned by `angle` degrees about the rectangle's centre.
    void paint(QPainter* painter, float frame, const QRectF& rect, double angle);

private:
    std::unique_ptr<JuxLottieBackend> mBackend;
};
