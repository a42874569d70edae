#pragma once

// The overlay's view on two fake monitors with known pictures, for the overlay tests.
#include "OverlayDetectionSetting.h"
#include "base/seams/NotificationSeam.h"
#include "base/seams/PinSeam.h"
#include "base/seams/ShotHandoffSeam.h"
#include "configuration/ConfStorage.h"
#include "screenmanager/JuxScreenManager.h"
#include "screenshot/ScreenShotBgLayer.h"
#include "screenshot/ScreenShotView.h"
#include "screenshot/TrigerGraphicRectSelectItem.h"
#include "support/QuietSeam.h"
#include "support/StoreFolder.h"
#include "support/fakes/FakeGraphicsCapture.h"
#include "support/fakes/FakeMonitorSystem.h"
#include "utils/JuxLocalStorage.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QImage>

#include <gtest/gtest.h>

namespace velmo::test {

inline QImage overlayPattern(QSize size, int seed)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            image.setPixel(x, y, qRgb((x * 7 + seed) % 256, (y * 11 + seed) % 256, (x + y + seed) % 256));
        }
    }
    return image;
}

// A left-button drag over the overlay's viewport in scene coordinates, as the user draws.
inline void dragOnView(ScreenShotView* view, QPointF from, QPointF to)
{
    QWidget* viewport = view->viewport();
    const auto send = [viewport, view](QEvent::Type type, QPointF scenePos, Qt::MouseButtons buttons) {
        const QPointF at = view->mapFromScene(scenePos);
        QMouseEvent event(type, at, viewport->mapToGlobal(at.toPoint()), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int step = 1; step <= 4; ++step) {
        send(QEvent::MouseMove, from + (to - from) * step / 4.0, Qt::LeftButton);
    }
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// Counts what the overlay hands on: the after-select action Edit (counted by the fixture from
// the view's sigEditStarted), every finished action by its name.
class RecordingHandoff : public ShotHandoffSeam
{
public:
    RecordingHandoff() { ShotHandoffSeam::install(this); }
    ~RecordingHandoff() override { ShotHandoffSeam::install(nullptr); }
    void playShutterSound(int) override {}
    void trackShotAction(const QString& action, const QString&, bool) override { actions << action; }
    int edits = 0;
    QStringList actions;
};

class OverlayFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Detection off: the tests feed detector answers themselves.
        setOverlayDetection(0);
        LocalStorage.init(storeDir.filePath(QStringLiteral("LocalStorage.data")));
        JuxScreenManager::release();
        monitors.addMonitor(1, QStringLiteral("A"), QRect(QPoint(0, 0), monitorSize), true);
        monitors.addMonitor(2, QStringLiteral("B"), QRect(QPoint(monitorSize.width(), 0), monitorSize));
        surfaceA = capture.addMonitor(1, monitorSize);
        surfaceB = capture.addMonitor(2, monitorSize);
        surfaceA->setImage(pictureA);
        surfaceB->setImage(pictureB);
        JuxScreenManager::init({&engine, nullptr});
        QCursor::setPos(5, 5);
        view = newView();
        item = view->selectItem();
    }
    void TearDown() override
    {
        delete view;
        JuxScreenManager::release();
    }

    ScreenShotView* newView()
    {
        auto* shot = new ScreenShotView(ScreenShotView::prepareScreenShotBgLayer(), nullptr);
        shot->setOwnWindowIdsProvider([] { return QVector<quint64>(); });
        shot->resize(monitorSize.width() * 2, monitorSize.height());
        shot->refreshScreenShot();
        QObject::connect(shot, &ScreenShotView::sigEditStarted, [this]() { ++handoff.edits; });
        return shot;
    }

    // Both monitors side by side; a fixture may set other sizes and pictures in its constructor.
    void useMonitorSize(QSize size)
    {
        monitorSize = size;
        pictureA = overlayPattern(size, 10);
        pictureB = overlayPattern(size, 90);
    }
    QSize monitorSize = QSize(64, 48);
    velmo::test::StoreFolder storeDir;
    FakeMonitorSystem monitors;
    FakeGraphicsCapture capture;
    std::shared_ptr<FakeSurface> surfaceA;
    std::shared_ptr<FakeSurface> surfaceB;
    QImage pictureA = overlayPattern(QSize(64, 48), 10);
    QImage pictureB = overlayPattern(QSize(64, 48), 90);
    int engine = 2;
    RecordingHandoff handoff;
    // The pins and notices the finish actions reach, unwatched.
    QuietSeam<PinSeam> quietPins;
    QuietSeam<NotificationSeam> quietNotices;
    ScreenShotView* view = nullptr;
    TrigerGraphicRectSelectItem* item = nullptr;
};

} // namespace velmo::test
