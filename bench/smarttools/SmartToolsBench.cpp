// Smart Erase, one run, peers side by side: inpaintImage in mode 0 (texture synthesis, as the
// editor calls it on the GUI thread) on a 1920x1080 screenshot-like picture with a 300x60 mask
// over a line of text, against OpenCV's cv::inpaint (Telea, radius 3) on the same context crop.
// Counters: velmo_ms and telea_ms (median per call), telea_per_velmo (their ratio), and
// velmo_white / telea_white, the share of masked pixels each brings back within 24 of white.
// Pin it to two cores (taskset -c 0,1) to see the goal's setting.
#include "smarttools/inpaint/InpaintImage.h"
#include "smarttools/inpaint/InpaintImageUtils.h"

#include <benchmark/benchmark.h>

#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr QRect kMask(810, 500, 300, 60);

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Panels, a side bar and lines of text, like a chat or document window.
QImage screenshot()
{
    QImage image(1920, 1080, QImage::Format_RGB888);
    image.fill(QColor(243, 244, 246));
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, 320, 1080), QColor(46, 52, 64));
    painter.fillRect(QRect(360, 60, 1500, 960), Qt::white);
    QFont font;
    font.setPixelSize(20);
    painter.setFont(font);
    for (int y = 100; y < 1000; y += 40) {
        painter.setPen(Qt::black);
        painter.drawText(QPoint(400, y), QStringLiteral("Line %1: the quick brown fox jumps over the lazy dog 0123456789").arg(y));
        painter.setPen(QColor(220, 220, 230));
        painter.drawText(QPoint(40, y), QStringLiteral("Contact %1").arg(y / 40));
    }
    painter.setPen(Qt::black);
    font.setPixelSize(28);
    painter.setFont(font);
    painter.fillRect(kMask.adjusted(-4, -4, 4, 4), Qt::white);
    painter.drawText(kMask.adjusted(8, 8, -8, -8), Qt::AlignCenter, QStringLiteral("user@example.com"));
    return image;
}

QImage maskImage()
{
    QImage mask(1920, 1080, QImage::Format_Grayscale8);
    mask.fill(0);
    QPainter painter(&mask);
    painter.fillRect(kMask, Qt::white);
    return mask;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// Share of the masked pixels within 24 of white in every channel; `at` gives a pixel's BGR.
template <typename At>
double whiteShare(At at)
{
    int near = 0;
    for (int y = kMask.top(); y <= kMask.bottom(); ++y) {
        for (int x = kMask.left(); x <= kMask.right(); ++x) {
            const cv::Vec3b p = at(x, y);
            near += p[0] >= 231 && p[1] >= 231 && p[2] >= 231;
        }
    }
    return double(near) / double(kMask.width() * kMask.height());
}

void SmartErase1920x1080Mask300x60(benchmark::State& state)
{
    const QImage image = screenshot();
    const QImage mask = maskImage();
    SmartInpaint::InpaintOptions options;

    // The peer works on the same context crop that the entry cuts around the mask.
    const QRect crop = SmartInpaint::contextCrop(kMask, image.size());
    const cv::Rect cropRect(crop.x(), crop.y(), crop.width(), crop.height());
    const cv::Mat cropImage = SmartInpaint::imageToMat(image)(cropRect).clone();
    cv::Mat cropMask;
    cv::cvtColor(SmartInpaint::imageToMat(mask)(cropRect), cropMask, cv::COLOR_BGR2GRAY);

    std::vector<double> ours;
    std::vector<double> telea;
    QImage result;
    cv::Mat teleaResult;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        result = SmartInpaint::inpaintImage(image, mask, &options);
        ours.push_back(msSince(start));
        start = Clock::now();
        cv::inpaint(cropImage, cropMask, teleaResult, 3, cv::INPAINT_TELEA);
        telea.push_back(msSince(start));
        benchmark::DoNotOptimize(result.constBits());
        benchmark::DoNotOptimize(teleaResult.data);
    }
    const double oursMs = median(ours);
    const double teleaMs = median(telea);
    state.counters["velmo_ms"] = oursMs;
    state.counters["telea_ms"] = teleaMs;
    state.counters["telea_per_velmo"] = oursMs > 0 ? teleaMs / oursMs : 0;
    state.counters["velmo_white"] = whiteShare([&](int x, int y) {
        const QRgb p = result.pixel(x, y);
        return cv::Vec3b(uchar(qBlue(p)), uchar(qGreen(p)), uchar(qRed(p)));
    });
    state.counters["telea_white"] = whiteShare([&](int x, int y) { return teleaResult.at<cv::Vec3b>(y - crop.y(), x - crop.x()); });
}
BENCHMARK(SmartErase1920x1080Mask300x60)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
