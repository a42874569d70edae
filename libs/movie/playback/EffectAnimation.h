#pragma once

#include "movie/JuxMovieGlobal.h"

#include <QRectF>
#include <QString>

#include <memory>

class JuxLottie;
class QPainter;

// The animation behind a click or wheel effect, with the conversion between the animation's own
// frames and the effect frames the mouse track counts. Empty for the kinds without one.
class JUXMOVIE_EXPORT EffectAnimation
{
public:
    // `owner` names the effect class in the log ("JuxMouseButtonLottie").
    explicit EffectAnimation(const char* owner);
    ~EffectAnimation();

    void load(const QString& path);
    bool isLoaded() const { return mLottie != nullptr; }
    // The animation's rate and length; 30 and 0, logged as critical, without one.
    double frameRate() const;
    double frameCount() const;
    // Draws the animation frame `rate × elapsedFrames / fps`.
    void paint(QPainter* painter, double rate, double elapsedFrames, int fps, const QRectF& rect, double angle);

private:
    const char* mOwner;
    std::unique_ptr<JuxLottie> mLottie;
};
