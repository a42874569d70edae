// The auto mosaic's object selector on a 1920×1080 chat-like screenshot: the pixel detection
// alone, and the whole object list (detection, text objects, merge passes) from a recognition
// document of every bubble's text, on the shapes-only fixture and on one with real glyphs.
#include "smarttools_objdet/ChatScreenshotFixture.h"

#include "smarttools/objdet/JuxMosaicObjDetGraphicItem.h"
#include "smarttools/objdet/ShieldedRegions.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <iostream>
#include <sstream>

namespace {

const QSize kScreen(1920, 1080);
constexpr int kRows = 14;

// The fixture with a line of real text in every bubble, as a screenshot would have.
QImage withGlyphs(const ChatScreenshotFixture& chat)
{
    QImage image = chat.image.copy();
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(QColor(30, 30, 30));
    for (const QRect& bubble : chat.bubbles) {
        painter.drawText(bubble.adjusted(8, 18, -8, 0), Qt::AlignLeft | Qt::AlignTop,
                         QStringLiteral("Meet at 10:30, call 13812345678 or mail a@b.cn"));
    }
    return image;
}

QJsonDocument bubbleDocument(const ChatScreenshotFixture& chat)
{
    QJsonArray blocks;
    for (const QRect& bubble : chat.bubbles) {
        const QString text = QStringLiteral("Meet at 10:30, call 13812345678 or mail a@b.cn");
        QJsonArray left;
        QJsonArray right;
        for (int i = 0; i < text.size(); ++i) {
            left.append(i * 7);
            right.append(i * 7 + 7);
        }
        const QJsonArray box {QJsonArray {bubble.left() + 8, bubble.top() + 18},
                              QJsonArray {bubble.left() + 8 + 7 * text.size(), bubble.top() + 18},
                              QJsonArray {bubble.left() + 8 + 7 * text.size(), bubble.top() + 36},
                              QJsonArray {bubble.left() + 8, bubble.top() + 36}};
        const QJsonObject line {{QStringLiteral("box"), box}, {QStringLiteral("text"), text},
                                {QStringLiteral("leftPos"), left}, {QStringLiteral("rightPos"), right}};
        blocks.append(QJsonObject {{QStringLiteral("box"), box}, {QStringLiteral("textLines"), QJsonArray {line}}});
    }
    return QJsonDocument(QJsonObject {{QStringLiteral("blocks"), blocks}});
}

cv::Mat toMat(const QImage& image)
{
    const QImage bgr = image.convertToFormat(QImage::Format_BGR888);
    return cv::Mat(bgr.height(), bgr.width(), CV_8UC3, const_cast<uchar*>(bgr.constBits()),
                   static_cast<size_t>(bgr.bytesPerLine()))
        .clone();
}

// The detection's count line would flood the report.
struct QuietCout {
    std::ostringstream sink;
    std::streambuf* old = std::cout.rdbuf(sink.rdbuf());
    ~QuietCout() { std::cout.rdbuf(old); }
};

void BM_DetectShieldedRegions(benchmark::State& state)
{
    const ChatScreenshotFixture chat = makeChatScreenshot(kScreen, kRows);
    const cv::Mat image = toMat(state.range(0) != 0 ? withGlyphs(chat) : chat.image);
    ShieldedDetectionInput input;
    input.image = &image;
    QuietCout quiet;
    size_t regions = 0;
    for (auto _ : state) {
        regions = detectShieldedRegions(input).size();
        benchmark::DoNotOptimize(regions);
    }
    state.counters["regions"] = static_cast<double>(regions);
}
BENCHMARK(BM_DetectShieldedRegions)->ArgName("glyphs")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ObjectListFromRecognition(benchmark::State& state)
{
    const ChatScreenshotFixture chat = makeChatScreenshot(kScreen, kRows);
    const QPixmap pixmap = QPixmap::fromImage(state.range(0) != 0 ? withGlyphs(chat) : chat.image);
    JuxMosaicObjDetGraphicItem::Params params;
    params.source = &pixmap;
    params.rect = QRectF(QPointF(0, 0), QSizeF(kScreen));
    params.textDocument = bubbleDocument(chat);
    params.startDone = true;
    QuietCout quiet;
    int objects = 0;
    for (auto _ : state) {
        objects = JuxMosaicObjDetGraphicItem(params).cachedObjects().size();
        benchmark::DoNotOptimize(objects);
    }
    state.counters["objects"] = objects;
}
BENCHMARK(BM_ObjectListFromRecognition)->ArgName("glyphs")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
