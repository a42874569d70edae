#include "capturecore/JuxWin32CaptureCoreStatic.h"

#include "capturecore/CaptureBox.h"
#include "capturecore/CaptureOutputFormat.h"
#include "capturecore/CaptureDebug.h"
#include "capturecore/CaptureErrorText.h"
#include "capturecore/CaptureSessionOptions.h"
#include "capturecore/CaptureTexture.h"
#include "capturecore/ShaderPass.h"

#include "platform/capture/GraphicsCapture.h"

#include <chrono>
#include <climits>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>

using namespace velmo::platform;

namespace {

constexpr int kFrameWaitLimitMs = 2999;

void debugLine(const std::string& text)
{
    CaptureDebug::write("JuxWin32CaptureCoreStatic: " + text + "\n");
}

std::string sizeText(const QSize& size)
{
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

} // namespace

struct JuxWin32CaptureCoreStatic::Impl
{
    explicit Impl(const Params& p);
    ~Impl();

    void initializeCapture();
    bool prepareCapture();
    bool createCaptureSession(const std::string& stage);
    bool captureFrame();
    bool stillPossible() const;
    bool grabStill(ImageBuffer* buffer);
    void createStagingTexture();
    void createShaderTempTexture();
    void copyToBuffer(ImageBuffer* buffer);
    template <class T> bool closeObject(std::shared_ptr<T>& slot, const std::string& stage);
    bool closeSessionAndPool(const std::string& sessionStage, const std::string& poolStage);

    Params params;
    CapturePixelFormat poolFormat;
    CapturePixelFormat outputFormat;
    std::shared_ptr<CaptureItem> item;
    std::shared_ptr<FramePool> framePool;
    std::shared_ptr<CaptureSession> session;
    QSize captureSize;
    std::unique_ptr<CaptureTexture> stagingTexture;
    std::unique_ptr<CaptureTexture> passTexture;
    std::vector<std::unique_ptr<ShaderPass>> passes;
    std::mutex captureMutex;
    bool needTextures = true;
    bool capturing = false;
};

JuxWin32CaptureCoreStatic::Impl::Impl(const Params& p) : params(p)
{
    outputFormat = captureOutputFormatOf(params.pixelFormat);
    poolFormat = params.hdr ? CapturePixelFormat::R16G16B16A16Float : outputFormat;
    initializeCapture();
    for (const ShaderPassDesc& desc : params.shaderPasses) {
        auto pass = std::make_unique<ShaderPass>(desc);
        if (pass->init()) {
            passes.push_back(std::move(pass));
        }
    }
}

JuxWin32CaptureCoreStatic::Impl::~Impl()
{
    capturing = false;
    closeSessionAndPool("releaseCapture close session", "releaseCapture close frame pool");
}

void JuxWin32CaptureCoreStatic::Impl::initializeCapture()
{
    try {
        GraphicsCapture& capture = GraphicsCapture::instance();
        if (!capture.capabilities().supported) {
            debugLine("ERROR - Graphics Capture not supported on this system");
            throw std::runtime_error("Graphics Capture not supported on this system");
        }
        item.reset();
        if (params.targetKind == 0) {
            item = capture.createItemForMonitor(static_cast<MonitorHandle>(params.handle));
        } else if (params.targetKind == 1) {
            debugLine("ERROR - Window capture mode not implemented");
            throw std::runtime_error("Window capture mode not implemented in static version");
        }
        if (!item) {
            debugLine("ERROR - Failed to create capture item");
            throw std::runtime_error("Failed to create capture item");
        }
        const QSize size = item->size();
        if (size.width() <= 0 || size.height() <= 0) {
            debugLine("ERROR - Invalid capture item size: " + sizeText(size));
            throw std::runtime_error("Invalid capture item size");
        }
        captureSize = size;
        needTextures = true;
    } catch (const CaptureError& e) {
        throw std::runtime_error(captureErrorText(e, "initializeCapture"));
    }
}

template <class T>
bool JuxWin32CaptureCoreStatic::Impl::closeObject(std::shared_ptr<T>& slot, const std::string& stage)
{
    if (!slot) {
        return true;
    }
    std::shared_ptr<T> object = std::move(slot);
    slot.reset();
    try {
        object->close();
        return true;
    } catch (const CaptureError& e) {
        debugLine("WARNING - " + captureErrorText(e, stage));
    } catch (...) {
        debugLine("WARNING - " + stage + ": unknown exception while closing WinRT object");
    }
    return false;
}

bool JuxWin32CaptureCoreStatic::Impl::closeSessionAndPool(const std::string& sessionStage,
                                                          const std::string& poolStage)
{
    const bool sessionClosed = closeObject(session, sessionStage);
    const bool poolClosed = closeObject(framePool, poolStage);
    return sessionClosed && poolClosed;
}

bool JuxWin32CaptureCoreStatic::Impl::prepareCapture()
{
    closeSessionAndPool("prepareCapture close session", "prepareCapture close frame pool");
    capturing = false;
    item.reset();
    try {
        initializeCapture(); // measures a monitor whose mode changed anew
    } catch (const std::exception& e) {
        debugLine(std::string("ERROR - prepareCapture failed during item refresh: ") + e.what());
        return false;
    }
    if (!item) {
        debugLine("ERROR - prepareCapture capture item is null");
        return false;
    }
    if (captureSize.width() <= 0 || captureSize.height() <= 0) {
        debugLine("ERROR - prepareCapture invalid capture size: " + sizeText(captureSize));
        return false;
    }
    try {
        framePool = FramePool::create(poolFormat, 2, captureSize);
    } catch (const CaptureError& e) {
        CaptureDebug::write(captureErrorText(e, "prepareCapture frame pool"));
        return false;
    }
    if (!framePool) {
        debugLine("ERROR - Failed to recreate frame pool");
        return false;
    }
    return createCaptureSession("prepareCapture session");
}

bool JuxWin32CaptureCoreStatic::Impl::createCaptureSession(const std::string& stage)
{
    if (!framePool) {
        debugLine("ERROR - " + stage + ": frame pool is null");
        return false;
    }
    if (!item) {
        debugLine("ERROR - " + stage + ": capture item is null");
        return false;
    }
    if (captureSize.width() <= 0 || captureSize.height() <= 0) {
        debugLine("ERROR - " + stage + ": invalid capture size " + sizeText(captureSize));
        return false;
    }
    try {
        session = GraphicsCapture::instance().createSession(item, framePool);
        if (!session) {
            debugLine("ERROR - " + stage + ": failed to create capture session");
            return false;
        }
        ApplyCaptureSessionOptions(*session, params.captureCursor, params.keepBorder);
        return true;
    } catch (const CaptureError& e) {
        debugLine("ERROR - " + captureErrorText(e, stage));
    } catch (const std::exception& e) {
        debugLine("ERROR - " + stage + ": " + e.what());
    } catch (...) {
        debugLine("ERROR - " + stage + ": unknown exception");
    }
    session.reset();
    return false;
}

void JuxWin32CaptureCoreStatic::Impl::createStagingTexture()
{
    if (stagingTexture && stagingTexture->width() == captureSize.width() &&
        stagingTexture->height() == captureSize.height()) {
        return; // a new session of the same size: the memory is already there
    }
    stagingTexture.reset();
    try {
        stagingTexture = CaptureTexture::create(captureSize.width(), captureSize.height(), outputFormat);
    } catch (const CaptureError& e) {
        throw std::runtime_error("Failed to create staging texture: " + std::to_string(e.code()));
    }
}

void JuxWin32CaptureCoreStatic::Impl::createShaderTempTexture()
{
    if (passes.empty()) {
        passTexture.reset();
        return;
    }
    if (passTexture && passTexture->width() == captureSize.width() &&
        passTexture->height() == captureSize.height()) {
        return;
    }
    passTexture.reset();
    try {
        passTexture = CaptureTexture::create(captureSize.width(), captureSize.height(), outputFormat);
    } catch (const CaptureError& e) {
        throw std::runtime_error("Failed to create shader temp texture: " + std::to_string(e.code()));
    }
}

bool JuxWin32CaptureCoreStatic::Impl::captureFrame()
{
    const bool wasRunning = capturing;
    if (!capturing) {
        if (!session && !prepareCapture()) {
            return false;
        }
        if (!session) {
            return false;
        }
        try {
            session->startCapture();
        } catch (const CaptureError& e) {
            debugLine("ERROR - " + captureErrorText(e, "captureFrame start capture"));
            closeObject(session, "captureFrame close session after start failure");
            return false;
        } catch (...) {
            debugLine("ERROR - captureFrame start capture unknown exception");
            closeObject(session, "captureFrame close session after unknown start failure");
            return false;
        }
        capturing = true;
    }
    // Only a frame made after this call counts. A session started just now has made nothing
    // older (and its first frame may already be waiting).
    if (wasRunning) {
        while (framePool->tryGetNextFrame()) {
        }
    }
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                .count();
        if (elapsed > kFrameWaitLimitMs) {
            return false;
        }
        std::shared_ptr<CapturedFrame> frame = framePool->tryGetNextFrame();
        if (!frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        if (frame->contentSize() != captureSize) {
            captureSize = frame->contentSize();
            needTextures = true;
            if (capturing) {
                closeObject(session, "captureFrame close session for resize");
                capturing = false;
            }
            frame.reset();
            framePool->recreate(poolFormat, 2, captureSize);
            createCaptureSession("captureFrame recreate session");
            return false;
        }
        if (needTextures) {
            createStagingTexture();
            createShaderTempTexture();
            needTextures = false;
        }
        if (!stagingTexture) {
            return false;
        }
        const TextureSource frameTexture{frame->bits(), frame->surfaceSize().width(),
                                         frame->surfaceSize().height(), frame->stride(), frame->format()};
        TextureSource result = frameTexture;
        if (!passes.empty()) {
            if (!passTexture) {
                return false;
            }
            const CaptureBox box{0,
                                 0,
                                 0,
                                 static_cast<unsigned>(captureSize.width()),
                                 static_cast<unsigned>(captureSize.height()),
                                 1};
            for (const auto& pass : passes) {
                if (!pass->apply(frameTexture, passTexture.get(), box)) {
                    break;
                }
            }
            result = passTexture->source();
        }
        if (!stagingTexture->copyFrom(result, QRect(QPoint(0, 0), captureSize), QPoint(0, 0))) {
            // A float frame with an 8-bit output needs a pass that converts it.
            debugLine("ERROR - captureFrame frame format differs from the output format");
            return false;
        }
        if (frame->alphaUndefined()) {
            stagingTexture->makeOpaque(QRect(QPoint(0, 0), captureSize));
        }
        return true;
    }
}

bool JuxWin32CaptureCoreStatic::Impl::stillPossible() const
{
    return params.targetKind == 0 && passes.empty() && !params.captureCursor && poolFormat == outputFormat;
}

bool JuxWin32CaptureCoreStatic::Impl::grabStill(ImageBuffer* buffer)
{
    // A plain monitor picture needs no session: where the system reads one at once, the session's
    // start and its wait for a fresh frame are skipped.
    if (!stillPossible()) {
        return false;
    }
    if (!buffer->data || buffer->width != captureSize.width() || buffer->height != captureSize.height() ||
        buffer->bytesPerPixel != bytesPerPixel(outputFormat)) {
        return false;
    }
    try {
        return GraphicsCapture::instance().grabMonitorStill(static_cast<MonitorHandle>(params.handle),
                                                            outputFormat, buffer->data, captureSize,
                                                            buffer->stride);
    } catch (const CaptureError& e) {
        debugLine("WARNING - " + captureErrorText(e, "grabStill"));
    }
    return false;
}

void JuxWin32CaptureCoreStatic::Impl::copyToBuffer(ImageBuffer* buffer)
{
    if (!buffer) {
        throw std::invalid_argument("Image buffer cannot be null");
    }
    if (!stagingTexture) {
        throw std::runtime_error("Source texture is not available");
    }
    if (buffer->width != captureSize.width()) {
        throw std::invalid_argument("Buffer width does not match captured width");
    }
    if (buffer->height != captureSize.height()) {
        throw std::invalid_argument("Buffer height does not match captured height");
    }
    // Pixels of another size than the output's would be copied as garbage (or past the rows).
    if (buffer->bytesPerPixel < 1 || buffer->bytesPerPixel != bytesPerPixel(outputFormat)) {
        throw std::invalid_argument("Invalid bytes per pixel");
    }
    const int64_t rowBytes = static_cast<int64_t>(buffer->width) * buffer->bytesPerPixel;
    if (buffer->stride < rowBytes) {
        throw std::invalid_argument("Invalid stride value");
    }
    if (!buffer->data) {
        throw std::invalid_argument("Buffer not provided");
    }
    if (static_cast<int64_t>(buffer->height) * buffer->stride > INT32_MAX) {
        throw std::invalid_argument("Buffer too small");
    }
    if (stagingTexture->rowPitch() < rowBytes) {
        throw std::runtime_error("Invalid mapped resource RowPitch");
    }
    for (int y = 0; y < buffer->height; ++y) {
        std::memcpy(buffer->data + static_cast<size_t>(y) * static_cast<size_t>(buffer->stride),
                    stagingTexture->row(y), static_cast<size_t>(rowBytes));
    }
}

JuxWin32CaptureCoreStatic::JuxWin32CaptureCoreStatic(const Params& params) : d(std::make_unique<Impl>(params))
{
}

JuxWin32CaptureCoreStatic::~JuxWin32CaptureCoreStatic() = default;

namespace {
void requireImpl(const void* d)
{
    if (!d) {
        throw std::runtime_error("Capture object not properly initialized");
    }
}
} // namespace

bool JuxWin32CaptureCoreStatic::prepareCapture()
{
    requireImpl(d.get());
    return d->prepareCapture();
}

bool JuxWin32CaptureCoreStatic::releaseCapture()
{
    requireImpl(d.get());
    d->capturing = false;
    return d->closeSessionAndPool("releaseCapture close session", "releaseCapture close frame pool");
}

void JuxWin32CaptureCoreStatic::captureToBuffer(ImageBuffer* buffer)
{
    requireImpl(d.get());
    std::lock_guard<std::mutex> lock(d->captureMutex);
    if (!buffer) {
        throw std::invalid_argument("Image buffer cannot be null");
    }
    if (d->grabStill(buffer)) {
        return;
    }
    if (!d->captureFrame()) {
        throw std::runtime_error("Failed to capture frame");
    }
    d->copyToBuffer(buffer);
}

std::shared_ptr<uint8_t> JuxWin32CaptureCoreStatic::captureShared(int* stride)
{
    requireImpl(d.get());
    std::lock_guard<std::mutex> lock(d->captureMutex);
    if (!stride || !d->stillPossible()) {
        return nullptr;
    }
    try {
        qsizetype rowBytes = 0;
        std::shared_ptr<uchar> pixels = GraphicsCapture::instance().grabMonitorStillShared(
            static_cast<MonitorHandle>(d->params.handle), d->outputFormat, d->captureSize, &rowBytes);
        if (pixels && rowBytes > 0 && rowBytes <= INT32_MAX) {
            *stride = static_cast<int>(rowBytes);
            return pixels;
        }
    } catch (const CaptureError& e) {
        debugLine("WARNING - " + captureErrorText(e, "captureShared"));
    }
    return nullptr;
}

void JuxWin32CaptureCoreStatic::getExpectedImageSize(int* width, int* height, int* stride,
                                                     int* bytesPerPixelOut)
{
    requireImpl(d.get());
    const int bpp = bytesPerPixel(d->outputFormat);
    if (width) {
        *width = d->captureSize.width();
    }
    if (height) {
        *height = d->captureSize.height();
    }
    if (stride) {
        *stride = (d->captureSize.width() * bpp + 3) / 4 * 4;
    }
    if (bytesPerPixelOut) {
        *bytesPerPixelOut = bpp;
    }
}
