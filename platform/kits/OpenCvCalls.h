#pragma once

#include <QtGlobal>

#include <functional>

class QImage;

// The kit's calls into OpenCV, which stays out of the start: the library that makes them
// (VelmoVisionOpenCv) is loaded at the first call. Each answers false (or does nothing) when that
// library cannot be loaded; OnDemandLibrary has then said why.
class OpenCvCalls
{
public:
    // Gaussian blur of a premultiplied ARGB32 source into a target of its size and format.
    static bool blurArgb(const QImage& source, QImage& target, int kernelSize, double sigma);
    // Rows [top, bottom) of that blur, written from `rows` on, lines `bytesPerLine` apart.
    static bool blurArgbRows(const QImage& source, int kernelSize, double sigma, int top, int bottom,
                             uchar* rows, qsizetype bytesPerLine);
    // Sobel magnitude of two grey images of one size, the stronger of each pixel, into `result`.
    static bool edges(QImage& brightness, QImage& alpha, QImage& result);
    // The glow's alpha (grey, the size of `grey`) from edge values.
    static bool glowAlpha(QImage& grey, double threshold, double strength, double radius, QImage& alpha);
    // The cores this process may run on (its affinity, its control group).
    static int cpuCount();
    // Runs `body` as the one body of an OpenCV parallel loop: OpenCV work inside it stays on
    // the calling thread.
    static void runAsParallelBody(const std::function<void()>& body);
};
