// The window-region pin over scripted platform fakes: the "windowRoi" request, finding the
// window and region, parking the source and its record in the Data folder, the live picture,
// the source closing, turning, converting and the synthetic Ctrl+C filter.
#include "PinTestSupport.h"

#include "base/GlobalSettings.h"
#include "base/seams/ShotHandoffSeam.h"
#include "notification/JuxToastsMessage.h"
#include "pins/PinWindowRoute.h"
#include "pins/kinds/image/PinWindowPixmap.h"
#include "pins/kinds/winroi/JuxSyntheticEventFilter.h"
#include "pins/kinds/winroi/ParkedWindowJournal.h"
#include "pins/kinds/winroi/PinWindowRoiMap.h"
#include "pins/kinds/winroi/PinWindowRoiMapPrivate.h"
#include "pins/kinds/winroi/PinWindowWinRoi.h"
#include "pins/kinds/winroi/SourceWindowVisibilityGuard.h"
#include "pins/kinds/winroi/WindowRoiMimeData.h"
#include "support/ScreenDpi.h"
#include "support/fakes/FakeDesktopModel.h"
#include "support/fakes/FakeGraphicsCapture.h"
#include "support/fakes/FakeWindowMirrorSystem.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QSet>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <qpa/qwindowsysteminterface.h>

#include <cctype>
#include <memory>

namespace winroi_test {

using velmo::test::FakeDesktopModel;
using velmo::test::FakeWindowMirrorSystem;

constexpr quint64 kSource = 0x4200001;
constexpr qint64 kPid = 4242;
const QRect kSourceFrame(100, 100, 400, 200);

// A source window of another program: known to the desktop model (pid, class) and to the
// mirror service (states, a picture with known pixels).
class WindowRegionFixture : public PinFixture
{
protected:
    void SetUp() override
    {
        PinFixture::SetUp();
        mDesktop.install();
        addSource(kSource, kSourceFrame);
        mSavedPin = GlobalSettings::instance().pin;
        GlobalSettings::instance().pin.confirmationFlags = 0;
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<JuxToastsMessage*>(w)) {
                delete w;
            }
        }
        GlobalSettings::instance().pin = mSavedPin;
        PinFixture::TearDown();
    }
    void addSource(quint64 id, const QRect& frame)
    {
        FakeDesktopModel::DesktopWindow& w = mDesktop.addWindow(id, frame);
        w.pid = kPid;
        w.className = QStringLiteral("XMessage");
        FakeWindowMirrorSystem::Window& m = mMirrors.addWindow(id, frame, Qt::blue);
        m.state.clientOffset = QPoint(0, 0);
        // Left half red, right half green: a region shows which part it took.
        QImage picture(frame.size(), QImage::Format_RGB32);
        picture.fill(Qt::green);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width() / 2; ++x) {
                picture.setPixel(x, y, qRgb(255, 0, 0));
            }
        }
        m.picture = picture;
    }
    PinWindowWinRoi* pinRegion(const QRect& rect, const std::optional<QPoint>& picked = std::nullopt)
    {
        const std::unique_ptr<QMimeData> mime(CreateWindowRoiMimeData(rect, picked));
        return qobject_cast<PinWindowWinRoi*>(route()->LoadPinWindowFromMimeData(mime.get(), nullptr));
    }
    static int toastCount()
    {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            n += qobject_cast<JuxToastsMessage*>(w) != nullptr && !w->property("winroiSeen").toBool();
        }
        return n;
    }

    FakeDesktopModel mDesktop;
    FakeWindowMirrorSystem mMirrors;
    GlobalSettings::Pin mSavedPin;
};

struct RoiTextCase
{
    const char* text;
    bool accepted;
    QRect rect;
    std::optional<QPoint> picked = std::nullopt;
};

class WindowRoiTextTest : public ::testing::TestWithParam<RoiTextCase>
{
};

TEST_P(WindowRoiTextTest, FourDecimalIntegersWithAPositiveSizeAreARegionTwoMoreTheWindowsPoint)
{
    const RoiTextCase& c = GetParam();
    const std::optional<QRect> rect = ParseWindowRoiBytes(QByteArray(c.text));
    ASSERT_EQ(rect.has_value(), c.accepted) << c.text;
    const std::optional<WindowRoiRequest> request = ParseWindowRoiRequest(QByteArray(c.text));
    ASSERT_EQ(request.has_value(), c.accepted) << c.text;
    if (c.accepted) {
        EXPECT_EQ(*rect, c.rect);
        EXPECT_EQ(request->rect, c.rect);
        EXPECT_EQ(request->picked, c.picked) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WindowRoiTextTest,
    ::testing::Values(
        RoiTextCase{"10,20,300,200", true, QRect(10, 20, 300, 200)},
        RoiTextCase{"-1920,-5,10,10", true, QRect(-1920, -5, 10, 10)}, RoiTextCase{"10,20,300", false, {}},
        RoiTextCase{"10,20,300,200,1", false, {}}, RoiTextCase{"10,x,300,200", false, {}},
        RoiTextCase{"10, 20,300,200", false, {}}, RoiTextCase{"+10,20,300,200", false, {}},
        RoiTextCase{"0x10,20,300,200", false, {}}, RoiTextCase{"10,20,0,200", false, {}},
        RoiTextCase{"10,20,300,-2", false, {}}, RoiTextCase{"10,20,300,", false, {}},
        RoiTextCase{"", false, {}}, RoiTextCase{"1-2,20,300,200", false, {}},
        RoiTextCase{"2147483647,0,300,200", false, {}}, RoiTextCase{"99999999999,0,300,200", false, {}},
        RoiTextCase{"10,20,300,200,150,60", true, QRect(10, 20, 300, 200), QPoint(150, 60)},
        RoiTextCase{"10,20,300,200,-5,0", true, QRect(10, 20, 300, 200), QPoint(-5, 0)},
        RoiTextCase{"10,20,300,200,1,2,3", false, {}}, RoiTextCase{"10,20,300,200,1,", false, {}},
        RoiTextCase{"10,20,300,200,x,2", false, {}}, RoiTextCase{"10,20,300,200,1,99999999999", false, {}}));

TEST(WindowRoiMimeDataTest, MadeDataReadsBackAsTheSameRectangle)
{
    const QRect rect(-40, 7, 321, 99);
    const std::unique_ptr<QMimeData> mime(CreateWindowRoiMimeData(rect));
    EXPECT_EQ(mime->data(QStringLiteral("windowRoi")), QByteArray("-40,7,321,99"));
    EXPECT_EQ(ParseWindowRoiBytes(mime->data(QStringLiteral("windowRoi"))), rect);
    const std::unique_ptr<QMimeData> picked(CreateWindowRoiMimeData(rect, QPoint(12, 34)));
    EXPECT_EQ(picked->data(QStringLiteral("windowRoi")), QByteArray("-40,7,321,99,12,34"));
    const std::optional<WindowRoiRequest> request =
        ParseWindowRoiRequest(picked->data(QStringLiteral("windowRoi")));
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->rect, rect);
    EXPECT_EQ(request->picked, QPoint(12, 34));
}

struct AdjustCase
{
    QRect requested;
    QRect visible;
    int dpi;
    QRect expected;
};

class RoiAdjustTest : public ::testing::TestWithParam<AdjustCase>
{
};

TEST_P(RoiAdjustTest, RegionIsCutToTheFrameOrInsetWhenItCoversTheWholeWindow)
{
    const AdjustCase& c = GetParam();
    EXPECT_EQ(PinWindowRoiMapPrivate::adjustRegion(c.requested, c.visible, c.dpi), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Regions, RoiAdjustTest,
    ::testing::Values(
        // Inside: kept.
        AdjustCase{QRect(150, 120, 100, 50), QRect(100, 100, 400, 200), 96, QRect(150, 120, 100, 50)},
        // Partly outside: cut to the frame.
        AdjustCase{QRect(50, 50, 100, 100), QRect(100, 100, 400, 200), 96, QRect(100, 100, 50, 50)},
        // Entirely outside: empty.
        AdjustCase{QRect(600, 600, 50, 50), QRect(100, 100, 400, 200), 96, QRect()},
        // The whole window give or take one pixel: the frame inset by three.
        AdjustCase{QRect(101, 101, 398, 198), QRect(100, 100, 400, 200), 96, QRect(103, 103, 394, 194)},
        // At 144 dpi the tolerance is two and the inset five.
        AdjustCase{QRect(102, 102, 396, 196), QRect(100, 100, 400, 200), 144, QRect(105, 105, 390, 190)},
        // Three pixels short at 144 dpi is a region, not the whole window.
        AdjustCase{QRect(103, 103, 394, 194), QRect(100, 100, 400, 200), 144, QRect(103, 103, 394, 194)}));

struct ParkCase
{
    const char* name;
    QRect window;
    QList<QRect> monitors;
    QPoint expected;
};

class ParkingTest : public ::testing::TestWithParam<ParkCase>
{
};

TEST_P(ParkingTest, WindowKeepsOnePixelOnTheDesktopEdgeOfItsMonitor)
{
    const ParkCase& c = GetParam();
    EXPECT_EQ(SourceWindowVisibilityGuard::parkingPosition(c.window, c.monitors), c.expected) << c.name;
}

const QRect kLeft(0, 0, 1920, 1080);
const QRect kMid(1920, 0, 1920, 1080);
const QRect kRight(3840, 0, 1920, 1080);

INSTANTIATE_TEST_SUITE_P(
    Monitors, ParkingTest,
    ::testing::Values(
        ParkCase{"one monitor", QRect(100, 100, 400, 200), {kLeft}, QPoint(1919, 0)},
        ParkCase{"rightmost monitor", QRect(4000, 100, 400, 200), {kLeft, kMid, kRight}, QPoint(5759, 0)},
        ParkCase{"leftmost of two", QRect(100, 100, 400, 200), {kLeft, kMid}, QPoint(-399, 0)},
        ParkCase{"middle of three in a row",
                 QRect(2000, 100, 400, 200),
                 {kLeft, kMid, kRight},
                 QPoint(1920, 1079)},
        ParkCase{"centre of a 3x3 grid",
                 QRect(2000, 1200, 400, 200),
                 {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080), QRect(3840, 0, 1920, 1080),
                  QRect(0, 1080, 1920, 1080), QRect(1920, 1080, 1920, 1080), QRect(3840, 1080, 1920, 1080),
                  QRect(0, 2160, 1920, 1080), QRect(1920, 2160, 1920, 1080), QRect(3840, 2160, 1920, 1080)},
                 QPoint(5759, 0)},
        ParkCase{"no monitor", QRect(100, 100, 400, 200), {}, QPoint(-1, 0)}));

TEST_F(WindowRegionFixture, HidingParksTheSourceOutOfTheTaskbarAndRestoringPutsItBack)
{
    FakeWindowMirrorSystem::Window* w = mMirrors.find(kSource);
    w->state.maximizedVert = true;
    w->state.maximizedHorz = true;
    const velmo::platform::ParkedWindowState before = w->state;
    {
        SourceWindowVisibilityGuard guard(kSource);
        ASSERT_TRUE(guard.hide());
        EXPECT_TRUE(w->state.skipTaskbar);
        EXPECT_TRUE(w->state.above);
        EXPECT_FALSE(w->state.maximizedVert);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        EXPECT_EQ(w->state.outer.topLeft(), QPoint(screen.x() + screen.width() - 1, screen.y()));
        EXPECT_EQ(w->state.outer.size(), before.outer.size());
        // The record is on disk before the window moved, with what identifies it.
        const QList<ParkedWindowRecord> records = ParkedWindowJournal::load();
        ASSERT_EQ(records.size(), 1);
        EXPECT_EQ(records.first().window, kSource);
        EXPECT_EQ(records.first().pid, kPid);
        EXPECT_EQ(records.first().className, QStringLiteral("XMessage"));
        EXPECT_EQ(records.first().state.outer, before.outer);
    }
    EXPECT_EQ(w->state.outer, before.outer);
    EXPECT_TRUE(w->state.maximizedVert);
    EXPECT_TRUE(w->state.maximizedHorz);
    EXPECT_FALSE(w->state.skipTaskbar);
    EXPECT_FALSE(w->state.above);
    EXPECT_FALSE(QFile::exists(ParkedWindowJournal::filePath()));
}

TEST_F(WindowRegionFixture, StartUpPutsBackWhatACrashedRunLeftParked)
{
    FakeWindowMirrorSystem::Window* w = mMirrors.find(kSource);
    const QRect before = w->state.outer;
    // A guard that never gets to restore: the process was killed with the window parked.
    auto* lost = new SourceWindowVisibilityGuard(kSource);
    ASSERT_TRUE(lost->hide());
    ASSERT_NE(w->state.outer, before);
    // A second window whose id now belongs to another program.
    constexpr quint64 kReused = 0x4300001;
    addSource(kReused, QRect(10, 10, 50, 50));
    ParkedWindowRecord other;
    other.window = kReused;
    other.pid = 999;
    other.className = QStringLiteral("XMessage");
    other.state.outer = QRect(700, 700, 50, 50);
    other.state.clientSize = QSize(50, 50);
    ASSERT_TRUE(ParkedWindowJournal::add(other));

    EXPECT_EQ(ParkedWindowJournal::restoreRecordedWindows(), 1);
    EXPECT_EQ(w->state.outer, before);
    EXPECT_FALSE(w->state.skipTaskbar);
    EXPECT_EQ(mMirrors.find(kReused)->state.outer, QRect(10, 10, 50, 50));
    EXPECT_FALSE(QFile::exists(ParkedWindowJournal::filePath()));
    // What the lost guard would have done is done; its own record is gone with the file.
    EXPECT_TRUE(ParkedWindowJournal::load().isEmpty());
    // The guard's restore (no record left) does no harm.
    delete lost;
    EXPECT_EQ(w->state.outer, before);
}

TEST(ParkedWindowJournalTest, DamagedEntriesAreLeftOut)
{
    const QByteArray bytes = R"([
        {"window":"123","pid":"5","class":"A","x":1,"y":2,"width":30,"height":40,"clientWidth":30,"clientHeight":40},
        {"window":"0","pid":"5","class":"B","x":1,"y":2,"width":30,"height":40,"clientWidth":30,"clientHeight":40},
        {"window":"124","pid":"-5","class":"C","x":1,"y":2,"width":30,"height":40,"clientWidth":30,"clientHeight":40},
        {"window":"125","pid":"5","class":"D","x":1.5,"y":2,"width":30,"height":40,"clientWidth":30,"clientHeight":40},
        {"window":"126","pid":"5","class":"E","x":1,"y":2,"width":0,"height":40,"clientWidth":30,"clientHeight":40},
        {"window":"99999999999","pid":"5","class":"F","x":1,"y":2,"width":3,"height":4,"clientWidth":3,"clientHeight":4},
        7, "text"])";
    const QList<ParkedWindowRecord> records = ParkedWindowJournal::parse(bytes);
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records.first().className, QStringLiteral("A"));
    EXPECT_EQ(ParkedWindowJournal::parse(ParkedWindowJournal::serialize(records)).first().state.outer,
              QRect(1, 2, 30, 40));
    EXPECT_TRUE(ParkedWindowJournal::parse("{not json").isEmpty());
}

TEST_F(WindowRegionFixture, RegionOutsideEveryWindowMakesNoPin)
{
    mDesktop.stack.clear();
    EXPECT_EQ(pinRegion(QRect(1000, 900, 50, 50)), nullptr);
    EXPECT_EQ(route()->pins().size(), 0);
    EXPECT_EQ(mMirrors.find(kSource)->state.outer, kSourceFrame);
}

// Another window over the middle of the one the user picked (another pin, say): the pin mirrors
// the window showing where the user picked it; only a request without that point goes by the
// region's centre, and a point outside the region counts for nothing.
TEST_F(WindowRegionFixture, ThePinMirrorsTheWindowShowingWhereItWasPicked)
{
    constexpr quint64 kCover = 0x4300001;
    addSource(kCover, QRect(250, 150, 150, 100));
    struct Case
    {
        const char* what;
        std::optional<QPoint> picked;
        quint64 source;
    };
    const Case cases[] = {{"picked beside the cover", QPoint(120, 120), kSource},
                          {"picked on the cover", QPoint(300, 200), kCover},
                          {"no point", std::nullopt, kCover},
                          {"a point outside the region", QPoint(700, 700), kCover}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PinWindowWinRoi* pin = pinRegion(kSourceFrame, c.picked);
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(pin->roiMap()->sourceWindowHandle(), c.source);
        delete pin;
        settle();
    }
}

TEST_F(WindowRegionFixture, OverlayRequestMakesALivePinThatIsNeverStored)
{
    // A window manager that refuses to move the source: it stays where it is, the mirror runs.
    mMirrors.find(kSource)->refusesRequests = true;
    route(); // the pin manager answers behind the seam
    ShotHandoffSeam handoff;
    ASSERT_TRUE(handoff.pinWindowRegion(QRect(150, 120, 100, 50)));
    ASSERT_EQ(route()->pins().size(), 1);
    auto* pin = qobject_cast<PinWindowWinRoi*>(route()->pins().first());
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->srcGeometry().size(), QSize(100, 50));
    EXPECT_TRUE(pin->roiMap()->isRunning());
    EXPECT_EQ(pin->roiMap()->sourceRect(), QRect(50, 20, 100, 50));
    // The live picture is the source's red left half.
    const QImage shown = pin->mirrorItem()->pixmap().toImage();
    ASSERT_EQ(shown.size(), QSize(100, 50));
    EXPECT_EQ(shown.pixel(10, 10), qRgb(255, 0, 0));
    // A change of the source reaches the pin.
    QImage repainted(kSourceFrame.size(), QImage::Format_RGB32);
    repainted.fill(Qt::yellow);
    mMirrors.setPicture(kSource, repainted);
    EXPECT_EQ(pin->mirrorItem()->pixmap().toImage().pixel(10, 10), QColor(Qt::yellow).rgb());
    // Nothing of it is stored: no row, no data file.
    pin->saveData();
    settle();
    EXPECT_EQ(countRows(QStringLiteral("1=1")), 0);
    QStringList files = dataFiles();
    files.removeAll(QStringLiteral("ParkedWindows.json")); // the parking record, not the pin's
    EXPECT_TRUE(files.isEmpty()) << files.join(QLatin1Char(' ')).toStdString();
    // A second request for the same region is another pin, never a duplicate.
    EXPECT_TRUE(handoff.pinWindowRegion(QRect(150, 120, 100, 50)));
    EXPECT_EQ(route()->pins().size(), 2);
}

TEST_F(WindowRegionFixture, ClosingThePinPutsTheSourceBack)
{
    PinWindowWinRoi* pin = pinRegion(QRect(150, 120, 100, 50));
    ASSERT_NE(pin, nullptr);
    EXPECT_NE(mMirrors.find(kSource)->state.outer, kSourceFrame);
    pin->closePinNoConfirm();
    delete pin;
    EXPECT_EQ(mMirrors.find(kSource)->state.outer, kSourceFrame);
    EXPECT_FALSE(mMirrors.find(kSource)->state.skipTaskbar);
    EXPECT_EQ(mMirrors.liveMirrors(), 0);
}

TEST_F(WindowRegionFixture, SourceClosingShowsTheMessageOnceAndStopsEverything)
{
    PinWindowWinRoi* pin = pinRegion(QRect(150, 120, 100, 50));
    ASSERT_NE(pin, nullptr);
    QSignalSpy closed(pin->roiMap(), &PinWindowRoiMap::sigSourceWindowClosed);
    mMirrors.closeWindow(kSource);
    ASSERT_TRUE(waitFor([&]() { return pin->isSourceClosed(); }, 3000));
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(pin->messageItem()->isVisible());
    EXPECT_EQ(pin->messageItem()->toPlainText(),
              QStringLiteral("The current sticker source window has been closed."));
    EXPECT_FALSE(pin->roiMap()->isRunning());
    EXPECT_EQ(mMirrors.liveMirrors(), 0);
    EXPECT_FALSE(QFile::exists(ParkedWindowJournal::filePath()));
    // A second report changes nothing; a turn starts no capture.
    emit pin->roiMap()->sigSourceWindowClosed();
    pin->rotateToRight();
    EXPECT_FALSE(pin->isRotatedCaptureRunning());
    EXPECT_EQ(pin->rotation(), 90);
}

TEST_F(WindowRegionFixture, SourceGoneBetweenTwoRequestsEndsAsSourceClosed)
{
    PinWindowWinRoi* pin = pinRegion(QRect(150, 120, 100, 50));
    ASSERT_NE(pin, nullptr);
    mMirrors.closeWindow(kSource);
    // Before the watch notices: a grab fails cleanly and the pin learns the source is gone.
    EXPECT_TRUE(pin->grabPixmap(true).isNull());
    ASSERT_TRUE(waitFor([&]() { return pin->isSourceClosed(); }, 500));
    EXPECT_TRUE(pin->messageItem()->isVisible());
    EXPECT_FALSE(pin->roiMap()->start());
}

TEST_F(WindowRegionFixture, ConvertingMakesAnImagePinOfTheRegionAndClosesTheLivePin)
{
    PinWindowWinRoi* pin = pinRegion(QRect(150, 120, 100, 50));
    ASSERT_NE(pin, nullptr);
    QPointer<PinWindowWinRoi> live(pin);
    pin->convertToImagePin();
    settle();
    EXPECT_TRUE(!live || !live->isVisible());
    PinWindowPixmap* image = nullptr;
    for (PinWindow* p : route()->pins()) {
        if (auto* px = qobject_cast<PinWindowPixmap*>(p)) {
            image = px;
        }
    }
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->srcGeometry().size(), QSize(100, 50));
    EXPECT_EQ(countRows(QStringLiteral("type = 'Image'")), 1);
    // The source went back with the live pin.
    EXPECT_EQ(mMirrors.find(kSource)->state.outer, kSourceFrame);
}

TEST_F(WindowRegionFixture, FailedGrabKeepsTheLivePin)
{
    PinWindowWinRoi* pin = pinRegion(QRect(150, 120, 100, 50));
    ASSERT_NE(pin, nullptr);
    mMirrors.setGrabFails(true);
    pin->convertToImagePin();
    settle();
    EXPECT_EQ(route()->pins().size(), 1);
    EXPECT_TRUE(pin->roiMap()->isRunning());
}

TEST_F(WindowRegionFixture, TurningAndFlippingDrawCapturedFramesAndFourTurnsComeBack)
{
    velmo::test::FakeGraphicsCapture capture;
    capture.addWindow(kSource, kSourceFrame.size())->fill(Qt::red);
    PinWindowWinRoi* pin = pinRegion(QRect(150, 120, 100, 50));
    ASSERT_NE(pin, nullptr);
    pin->rotateToRight();
    ASSERT_TRUE(waitFor([&]() { return pin->srcGeometry().size() == QSize(50, 100); }, 3000));
    EXPECT_TRUE(pin->isRotatedCaptureRunning());
    EXPECT_TRUE(pin->frameItem()->isVisible());
    // The live picture is paused while the source stays parked.
    EXPECT_FALSE(pin->roiMap()->isRunning());
    EXPECT_NE(mMirrors.find(kSource)->state.outer, kSourceFrame);
    for (int i = 0; i < 3; ++i) {
        pin->rotateToRight();
        settle();
    }
    EXPECT_EQ(pin->rotation(), 0);
    EXPECT_FALSE(pin->isRotatedCaptureRunning());
    EXPECT_TRUE(pin->roiMap()->isRunning());
    EXPECT_EQ(pin->srcGeometry().size(), QSize(100, 50));
    // A flip alone keeps the sides; turning left from upright is 270.
    pin->horizontalFlip();
    ASSERT_TRUE(waitFor([&]() { return pin->frameItem()->isVisible(); }, 3000));
    EXPECT_EQ(pin->srcGeometry().size(), QSize(100, 50));
    pin->resetRotation();
    pin->rotateToLeft();
    EXPECT_EQ(pin->rotation(), 270);
    ASSERT_TRUE(waitFor([&]() { return pin->srcGeometry().size() == QSize(50, 100); }, 3000));
    pin->resetRotation();
    EXPECT_EQ(pin->srcGeometry().size(), QSize(100, 50));
    EXPECT_TRUE(pin->roiMap()->isRunning());
}

TEST_F(WindowRegionFixture, CaptureFailureWhileTurningFallsBackToTheUprightMirrorWithOneToast)
{
    // Offscreen there is no window capture: starting the rotated capture fails.
    PinWindowWinRoi* pin = pinRegion(QRect(150, 120, 100, 50));
    ASSERT_NE(pin, nullptr);
    const int toastsBefore = toastCount();
    pin->rotateToRight();
    EXPECT_EQ(toastCount(), toastsBefore + 1);
    EXPECT_EQ(pin->rotation(), 0);
    EXPECT_FALSE(pin->isRotatedCaptureRunning());
    EXPECT_TRUE(pin->roiMap()->isRunning());
    EXPECT_EQ(pin->srcGeometry().size(), QSize(100, 50));
}

// At 144 and 192 dpi the toast kept 5 pixels from the pin and the closed-source message its
// 96-dpi margins: both took the window system's device ratio, 1 on X11.
TEST_F(WindowRegionFixture, ToastGapAndMessageMarginsFollowTheScreensRatio)
{
    quint64 id = kSource;
    for (const double ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        const velmo::test::ScopedScreenDpi dpi(96 * ratio);
        addSource(++id, kSourceFrame);
        PinWindowWinRoi* pin = pinRegion(QRect(150, 120, 100, 50));
        ASSERT_NE(pin, nullptr);
        QSet<QWidget*> before;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            before.insert(w);
        }
        // Offscreen the turned capture fails and says so in a toast under the pin.
        pin->rotateToRight();
        JuxToastsMessage* toast = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!before.contains(w) && qobject_cast<JuxToastsMessage*>(w)) {
                toast = qobject_cast<JuxToastsMessage*>(w);
            }
        }
        ASSERT_NE(toast, nullptr);
        EXPECT_EQ(toast->y() - (pin->geometry().bottom() + 1), int(5 * ratio));

        mMirrors.closeWindow(id);
        ASSERT_TRUE(waitFor([&]() { return pin->isSourceClosed(); }, 3000));
        EXPECT_DOUBLE_EQ(pin->messageItem()->pos().x(), 10 * ratio);
        EXPECT_DOUBLE_EQ(pin->messageItem()->textWidth(), pin->srcGeometry().width() - 20 * ratio);
        pin->closePinNoConfirm();
        delete pin;
    }
}

TEST_F(WindowRegionFixture, MenuOffersTheKindEntriesAndResetOnlyWhenSomethingChanged)
{
    PinWindowWinRoi* pin = pinRegion(QRect(150, 120, 100, 50));
    ASSERT_NE(pin, nullptr);
    std::unique_ptr<QMenu> menu(pin->buildMenu());
    const QStringList entries = pinMenuEntries(menu.get());
    for (const char* text : {"Rotate to the Right", "Rotate to the left", "Horizontal Flip", "Vertical Flip",
                             "Reset All Processing", "Convert to Image Pin"}) {
        EXPECT_TRUE(entries.contains(QLatin1String(text))) << text;
    }
    EXPECT_FALSE(pin->canResetProcessing());
    pin->setScale(1.5);
    EXPECT_TRUE(pin->canResetProcessing());
    pin->resetRotation();
    EXPECT_FALSE(pin->canResetProcessing());
}

struct FilterCase
{
    const char* name;
    qint64 releaseAt; // 0: no click
    qint64 controlAt;
    qint64 cAt;
    bool setting;
    bool swallowed;
};

class SyntheticFilterTest : public ::testing::TestWithParam<FilterCase>
{
protected:
    static qint64 now;
    static qint64 clock() { return now; }
};
qint64 SyntheticFilterTest::now = 0;

TEST_P(SyntheticFilterTest, CtrlCRightAfterAClickIsDroppedWhileTheSettingIsOn)
{
    const FilterCase& c = GetParam();
    const bool saved = GlobalSettings::instance().system.ignoreCopyMacros;
    GlobalSettings::instance().system.ignoreCopyMacros = c.setting;
    JuxSyntheticEventFilter::setClockForTest(&SyntheticFilterTest::clock);
    JuxSyntheticEventFilter filter;
    QObject target;
    const qint64 base = 1700000000000;
    if (c.releaseAt) {
        now = base + c.releaseAt;
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        EXPECT_FALSE(filter.eventFilter(&target, &release));
    }
    now = base + c.controlAt;
    QKeyEvent control(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_FALSE(filter.eventFilter(&target, &control));
    now = base + c.cAt;
    QKeyEvent keyC(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(filter.eventFilter(&target, &keyC), c.swallowed) << c.name;
    JuxSyntheticEventFilter::setClockForTest(nullptr);
    GlobalSettings::instance().system.ignoreCopyMacros = saved;
}

INSTANTIATE_TEST_SUITE_P(
    Timings, SyntheticFilterTest,
    ::testing::Values(FilterCase{"macro right after a click", 1000, 1100, 1150, true, true},
                      FilterCase{"same, setting off", 1000, 1100, 1150, false, false},
                      FilterCase{"typed half a second later", 1000, 1500, 1550, true, false},
                      FilterCase{"control held long before C", 1000, 1010, 1250, true, false},
                      FilterCase{"no click at all", 0, 1100, 1150, true, false}));

// Events of the window system carry the time they were made: a program that stalls and then
// handles a click and a Ctrl+C typed well apart in one go must still copy, and a macro handled
// late is still a macro.
struct StampedCase
{
    const char* name;
    ulong releaseStamp;
    ulong controlStamp;
    ulong cStamp;
    bool swallowed;
};

class SyntheticFilterStampTest : public ::testing::TestWithParam<StampedCase>
{
protected:
    static qint64 clock() { return 1700000000000; } // every event handled at the same moment
};

TEST_P(SyntheticFilterStampTest, TheEventsOwnTimesDecide)
{
    const StampedCase& c = GetParam();
    const bool saved = GlobalSettings::instance().system.ignoreCopyMacros;
    GlobalSettings::instance().system.ignoreCopyMacros = true;
    JuxSyntheticEventFilter::setClockForTest(&SyntheticFilterStampTest::clock);
    JuxSyntheticEventFilter filter;
    QObject target;
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    release.setTimestamp(c.releaseStamp);
    EXPECT_FALSE(filter.eventFilter(&target, &release));
    QKeyEvent control(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    control.setTimestamp(c.controlStamp);
    EXPECT_FALSE(filter.eventFilter(&target, &control));
    QKeyEvent keyC(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    keyC.setTimestamp(c.cStamp);
    EXPECT_EQ(filter.eventFilter(&target, &keyC), c.swallowed) << c.name;
    JuxSyntheticEventFilter::setClockForTest(nullptr);
    GlobalSettings::instance().system.ignoreCopyMacros = saved;
}

INSTANTIATE_TEST_SUITE_P(
    HandledTogether, SyntheticFilterStampTest,
    ::testing::Values(StampedCase{"typed half a second after the click", 5000, 5500, 5550, false},
                      StampedCase{"macro right after the click", 5000, 5100, 5150, true},
                      StampedCase{"click without a time of its own", 0, 5100, 5150, false}));

// A macro's Ctrl+C goes the whole way Qt delivers a key: to a widget's own key handling, or to a
// shortcut of its window (a QShortcut, an action's), which Qt offers it to before any key press.
enum class CopyReceiver
{
    KeyPress,
    Shortcut,
    Action,
};

struct ReachCase
{
    const char* name;
    CopyReceiver receiver;
    ulong controlStamp; // the click's release is at 5000
    bool copied;
};

class CopyKeyWidget : public QWidget
{
public:
    int copies = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Copy)) {
            ++copies;
        }
        QWidget::keyPressEvent(event);
    }
};

class SyntheticFilterReachTest : public ::testing::TestWithParam<ReachCase>
{
};

TEST_P(SyntheticFilterReachTest, AMacrosCopyReachesNoReceiverAndATypedOneReachesEach)
{
    const ReachCase& c = GetParam();
    const bool saved = GlobalSettings::instance().system.ignoreCopyMacros;
    GlobalSettings::instance().system.ignoreCopyMacros = true;
    JuxSyntheticEventFilter filter;
    qApp->installEventFilter(&filter);
    CopyKeyWidget window;
    window.setFocusPolicy(Qt::StrongFocus);
    window.resize(200, 100);
    int shortcuts = 0;
    if (c.receiver == CopyReceiver::Shortcut) {
        auto* shortcut = new QShortcut(QKeySequence::Copy, &window);
        QObject::connect(shortcut, &QShortcut::activated, [&shortcuts] { ++shortcuts; });
    } else if (c.receiver == CopyReceiver::Action) {
        auto* action = new QAction(&window);
        action->setShortcut(QKeySequence::Copy);
        window.addAction(action);
        QObject::connect(action, &QAction::triggered, [&shortcuts] { ++shortcuts; });
    }
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.setFocus();
    QWindow* handle = window.windowHandle();
    const QPointF at(20, 20);
    using Sync = QWindowSystemInterface::SynchronousDelivery;
    QWindowSystemInterface::handleMouseEvent<Sync>(handle, 4990, at, handle->mapToGlobal(at.toPoint()),
                                                   Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Sync>(handle, 5000, at, handle->mapToGlobal(at.toPoint()),
                                                   Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
    QWindowSystemInterface::handleKeyEvent<Sync>(handle, c.controlStamp, QEvent::KeyPress, Qt::Key_Control,
                                                 Qt::ControlModifier);
    QWindowSystemInterface::handleKeyEvent<Sync>(handle, c.controlStamp + 50, QEvent::KeyPress, Qt::Key_C,
                                                 Qt::ControlModifier, QStringLiteral("\x03"));
    QWindowSystemInterface::handleKeyEvent<Sync>(handle, c.controlStamp + 60, QEvent::KeyRelease, Qt::Key_C,
                                                 Qt::ControlModifier, QStringLiteral("\x03"));
    QWindowSystemInterface::handleKeyEvent<Sync>(handle, c.controlStamp + 70, QEvent::KeyRelease,
                                                 Qt::Key_Control, Qt::NoModifier);
    const int reached = c.receiver == CopyReceiver::KeyPress ? window.copies : shortcuts;
    EXPECT_EQ(reached, c.copied ? 1 : 0) << c.name;
    // Nothing of a swallowed copy reaches the other receivers either.
    if (c.receiver != CopyReceiver::KeyPress) {
        EXPECT_EQ(window.copies, 0) << c.name;
    }
    qApp->removeEventFilter(&filter);
    GlobalSettings::instance().system.ignoreCopyMacros = saved;
}

INSTANTIATE_TEST_SUITE_P(Receivers, SyntheticFilterReachTest,
                         ::testing::Values(ReachCase{"key press macro", CopyReceiver::KeyPress, 5100, false},
                                           ReachCase{"key press typed", CopyReceiver::KeyPress, 5500, true},
                                           ReachCase{"shortcut macro", CopyReceiver::Shortcut, 5100, false},
                                           ReachCase{"shortcut typed", CopyReceiver::Shortcut, 5500, true},
                                           ReachCase{"action macro", CopyReceiver::Action, 5100, false},
                                           ReachCase{"action typed", CopyReceiver::Action, 5500, true}),
                         [](const ::testing::TestParamInfo<ReachCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) {
                                     ch = '_';
                                 }
                             }
                             return name;
                         });

TEST(SyntheticFilterInstallTest, InstalledOnceOnTheApplication)
{
    JuxSyntheticEventFilter* first = InstallSyntheticEventFilter();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parent(), QCoreApplication::instance());
    EXPECT_EQ(InstallSyntheticEventFilter(), first);
}

TEST(WinRoiToastTest, ToastSitsCentredUnderThePinInsideTheScreen)
{
    const QRect screen(0, 0, 1920, 1040);
    EXPECT_EQ(PinWindowWinRoi::toastPosition(QRect(100, 100, 400, 200), QSize(200, 40), screen, 1.0),
              QPoint(200, 305));
    // At the bottom of the screen it stays on it.
    EXPECT_EQ(PinWindowWinRoi::toastPosition(QRect(100, 900, 400, 140), QSize(200, 40), screen, 2.0),
              QPoint(200, 1000));
}

TEST(WinRoiMessageFontTest, LargestFittingSizeElseTheSmallest)
{
    const QString text = QStringLiteral("The current sticker source window has been closed.");
    const int roomy = PinWindowWinRoi::fitMessageFontSize(text, 800, 200, 1.0);
    EXPECT_EQ(roomy, 28);
    const int tight = PinWindowWinRoi::fitMessageFontSize(text, 100, 30, 1.0);
    EXPECT_LT(tight, 28);
    EXPECT_GE(tight, 2);
    EXPECT_EQ(PinWindowWinRoi::fitMessageFontSize(text, 5, 1, 1.0), 2);
}

} // namespace winroi_test
