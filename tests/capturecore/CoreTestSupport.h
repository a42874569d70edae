#pragma once

#include "capturecore/ImageBuffer.h"
#include "capturecore/ShaderKernel.h"
#include "capturecore/ShaderPassDesc.h"
#include "capturecore/ToneMapping.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <vector>

// Pixels with a different colour at every position, so that any offset shows.
inline QImage patternImage(QSize size, int seed = 0)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            row[x] = qRgb((x * 7 + seed) & 0xff, (y * 11 + seed) & 0xff, (x + y + 3 * seed) & 0xff);
        }
    }
    return image;
}

// A buffer over a QImage's memory, as the front-ends make it.
inline ImageBuffer bufferOver(QImage& image)
{
    ImageBuffer b;
    b.width = image.width();
    b.height = image.height();
    b.stride = static_cast<int32_t>(image.bytesPerLine());
    b.bytesPerPixel = 4;
    b.data = image.bits();
    return b;
}

inline ShaderPassDesc toneMappingPass(const ToneMapping::Constants& constants)
{
    ShaderPassDesc desc;
    desc.vertexShader = ShaderKernel::code(ShaderKernel::Stage::Vertex, QStringLiteral("passthrough"));
    desc.pixelShader = ShaderKernel::code(ShaderKernel::Stage::Pixel, QStringLiteral("tonemap"));
    desc.constants = constants.toBytes();
    return desc;
}
