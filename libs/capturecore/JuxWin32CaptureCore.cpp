#include "capturecore/JuxWin32CaptureCore.h"

#include "capturecore/CaptureBox.h"
#include "capturecore/CaptureOutputFormat.h"
#include "capturecore/CaptureDebug.h"
#include "capturecore/CaptureSessionOptions.h"
#include "capturecore/CaptureTexture.h"
#include "capturecore/ShaderPass.h"

#include "platform/capture/GraphicsCapture.h"
#include "platform/capture/PixelConvert.h"

#include <QRect>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <utility>

using namespace velmo::platform;

namespace {

QRect toQRect(const JuxWin32CaptureCore::Params::Rect& r)
{
    return QRect(r.x, r.y, r.width, r.height);
}

// Writes the top-left `size` of `crop` (in source pixels) into the buffer, one copy per row;
// what lies outside `held` (or everything, without a source) is written as zero. `opaque` sets
// the alpha of 8-bit pixels on the way.
void writeCrop(const TextureSource* source, const QRect& held, const QRect& crop, const QSize& size, bool opaque,
               ImageBuffer& buffer)
{
    if (size.isEmpty()) {
        return;
    }
    const size_t bpp = static_cast<size_t>(buffer.bytesPerPixel);
    const QRect wanted(crop.topLeft(), size);
    const QRect there = source ? wanted.intersected(held) : QRect();
    const size_t rowBytes = bpp * static_cast<size_t>(size.width());
    const size_t lead = there.isEmpty() ? rowBytes : bpp * static_cast<size_t>(there.x() - crop.x());
    const size_t middle = there.isEmpty() ? 0 : bpp * static_cast<size_t>(there.width());
    for (int y = 0; y < size.height(); ++y) {
        uchar* target = buffer.data + static_cast<size_t>(y) * static_cast<size_t>(buffer.stride);
        const int sourceY = crop.y() + y;
        if (there.isEmpty() || sourceY < there.top() || sourceY > there.bottom()) {
            std::memset(target, 0, rowBytes);
            continue;
        }
        std::memset(target, 0, lead);
        if (opaque && bpp == 4) {
            PixelConvert::convertBgraRow(source->texel(there.x(), sourceY), target + lead, there.width(),
                                         CapturePixelFormat::B8G8R8A8, true);
        } else {
            std::memcpy(target + lead, source->texel(there.x(), sourceY), middle);
        }
        std::memset(target + lead + middle, 0, rowBytes - lead - middle);
    }
}

} // namespace

struct JuxWin32CaptureCore::Impl
{
    explicit Impl(const Params& p);
    ~Impl();

    void createCaptureItem();
    void createTextures();
    void createShaderTempTexture();
    void onFrameArrived();
    void handleFrame(const std::shared_ptr<CapturedFrame>& frame);
    bool touchesCrop(const CapturedFrame& frame, const QRect& region) const;
    void requestFreshFrame();
    bool copyRegion(const CapturedFrame& frame, const QRect& region);
    void runShaderPasses(const QRect& rect);
    void copyToBuffer(ImageBuffer* buffer);
    bool shareLatest(ImageBuffer* view, std::shared_ptr<const void>* holder, bool* alphaUndefined);
    void updateRect(const Params::Rect& rect);
    // Tells a session paced by the reader that a frame was read.
    void readerTookFrame();
    void teardown();

    Params params;
    CapturePixelFormat poolFormat;
    CapturePixelFormat outputFormat;
    bool dirtyRegionsSupported = false;
    // Frames already hold what the caller reads: the newest one that changed the crop is kept
    // and read from directly, with no crop texture in between. Passes and the float capture
    // need the crop texture.
    bool keepsFrames = false;

    std::shared_ptr<CaptureItem> item;
    std::shared_ptr<FramePool> framePool;
    std::shared_ptr<CaptureSession> session;
    QSize lastSize; // under frameLock once the session runs

    std::shared_ptr<CapturedFrame> keptFrame; // keepsFrames only
    std::unique_ptr<CaptureTexture> cropTexture;
    std::unique_ptr<CaptureTexture> passTexture;
    int textureWidth = 0;
    int textureHeight = 0;
    std::vector<std::unique_ptr<ShaderPass>> passes;
    // After a start or a moved crop the whole crop is copied once: the parts no frame reports
    // as changed would otherwise keep pixels of another place.
    bool needFullCopy = true;

    std::atomic<bool> captureChanged{false};
    std::atomic<bool> running{false};
    std::atomic<bool> closed{false};
    std::mutex frameLock; // crop rectangle, kept frame, crop and pass textures, passes
};

JuxWin32CaptureCore::Impl::Impl(const Params& p) : params(p)
{
    outputFormat = captureOutputFormatOf(params.pixelFormat);
    poolFormat = params.hdr ? CapturePixelFormat::R16G16B16A16Float : outputFormat;
    keepsFrames = params.shaderPasses.empty() && poolFormat == outputFormat;
    dirtyRegionsSupported = GraphicsCapture::instance().capabilities().dirtyRegions;
    createCaptureItem();
    for (const ShaderPassDesc& desc : params.shaderPasses) {
        auto pass = std::make_unique<ShaderPass>(desc);
        if (pass->init()) {
            passes.push_back(std::move(pass));
        }
    }
    if (!passes.empty()) {
        try {
            createShaderTempTexture();
        } catch (const CaptureError&) {
            passTexture.reset(); // read-back then takes the crop texture
        }
    }
    if (!closed && session) {
        running = true;
        session->startCapture();
    }
}

JuxWin32CaptureCore::Impl::~Impl()
{
    teardown();
}

void JuxWin32CaptureCore::Impl::createCaptureItem()
{
    GraphicsCapture& capture = GraphicsCapture::instance();
    if (params.targetKind == 1) {
        item = capture.createItemForWindow(static_cast<WindowId>(params.handle));
    } else if (params.targetKind == 0) {
        item = capture.createItemForMonitor(static_cast<MonitorHandle>(params.handle));
    }
    if (!item) {
        throw std::runtime_error("Failed to create capture item");
    }
    lastSize = item->size();
    framePool = FramePool::create(poolFormat, std::max(1, params.frameBuffers), lastSize);
    session = capture.createSession(item, framePool);
    ApplyCaptureSessionOptions(*session, params.captureCursor, params.keepBorder);
    if (params.readsPerSecond > 0) {
        session->setReaderInterval(std::chrono::microseconds(1000000 / params.readsPerSecond));
    }
    if (dirtyRegionsSupported) {
        try {
            session->setDirtyRegionMode(DirtyRegionMode::ReportAndRender);
        } catch (...) {
            // whole frames then
        }
    }
    framePool->setFrameArrivedHandler([this] { onFrameArrived(); });
    createTextures();
}

void JuxWin32CaptureCore::Impl::createTextures()
{
    if (params.rect.width <= 0 || params.rect.height <= 0) {
        throw CaptureError(CaptureErrorCode::InvalidArgument, QStringLiteral("Invalid texture size"));
    }
    if (!keepsFrames) {
        cropTexture = CaptureTexture::create(params.rect.width, params.rect.height, poolFormat);
    }
    textureWidth = params.rect.width;
    textureHeight = params.rect.height;
}

void JuxWin32CaptureCore::Impl::createShaderTempTexture()
{
    passTexture.reset();
    passTexture = CaptureTexture::create(params.rect.width, params.rect.height, outputFormat);
}

void JuxWin32CaptureCore::Impl::onFrameArrived()
{
    if (!running || closed) {
        return;
    }
    std::shared_ptr<CapturedFrame> frame;
    try {
        frame = framePool->tryGetNextFrame();
    } catch (const CaptureError&) {
        return;
    }
    if (frame) {
        handleFrame(frame);
    }
}

bool JuxWin32CaptureCore::Impl::touchesCrop(const CapturedFrame& frame, const QRect& region) const
{
    // Only what the frame really holds: the crop may reach outside the captured surface.
    const QSize held = frame.surfaceSize().boundedTo(frame.contentSize());
    return !toQRect(params.rect).intersected(region).intersected(QRect(QPoint(0, 0), held)).isEmpty();
}

void JuxWin32CaptureCore::Impl::handleFrame(const std::shared_ptr<CapturedFrame>& frame)
{
    // Declared before the lock: a frame let go returns its buffer to the pool after the unlock.
    std::shared_ptr<CapturedFrame> released;
    std::lock_guard<std::mutex> lock(frameLock);
    if (closed || (!keepsFrames && !cropTexture)) {
        return;
    }
    if (frame->contentSize() != lastSize) {
        // The surface changed size: remake the buffers; nothing of this frame is used.
        lastSize = frame->contentSize();
        try {
            framePool->recreate(poolFormat, std::max(1, params.frameBuffers), lastSize);
        } catch (const CaptureError&) {
        }
        return;
    }
    const QRect crop = toQRect(params.rect);
    if (keepsFrames) {
        if (frame->format() != poolFormat) {
            return;
        }
        bool changed = needFullCopy || !keptFrame || !dirtyRegionsSupported || !frame->dirtyRegionsReported() ||
                       frame->dirtyRects().isEmpty();
        for (int i = 0; !changed && i < frame->dirtyRects().size(); ++i) {
            changed = touchesCrop(*frame, frame->dirtyRects().at(i));
        }
        // A frame that changed nothing of the crop is not kept: the crop shows only reported changes.
        if (changed) {
            released = std::exchange(keptFrame, frame);
            needFullCopy = false;
            captureChanged = true;
        }
        return;
    }
    if (!needFullCopy && dirtyRegionsSupported && frame->dirtyRegionsReported() &&
        !frame->dirtyRects().isEmpty()) {
        bool copied = false;
        for (const QRect& r : frame->dirtyRects()) {
            if (touchesCrop(*frame, r) && copyRegion(*frame, r)) {
                copied = true;
            }
        }
        if (copied) {
            captureChanged = true;
        }
        return;
    }
    copyRegion(*frame, crop);
    needFullCopy = false;
    captureChanged = true;
}

bool JuxWin32CaptureCore::Impl::copyRegion(const CapturedFrame& frame, const QRect& region)
{
    if (frame.format() != cropTexture->format()) {
        return false;
    }
    const QRect crop = toQRect(params.rect);
    // Only what the frame really holds: the crop may reach outside the captured surface.
    const QSize held = frame.surfaceSize().boundedTo(frame.contentSize());
    const QRect part = crop.intersected(region).intersected(QRect(QPoint(0, 0), held));
    if (part.isEmpty()) {
        return false;
    }
    const TextureSource source{frame.bits(), frame.surfaceSize().width(), frame.surfaceSize().height(),
                               frame.stride(), frame.format()};
    cropTexture->copyFrom(source, part, part.topLeft() - crop.topLeft());
    if (frame.alphaUndefined()) {
        cropTexture->makeOpaque(part.translated(-crop.topLeft()));
    }
    if (!passes.empty()) {
        runShaderPasses(part.translated(-crop.topLeft()));
    }
    return true;
}

void JuxWin32CaptureCore::Impl::runShaderPasses(const QRect& rect)
{
    if (passes.empty() || !passTexture || rect.x() < 0 || rect.y() < 0 || rect.right() >= textureWidth ||
        rect.bottom() >= textureHeight) {
        return;
    }
    const CaptureBox box{static_cast<unsigned>(rect.x()),
                         static_cast<unsigned>(rect.y()),
                         0,
                         static_cast<unsigned>(rect.x() + rect.width()),
                         static_cast<unsigned>(rect.y() + rect.height()),
                         1};
    CaptureTexture* source = cropTexture.get();
    CaptureTexture* target = passTexture.get();
    for (const auto& pass : passes) {
        if (!pass->apply(source->source(), target, box)) {
            break;
        }
        std::swap(source, target);
    }
}

void JuxWin32CaptureCore::Impl::copyToBuffer(ImageBuffer* buffer)
{
    if (!buffer->data || (!keepsFrames && !cropTexture)) {
        return;
    }
    // Refuse what the copy below would overrun or misread.
    const int formatBpp = bytesPerPixel(outputFormat);
    if (buffer->width < 0 || buffer->height < 0) {
        throw std::invalid_argument("Invalid buffer size");
    }
    if (buffer->bytesPerPixel != formatBpp) {
        throw std::invalid_argument("Invalid bytes per pixel");
    }
    if (static_cast<int64_t>(buffer->stride) < static_cast<int64_t>(buffer->width) * formatBpp) {
        throw std::invalid_argument("Invalid stride value");
    }
    if (static_cast<int64_t>(buffer->height) * buffer->stride > INT32_MAX) {
        throw std::invalid_argument("Buffer too small");
    }
    if (keepsFrames) {
        std::shared_ptr<CapturedFrame> frame;
        QRect crop;
        {
            std::lock_guard<std::mutex> lock(frameLock);
            frame = keptFrame;
            crop = toQRect(params.rect);
        }
        // Read outside the lock: the kept frame's buffer is the pool's and nobody draws into it
        // while it is held; a newer frame meanwhile waits for the next read.
        const QSize size = crop.size().boundedTo(QSize(buffer->width, buffer->height));
        if (!frame) {
            writeCrop(nullptr, QRect(), crop, size, false, *buffer);
            return;
        }
        const TextureSource source{frame->bits(), frame->surfaceSize().width(), frame->surfaceSize().height(),
                                   frame->stride(), frame->format()};
        const QSize held = frame->surfaceSize().boundedTo(frame->contentSize());
        writeCrop(&source, QRect(QPoint(0, 0), held), crop, size, frame->alphaUndefined(), *buffer);
        return;
    }
    std::lock_guard<std::mutex> lock(frameLock);
    const CaptureTexture* texture = (!passes.empty() && passTexture) ? passTexture.get() : cropTexture.get();
    if (!texture) {
        return;
    }
    if (texture->format() != outputFormat) {
        CaptureDebug::write("JuxWin32CaptureCore: ERROR - the captured format cannot be read back without a "
                            "working pass\n");
        return;
    }
    const TextureSource source = texture->source();
    const QRect all(0, 0, texture->width(), texture->height());
    writeCrop(&source, all, all, all.size().boundedTo(QSize(buffer->width, buffer->height)), false, *buffer);
}

bool JuxWin32CaptureCore::Impl::shareLatest(ImageBuffer* view, std::shared_ptr<const void>* holder,
                                            bool* alphaUndefined)
{
    if (!keepsFrames) {
        return false;
    }
    std::lock_guard<std::mutex> lock(frameLock);
    const QRect crop = toQRect(params.rect);
    if (!keptFrame || crop.isEmpty()) {
        return false;
    }
    const QSize held = keptFrame->surfaceSize().boundedTo(keptFrame->contentSize());
    if (!QRect(QPoint(0, 0), held).contains(crop)) {
        return false; // the parts beyond the frame read as zero: only a copy has them
    }
    const int bpp = bytesPerPixel(keptFrame->format());
    view->width = crop.width();
    view->height = crop.height();
    view->stride = keptFrame->stride();
    view->bytesPerPixel = static_cast<uint8_t>(bpp);
    // The kept frame's buffer is the pool's and nobody draws into it while it is held.
    view->data = const_cast<uint8_t*>(keptFrame->bits()) +
                 static_cast<size_t>(crop.y()) * keptFrame->stride() + static_cast<size_t>(crop.x()) * bpp;
    *alphaUndefined = keptFrame->alphaUndefined();
    *holder = keptFrame;
    // Under the lock: a frame kept after this one sets the flag again.
    captureChanged = false;
    return true;
}

void JuxWin32CaptureCore::Impl::readerTookFrame()
{
    if (params.readsPerSecond <= 0 || !session || closed) {
        return;
    }
    try {
        session->frameRead();
    } catch (const CaptureError&) {
        // the next read tries again
    }
}

void JuxWin32CaptureCore::Impl::updateRect(const Params::Rect& rect)
{
    if (rect.width == params.rect.width && rect.height == params.rect.height) {
        std::lock_guard<std::mutex> lock(frameLock);
        params.rect = rect;
        needFullCopy = true;
    } else {
        std::lock_guard<std::mutex> frame(frameLock);
        params.rect = rect;
        needFullCopy = true;
        cropTexture.reset();
        captureChanged = true;
        createTextures();
        if (!passes.empty()) {
            try {
                createShaderTempTexture();
            } catch (const CaptureError&) {
                passTexture.reset();
            }
        }
    }
    captureChanged = true;
    requestFreshFrame();
}

// The moved crop needs pixels now rather than at the next change of the picture: an empty
// pool asks its source for a frame, a queued one is taken here.
void JuxWin32CaptureCore::Impl::requestFreshFrame()
{
    if (!running || closed) {
        return;
    }
    try {
        if (auto frame = framePool->tryGetNextFrame()) {
            handleFrame(frame);
        }
    } catch (const CaptureError&) {
    }
}

void JuxWin32CaptureCore::Impl::teardown()
{
    if (closed.exchange(true)) {
        return;
    }
    running = false;
    try {
        if (session) {
            session->close();
        }
        if (framePool) {
            framePool->close();
        }
    } catch (...) {
        // closing is best effort
    }
    session.reset();
    framePool.reset();
    // A frame handler still running finishes before anything it uses goes.
    std::lock_guard<std::mutex> lock(frameLock);
    item.reset();
    keptFrame.reset();
    cropTexture.reset();
    passes.clear();
    passTexture.reset();
}

JuxWin32CaptureCore::JuxWin32CaptureCore(const Params& params) : d(std::make_unique<Impl>(params)) {}

JuxWin32CaptureCore::~JuxWin32CaptureCore() = default;

ImageBuffer* JuxWin32CaptureCore::createEmptyBuffer()
{
    if (!d) {
        return nullptr;
    }
    auto* buffer = static_cast<ImageBuffer*>(std::calloc(1, sizeof(ImageBuffer)));
    if (!buffer) {
        return nullptr;
    }
    {
        std::lock_guard<std::mutex> lock(d->frameLock);
        buffer->width = d->params.rect.width;
        buffer->height = d->params.rect.height;
    }
    buffer->bytesPerPixel = static_cast<uint8_t>(bytesPerPixel(d->outputFormat));
    buffer->stride = buffer->width * buffer->bytesPerPixel;
    const size_t bytes =
        static_cast<size_t>(buffer->stride) * static_cast<size_t>(std::max(buffer->height, 0));
    buffer->data = bytes ? static_cast<uint8_t*>(std::malloc(bytes)) : nullptr;
    if (!buffer->data) {
        std::free(buffer);
        return nullptr;
    }
    return buffer;
}

void JuxWin32CaptureCore::releaseBuffer(ImageBuffer* buffer)
{
    if (!buffer || !d) {
        return;
    }
    std::free(buffer->data);
    std::free(buffer);
}

void JuxWin32CaptureCore::captureToBuffer(ImageBuffer* buffer)
{
    if (!d || d->closed || !buffer) {
        return;
    }
    d->copyToBuffer(buffer);
    d->captureChanged = false;
    d->readerTookFrame();
}

bool JuxWin32CaptureCore::shareLatest(ImageBuffer* view, std::shared_ptr<const void>* holder,
                                      bool* alphaUndefined)
{
    if (!d || d->closed || !view || !holder || !alphaUndefined) {
        return false;
    }
    if (!d->shareLatest(view, holder, alphaUndefined)) {
        return false;
    }
    d->readerTookFrame();
    return true;
}

bool JuxWin32CaptureCore::hasCaptureChanged()
{
    return d && d->captureChanged;
}

void JuxWin32CaptureCore::updateRect(const Params::Rect& rect)
{
    if (!d) {
        return;
    }
    d->updateRect(rect);
}
