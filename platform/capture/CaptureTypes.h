#pragma once

#include "platform/capture/VelmoPlatformCaptureGlobal.h"

#include <QString>
#include <QtGlobal>

namespace velmo::platform {

// A monitor as the capture services name it (an X atom on X11) and a native window id.
using MonitorHandle = quintptr;
using WindowId = quint64;

// Pixel formats of frames and textures, numbered as the graphics APIs number them.
enum class CapturePixelFormat : int
{
    R16G16B16A16Float = 10, // linear light, 1.0 = SDR white
    R8G8B8A8 = 28,
    B8G8R8A8 = 87, // the memory layout of a premultiplied ARGB32 QImage
};

VELMOPLATFORMCAPTURE_EXPORT int bytesPerPixel(CapturePixelFormat format);

enum class CaptureTargetKind
{
    Monitor,
    Window
};

enum class DirtyRegionMode
{
    ReportOnly = 0,
    ReportAndRender = 1
};

// What the capture service of this system can do; the capture front-ends decide their options
// from it rather than from an operating-system version.
struct CaptureCapabilities
{
    bool supported = false;          // monitors can be captured at all
    bool cursorCanBeHidden = false;  // a session can leave the mouse cursor out
    bool borderCanBeRemoved = false; // no capture border is forced on the captured area
    bool dirtyRegions = false;       // frames can tell which parts changed
};

// Result codes of the capture services, numbered like the system codes they stand for.
namespace CaptureErrorCode {
constexpr int Fail = static_cast<int>(0x80004005u);
constexpr int NotImplemented = static_cast<int>(0x80004001u);
constexpr int InvalidArgument = static_cast<int>(0x80070057u);
constexpr int OutOfMemory = static_cast<int>(0x8007000Eu);
constexpr int Closed = static_cast<int>(0x80000013u);
constexpr int Unsupported = static_cast<int>(0x887A0004u);
} // namespace CaptureErrorCode

// A failure of a capture service: its code and the system's message. Deliberately not a
// std::exception, so callers can tell a platform failure from their own errors.
class VELMOPLATFORMCAPTURE_EXPORT CaptureError
{
public:
    CaptureError(int code, QString message);

    int code() const { return m_code; }
    const QString& message() const { return m_message; }

private:
    int m_code;
    QString m_message;
};

} // namespace velmo::platform
