#include "capturecore/ShaderPass.h"

#include "capturecore/ShaderKernel.h"

#include "platform/capture/PixelConvert.h"

#include <algorithm>
#include <cmath>
#include <utility>

using velmo::platform::bytesPerPixel;
namespace PixelConvert = velmo::platform::PixelConvert;

ShaderPass::ShaderPass(ShaderPassDesc desc) : m_desc(std::move(desc)) {}

bool ShaderPass::init()
{
    if (m_initialised || m_desc.vertexShader.isEmpty()) {
        return false;
    }
    const auto vertex = ShaderKernel::parse(m_desc.vertexShader);
    if (!vertex || vertex->stage != ShaderKernel::Stage::Vertex) {
        return false;
    }
    if (!m_desc.pixelShader.isEmpty()) {
        const auto pixel = ShaderKernel::parse(m_desc.pixelShader);
        if (!pixel || pixel->stage != ShaderKernel::Stage::Pixel) {
            return false;
        }
        m_hasPixelStage = true;
    }
    // Without a constant block the kernel reads zeros.
    m_constants = ToneMapping::Constants::fromBytes(m_desc.constants);
    m_initialised = true;
    return true;
}

void ShaderPass::sample(const TextureSource& source, float u, float v, float rgba[4]) const
{
    // Linear filtering with clamped addressing, texel centres at half steps.
    const float x = u * static_cast<float>(source.width) - 0.5f;
    const float y = v * static_cast<float>(source.height) - 0.5f;
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const float ax = x - fx;
    const float ay = y - fy;
    auto at = [&source](int tx, int ty, float out[4]) {
        tx = std::clamp(tx, 0, source.width - 1);
        ty = std::clamp(ty, 0, source.height - 1);
        PixelConvert::loadTexel(source.format, source.texel(tx, ty), out);
    };
    float t00[4], t10[4], t01[4], t11[4];
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    at(ix, iy, t00);
    at(ix + 1, iy, t10);
    at(ix, iy + 1, t01);
    at(ix + 1, iy + 1, t11);
    for (int i = 0; i < 4; ++i) {
        const float top = t00[i] + (t10[i] - t00[i]) * ax;
        const float bottom = t01[i] + (t11[i] - t01[i]) * ax;
        rgba[i] = top + (bottom - top) * ay;
    }
}

bool ShaderPass::apply(const TextureSource& source, CaptureTexture* target, const CaptureBox& box)
{
    if (!m_initialised || !source.data || source.width <= 0 || source.height <= 0 || !target) {
        return false;
    }
    if (!m_hasPixelStage) {
        return true; // nothing bound to write the target
    }
    const int left = static_cast<int>(std::min<unsigned>(box.left, static_cast<unsigned>(target->width())));
    const int top = static_cast<int>(std::min<unsigned>(box.top, static_cast<unsigned>(target->height())));
    const int right = static_cast<int>(std::min<unsigned>(box.right, static_cast<unsigned>(target->width())));
    const int bottom =
        static_cast<int>(std::min<unsigned>(box.bottom, static_cast<unsigned>(target->height())));
    const int targetBpp = bytesPerPixel(target->format());
    const float angle = static_cast<float>(m_constants.RotateAngle) * 3.14159265358979f / 180.0f;
    const float cosA = std::cos(angle);
    const float sinA = std::sin(angle);
    for (int y = top; y < bottom; ++y) {
        uchar* out = target->row(y) + static_cast<size_t>(left) * targetBpp;
        for (int x = left; x < right; ++x, out += targetBpp) {
            float c[4];
            if (m_constants.RotateAngle == 0) {
                // The box maps texel for texel: read the source texel under the pixel's centre.
                const int sx = std::min(x, source.width - 1);
                const int sy = std::min(y, source.height - 1);
                PixelConvert::loadTexel(source.format, source.texel(sx, sy), c);
            } else {
                const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(source.width) - 0.5f;
                const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(source.height) - 0.5f;
                sample(source, u * cosA - v * sinA + 0.5f, u * sinA + v * cosA + 0.5f, c);
            }
            ToneMapping::shade(c, m_constants);
            PixelConvert::storeTexel(target->format(), out, c);
        }
    }
    return true;
}
