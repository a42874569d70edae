#include "platform/kits/OpenCvCalls.h"

#include "platform/kits/OnDemandLibrary.h"

#include <QThread>

namespace {

template <typename Function> Function openCvFunction(const char* symbol)
{
    return reinterpret_cast<Function>(OnDemandLibrary::resolve("VelmoVisionOpenCv", symbol));
}

} // namespace

bool OpenCvCalls::blurArgb(const QImage& source, QImage& target, int kernelSize, double sigma)
{
    using Blur = void (*)(const QImage&, QImage&, int, double);
    static const Blur blur = openCvFunction<Blur>("velmoVisionBlurArgb");
    if (blur) {
        blur(source, target, kernelSize, sigma);
    }
    return blur != nullptr;
}

bool OpenCvCalls::blurArgbRows(const QImage& source, int kernelSize, double sigma, int top, int bottom,
                               uchar* rows, qsizetype bytesPerLine)
{
    using BlurRows = void (*)(const QImage&, int, double, int, int, uchar*, qsizetype);
    static const BlurRows blurRows = openCvFunction<BlurRows>("velmoVisionBlurArgbRows");
    if (blurRows) {
        blurRows(source, kernelSize, sigma, top, bottom, rows, bytesPerLine);
    }
    return blurRows != nullptr;
}

bool OpenCvCalls::edges(QImage& brightness, QImage& alpha, QImage& result)
{
    using Edges = void (*)(QImage&, QImage&, QImage&);
    static const Edges edges = openCvFunction<Edges>("velmoVisionEdges");
    if (edges) {
        edges(brightness, alpha, result);
    }
    return edges != nullptr;
}

bool OpenCvCalls::glowAlpha(QImage& grey, double threshold, double strength, double radius, QImage& alpha)
{
    using Glow = void (*)(QImage&, double, double, double, QImage&);
    static const Glow glow = openCvFunction<Glow>("velmoVisionGlowAlpha");
    if (glow) {
        glow(grey, threshold, strength, radius, alpha);
    }
    return glow != nullptr;
}

int OpenCvCalls::cpuCount()
{
    using Count = int (*)();
    static const Count count = openCvFunction<Count>("velmoVisionCpuCount");
    return count ? count() : QThread::idealThreadCount();
}

void OpenCvCalls::runAsParallelBody(const std::function<void()>& body)
{
    using Run = void (*)(const std::function<void()>&);
    static const Run run = openCvFunction<Run>("velmoVisionRunAsParallelBody");
    if (run) {
        run(body);
    } else {
        body();
    }
}
