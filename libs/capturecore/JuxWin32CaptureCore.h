#pragma once

#include "capturecore/ImageBuffer.h"
#include "capturecore/JuxWin32CaptureCoreGlobal.h"
#include "capturecore/ShaderPassDesc.h"

#include <cstdint>
#include <memory>
#include <vector>

// Keeps one capture session running on a monitor or a window and an up-to-date copy of one
// rectangle of it (the crop). Frames arrive on the capture source's thread; only the parts they
// report as changed are copied into the crop and run through the passes. Any thread may ask
// whether the crop changed, read it back or move it.
class JUXWIN32CAPTURECORE_EXPORT JuxWin32CaptureCore
{
public:
    struct Params
    {
        struct Rect
        {
            int32_t x = 0;
            int32_t y = 0;
            int32_t width = 0;
            int32_t height = 0;
        };

        int32_t targetKind = 0; // 0 a monitor, 1 a window
        uintptr_t handle = 0;   // the monitor handle or the window id
        Rect rect;              // the crop, relative to the captured surface's top-left
        bool captureCursor = false;
        bool keepBorder = false;
        int32_t pixelFormat = 2; // 0 RGBA8, 1 RGBA16 float, otherwise BGRA8
        std::vector<ShaderPassDesc> shaderPasses;
        bool hdr = false; // capture in 16-bit float whatever pixelFormat says
        // Frame buffers of the session: a reader that shares frames (shareLatest) holds one
        // while it reads it, and a third keeps the source drawing meanwhile.
        int32_t frameBuffers = 2;
        // Pictures a second the reader takes; 0: as many as the screen changes, up to its refresh.
        // Frames then follow the reads, one for each, taken a third of an interval before the
        // next read is due: no grab that no read takes, and frames as evenly spaced as the reads.
        int32_t readsPerSecond = 0;
    };

    // Builds everything and starts the session. Throws std::runtime_error("Failed to create capture
    // item") or the platform's CaptureError; nothing is left running then.
    explicit JuxWin32CaptureCore(const Params& params);
    ~JuxWin32CaptureCore();
    JuxWin32CaptureCore(const JuxWin32CaptureCore&) = delete;
    JuxWin32CaptureCore& operator=(const JuxWin32CaptureCore&) = delete;

    // A buffer of the crop's size (malloc'ed); free it with releaseBuffer. Null on failure.
    ImageBuffer* createEmptyBuffer();
    void releaseBuffer(ImageBuffer* buffer);

    // Copies the latest crop into the buffer (the overlapping top-left part when sizes differ)
    // and clears the changed flag. Throws std::invalid_argument for a buffer whose pixel size,
    // stride or total size cannot hold what would be written.
    void captureToBuffer(ImageBuffer* buffer);
    // The latest crop without a copy, where it is a plain part of the newest frame (no passes, no
    // float capture, inside what the frame holds): `view` points into that frame, and `holder`
    // keeps the frame's buffer from the source until it is let go, so it is held only while the
    // pixels are read. `alphaUndefined`: the fourth byte of each pixel is no alpha. Clears the
    // changed flag; false, and nothing cleared, where the crop cannot be shared.
    bool shareLatest(ImageBuffer* view, std::shared_ptr<const void>* holder, bool* alphaUndefined);
    bool hasCaptureChanged();
    void updateRect(const Params::Rect& rect);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
