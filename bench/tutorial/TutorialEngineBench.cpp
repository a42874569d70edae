// One frame of a lesson scene: twelve pieces, each drawn from paths, text and rounded shapes,
// moved and faded over a 436 x 396 scene and composed into an image. "Cached" frames reuse each
// piece's artwork; "redrawn" frames make every piece draw its artwork again, as pieces without a
// cache would. The redrawn benchmark reports ratio = its time over the cached one's, from one run.
#include "tutorial/engine/SceneGraphic.h"

#include <QImage>
#include <QPainterPath>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace TutorialEngineBench {

using Clock = std::chrono::steady_clock;

constexpr int kPieces = 12;
constexpr QSize kScene(436, 396);

// A stand-in for a drawn scene piece: a card with a title, rows of text and a wavy outline.
class BusyPiece : public SceneGraphic
{
public:
    using SceneGraphic::invalidateGraphic;

protected:
    QSizeF logicalSize() const override { return QSizeF(120, 80); }
    void paintGraphic(QPainter& painter) override
    {
        painter.setPen(QPen(QColor(0, 0, 0, 40), 1));
        painter.setBrush(QColor(250, 250, 250));
        painter.drawRoundedRect(QRectF(0.5, 0.5, 119, 79), 8, 8);
        painter.setFont(sceneFont(12, QFont::DemiBold));
        painter.setPen(QColor(24, 24, 27));
        painter.drawText(QRectF(10, 6, 100, 16), Qt::AlignLeft, QStringLiteral("Recognized text"));
        painter.setFont(sceneFont(9, QFont::Normal));
        for (int row = 0; row < 4; ++row) {
            painter.drawText(QRectF(10, 26 + row * 11, 100, 11), Qt::AlignLeft,
                             QStringLiteral("Line %1 of the sample").arg(row + 1));
        }
        QPainterPath wave;
        wave.moveTo(6, 74);
        for (int x = 6; x <= 114; x += 2) {
            wave.lineTo(x, 72 + 3 * std::sin(x / 5.0));
        }
        painter.setPen(QPen(QColor(51, 136, 255), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(wave);
    }
};

struct Scene
{
    Scene()
    {
        host.resize(kScene);
        for (int i = 0; i < kPieces; ++i) {
            auto* piece = new BusyPiece;
            piece->setParent(&host);
            piece->resize(piece->sizeHint());
            pieces.push_back(piece);
        }
        frame.fill(Qt::transparent);
        compose(0);
    }

    // Places and fades every piece for frame n, then composes the scene.
    void compose(int n)
    {
        for (int i = 0; i < kPieces; ++i) {
            pieces[i]->move((i % 4) * 100 + (n + i) % 16, (i / 4) * 120 + (n * 3 + i) % 20);
            pieces[i]->setOpacity(0.5 + 0.5 * std::abs(std::sin((n + i) / 10.0)));
        }
        frame.fill(Qt::transparent);
        host.render(&frame, QPoint(), QRegion(), QWidget::DrawChildren);
    }

    QWidget host;
    std::vector<BusyPiece*> pieces;
    QImage frame{kScene, QImage::Format_ARGB32_Premultiplied};
};

double g_cachedMs = 0;

// Average milliseconds of one composed frame; with redraw, every piece draws its artwork again.
double timeFrames(benchmark::State& state, bool redraw)
{
    Scene scene;
    int n = 0;
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (redraw) {
            for (BusyPiece* piece : scene.pieces) {
                piece->invalidateGraphic();
            }
        }
        scene.compose(++n);
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    return total / double(state.iterations());
}

void BM_SceneFrameCachedPieces(benchmark::State& state)
{
    g_cachedMs = timeFrames(state, false);
    state.counters["ms"] = g_cachedMs;
}
BENCHMARK(BM_SceneFrameCachedPieces)->Unit(benchmark::kMicrosecond);

void BM_SceneFrameRedrawnArtwork(benchmark::State& state)
{
    const double redrawnMs = timeFrames(state, true);
    state.counters["ms"] = redrawnMs;
    state.counters["ratio"] = g_cachedMs > 0 ? redrawnMs / g_cachedMs : 0;
}
BENCHMARK(BM_SceneFrameRedrawnArtwork)->Unit(benchmark::kMicrosecond);

} // namespace TutorialEngineBench
