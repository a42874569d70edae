#include "PinTestSupport.h"

#include "base/GlobalSettings.h"
#include "configuration/ConfStorage.h"
#include "core/PinCommands.h"
#include "base/seams/PinSeam.h"
#include "base/seams/ShotHandoffSeam.h"
#include "pins/PinDatabaseManage.h"
#include "pins/PinGlowLayer.h"
#include "pins/PinGroup.h"
#include "pins/PinGroupManage.h"
#include "pins/PinRecordClearing.h"
#include "pins/PinWindowAnimation.h"
#include "pins/PinWindowData.h"
#include "pins/PinWindowRoute.h"
#include "pins/kinds/image/PinWindowPixmap.h"
#include "utils/JuxLocalStorage.h"

#include <QAbstractEventDispatcher>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QFile>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

class PinRouteTest : public PinFixture
{
protected:
    void SetUp() override
    {
        PinFixture::SetUp();
        mSaved = GlobalSettings::instance().pin;
    }
    void TearDown() override
    {
        GlobalSettings::instance().pin = mSaved;
        PinFixture::TearDown();
    }
    PinWindowPixmap* pinImage(const QImage& image)
    {
        QMimeData mime;
        mime.setImageData(image);
        bool handled = false;
        auto* pin = qobject_cast<PinWindowPixmap*>(route()->LoadPinWindowFromMimeData(&mime, &handled));
        EXPECT_EQ(handled, pin != nullptr);
        return pin;
    }
    // A restart whose pins are still coming back.
    PinWindowRoute* startRestore()
    {
        settle();
        PinWindowRoute::instance()->shutdown();
        settle();
        PinDatabaseManage::openAt(dbPath());
        PinWindowRoute* next = PinWindowRoute::instance();
        next->restoreOnStartup();
        return next;
    }
    GlobalSettings::Pin mSaved;
};

QImage readPng(const QString& path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST_F(PinRouteTest, PinnedImageIsRecordedWithItsFiles)
{
    const QImage image = makeTestImage(120, 80, qRgb(10, 20, 30));
    PinWindowPixmap* pin = pinImage(image);
    ASSERT_NE(pin, nullptr);
    settle();
    EXPECT_EQ(countRows(QStringLiteral("type = 'Image' AND pinOnScreen = 1 AND \"group\" = 'default'")), 1);
    const QString base = pin->record().saveBasename();
    EXPECT_TRUE(QFile::exists(dataDir() + QLatin1Char('/') + base + QStringLiteral(".meta")));
    EXPECT_EQ(readPng(dataDir() + QLatin1Char('/') + base + QStringLiteral(".png")), image);
    const int m = pin->windowMargin();
    EXPECT_EQ(pin->geometry().size(), QSize(120 + 2 * m, 80 + 2 * m));
    EXPECT_EQ(route()->pinCount(), 1);
}

TEST_F(PinRouteTest, RepeatedDataFollowsThePolicy)
{
    struct Case
    {
        int action;
        int pins;
        bool shakes;
        bool repeated; // the open pin answered in place of a new one
    };
    const Case cases[] = {{0, 1, false, true}, {1, 1, true, true}, {3, 2, false, false}, {7, 2, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        GlobalSettings::instance().pin.actionOnRepeatPin = c.action;
        const QImage image = makeTestImage(40, 40, qRgb(c.action, 1, 2));
        PinWindowPixmap* first = pinImage(image);
        ASSERT_NE(first, nullptr);
        settle();
        const QPoint place = first->pos();
        QMimeData again;
        again.setImageData(image);
        bool handled = true;
        bool repeated = !c.repeated;
        route()->LoadPinWindowFromMimeData(&again, &handled, &repeated);
        EXPECT_EQ(handled, !c.repeated);
        EXPECT_EQ(repeated, c.repeated);
        EXPECT_EQ(route()->pinCount(), c.pins);
        EXPECT_EQ(first->animation()->isShaking(), c.shakes);
        // A shake ends where the pin stood.
        EXPECT_TRUE(QTest::qWaitFor([first] { return !first->animation()->isShaking(); }, 3000));
        EXPECT_EQ(first->pos(), place);
        route()->clearPinsOnScreen();
        settle();
    }
}

TEST_F(PinRouteTest, ClosedPinComesBackFromTheHistoryAndDestroyRemovesEverything)
{
    PinWindowPixmap* pin = pinImage(makeTestImage(50, 50, qRgb(1, 1, 1)));
    ASSERT_NE(pin, nullptr);
    const int id = pin->recordId();
    const QString base = pin->record().saveBasename();
    EXPECT_TRUE(pin->closePin());
    settle();
    EXPECT_EQ(route()->pinCount(), 0);
    EXPECT_EQ(countRows(QStringLiteral("pinOnScreen = 0 AND closeTime IS NOT NULL")), 1);
    ASSERT_TRUE(route()->restoreLastClosedPin());
    ASSERT_EQ(route()->pins().size(), 1);
    PinWindow* back = route()->pins().first();
    EXPECT_EQ(back->recordId(), id);
    back->saveData();
    EXPECT_EQ(countRows(QStringLiteral("pinOnScreen = 1")), 1);
    back->destoryPin();
    settle();
    EXPECT_EQ(countRows(QString()), 0);
    for (const QString& file : dataFiles()) {
        EXPECT_FALSE(file.startsWith(base)) << file.toStdString();
    }
}

TEST_F(PinRouteTest, DeclinedConfirmationKeepsThePin)
{
    QList<int> bits;
    PinWindowBase::setConfirmFunction([&bits](QWidget*, const QString&, int bit) {
        bits << bit;
        return false;
    });
    PinWindowPixmap* pin = pinImage(makeTestImage(60, 60, qRgb(3, 3, 3)));
    ASSERT_NE(pin, nullptr);
    QTest::mouseDClick(pin, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    settle();
    EXPECT_EQ(bits, QList<int>{4});
    EXPECT_EQ(route()->pinCount(), 1);
    EXPECT_EQ(countRows(QStringLiteral("pinOnScreen = 1")), 1);
}

TEST_F(PinRouteTest, PinComesBackInPlaceAfterRestart)
{
    PinWindowPixmap* pin = pinImage(makeTestImage(100, 60, qRgb(5, 6, 7)));
    ASSERT_NE(pin, nullptr);
    const int id = pin->recordId();
    pin->setCenterPos(QPointF(300.5, 200.5));
    pin->zoomAt(pin->contentRect().topLeft(), 1.5);
    const QRect geometry = pin->geometry();
    settle();
    PinWindowRoute* next = restart();
    ASSERT_EQ(next->pins().size(), 1);
    PinWindow* back = next->pins().first();
    EXPECT_EQ(back->recordId(), id);
    EXPECT_EQ(back->geometry(), geometry);
    EXPECT_DOUBLE_EQ(back->scale(), 1.5);
}

// Just after the map a window manager can report a pin at its new frame's origin and never report
// the frame's move to the place the pin asked for: that report is no move of the pin, a later one is.
TEST_F(PinRouteTest, APlaceReportedBeforeThePinShowsIsNotTakenForAMove)
{
    struct Case
    {
        const char* when;
        bool shownFirst;
        bool followed;
    };
    const Case cases[] = {{"before the pin shows", false, false}, {"once the pin shows", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        PinWindowPixmap* pin = pinImage(makeTestImage(100, 60, qRgb(5, 6, 7)));
        ASSERT_NE(pin, nullptr);
        pin->setCenterPos(QPointF(300.5, 200.5));
        settle();
        PinWindowRoute::instance()->shutdown();
        settle();
        PinDatabaseManage::openAt(dbPath());
        PinWindowRoute* next = PinWindowRoute::instance();
        next->loadOnScreenPins(true);
        ASSERT_EQ(next->pins().size(), 1);
        PinWindow* back = next->pins().first();
        QWindow* window = back->windowHandle();
        ASSERT_NE(window, nullptr);
        ASSERT_FALSE(window->isExposed());
        if (c.shownFirst) {
            ASSERT_TRUE(waitFor([window]() { return window->isExposed(); }));
        }
        const QRect placed = back->geometry();
        const QRect corner(QPoint(0, 0), placed.size());
        QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(window, corner);
        settle();
        const QRect expected = c.followed ? corner : placed;
        EXPECT_EQ(back->geometry(), expected);
        PinWindowRoute* after = restart();
        ASSERT_EQ(after->pins().size(), 1);
        EXPECT_EQ(after->pins().first()->geometry(), expected);
        after->closeAllPin();
        settle();
    }
}

// A start reopens its pins one per turn of the event loop, their pictures read on the pool, so
// a command or input waiting in the loop is served between two pins, not after all of them.
TEST_F(PinRouteTest, AStartReopensItsPinsOnePerTurnOfTheEventLoop)
{
    constexpr int kPins = 6;
    for (int i = 0; i < kPins; ++i) {
        ASSERT_NE(pinImage(makeTestImage(40 + i, 30, qRgb(i * 40, 10, 20))), nullptr);
    }
    PinWindowRoute* next = startRestore();
    EXPECT_TRUE(next->isRestoring());
    EXPECT_LT(next->pins().size(), kPins);
    EXPECT_TRUE(LocalStorage.get(QStringLiteral("LoadOnScreenPinError"), false).toBool());

    QList<int> openAtEachTurn;
    QTimer turns;
    turns.setInterval(0);
    QObject::connect(&turns, &QTimer::timeout, [&] { openAtEachTurn << next->pins().size(); });
    turns.start();
    ASSERT_TRUE(QTest::qWaitFor([next] { return !next->isRestoring(); }, 30000));
    turns.stop();
    for (int i = 1; i < openAtEachTurn.size(); ++i) {
        EXPECT_LE(openAtEachTurn.at(i) - openAtEachTurn.at(i - 1), 1) << i;
    }
    EXPECT_EQ(next->pins().size(), kPins);
    EXPECT_FALSE(LocalStorage.contains(QStringLiteral("LoadOnScreenPinError")));
}

// The pictures are read ahead, several at once and finishing in any order: every pin still
// comes back in its order, at its place and with its own picture.
TEST_F(PinRouteTest, PinsReopenedInTurnsKeepTheirOrderPlacesAndPictures)
{
    constexpr int kPins = 7;
    QList<int> ids;
    QList<QRect> places;
    QList<QImage> pictures;
    for (int i = 0; i < kPins; ++i) {
        // The larger pictures first, so the later, smaller ones are read sooner.
        const QImage picture = makeTestImage(400 - i * 40, 30 + i, qRgb(i * 30, 200 - i * 20, 40));
        PinWindowPixmap* pin = pinImage(picture);
        ASSERT_NE(pin, nullptr);
        pin->setCenterPos(QPointF(200 + i * 90, 150 + i * 60));
        ids << pin->recordId();
        places << pin->geometry();
        pictures << picture;
    }
    settle();
    PinWindowRoute* next = restart();
    ASSERT_EQ(next->pins().size(), kPins);
    for (int i = 0; i < kPins; ++i) {
        SCOPED_TRACE(i);
        auto* back = qobject_cast<PinWindowPixmap*>(next->pins().at(i));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->recordId(), ids.at(i));
        EXPECT_EQ(back->geometry(), places.at(i));
        EXPECT_EQ(back->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), pictures.at(i));
    }
}

// Start-up work that holds the event loop waits until the pins are back, one piece a turn; with
// no restore running it runs at once, and not at all once its owner is gone.
TEST_F(PinRouteTest, WorkWaitingForTheRestoreRunsAfterTheLastPinOnePieceATurn)
{
    constexpr int kPins = 4;
    for (int i = 0; i < kPins; ++i) {
        ASSERT_NE(pinImage(makeTestImage(60 + i, 40, qRgb(i * 50, 20, 90))), nullptr);
    }
    PinWindowRoute* next = startRestore();
    ASSERT_TRUE(next->isRestoring());

    QObject owner;
    auto gone = std::make_unique<QObject>();
    QList<int> pinsSeen;
    int turn = 0;
    QList<int> turnsSeen;
    QTimer turns;
    turns.setInterval(0);
    QObject::connect(&turns, &QTimer::timeout, [&] { ++turn; });
    turns.start();
    PinSeam& seam = PinSeam::current();
    seam.whenRestored(&owner, [&] {
        pinsSeen << next->pins().size();
        turnsSeen << turn;
    });
    bool ranForGone = false;
    seam.whenRestored(gone.get(), [&] { ranForGone = true; });
    seam.whenRestored(&owner, [&] {
        pinsSeen << next->pins().size();
        turnsSeen << turn;
    });
    gone.reset();
    EXPECT_TRUE(pinsSeen.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pinsSeen.size() == 2; }, 30000));
    turns.stop();
    EXPECT_FALSE(next->isRestoring());
    EXPECT_EQ(pinsSeen, QList<int>({kPins, kPins}));
    EXPECT_GT(turnsSeen.at(1), turnsSeen.at(0));
    settle();
    EXPECT_FALSE(ranForGone);

    bool atOnce = false;
    seam.whenRestored(&owner, [&] { atOnce = true; });
    EXPECT_TRUE(atOnce);
}

// The pins of the last run come back as they were: a start with many of them would otherwise
// paint every pin's fade-in step by step, all at once, for a second. A new pin still fades in.
TEST_F(PinRouteTest, PinsOfTheLastRunComeBackWithoutTheFadeInOfANewPin)
{
    constexpr int kPins = 3;
    for (int i = 0; i < kPins; ++i) {
        PinWindowPixmap* pin = pinImage(makeTestImage(50 + i, 40, qRgb(20, i * 60, 90)));
        ASSERT_NE(pin, nullptr);
        ASSERT_NE(pin->animation(), nullptr);
        EXPECT_TRUE(pin->animation()->isFading());
    }
    PinWindowRoute* next = startRestore();
    QList<PinWindow*> seen;
    QTimer turns;
    turns.setInterval(0);
    // Each pin as soon as it is there: a fade-in lasts a second, far longer than a turn.
    const auto look = [&] {
        for (PinWindow* pin : next->pins()) {
            if (seen.contains(pin)) {
                continue;
            }
            seen << pin;
            SCOPED_TRACE(seen.size());
            ASSERT_NE(pin->animation(), nullptr);
            EXPECT_FALSE(pin->animation()->isFading());
            ASSERT_NE(pin->animation()->glow(), nullptr);
            EXPECT_EQ(pin->animation()->glow()->color(), pin->animation()->currentColor());
            EXPECT_NE(pin->animation()->glow()->color(), QColor(Qt::white));
        }
    };
    QObject::connect(&turns, &QTimer::timeout, look);
    turns.start();
    ASSERT_TRUE(QTest::qWaitFor([next] { return !next->isRestoring(); }, 30000));
    turns.stop();
    look();
    ASSERT_EQ(next->pins().size(), kPins);
    EXPECT_EQ(seen.size(), kPins);
}

// A pin of the last run is made in one turn, gets its native window and its store in a later
// one and is shown in a third, a frame after its making: no turn carries two of them.
TEST_F(PinRouteTest, ARestoredPinIsMadePreparedAndShownInTurnsOfTheirOwn)
{
    constexpr int kPins = 3;
    for (int i = 0; i < kPins; ++i) {
        ASSERT_NE(pinImage(makeTestImage(70 + i, 50, qRgb(i * 70, 40, 40))), nullptr);
    }
    PinWindowRoute* next = startRestore();
    struct Seen
    {
        int made = -1;
        int prepared = -1;
        int shown = -1;
        bool storeReadyAtShow = false;
    };
    std::map<PinWindow*, Seen> seen;
    int turn = 0;
    // Looked at between two turns of the loop.
    const auto look = [&] {
        ++turn;
        for (PinWindow* pin : next->pins()) {
            Seen& s = seen[pin];
            if (s.made < 0) {
                s.made = turn;
            }
            if (s.prepared < 0 && pin->internalWinId() != WId(0)) {
                s.prepared = turn;
            }
            if (s.shown < 0 && pin->isVisible()) {
                s.shown = turn;
                s.storeReadyAtShow = pin->backingStore() && pin->backingStore()->size() == pin->size();
            }
        }
    };
    const QMetaObject::Connection between =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, look);
    ASSERT_TRUE(QTest::qWaitFor([next] { return !next->isRestoring(); }, 30000));
    QObject::disconnect(between);
    ASSERT_EQ(seen.size(), size_t(kPins));
    for (const auto& [pin, s] : seen) {
        SCOPED_TRACE(next->pins().indexOf(pin));
        EXPECT_GT(s.prepared, s.made) << "its native window came in the turn that made it";
        EXPECT_GT(s.shown, s.prepared) << "it was shown in the turn that made its native window";
        EXPECT_TRUE(s.storeReadyAtShow);
        EXPECT_TRUE(pin->isVisible());
    }
}

// All pins hidden while a made pin waits for its show: it stays hidden with the others and comes
// back with them.
TEST_F(PinRouteTest, APinWaitingForItsShowStaysHiddenWhenAllPinsAreHidden)
{
    constexpr int kPins = 3;
    for (int i = 0; i < kPins; ++i) {
        ASSERT_NE(pinImage(makeTestImage(60 + i, 60, qRgb(40, i * 70, 40))), nullptr);
    }
    PinWindowRoute* next = startRestore();
    QTimer turns;
    turns.setInterval(0);
    bool hid = false;
    QObject::connect(&turns, &QTimer::timeout, [&] {
        if (!hid && !next->pins().isEmpty() && !next->pins().constLast()->isVisible()) {
            next->setAllPinsHidden(true, QList<PinWindow*>());
            hid = true;
        }
    });
    turns.start();
    ASSERT_TRUE(QTest::qWaitFor([next] { return !next->isRestoring(); }, 30000));
    turns.stop();
    ASSERT_TRUE(hid);
    ASSERT_EQ(next->pins().size(), kPins);
    for (PinWindow* pin : next->pins()) {
        EXPECT_FALSE(pin->isVisible());
    }
    next->setAllPinsHidden(false, QList<PinWindow*>());
    for (PinWindow* pin : next->pins()) {
        EXPECT_TRUE(pin->isVisible());
    }
}

// A new pin's store is made at its show and its pages made resident on the pool, so its first
// paint does not fault them in one by one on the GUI thread.
TEST_F(PinRouteTest, ANewPinsStoreIsResidentBeforeItsFirstPaint)
{
    PinWindowPixmap* pin = pinImage(makeTestImage(640, 400, qRgb(30, 60, 90)));
    ASSERT_NE(pin, nullptr);
    // No event is handled meanwhile: no paint has touched the store.
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(10000));
    QBackingStore* store = pin->backingStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->size(), pin->size());
    QPaintDevice* device = store->paintDevice();
    ASSERT_TRUE(device && device->devType() == QInternal::Image);
    const auto* image = static_cast<const QImage*>(device);
    const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<uintptr_t>(image->constBits());
    const uintptr_t first = (start + page - 1) & ~(page - 1);
    const uintptr_t end = (start + uintptr_t(image->sizeInBytes())) & ~(page - 1);
    ASSERT_GT(end, first);
    std::vector<unsigned char> resident((end - first) / page);
    ASSERT_EQ(mincore(reinterpret_cast<void*>(first), end - first, resident.data()), 0);
    EXPECT_EQ(std::count_if(resident.begin(), resident.end(), [](unsigned char r) { return (r & 1) == 0; }), 0);
}

// Ending the program while its pins come back is no crash: the pins not reopened yet stay on
// screen in their rows and all come back at the next start.
TEST_F(PinRouteTest, PinsNotReopenedWhenTheProgramEndsComeBackAtTheNextStart)
{
    constexpr int kPins = 6;
    for (int i = 0; i < kPins; ++i) {
        ASSERT_NE(pinImage(makeTestImage(40 + i, 30, qRgb(10, i * 40, 20))), nullptr);
    }
    PinWindowRoute* next = startRestore();
    QElapsedTimer waited;
    waited.start();
    while (next->pins().size() < 2 && !waited.hasExpired(30000)) {
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(next->isRestoring());
    next->shutdown();
    EXPECT_FALSE(LocalStorage.contains(QStringLiteral("LoadOnScreenPinError")));
    EXPECT_EQ(restart()->pins().size(), kPins);
}

// Pins made in one second keep their own files across a restart.
TEST_F(PinRouteTest, ManyPinsInOneSecondKeepTheirOwnFiles)
{
    GlobalSettings::instance().pin.actionOnRepeatPin = 3;
    QList<QImage> images;
    QStringList names;
    for (int i = 0; i < 16; ++i) {
        images << makeTestImage(30 + i, 30, qRgb(i * 10, 0, 0));
        PinWindowPixmap* pin = pinImage(images.last());
        ASSERT_NE(pin, nullptr);
        names << pin->record().saveBasename();
    }
    names.removeDuplicates();
    EXPECT_EQ(names.size(), 16);
    settle();
    PinWindowRoute* next = restart();
    ASSERT_EQ(next->pins().size(), 16);
    QList<int> widths;
    for (PinWindow* pin : next->pins()) {
        auto* image = qobject_cast<PinWindowPixmap*>(pin);
        ASSERT_NE(image, nullptr);
        const QImage shown = image->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        const int index = shown.width() - 30;
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 16);
        EXPECT_EQ(shown, images.at(index));
        widths << shown.width();
    }
    std::sort(widths.begin(), widths.end());
    EXPECT_EQ(widths.first(), 30);
    EXPECT_EQ(widths.last(), 45);
}

// Files that are there but cannot be read are kept with their record; only missing files
// end the record.
TEST_F(PinRouteTest, RestoreDeletesOnlyWhatIsMissing)
{
    struct Case
    {
        const char* name;
        bool breakMeta;
        bool removeMeta;
        bool breakPng;
        bool removePng;
        bool rowKept;
    };
    const Case cases[] = {
        {"damaged data file", true, false, false, false, true},
        {"missing data file", false, true, false, false, false},
        {"damaged image", false, false, true, false, true},
        {"missing image", false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PinWindowPixmap* pin =
            pinImage(makeTestImage(40, 40, qRgb(9, 9, int(c.breakMeta) + 2 * int(c.breakPng))));
        ASSERT_NE(pin, nullptr);
        const int id = pin->recordId();
        const QString base = dataDir() + QLatin1Char('/') + pin->record().saveBasename();
        settle();
        PinWindowRoute::instance()->shutdown();
        settle();
        const QString meta = base + QStringLiteral(".meta");
        const QString png = base + QStringLiteral(".png");
        if (c.breakMeta) {
            QFile file(meta);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("\xff\xff\xff\xf0 damaged", 12));
        }
        if (c.breakPng) {
            QFile file(png);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("not a png at all");
        }
        if (c.removeMeta) {
            QFile::remove(meta);
        }
        if (c.removePng) {
            QFile::remove(png);
        }
        PinWindowRoute* next = restart();
        EXPECT_EQ(next->pinCount(), 0);
        EXPECT_EQ(countRows(QStringLiteral("id = %1").arg(id)), c.rowKept ? 1 : 0);
        if (c.rowKept) {
            EXPECT_EQ(countRows(QStringLiteral("id = %1 AND pinOnScreen = 0").arg(id)), 1);
            EXPECT_TRUE(QFile::exists(meta));
            EXPECT_TRUE(QFile::exists(png));
        } else {
            EXPECT_FALSE(QFile::exists(meta));
            EXPECT_FALSE(QFile::exists(png));
        }
        route()->clearPinHistory();
    }
}

namespace {

// A kind whose rebuild looks at the crash guard as stored on disk, or throws.
struct GuardProbe
{
    QString storagePath;
    bool throwOnRebuild = false;
    QList<QVariant> guardSeen;

    PinWindowKind kind()
    {
        PinWindowKind probe;
        probe.name = QStringLiteral("Probe");
        probe.typeFlag = 1;
        probe.priority = -10;
        probe.fromMimeData = [](const QMimeData*) -> PinWindow* { return nullptr; };
        probe.fromDataItem = [this](PinDataItem& item) -> PinWindow* {
            QSettings stored(storagePath, QSettings::IniFormat);
            guardSeen << stored.value(QStringLiteral("LoadOnScreenPinError"));
            if (throwOnRebuild) {
                throw std::runtime_error("rebuild failed");
            }
            item.setRestoreKept(true);
            return nullptr;
        };
        return probe;
    }
};

} // namespace

// The guard is on disk while the reload runs, so a crash during it blocks the next reload.
TEST_F(PinRouteTest, CrashGuardIsStoredBeforeTheReloadAndClearedAfter)
{
    insertRow(QStringLiteral("Probe"), QStringLiteral("default"), true, QString(), QStringLiteral("p-0"));
    GuardProbe probe;
    probe.storagePath = localStoragePath();
    route()->registerKindForTest(probe.kind());
    route()->loadOnScreenPins(false);
    ASSERT_EQ(probe.guardSeen.size(), 1);
    EXPECT_TRUE(probe.guardSeen.first().toBool());
    EXPECT_FALSE(LocalStorage.contains(QStringLiteral("LoadOnScreenPinError")));
    EXPECT_EQ(countRows(QStringLiteral("pinOnScreen = 1")), 1);
}

// Writing the guard waits for the disk; a start with no pin to reopen does not write it, in
// either reload, and leaves the local store's file as it was.
TEST_F(PinRouteTest, AReloadWithNothingToReopenLeavesTheLocalStoreUnwritten)
{
    settle();
    LocalStorage.save();
    QFile::remove(localStoragePath());
    ASSERT_FALSE(QFile::exists(localStoragePath()));
    PinWindowRoute* next = startRestore();
    ASSERT_TRUE(QTest::qWaitFor([next] { return !next->isRestoring(); }, 30000));
    next->loadOnScreenPins(false);
    LocalStorage.save();
    EXPECT_FALSE(QFile::exists(localStoragePath()));
    EXPECT_FALSE(LocalStorage.contains(QStringLiteral("LoadOnScreenPinError")));
}

TEST_F(PinRouteTest, FailedReloadClosesThePinsAndBlocksTheNextReloadOnce)
{
    insertRow(QStringLiteral("Probe"), QStringLiteral("default"), true, QString(), QStringLiteral("p-0"));
    GuardProbe probe;
    probe.storagePath = localStoragePath();
    probe.throwOnRebuild = true;
    route()->registerKindForTest(probe.kind());
    route()->loadOnScreenPins(false);
    EXPECT_EQ(countRows(QStringLiteral("pinOnScreen = 1")), 0);
    EXPECT_TRUE(LocalStorage.get(QStringLiteral("LoadOnScreenPinError"), false).toBool());

    insertRow(QStringLiteral("Probe"), QStringLiteral("default"), true, QString(), QStringLiteral("p-1"));
    probe.guardSeen.clear();
    route()->loadOnScreenPins(false);
    EXPECT_TRUE(probe.guardSeen.isEmpty());
    EXPECT_EQ(countRows(QStringLiteral("pinOnScreen = 1")), 0);
    EXPECT_FALSE(LocalStorage.contains(QStringLiteral("LoadOnScreenPinError")));
}

TEST_F(PinRouteTest, HistoryIsTrimmedToItsSize)
{
    GlobalSettings::instance().pin.maxHistoryCount = 2;
    for (int i = 0; i < 5; ++i) {
        insertRow(QStringLiteral("Text"), QStringLiteral("default"), false,
                  QStringLiteral("2026-01-01T10:00:0%1.000").arg(i), QStringLiteral("h-%1").arg(i));
    }
    insertRow(QStringLiteral("Text"), QStringLiteral("other"), false, QStringLiteral("2026"),
              QStringLiteral("o"));
    route()->removeExcessClosedPins();
    EXPECT_EQ(countRows(QStringLiteral("\"group\" = 'default'")), 2);
    EXPECT_EQ(countRows(QStringLiteral("saveBasename IN ('h-3', 'h-4')")), 2);
    EXPECT_EQ(countRows(QStringLiteral("\"group\" = 'other'")), 1);
    EXPECT_TRUE(PinRecordClearing::instance().clearPinHistory());
    EXPECT_EQ(countRows(QString()), 0);
    EXPECT_FALSE(PinRecordClearing::instance().clearPinHistory());
}

TEST_F(PinRouteTest, ClearingOnScreenDestroysOpenPins)
{
    pinImage(makeTestImage(40, 40, qRgb(1, 2, 3)));
    pinImage(makeTestImage(40, 40, qRgb(3, 2, 1)));
    settle();
    EXPECT_TRUE(PinRecordClearing::instance().clearPinsOnScreen());
    settle();
    EXPECT_EQ(route()->pinCount(), 0);
    EXPECT_EQ(countRows(QString()), 0);
    EXPECT_TRUE(dataFiles().isEmpty()) << dataFiles().join(QLatin1Char(' ')).toStdString();
}

TEST_F(PinRouteTest, CloseAllAndHideAll)
{
    PinWindowPixmap* a = pinImage(makeTestImage(40, 40, qRgb(1, 0, 0)));
    PinWindowPixmap* b = pinImage(makeTestImage(40, 40, qRgb(0, 1, 0)));
    ASSERT_TRUE(a && b);
    route()->setAllPinsHidden(true, QList<PinWindow*>());
    EXPECT_FALSE(a->isVisible());
    EXPECT_FALSE(b->isVisible());
    EXPECT_TRUE(route()->isAllPinsHidden());
    PinWindowPixmap* c = pinImage(makeTestImage(40, 40, qRgb(0, 0, 1)));
    EXPECT_TRUE(a->isVisible() && b->isVisible() && c->isVisible());
    route()->closeAllPin();
    settle();
    EXPECT_EQ(route()->pinCount(), 0);
    EXPECT_EQ(countRows(QStringLiteral("pinOnScreen = 0")), 3);
}

TEST_F(PinRouteTest, ScreenshotHandOffAndPinCommandsReachTheManager)
{
    route();
    QMimeData mime;
    mime.setImageData(makeTestImage(50, 30, qRgb(4, 4, 4)));
    EXPECT_TRUE(ShotHandoffSeam::current().pinFromMimeData(&mime));
    EXPECT_EQ(PinSeam::current().pinCount(), 1);
    // Data that no kind takes.
    QMimeData empty;
    empty.setData(QStringLiteral("application/x-velmo-unknown"), "no image");
    EXPECT_FALSE(ShotHandoffSeam::current().pinFromMimeData(&empty));
    // The commands on all pins: their images saved, their display mode switched.
    QTemporaryDir folder;
    PinCommands::setSaveFileNameFunction([](const QString& suffix) -> QString { return QStringLiteral("all.") + suffix; });
    PinCommands::saveAllPinImageTo(folder.path());
    PinCommands::setSaveFileNameFunction({});
    const QImage saved(folder.filePath(QStringLiteral("all_(0).png")));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_ARGB32), makeTestImage(50, 30, qRgb(4, 4, 4)));
    PinWindow* pin = route()->pins().value(0);
    ASSERT_NE(pin, nullptr);
    PinCommands::setAllPinToRoiMode();
    EXPECT_EQ(pin->displayMode(), 1);
    PinCommands::unsetAllPinToRoiMode();
    EXPECT_EQ(pin->displayMode(), 0);
}

// Rows of a group lost with a reset configuration come back in the default group.
TEST_F(PinRouteTest, RowsOfUnknownGroupsJoinTheDefaultGroup)
{
    PinWindowPixmap* pin = pinImage(makeTestImage(40, 40, qRgb(8, 8, 8)));
    ASSERT_NE(pin, nullptr);
    const int id = pin->recordId();
    settle();
    PinWindowRoute::instance()->shutdown();
    PinDatabaseManage::openAt(dbPath());
    PinDatabaseManage::instance()->changePinToGroup(id, QStringLiteral("18c2f0a1b2c"));
    // A kind that is never rebuilt at start-up keeps its row.
    insertRow(QStringLiteral("WinRoi"), QString(), true, QString(), QStringLiteral("nogroup"));
    PinWindowRoute* next = restart();
    EXPECT_EQ(next->pinCount(), 1);
    EXPECT_EQ(countRows(QStringLiteral("\"group\" = 'default'")), 2);
}

TEST_F(PinRouteTest, RemovedCurrentGroupFallsBackToDefault)
{
    PinGroupManage* groups = PinWindowRoute::groupManage();
    ConfStorage* store = groups->store();
    PinGroup made(QStringLiteral("Work"));
    store->createDynamicConf(made.confKey(), made.json, nullptr);
    ASSERT_NE(groups->findGroup(made.id()), nullptr);
    route()->switchGroup(made.id());
    EXPECT_EQ(groups->currentGroupId(), made.id());
    store->removeDynamicConf(made.confKey());
    EXPECT_EQ(groups->currentGroupId(), QStringLiteral("default"));
    ASSERT_NE(groups->currentGroup(), nullptr);
    EXPECT_EQ(groups->currentGroup()->id(), QStringLiteral("default"));
}

TEST_F(PinRouteTest, SwitchingGroupsKeepsEachGroupsPins)
{
    PinGroupManage* groups = PinWindowRoute::groupManage();
    PinGroup made(QStringLiteral("Other"));
    groups->store()->createDynamicConf(made.confKey(), made.json, nullptr);
    pinImage(makeTestImage(40, 40, qRgb(1, 9, 9)));
    route()->switchGroup(made.id());
    settle();
    EXPECT_EQ(route()->pinCount(), 0);
    EXPECT_EQ(countRows(QStringLiteral("pinOnScreen = 1 AND \"group\" = 'default'")), 1);
    route()->switchGroup(QStringLiteral("default"));
    EXPECT_EQ(route()->pinCount(), 1);
    route()->switchGroup(QStringLiteral("no-such-group"));
    EXPECT_EQ(groups->currentGroupId(), QStringLiteral("default"));
    groups->store()->removeDynamicConf(made.confKey());
}
