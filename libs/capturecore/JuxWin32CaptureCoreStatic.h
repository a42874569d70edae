#pragma once

#include "capturecore/ImageBuffer.h"
#include "capturecore/JuxWin32CaptureCoreGlobal.h"
#include "capturecore/ShaderPassDesc.h"

#include <cstdint>
#include <memory>
#include <vector>

// Takes single, complete pictures of one monitor: each captureToBuffer waits (at most 3000 ms)
// for a frame newer than the call, runs the passes over it and copies it into the caller's
// buffer. The session can be prepared ahead and released when idle; the caller serialises calls.
class JUXWIN32CAPTURECORE_EXPORT JuxWin32CaptureCoreStatic
{
public:
    struct Params
    {
        int32_t targetKind = 0; // 0 a monitor; 1 (a window) is refused
        uintptr_t handle = 0;   // the monitor handle
        bool captureCursor = false;
        bool keepBorder = false;
        int32_t pixelFormat = 2;
        std::vector<ShaderPassDesc> shaderPasses;
        bool hdr = false;
    };
    using ImageBuffer = ::ImageBuffer;

    // Measures the monitor; no session yet. Throws std::runtime_error on every failure.
    explicit JuxWin32CaptureCoreStatic(const Params& params);
    ~JuxWin32CaptureCoreStatic();
    JuxWin32CaptureCoreStatic(const JuxWin32CaptureCoreStatic&) = delete;
    JuxWin32CaptureCoreStatic& operator=(const JuxWin32CaptureCoreStatic&) = delete;

    bool prepareCapture();
    bool releaseCapture();
    // Throws std::invalid_argument / std::runtime_error with the reason on every failure.
    void captureToBuffer(ImageBuffer* buffer);
    // The picture in the memory the system read it into, handed over rather than copied into a buffer:
    // `*stride` bytes a row, the expected size and format. Null where the system has no such
    // picture at once (a pass, the cursor, a window); captureToBuffer then. Never throws.
    std::shared_ptr<uint8_t> captureShared(int* stride);
    // Each pointer may be null and is then skipped.
    void getExpectedImageSize(int* width, int* height, int* stride, int* bytesPerPixel);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
