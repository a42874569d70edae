#include "platform/media/V4l2VideoCaptureDevices.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <linux/videodev2.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace velmo::platform {

namespace {

struct Node
{
    int number;
    QString path;
};

QList<Node> videoNodes(const QString& deviceDir)
{
    static const QRegularExpression pattern(QStringLiteral("^video(\\d+)$"));
    QList<Node> nodes;
    const QStringList names = QDir(deviceDir).entryList(
        {QStringLiteral("video*")}, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (match.hasMatch()) {
            nodes.append({match.captured(1).toInt(), QDir(deviceDir).filePath(name)});
        }
    }
    std::sort(nodes.begin(), nodes.end(), [](const Node& a, const Node& b) { return a.number < b.number; });
    return nodes;
}

int queryCapabilities(int fd, v4l2_capability* caps)
{
    int rc;
    do {
        rc = ::ioctl(fd, VIDIOC_QUERYCAP, caps);
    } while (rc < 0 && errno == EINTR);
    return rc;
}

} // namespace

V4l2VideoCaptureDevices::V4l2VideoCaptureDevices(QString deviceDir, QString byIdDir)
    : m_deviceDir(std::move(deviceDir)), m_byIdDir(std::move(byIdDir))
{
}

QList<VideoCaptureDevice> V4l2VideoCaptureDevices::enumerate()
{
    QList<VideoCaptureDevice> devices;
    for (const Node& node : videoNodes(m_deviceDir)) {
        // Non-blocking: a busy or sleeping camera must not hold the caller.
        const int fd = ::open(QFile::encodeName(node.path).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            const int error = errno;
            qWarning().nospace() << "[V4l2VideoCaptureDevices::enumerate] Cannot open video" << node.number
                                 << ", errno=" << error << " (" << std::strerror(error) << ")";
            continue;
        }
        v4l2_capability caps{};
        const bool queried = queryCapabilities(fd, &caps) == 0;
        const int error = errno;
        ::close(fd);
        if (!queried) {
            qDebug().nospace() << "[V4l2VideoCaptureDevices::enumerate] video" << node.number
                               << " is no V4L2 device, errno=" << error;
            continue;
        }
        const quint32 deviceCaps =
            (caps.capabilities & V4L2_CAP_DEVICE_CAPS) ? caps.device_caps : caps.capabilities;
        if (!(deviceCaps & V4L2_CAP_VIDEO_CAPTURE)) {
            continue;
        }
        const auto* card = reinterpret_cast<const char*>(caps.card);
        devices.append({QByteArray(card, int(strnlen(card, sizeof(caps.card)))),
                        stableLink(node.path, m_byIdDir), node.path});
    }
    qInfo() << "[V4l2VideoCaptureDevices::enumerate] cameras=" << devices.size();
    return devices;
}

QString V4l2VideoCaptureDevices::stableLink(const QString& node, const QString& byIdDir)
{
    const QString target = QFileInfo(node).canonicalFilePath();
    if (target.isEmpty()) {
        return node;
    }
    const QFileInfoList links =
        QDir(byIdDir).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& link : links) {
        if (link.isSymLink() && link.canonicalFilePath() == target) {
            return link.absoluteFilePath();
        }
    }
    return node;
}

} // namespace velmo::platform
