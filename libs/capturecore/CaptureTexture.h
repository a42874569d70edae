#pragma once

#include "capturecore/JuxWin32CaptureCoreGlobal.h"

#include "platform/capture/CaptureTypes.h"

#include <QPoint>
#include <QRect>

#include <memory>
#include <vector>

// Read-only texels somewhere in memory (a delivered frame or a texture).
struct TextureSource
{
    const uchar* data = nullptr;
    int width = 0;
    int height = 0;
    int rowPitch = 0;
    velmo::platform::CapturePixelFormat format = velmo::platform::CapturePixelFormat::B8G8R8A8;

    const uchar* texel(int x, int y) const
    {
        return data + static_cast<size_t>(y) * static_cast<size_t>(rowPitch) +
               static_cast<size_t>(x) * static_cast<size_t>(velmo::platform::bytesPerPixel(format));
    }
};

// A texture in main memory: what the capture cores keep their crop, pass results and read-back
// copies in.
class JUXWIN32CAPTURECORE_EXPORT CaptureTexture
{
public:
    // Throws CaptureError for a size of zero or less, or when the memory cannot be had.
    static std::unique_ptr<CaptureTexture> create(int width, int height,
                                                  velmo::platform::CapturePixelFormat format);

    int width() const { return m_width; }
    int height() const { return m_height; }
    velmo::platform::CapturePixelFormat format() const { return m_format; }
    int rowPitch() const { return m_rowPitch; }
    uchar* row(int y) { return m_bytes.data() + static_cast<size_t>(y) * static_cast<size_t>(m_rowPitch); }
    const uchar* row(int y) const
    {
        return m_bytes.data() + static_cast<size_t>(y) * static_cast<size_t>(m_rowPitch);
    }
    TextureSource source() const;

    // Copies `from` of the source to `to`; both are clipped to the textures. The formats must
    // agree (false otherwise, nothing copied).
    bool copyFrom(const TextureSource& source, const QRect& from, const QPoint& to);
    // Sets the alpha of `rect` (clipped to the texture) to opaque; 8-bit formats only.
    void makeOpaque(const QRect& rect);

private:
    CaptureTexture(int width, int height, velmo::platform::CapturePixelFormat format);

    int m_width;
    int m_height;
    velmo::platform::CapturePixelFormat m_format;
    int m_rowPitch;
    std::vector<uchar> m_bytes;
};
