#pragma once

#include "wincapture/JuxScreenInfo.h"
#include "wincapture/JuxWinCaptureGlobal.h"
#include "wincapture/JuxWinCaptureReading.h"

#include "platform/capture/CaptureTypes.h"

#include <QImage>
#include <QRect>

#include <cstdint>
#include <memory>

class JuxWin32CaptureCore;

// Continuous capture of one rectangle of a monitor (tone-mapped on advanced-colour monitors) or
// of a window, copied straight into images. Construction throws what the core throws.
class JUXWINCAPTURE_EXPORT JuxWinCapture
{
public:
    struct ImageBuffer
    {
        int32_t width = 0;
        int32_t height = 0;
        int32_t stride = 0;
        uint8_t bytesPerPixel = 0;
        uint8_t* data = nullptr;
    };

    // An invalid rect means the whole monitor.
    JuxWinCapture(const JuxScreenInfo& info, const QRect& rect, bool captureCursor,
                  const JuxWinCaptureReading& reading = JuxWinCaptureReading());
    JuxWinCapture(velmo::platform::WindowId window, const QRect& rect, bool captureCursor);
    ~JuxWinCapture();
    JuxWinCapture(const JuxWinCapture&) = delete;
    JuxWinCapture& operator=(const JuxWinCapture&) = delete;

    void captureToBuffer(ImageBuffer* buffer);
    // Reallocates the image at the crop's size in premultiplied ARGB32 when it differs.
    void captureToQImage(QImage& image);
    // The latest crop as an image over the capture's own memory, without a copy (Format_RGB32
    // where the frame has no alpha). It keeps one of the capture's few frame buffers until the
    // image and its copies are gone: read it and let it go. Null where the capture cannot
    // share (tone mapping, a crop beyond the monitor, no frame yet); then captureToQImage.
    QImage shareImage();
    bool hasCaptureChanged();
    void updateRegion(const QRect& rect);

private:
    std::unique_ptr<JuxWin32CaptureCore> mCore;
    QRect mCaptureRect;
};
