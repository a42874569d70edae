// One fade frame of the result window at pixel ratio 2: the opacity moves and the whole window
// (shadow, card, header and content) is rendered into an image, as the lesson's fade shows it.
// Beside it the shadow alone, drawn from the kept blurred pieces and, as the peer, blurred afresh
// each frame: the window's frame should cost about the kept shadow's, far below a fresh blur.
#include "style/PixelRatio.h"
#include "style/ShadowUtils.h"
#include "tutorial/pieces/RecognizedText.h"
#include "tutorial/pieces/ResultWindow.h"
#include "widget2/ThemeControl.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace ResultWindowBench {

constexpr double kRatio = 2.0;
// The card of a recognised-text result at ratio 2, inside the window's shadow band.
const QRectF kCard(36, 36, 656, 504);

class RatioScope
{
public:
    RatioScope()
    {
        JuxWidget2::ThemeControl::instance()->setUiScaleFactor(
            kRatio / getPixelRatio(QGuiApplication::primaryScreen()));
    }
    ~RatioScope() { JuxWidget2::ThemeControl::instance()->setUiScaleFactor(1.0); }
};

void BM_ResultWindowFadeFrame(benchmark::State& state)
{
    RatioScope ratio;
    auto* text = new RecognizedText;
    text->setText(QStringLiteral("Small moments become\nlasting memories."));
    ResultWindow window(text);
    window.setTitle(QStringLiteral("Recognized text"));
    window.resize(window.sizeHint());
    QImage frame(window.size(), QImage::Format_ARGB32_Premultiplied);
    int step = 0;
    for (auto _ : state) {
        window.setOpacity((step++ % 20) / 20.0 + 0.05);
        frame.fill(Qt::transparent);
        window.render(&frame, QPoint(), QRegion(), QWidget::DrawChildren);
    }
}
BENCHMARK(BM_ResultWindowFadeFrame)->Unit(benchmark::kMicrosecond);

void shadowFrames(benchmark::State& state, bool keepPieces)
{
    QImage frame(QSize(728, 576), QImage::Format_ARGB32_Premultiplied);
    RoundedRectShadowCache kept;
    int step = 0;
    for (auto _ : state) {
        RoundedRectShadowCache fresh;
        frame.fill(Qt::transparent);
        QPainter painter(&frame);
        painter.setOpacity((step++ % 20) / 20.0 + 0.05);
        DrawRoundedRectShadow(&painter, keepPieces ? kept : fresh, kCard, qRound(10 * kRatio),
                              qRound(12 * kRatio), QColor(0, 0, 0, 46), 10 * kRatio);
    }
}

void BM_ResultShadowKeptPieces(benchmark::State& state)
{
    shadowFrames(state, true);
}
BENCHMARK(BM_ResultShadowKeptPieces)->Unit(benchmark::kMicrosecond);

void BM_ResultShadowBlurredAfresh(benchmark::State& state)
{
    shadowFrames(state, false);
}
BENCHMARK(BM_ResultShadowBlurredAfresh)->Unit(benchmark::kMicrosecond);

} // namespace ResultWindowBench
