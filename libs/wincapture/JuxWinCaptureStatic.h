#pragma once

#include "wincapture/JuxScreenInfo.h"
#include "wincapture/JuxWinCaptureGlobal.h"

#include <QImage>
#include <QMutex>

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>

class JuxWin32CaptureCoreStatic;
class QTimer;

// One-shot capture of one monitor for screenshots. Serialises every call, retries a failed
// capture once after rebuilding the session, and releases the prepared session 3000 ms after
// construction or after the last successful capture. Nothing throws out of it.
class JUXWINCAPTURE_EXPORT JuxWinCaptureStatic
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

    explicit JuxWinCaptureStatic(const JuxScreenInfo& info);
    ~JuxWinCaptureStatic();
    JuxWinCaptureStatic(const JuxWinCaptureStatic&) = delete;
    JuxWinCaptureStatic& operator=(const JuxWinCaptureStatic&) = delete;

    bool prepareCapture();
    bool releaseCapture();
    bool captureToBuffer(ImageBuffer* buffer);
    // The caller sizes the image (getExpectedImageSize); on failure it becomes a null image.
    bool captureToQImage(QImage& image);
    // A premultiplied ARGB32 picture over the memory the capture read it into, taken over
    // without a copy; a null image where there is none (captureToQImage then).
    QImage captureSharedImage();
    // Outputs stay as they were when there is no core.
    void getExpectedImageSize(int* width, int* height, int* stride, int* bytesPerPixel);
    bool isValid() const;

private:
    bool captureBufferOnce(ImageBuffer* buffer, const QString& name);
    bool rebuildCapture(const QString& name);
    void restartPrepareTimer();
    void onPrepareTimeout();
    void logState(const QString& name, const QString& message) const;
    void logException(const QString& name, const std::exception& e) const;
    void logUnknownException(const QString& name) const;

    std::unique_ptr<JuxWin32CaptureCoreStatic> mCore;
    velmo::platform::MonitorHandle mMonitor;
    bool mAdvancedColor;
    int mShaderCount = 0;
    QTimer* mPrepareTimer;
    mutable QMutex mCaptureMutex;
    std::atomic<bool> mDestroying{false};
};
