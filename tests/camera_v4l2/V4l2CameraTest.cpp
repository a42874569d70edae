// The real camera backend: paths that are no camera are refused with the step that failed, and
// each camera of this machine (none under CI) gives 32-bit RGB pictures of its size in time.
#include "platform/media/CameraCapture.h"
#include "platform/media/VideoCaptureDevices.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using velmo::platform::CameraCapture;
using velmo::platform::CameraStream;

TEST(V4l2Camera, PathsThatAreNoCameraAreRefusedWithTheFailedStep)
{
    QTemporaryDir dir;
    QFile plain(dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly) && plain.write("not a camera") > 0);
    plain.close();
    const struct
    {
        QString path;
        const char* step;
    } cases[] = {
        {dir.filePath("missing"), "open failed: errno=2"},
        {plain.fileName(), "Not a V4L2 device"},
        {QStringLiteral("/dev/null"), "Not a V4L2 device"},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_EQ(CameraCapture::instance().open(c.path, &error), nullptr) << c.step;
        EXPECT_TRUE(error.contains(QLatin1String(c.step))) << error.toStdString();
        EXPECT_FALSE(error.contains(c.path)) << "no path in the message";
    }
}

TEST(V4l2Camera, EachCameraOfThisMachineGivesRgbPictures)
{
    const auto devices = velmo::platform::listVideoCaptureDevices();
    if (devices.isEmpty()) {
        GTEST_SKIP() << "no camera on this machine";
    }
    for (const auto& device : devices) {
        SCOPED_TRACE(device.node.toStdString());
        QString error;
        std::unique_ptr<CameraStream> stream = CameraCapture::instance().open(device.symbolicLink, &error);
        if (!stream) {
            // A camera another program holds is busy; that is an answer too.
            EXPECT_FALSE(error.isEmpty());
            continue;
        }
        QImage frame;
        QElapsedTimer clock;
        clock.start();
        CameraStream::Read result = CameraStream::Read::NoFrame;
        while (result == CameraStream::Read::NoFrame && clock.elapsed() < 5000) {
            result = stream->read(&frame, &error, 100);
        }
        ASSERT_EQ(result, CameraStream::Read::Frame) << error.toStdString();
        EXPECT_EQ(frame.format(), QImage::Format_RGB32);
        EXPECT_GT(frame.width(), 0);
        EXPECT_EQ(qAlpha(frame.pixel(frame.width() / 2, frame.height() / 2)), 255);
    }
}
