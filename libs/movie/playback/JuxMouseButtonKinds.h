#pragma once

#include "movie/playback/JuxMouseButtonLottie.h"

// The click-effect kinds. The kinds without an animation have fixed timings.
class JUXMOVIE_EXPORT ButtonNone : public JuxMouseButtonLottie
{
public:
    int holdFrameRaw() override { return 0; }
    double frameRateRaw() override { return 30; }
    double frameCountRaw() override { return 0; }
};

class JUXMOVIE_EXPORT ButtonConventional : public JuxMouseButtonLottie
{
public:
    // The mouse track animates the cursor itself for this kind.
    int holdFrameRaw() override { return 4; }
    double frameRateRaw() override { return 30; }
    double frameCountRaw() override { return 12; }
};

class JUXMOVIE_EXPORT ButtonRay : public JuxMouseButtonLottie
{
public:
    ButtonRay();
    int holdFrameRaw() override { return 9; }
    void paint(QPainter* painter, double elapsedFrames, const QRectF& rect, int button) override;
};

// Floral, fireworks and stars are drawn 1.3 times the effect's rectangle.
class JUXMOVIE_EXPORT ButtonEnlarged : public JuxMouseButtonLottie
{
public:
    void paint(QPainter* painter, double elapsedFrames, const QRectF& rect, int button) override;
};

class JUXMOVIE_EXPORT ButtonFloral : public ButtonEnlarged
{
public:
    ButtonFloral();
    int holdFrameRaw() override { return 1; }
};

class JUXMOVIE_EXPORT ButtonFireworks : public ButtonEnlarged
{
public:
    ButtonFireworks();
    int holdFrameRaw() override { return 12; }
};

class JUXMOVIE_EXPORT ButtonStarts : public ButtonEnlarged
{
public:
    ButtonStarts();
    int holdFrameRaw() override { return 9; }
};

class JUXMOVIE_EXPORT ButtonRipple : public JuxMouseButtonLottie
{
public:
    ButtonRipple();
    int holdFrameRaw() override { return 12; }
    void paint(QPainter* painter, double elapsedFrames, const QRectF& rect, int button) override;
};
