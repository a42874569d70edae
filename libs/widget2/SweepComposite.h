#pragma once

#include <QImage>
#include <QRect>

namespace JuxWidget2::Internal {

// The frame of a sweep: the widget's pixels with the band's light laid over them the way a
// QPainter in SourceAtop mode with an opacity lays it (the same integer arithmetic, so the same
// pixels), but only over the band's rectangle and several pixels at a time. While the widget's
// pixels stay the same, a frame rewrites only what the band covers now and restores what it
// covered last time; a frame whose inputs did not change is not composed again.
class SweepComposite
{
public:
    // The constant alpha that QPainter's raster engine applies for a painter opacity.
    static int constAlphaFor(double opacity);

    // The composite of `source` (premultiplied ARGB32) with `light` (premultiplied ARGB32) whose
    // top left lies at `lightAt` in the source's pixels, the light first scaled by `constAlpha`.
    const QImage& compose(const QImage& source, const QImage& light, QPoint lightAt, int constAlpha);

    // For composing with a painter instead: the image at the size and pixel ratio, whose pixels
    // the next compose() no longer trusts.
    QImage& paintTarget(QSize size, double ratio);

    const QImage& image() const { return mImage; }
    void clear();

private:
    void ensureImage(QSize size, double ratio);
    void restoreSource(const QImage& source, const QRect& lit);

    QImage mImage;
    QRect mLit;
    qint64 mSourceKey = 0;
    qint64 mLightKey = 0;
    QPoint mLightAt;
    int mConstAlpha = -1;
};

} // namespace JuxWidget2::Internal
