#include "capturecore/CaptureTexture.h"

#include "platform/capture/PixelConvert.h"

#include <cstring>
#include <new>

using velmo::platform::CaptureError;
using velmo::platform::CapturePixelFormat;
namespace CaptureErrorCode = velmo::platform::CaptureErrorCode;

std::unique_ptr<CaptureTexture> CaptureTexture::create(int width, int height, CapturePixelFormat format)
{
    if (width <= 0 || height <= 0) {
        throw CaptureError(CaptureErrorCode::InvalidArgument, QStringLiteral("Invalid texture size"));
    }
    try {
        return std::unique_ptr<CaptureTexture>(new CaptureTexture(width, height, format));
    } catch (const std::bad_alloc&) {
        throw CaptureError(CaptureErrorCode::OutOfMemory, QStringLiteral("Not enough memory for a texture"));
    }
}

CaptureTexture::CaptureTexture(int width, int height, CapturePixelFormat format)
    : m_width(width), m_height(height), m_format(format),
      m_rowPitch(width * velmo::platform::bytesPerPixel(format)),
      m_bytes(static_cast<size_t>(m_rowPitch) * static_cast<size_t>(height), 0)
{
}

TextureSource CaptureTexture::source() const
{
    return TextureSource{m_bytes.data(), m_width, m_height, m_rowPitch, m_format};
}

bool CaptureTexture::copyFrom(const TextureSource& source, const QRect& from, const QPoint& to)
{
    if (!source.data || source.format != m_format) {
        return false;
    }
    QRect src = from.intersected(QRect(0, 0, source.width, source.height));
    QPoint dst = to + (src.topLeft() - from.topLeft());
    // Clip the destination, moving the source along.
    const QRect dstRect = QRect(dst, src.size()).intersected(QRect(0, 0, m_width, m_height));
    src = QRect(src.topLeft() + (dstRect.topLeft() - dst), dstRect.size());
    dst = dstRect.topLeft();
    if (src.isEmpty()) {
        return true;
    }
    const int bpp = velmo::platform::bytesPerPixel(m_format);
    const size_t rowBytes = static_cast<size_t>(src.width()) * static_cast<size_t>(bpp);
    for (int y = 0; y < src.height(); ++y) {
        std::memcpy(row(dst.y() + y) + static_cast<size_t>(dst.x()) * bpp, source.texel(src.x(), src.y() + y),
                    rowBytes);
    }
    return true;
}

void CaptureTexture::makeOpaque(const QRect& rect)
{
    const QRect part = rect.intersected(QRect(0, 0, m_width, m_height));
    if (part.isEmpty() || velmo::platform::bytesPerPixel(m_format) != 4) {
        return;
    }
    for (int y = part.top(); y <= part.bottom(); ++y) {
        uchar* pixels = row(y) + static_cast<size_t>(part.x()) * 4;
        // Alpha is the fourth byte in both 8-bit formats: the BGRA conversion in place sets just it.
        velmo::platform::PixelConvert::convertBgraRow(pixels, pixels, part.width(), CapturePixelFormat::B8G8R8A8,
                                                      true);
    }
}
