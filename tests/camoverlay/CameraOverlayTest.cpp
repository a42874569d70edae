// The camera overlay driven through a fake camera service: how big it becomes and where it sits,
// what the mouse and wheel do, which part of the picture it paints (read back by pixels), and
// how its camera starts, fails and stops.
#include "../movie_widgets/SettingsWriteLog.h"

#include "recording/CameraOverlayWidget.h"
#include "recording/JuxCameraCaptureThread.h"
#include "recording/JuxCameraReader.h"
#include "support/fakes/FakeCameraCapture.h"
#include "support/fakes/FakeVideoCaptureDevices.h"
#include "support/fakes/FakeWindowStateService.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

using velmo::test::FakeCameraCapture;
using velmo::test::FakeVideoCaptureDevices;

namespace {

// A picture whose red channel tells the column (0 at the left, 255 at the right) and whose
// green channel tells the row.
QImage gradient(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, qRgb(x * 255 / (width - 1), y * 255 / (height - 1), 40));
        }
    }
    return image;
}

// The source column whose red level a painted pixel shows.
int columnOf(QRgb pixel, int width)
{
    return qRound(qRed(pixel) * (width - 1) / 255.0);
}

QImage painted(CameraOverlayWidget& overlay)
{
    return overlay.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

void wheel(CameraOverlayWidget& overlay, int angleY, Qt::ScrollPhase phase = Qt::NoScrollPhase)
{
    QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, angleY), Qt::NoButton, Qt::NoModifier,
                      phase, false);
    QCoreApplication::sendEvent(&overlay, &event);
}

void mouse(CameraOverlayWidget& overlay, QEvent::Type type, const QPoint& global,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, QPointF(1, 1), QPointF(global), QPointF(global), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(&overlay, &event);
}

class CameraOverlay : public ::testing::Test
{
protected:
    CameraOverlay() { cameras.setCameras(1); }

    // Starts a camera that sends nothing by itself and hands the overlay its first picture.
    void firstFrame(const QImage& picture)
    {
        overlay.startCamera(0);
        overlay.onFrameReady(picture);
    }

    SettingsWriteLog settings;
    FakeVideoCaptureDevices cameras;
    FakeCameraCapture capture;
    CameraOverlayWidget overlay;
};

} // namespace

struct PlacementCase
{
    const char* what;
    QRect bounds;
    int shape;
    int border;
    int rotation;
    int slot;
    int largest;   // maxVideoSize once the camera's size is known
    int sizeAfter; // the size setting after the first picture
    QSize widget;
    QPoint position; // ignored for empty bounds
};

class OverlayPlacement : public CameraOverlay, public ::testing::WithParamInterface<PlacementCase>
{
};

TEST_P(OverlayPlacement, TheFirstPictureSizesAndPlacesTheOverlayInsideTheArea)
{
    const PlacementCase& c = GetParam();
    overlay.setCameraParams(c.slot, c.shape, 300, Qt::white, c.border, c.rotation, false);
    overlay.setBounds(c.bounds);
    QSignalSpy sized(&overlay, &CameraOverlayWidget::sigSizeReady);
    firstFrame(gradient(1280, 720));
    EXPECT_EQ(sized.count(), 1);
    EXPECT_FALSE(overlay.isPlacementPending());
    EXPECT_EQ(overlay.maxVideoSize(), c.largest);
    EXPECT_EQ(overlay.videoSizeSetting(), c.sizeAfter);
    EXPECT_EQ(overlay.size(), c.widget);
    if (!c.bounds.isEmpty()) {
        EXPECT_EQ(overlay.pos(), c.position);
        EXPECT_TRUE(c.bounds.contains(overlay.geometry()));
    }
    const QString key = c.slot == 1 ? "JuxMovie.record.camera.size2" : "JuxMovie.record.camera.size";
    EXPECT_EQ(settings.last(key), c.sizeAfter == 300 ? QVariant() : QVariant(c.sizeAfter))
        << "only a changed size is written";
    const auto& camera = gJuxMovieConfig.record.camera;
    EXPECT_EQ(c.slot == 1 ? camera.size2 : camera.size, c.sizeAfter);

    // Later pictures of another size change nothing.
    overlay.onFrameReady(gradient(320, 320));
    EXPECT_EQ(overlay.size(), c.widget);
    EXPECT_EQ(sized.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OverlayPlacement,
    ::testing::Values(PlacementCase{"WideAreaCapsAt480", QRect(100, 50, 1000, 600), 0, 2, 0, 0, 480, 300,
                                    QSize(537, 304), QPoint(1099 - 537 - 7, 649 - 304 - 7)},
                      PlacementCase{"LowAreaHalvesTheHeight", QRect(0, 0, 1000, 400), 0, 2, 0, 1, 396, 200,
                                    QSize(359, 204), QPoint(999 - 359 - 7, 399 - 204 - 7)},
                      PlacementCase{"TurnedCameraFitsItsLongSide", QRect(0, 0, 1000, 600), 0, 2, 90, 0, 335,
                                    168, QSize(172, 302), QPoint(999 - 172 - 7, 599 - 302 - 7)},
                      PlacementCase{"CircleIsSquare", QRect(20, 20, 500, 300), 1, 4, 0, 0, 292, 150,
                                    QSize(158, 158), QPoint(519 - 158 - 7, 319 - 158 - 7)},
                      PlacementCase{"NarrowAreaClampsTheCorner", QRect(10, 10, 100, 400), 0, 0, 0, 0, 56, 56,
                                    QSize(99, 56), QPoint(10, 346)},
                      PlacementCase{"NoAreaNoLimit", QRect(), 0, 0, 0, 0, 480, 300, QSize(533, 300),
                                    QPoint()}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return info.param.what; });

TEST_F(CameraOverlay, RotationIsTurnedToAQuarterBelowIt)
{
    const std::pair<int, int> cases[] = {{-90, 270}, {100, 90}, {450, 90}, {-1, 270}, {359, 270}, {180, 180}};
    for (const auto& c : cases) {
        overlay.setCameraParams(0, 0, 300, Qt::white, 2, c.first, false);
        EXPECT_EQ(overlay.rotation(), c.second) << c.first;
    }
}

TEST_F(CameraOverlay, TheWheelStepsTheSizeBetweenItsLimitsAndKeepsTheCentre)
{
    overlay.setBounds(QRect(0, 0, 1000, 600));
    firstFrame(gradient(1280, 720));
    overlay.show();
    overlay.move(300, 200);
    const QPoint centre = overlay.geometry().center();
    wheel(overlay, 120);
    EXPECT_EQ(overlay.videoSizeSetting(), 320);
    EXPECT_LE((overlay.geometry().center() - centre).manhattanLength(), 2);
    EXPECT_EQ(settings.last("JuxMovie.record.camera.size"), QVariant(320));

    for (int i = 0; i < 20; ++i)
        wheel(overlay, -120);
    EXPECT_EQ(overlay.videoSizeSetting(), 120) << "the wheel stops at 120";
    for (int i = 0; i < 30; ++i)
        wheel(overlay, 120);
    EXPECT_EQ(overlay.videoSizeSetting(), 480) << "and at the largest size that fits";
    EXPECT_TRUE(QRect(0, 0, 1000, 600).contains(overlay.geometry()));

    const int writes = settings.writes.size();
    wheel(overlay, 120);
    EXPECT_EQ(settings.writes.size(), writes + 1) << "a step at the limit is still written";
    wheel(overlay, -120, Qt::ScrollBegin);
    wheel(overlay, -120, Qt::ScrollEnd);
    EXPECT_EQ(overlay.videoSizeSetting(), 480) << "gesture begin and end are no steps";
}

TEST_F(CameraOverlay, DraggingStopsAtTheAreaEdgesAndIsFreeWithoutAnArea)
{
    const QRect area(100, 50, 1000, 600);
    overlay.setBounds(area);
    firstFrame(gradient(1280, 720));
    overlay.show();
    mouse(overlay, QEvent::MouseButtonPress, QPoint(500, 500));
    mouse(overlay, QEvent::MouseMove, QPoint(-3000, -3000));
    EXPECT_EQ(overlay.pos(), area.topLeft());
    mouse(overlay, QEvent::MouseMove, QPoint(5000, 5000));
    EXPECT_EQ(overlay.geometry().bottomRight(), area.bottomRight());
    mouse(overlay, QEvent::MouseButtonRelease, QPoint(5000, 5000));

    overlay.setBounds(QRect());
    const QPoint before = overlay.pos();
    mouse(overlay, QEvent::MouseButtonPress, QPoint(0, 0));
    mouse(overlay, QEvent::MouseMove, QPoint(3000, -200));
    mouse(overlay, QEvent::MouseButtonRelease, QPoint(3000, -200));
    EXPECT_EQ(overlay.pos(), before + QPoint(3000, -200));
}

TEST_F(CameraOverlay, AMovedAreaCarriesTheOverlayAndAResizedOneOnlyHoldsIt)
{
    overlay.setBounds(QRect(0, 0, 800, 600));
    firstFrame(gradient(1280, 720));
    overlay.show();
    const QPoint placed = overlay.pos();
    overlay.setBounds(QRect(30, 20, 800, 600));
    EXPECT_EQ(overlay.pos(), placed + QPoint(30, 20));
    ASSERT_EQ(overlay.size(), QSize(537, 304));
    overlay.setBounds(QRect(30, 20, 600, 400));
    EXPECT_EQ(overlay.geometry().bottomRight(), QRect(30, 20, 600, 400).bottomRight());
}

struct PaintCase
{
    const char* what;
    int shape;
    bool mirrored;
    int panX;        // Shift-drag distance to the left (moves the picture's crop to the right)
    int leftColumn;  // source column at the inner left edge, middle row
    int rightColumn; // at the inner right edge
};

class OverlayPainting : public CameraOverlay, public ::testing::WithParamInterface<PaintCase>
{
};

TEST_P(OverlayPainting, TheCropFollowsShapePanAndMirror)
{
    const PaintCase& c = GetParam();
    overlay.setCameraParams(0, c.shape, 200, Qt::white, 0, 0, c.mirrored);
    firstFrame(gradient(1280, 720));
    if (c.panX != 0) {
        mouse(overlay, QEvent::MouseButtonPress, QPoint(500, 500), Qt::ShiftModifier);
        mouse(overlay, QEvent::MouseMove, QPoint(500 - c.panX, 500), Qt::ShiftModifier);
        mouse(overlay, QEvent::MouseButtonRelease, QPoint(500 - c.panX, 500), Qt::ShiftModifier);
    }
    const QImage image = painted(overlay);
    const int mid = image.height() / 2;
    EXPECT_NEAR(columnOf(image.pixel(1, mid), 1280), c.leftColumn, 12) << c.what;
    EXPECT_NEAR(columnOf(image.pixel(image.width() - 2, mid), 1280), c.rightColumn, 12) << c.what;
    EXPECT_EQ(qAlpha(image.pixel(1, mid)), 255);
    if (c.shape == 1) {
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "outside the circle stays transparent";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OverlayPainting,
                         ::testing::Values(PaintCase{"CircleShowsTheCentredSquare", 1, false, 0, 280, 1000},
                                           PaintCase{"PanStopsAtThePictureEdge", 1, false, 5000, 560, 1279},
                                           PaintCase{"PanToTheOtherSide", 1, false, -5000, 0, 719},
                                           PaintCase{"MirroredSwapsTheSides", 1, true, 0, 1000, 280},
                                           PaintCase{"WideRectangleShowsAll", 0, false, 0, 0, 1279}),
                         [](const ::testing::TestParamInfo<PaintCase>& info) { return info.param.what; });

TEST_F(CameraOverlay, TheBorderIsOpaqueAndNoPictureIsBlack)
{
    overlay.setCameraParams(0, 0, 100, QColor(255, 0, 0, 60), 3, 0, false);
    overlay.startCamera(0);
    QImage image = painted(overlay);
    EXPECT_EQ(image.pixel(0, 0), qRgba(255, 0, 0, 255));
    EXPECT_EQ(image.pixel(2, 50), qRgba(255, 0, 0, 255));
    EXPECT_EQ(image.pixel(50, 50), qRgba(0, 0, 0, 255)) << "before the first picture";
    overlay.onFrameReady(gradient(100, 100));
    image = painted(overlay);
    EXPECT_EQ(image.pixel(0, 0), qRgba(255, 0, 0, 255));
    EXPECT_NEAR(qGreen(image.pixel(53, 53)), 128, 4) << "the picture's middle row";
}

TEST_F(CameraOverlay, WithoutACompositorACircleIsCutToItsShape)
{
    velmo::test::FakeWindowStateService windows;
    struct Case
    {
        bool compositor;
        int shape;
        bool cut;
    };
    for (const Case& c : {Case{false, 1, true}, Case{true, 1, false}, Case{false, 0, false}}) {
        windows.setCompositorRunning(c.compositor);
        overlay.setCameraParams(0, c.shape, 150 + c.shape + int(c.compositor), Qt::white, 2, 0, false);
        const QRegion mask = overlay.mask();
        SCOPED_TRACE(testing::Message() << "compositor " << c.compositor << " shape " << c.shape);
        EXPECT_EQ(!mask.isEmpty(), c.cut);
        if (c.cut) {
            EXPECT_TRUE(mask.contains(overlay.rect().center()));
            EXPECT_FALSE(mask.contains(QPoint(2, 2)))
                << "a corner outside the circle is no part of the window";
            EXPECT_TRUE(mask.contains(QPoint(overlay.width() / 2, 1))) << "the border is";
        }
    }
}

TEST_F(CameraOverlay, ACameraIndexOutOfRangeOpensTheFirstCameraAndItsPicturesArrive)
{
    cameras.setCameras(2);
    FakeCameraCapture::Script script;
    script.picture = gradient(64, 36);
    capture.setScript(script);
    QSignalSpy sized(&overlay, &CameraOverlayWidget::sigSizeReady);
    overlay.startCamera(5);
    ASSERT_TRUE(sized.wait(5000));
    EXPECT_EQ(capture.openedIds(), QStringList{cameras.devices.at(0).symbolicLink});
    EXPECT_EQ(overlay.sourceSize(), QSize(64, 36));
    QTest::qWait(100);
    EXPECT_EQ(sized.count(), 1) << "the size is learnt once per start";
    EXPECT_LE(capture.largestTimeoutMs(), JuxCameraCaptureThread::kReadTimeoutMs)
        << "reads never wait unbounded";

    overlay.startCamera(1);
    ASSERT_TRUE(sized.wait(5000)) << "a new start learns the size again";
    EXPECT_EQ(capture.openedIds().last(), cameras.devices.at(1).symbolicLink);
    EXPECT_EQ(capture.openStreams(), 1) << "the first camera was closed";
}

struct FailureCase
{
    const char* what;
    int cameras;
    QString openError;
    int framesBeforeFailure;
    QString reason;
};

class CameraFailures : public CameraOverlay, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(CameraFailures, TheOverlayReportsItselfUnavailable)
{
    const FailureCase& c = GetParam();
    cameras.setCameras(c.cameras);
    FakeCameraCapture::Script script;
    script.picture = gradient(64, 36);
    script.openError = c.openError;
    script.framesBeforeFailure = c.framesBeforeFailure;
    capture.setScript(script);
    overlay.show();
    QSignalSpy unavailable(&overlay, &CameraOverlayWidget::sigCameraUnavailable);
    overlay.startCamera(0);
    ASSERT_TRUE(unavailable.count() == 1 || unavailable.wait(5000));
    EXPECT_EQ(unavailable.count(), 1);
    EXPECT_EQ(unavailable.at(0).at(0).toString(), c.reason);
    if (c.cameras == 0) {
        EXPECT_FALSE(overlay.isVisible()) << "no black shape over the recording";
        EXPECT_TRUE(capture.openedIds().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraFailures,
                         ::testing::Values(FailureCase{"NoCamera", 0, {}, -1, "No camera devices found"},
                                           FailureCase{"CannotOpen", 1, "busy camera", -1, "busy camera"},
                                           FailureCase{
                                               "UnpluggedWhileRunning", 1, {}, 3, "fake camera unplugged"}),
                         [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.what; });

TEST_F(CameraOverlay, StoppingEndsTheCaptureThreadAtItsReadTimeOut)
{
    // Nothing arrives: the thread sits in its reads when the camera stops.
    overlay.startCamera(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return capture.readsStarted() > 0; }, 5000));
    QElapsedTimer clock;
    clock.start();
    overlay.stopCamera();
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(capture.openStreams(), 0);
    EXPECT_EQ(capture.readsReturned(), capture.readsStarted());
}

TEST_F(CameraOverlay, AReadStuckPastTheCloseWaitIsLeftToEndNeverCancelled)
{
    JuxCameraReader reader(nullptr, 50);
    FakeCameraCapture::Script script;
    script.picture = gradient(8, 8);
    capture.setScript(script);
    ASSERT_TRUE(reader.open(cameras.devices.at(0).symbolicLink));
    ASSERT_TRUE(QTest::qWaitFor([&] { return capture.readsReturned() > 0; }, 5000));
    capture.setStuck(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return capture.stuckReads() == 1; }, 5000));
    QSignalSpy frames(&reader, &JuxCameraReader::sigFrameReady);
    reader.close();
    EXPECT_EQ(capture.openStreams(), 1) << "still inside its read";
    capture.setStuck(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return capture.openStreams() == 0; }, 5000));
    EXPECT_EQ(capture.readsReturned(), capture.readsStarted()) << "the stuck read came back";
    QTest::qWait(50);
    EXPECT_EQ(frames.count(), 0) << "a closed reader passes nothing on";
}
