// The auto mosaic's object selector on a 1920×1080 chat-like screenshot: the pixel detection
// alone, and the whole object list (detection, text objects, merge passes) from a recognition
// document of every bubble's text, on the shapes-only fixture and on one with real glyphs.
// Also the telephone numbers of every region in one line.
#include "smarttools_objdet/ChatScreenshotFixture.h"

#include "smarttools/objdet/JuxMosaicObjDetGraphicItem.h"
#include "smarttools/objdet/PhoneNumbers.h"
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

// The detection's count line would flood the report.
struct QuietCout {
    std::ostringstream sink;
    std::streambuf* old = std::cout.rdbuf(sink.rdbuf());
    ~QuietCout() { std::cout.rdbuf(old); }
};

void BM_DetectShieldedRegions(benchmark::State& state)
{
    const ChatScreenshotFixture chat = makeChatScreenshot(kScreen, kRows);
    const cv::Mat image = bgrPixels(state.range(0) != 0 ? withGlyphs(chat) : chat.image);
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

// Large recognition documents without pixels: n blocks in a grid, each a line with a phone
// number and a number, and one line of n numbers; the time per block should stay flat.
void BM_ObjectListLargeDocument(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    QJsonArray blocks;
    auto lineAt = [](const QString& text, double x, double y) {
        QJsonArray left;
        QJsonArray right;
        for (int i = 0; i < text.size(); ++i) {
            left.append(i * 6);
            right.append(i * 6 + 6);
        }
        const QJsonArray box {QJsonArray {x, y}, QJsonArray {x + 6 * text.size(), y},
                              QJsonArray {x + 6 * text.size(), y + 12}, QJsonArray {x, y + 12}};
        return QJsonObject {{QStringLiteral("box"), box}, {QStringLiteral("text"), text},
                            {QStringLiteral("leftPos"), left}, {QStringLiteral("rightPos"), right}};
    };
    for (int i = 0; i < n; ++i) {
        const QJsonObject line = lineAt(QStringLiteral("tel 13812345678 no %1").arg(1000 + i), (i % 20) * 160.0, (i / 20) * 16.0);
        blocks.append(QJsonObject {{QStringLiteral("box"), line.value(QStringLiteral("box"))},
                                   {QStringLiteral("textLines"), QJsonArray {line}}});
    }
    QStringList numbers;
    for (int i = 0; i < n; ++i) {
        numbers << QString::number(100 + i);
    }
    const QJsonObject longLine = lineAt(numbers.join(QLatin1Char(' ')), 0, -20);
    blocks.append(QJsonObject {{QStringLiteral("box"), longLine.value(QStringLiteral("box"))},
                               {QStringLiteral("textLines"), QJsonArray {longLine}}});
    JuxMosaicObjDetGraphicItem::Params params;
    params.rect = QRectF(0, -20, 3200, 20 + (n / 20 + 1) * 16.0);
    params.textDocument = QJsonDocument(QJsonObject {{QStringLiteral("blocks"), blocks}});
    params.startDone = true;
    int objects = 0;
    for (auto _ : state) {
        objects = JuxMosaicObjDetGraphicItem(params).cachedObjects().size();
        benchmark::DoNotOptimize(objects);
    }
    state.counters["objects"] = objects;
    state.counters["per_block_us"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ObjectListLargeDocument)->ArgName("blocks")->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The telephone numbers of every region in one recognised line: a line of digits asks every
// region's matcher (range 1), a line without seven digits none (range 0).
void BM_PhoneNumbersOfALine(benchmark::State& state)
{
    const QString line = state.range(0) != 0 ? QStringLiteral("Call +1 (415) 555-0132 or 020 7946 0958 today")
                                             : QStringLiteral("Row 123 of the viewer text");
    int numbers = 0;
    for (auto _ : state) {
        numbers = findPhoneNumbers(line).size();
        benchmark::DoNotOptimize(numbers);
    }
    state.counters["numbers"] = numbers;
}
BENCHMARK(BM_PhoneNumbersOfALine)->ArgName("digits")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
