#include "wincapture/JuxWinCapture.h"

#include "wincapture/JuxToneMappingPass.h"

#include "capturecore/JuxWin32CaptureCore.h"

#include "platform/capture/GraphicsCapture.h"

using velmo::platform::CaptureCapabilities;
using velmo::platform::GraphicsCapture;

JuxWinCapture::JuxWinCapture(const JuxScreenInfo& info, const QRect& rect, bool captureCursor,
                             const JuxWinCaptureReading& reading)
{
    const CaptureCapabilities caps = GraphicsCapture::instance().capabilities();
    JuxWin32CaptureCore::Params params;
    params.targetKind = 0;
    params.handle = info.monitor;
    mCaptureRect = rect.isValid() ? rect : QRect(0, 0, info.geometry.width(), info.geometry.height());
    params.rect = {mCaptureRect.x(), mCaptureRect.y(), mCaptureRect.width(), mCaptureRect.height()};
    params.captureCursor = captureCursor || !caps.cursorCanBeHidden;
    params.keepBorder = !caps.borderCanBeRemoved;
    params.pixelFormat = 2;
    params.frameBuffers = reading.sharesImages ? 3 : 2;
    params.readsPerSecond = reading.picturesPerSecond;
    if (info.advancedColor) {
        params.shaderPasses.push_back(JuxToneMappingPass::buildToneMappingPass(info));
        params.hdr = true;
    }
    mCore = std::make_unique<JuxWin32CaptureCore>(params);
}

JuxWinCapture::JuxWinCapture(velmo::platform::WindowId window, const QRect& rect, bool captureCursor)
{
    const CaptureCapabilities caps = GraphicsCapture::instance().capabilities();
    JuxWin32CaptureCore::Params params;
    params.targetKind = 1;
    params.handle = static_cast<uintptr_t>(window);
    params.rect = {rect.x(), rect.y(), rect.width(), rect.height()};
    params.captureCursor = captureCursor;
    params.keepBorder = !caps.borderCanBeRemoved;
    params.pixelFormat = 2;
    mCaptureRect = rect;
    mCore = std::make_unique<JuxWin32CaptureCore>(params);
}

JuxWinCapture::~JuxWinCapture() = default;

void JuxWinCapture::captureToBuffer(ImageBuffer* buffer)
{
    ::ImageBuffer coreBuffer;
    coreBuffer.width = buffer->width;
    coreBuffer.height = buffer->height;
    coreBuffer.stride = buffer->stride;
    coreBuffer.bytesPerPixel = buffer->bytesPerPixel;
    coreBuffer.data = buffer->data;
    mCore->captureToBuffer(&coreBuffer);
}

void JuxWinCapture::captureToQImage(QImage& image)
{
    if (image.format() != QImage::Format_ARGB32_Premultiplied || image.size() != mCaptureRect.size()) {
        image = QImage(mCaptureRect.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent); // what no frame has reached yet stays transparent
    }
    ImageBuffer buffer;
    buffer.width = image.width();
    buffer.height = image.height();
    buffer.stride = static_cast<int32_t>(image.bytesPerLine());
    buffer.bytesPerPixel = 4;
    buffer.data = image.bits();
    // BGRA bytes are a premultiplied ARGB32 image's memory on little-endian machines.
    captureToBuffer(&buffer);
}

QImage JuxWinCapture::shareImage()
{
    ::ImageBuffer view;
    std::shared_ptr<const void> holder;
    bool alphaUndefined = false;
    if (!mCore->shareLatest(&view, &holder, &alphaUndefined) || view.bytesPerPixel != 4) {
        return QImage();
    }
    // BGRA bytes are an ARGB32 image's memory on little-endian machines. Made read-only: a
    // writer gets its own copy and the frame stays untouched.
    auto* keep = new std::shared_ptr<const void>(std::move(holder));
    return QImage(
        static_cast<const uchar*>(view.data), view.width, view.height, view.stride,
        alphaUndefined ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied,
        [](void* frame) { delete static_cast<std::shared_ptr<const void>*>(frame); }, keep);
}

bool JuxWinCapture::hasCaptureChanged()
{
    return mCore->hasCaptureChanged();
}

void JuxWinCapture::updateRegion(const QRect& rect)
{
    if (!mCore) {
        return;
    }
    mCaptureRect = rect;
    mCore->updateRect({rect.x(), rect.y(), rect.width(), rect.height()});
}
