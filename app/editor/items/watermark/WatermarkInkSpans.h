#pragma once

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QVector>

class QPainter;

// The runs of pixels of a premultiplied layer that hold anything, row by row, and their
// source-over blend straight onto an image. A watermark is mostly clear (about an eighth of a
// 4K layer is ink) and its glyphs lie diagonally, so blocks still cover nearly all of it; the
// runs let a repaint read and write only the ink. Gaps of a few clear pixels stay inside a run:
// a clear pixel costs less than starting another run.
class WatermarkInkSpans
{
public:
    // Where a blend may go: the image a raster painter draws into, the offset of its logical
    // pixels on that image and the clip in the image's pixels. `found` is false when the painter
    // draws through anything the direct blend would skip (another engine or format, opacity,
    // composition mode, a scale or rotation, a pixel ratio other than 1).
    struct Target
    {
        QImage* image = nullptr;
        QPoint offset;
        QRegion clip;
        bool found = false;
    };

    // `layer` must be Format_ARGB32_Premultiplied.
    void build(const QImage& layer);
    void clear();
    bool isEmpty() const { return mSpans.isEmpty(); }
    int spanCount() const { return mSpans.size(); }

    // The painter's image for a blend with the identity world transform (the caller sets it).
    static Target targetOf(QPainter* painter);
    // Blends the ink of the layer built from, of `layerSize`, with its top-left at `at` (logical
    // pixels of the painter that gave `target`) onto the target's image, inside its clip.
    void blend(QSize layerSize, QPoint at, const Target& target) const;

private:
    struct Span
    {
        int left;
        int right; // one past the last pixel
        qsizetype offset; // of its first pixel in mInk
    };
    static void blendRun(const QRgb* from, QRgb* to, int count);

    QVector<Span> mSpans;
    QVector<int> mRowStart; // spans of row y: mRowStart[y] .. mRowStart[y + 1]
    QVector<QRgb> mInk;     // the runs' pixels, one after the other
};
