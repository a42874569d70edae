#include "platform/camera/V4l2CameraCapture.h"

#include <QDebug>
#include <QFile>

#include <libv4l2.h>
#include <linux/videodev2.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>

namespace velmo::platform {
namespace {

QString errnoText(const char* step, int error)
{
    return QStringLiteral("[V4l2CameraCapture] %1 failed: errno=%2 (%3)")
        .arg(QLatin1String(step))
        .arg(error)
        .arg(QString::fromLocal8Bit(std::strerror(error)));
}

int ioctlRetrying(int fd, unsigned long request, void* arg)
{
    int rc;
    do {
        rc = v4l2_ioctl(fd, request, arg);
    } while (rc < 0 && errno == EINTR);
    return rc;
}

class V4l2CameraStream : public CameraStream
{
public:
    V4l2CameraStream(int fd, const v4l2_pix_format& format) : m_fd(fd), m_format(format)
    {
        m_buffer.resize(int(format.sizeimage));
    }
    ~V4l2CameraStream() override { v4l2_close(m_fd); }

    Read read(QImage* frame, QString* error, int timeoutMs) override
    {
        // Non-blocking reads start the stream; poll waits for the next picture within the time-out.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const ssize_t n = v4l2_read(m_fd, m_buffer.data(), size_t(m_buffer.size()));
            if (n > 0)
                return toImage(int(n), frame) ? Read::Frame : Read::NoFrame;
            if (n < 0 && errno != EAGAIN && errno != EINTR) {
                *error = errnoText("read", errno);
                return Read::Failed;
            }
            if (attempt == 1)
                break;
            pollfd waiting{m_fd, POLLIN, 0};
            const int ready = ::poll(&waiting, 1, timeoutMs);
            if (ready == 0)
                return Read::NoFrame;
            if (ready < 0) {
                if (errno == EINTR)
                    return Read::NoFrame;
                *error = errnoText("poll", errno);
                return Read::Failed;
            }
            if (waiting.revents & (POLLERR | POLLHUP | POLLNVAL)) {
                *error = QStringLiteral("[V4l2CameraCapture] Camera stream closed");
                return Read::Failed;
            }
        }
        return Read::NoFrame;
    }

private:
    bool toImage(int bytes, QImage* frame) const
    {
        const int width = int(m_format.width);
        const int height = int(m_format.height);
        const bool rgb24 = m_format.pixelformat == V4L2_PIX_FMT_RGB24;
        const int minLine = width * (rgb24 ? 3 : 4);
        const int line = qMax(int(m_format.bytesperline), minLine);
        // A short picture (a frame cut off by the driver) is dropped rather than read past.
        if (qint64(line) * (height - 1) + minLine > bytes)
            return false;
        const auto* data = reinterpret_cast<const uchar*>(m_buffer.constData());
        const QImage view(data, width, height, line, rgb24 ? QImage::Format_RGB888 : QImage::Format_RGB32);
        if (rgb24) {
            *frame = view.convertToFormat(QImage::Format_RGB32);
            return !frame->isNull();
        }
        *frame = view.copy();
        if (frame->isNull())
            return false;
        // The fourth byte is padding a camera may fill with anything; RGB32 wants it opaque.
        for (int y = 0; y < height; ++y) {
            auto* pixel = reinterpret_cast<QRgb*>(frame->scanLine(y));
            for (int x = 0; x < width; ++x)
                pixel[x] |= 0xff000000u;
        }
        return true;
    }

    int m_fd;
    v4l2_pix_format m_format;
    QByteArray m_buffer;
};

// Asks for `pixelFormat`; true when the camera (or libv4l2's conversion) delivers it.
bool trySetFormat(int fd, quint32 pixelFormat, v4l2_format* format)
{
    v4l2_format wanted{};
    wanted.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (ioctlRetrying(fd, VIDIOC_G_FMT, &wanted) < 0)
        return false;
    wanted.fmt.pix.pixelformat = pixelFormat;
    wanted.fmt.pix.field = V4L2_FIELD_ANY;
    if (ioctlRetrying(fd, VIDIOC_S_FMT, &wanted) < 0 || wanted.fmt.pix.pixelformat != pixelFormat)
        return false;
    *format = wanted;
    return true;
}

} // namespace

std::unique_ptr<CameraStream> V4l2CameraCapture::open(const QString& deviceId, QString* error)
{
    const int fd = v4l2_open(QFile::encodeName(deviceId).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // libv4l2 asks the device's capabilities while opening: a file that is no V4L2 device
        // fails there.
        *error = errno == ENOTTY ? QStringLiteral("[V4l2CameraCapture] Not a V4L2 device")
                                 : errnoText("open", errno);
        return nullptr;
    }
    v4l2_capability caps{};
    if (ioctlRetrying(fd, VIDIOC_QUERYCAP, &caps) < 0) {
        *error = errnoText("VIDIOC_QUERYCAP", errno);
        v4l2_close(fd);
        return nullptr;
    }
    const quint32 deviceCaps =
        (caps.capabilities & V4L2_CAP_DEVICE_CAPS) ? caps.device_caps : caps.capabilities;
    if (!(deviceCaps & V4L2_CAP_VIDEO_CAPTURE)) {
        *error = QStringLiteral("[V4l2CameraCapture] Device does not capture video");
        v4l2_close(fd);
        return nullptr;
    }
    v4l2_format format{};
    const bool rgb32 =
        trySetFormat(fd, V4L2_PIX_FMT_XBGR32, &format) || trySetFormat(fd, V4L2_PIX_FMT_BGR32, &format);
    if (!rgb32 && !trySetFormat(fd, V4L2_PIX_FMT_RGB24, &format)) {
        *error = QStringLiteral("[V4l2CameraCapture] SetFormat (RGB32/RGB24) failed");
        v4l2_close(fd);
        return nullptr;
    }
    if (format.fmt.pix.width == 0 || format.fmt.pix.height == 0 || format.fmt.pix.sizeimage == 0) {
        *error = QStringLiteral("[V4l2CameraCapture] Could not determine frame size");
        v4l2_close(fd);
        return nullptr;
    }
    qInfo() << "[V4l2CameraCapture::open] size=" << format.fmt.pix.width << "x" << format.fmt.pix.height
            << "rgb24Fallback=" << !rgb32;
    return std::make_unique<V4l2CameraStream>(fd, format.fmt.pix);
}

} // namespace velmo::platform

extern "C" Q_DECL_EXPORT velmo::platform::CameraCapture* velmoCreateCameraCapture()
{
    return new velmo::platform::V4l2CameraCapture;
}
