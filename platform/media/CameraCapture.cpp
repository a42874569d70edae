#include "platform/media/CameraCapture.h"

#include "platform/kits/OnDemandLibrary.h"

#include <QDebug>

#include <atomic>

namespace velmo::platform {
namespace {

std::atomic<CameraCapture*> g_cameraTestBackend{nullptr};

// Stands in when the camera library cannot be loaded: no camera opens.
class NoCameraCapture : public CameraCapture
{
public:
    std::unique_ptr<CameraStream> open(const QString&, QString* error) override
    {
        if (error)
            *error = QStringLiteral("Camera support not available");
        return nullptr;
    }
};

CameraCapture* loadCapture()
{
    using Create = CameraCapture* (*)();
    const auto create =
        reinterpret_cast<Create>(OnDemandLibrary::resolve("VelmoCameraCapture", "velmoCreateCameraCapture"));
    if (CameraCapture* capture = create ? create() : nullptr)
        return capture;
    qWarning() << "[loadCapture] Camera library not available";
    return new NoCameraCapture;
}

} // namespace

CameraStream::~CameraStream() = default;
CameraCapture::~CameraCapture() = default;

CameraCapture& CameraCapture::instance()
{
    if (CameraCapture* fake = g_cameraTestBackend.load())
        return *fake;
    // Kept for the run, as the library that made it.
    static CameraCapture* const capture = loadCapture();
    return *capture;
}

void CameraCapture::setBackendForTest(CameraCapture* fake)
{
    g_cameraTestBackend.store(fake);
}

} // namespace velmo::platform
