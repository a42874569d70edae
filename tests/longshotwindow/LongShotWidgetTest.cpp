#include "longshot/LongShotWidget.h"

#include "actionsbar/ActionsBar.h"
#include "actionsbar/MoveControl.h"
#include "base/seams/NotificationSeam.h"
#include "base/seams/PinSeam.h"
#include "base/seams/ShotHandoffSeam.h"
#include "configuration/ConfStorage.h"
#include "longshot/CropFloatPanel.h"
#include "longshot/LongImagePreview.h"
#include "longshot/LongShotDirCtrl.h"
#include "notification/JuxNotificationWindow.h"
#include "saving/JuxSaveDialogWindow.h"
#include "style/JuxStyleTheme.h"
#include "style/QssPreprocessor.h"
#include "support/ImageTools.h"
#include "support/MsgBoxAnswerer.h"
#include "support/QuietSeam.h"
#include "support/ShownPlaces.h"
#include "support/StoreFolder.h"
#include "support/fakes/FakeDesktopModel.h"
#include "utils/JuxLocalStorage.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

constexpr int kViewHeight = 300;

QImage documentImage(int repeats = 1)
{
    const QImage photo = QImage(QStringLiteral(VELMO_LONGSHOT_FIXTURES "/tall-photos.jpg"))
                             .convertToFormat(QImage::Format_RGB32);
    QImage doc(photo.width(), photo.height() * repeats, QImage::Format_RGB32);
    for (int i = 0; i < repeats; ++i) {
        for (int y = 0; y < photo.height(); ++y) {
            memcpy(doc.scanLine(i * photo.height() + y), photo.constScanLine(y), size_t(doc.bytesPerLine()));
        }
    }
    return doc;
}

int visibleNotificationCount()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        count += qobject_cast<JuxNotificationWindow*>(widget) && widget->isVisible() ? 1 : 0;
    }
    return count;
}

bool noticeShown(const QString& text)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* notice = qobject_cast<JuxNotificationWindow*>(widget);
        if (notice && notice->isVisible() && notice->textLabel()->text().contains(text)) {
            return true;
        }
    }
    return false;
}

QString& quickSaveSetting()
{
    static QString value;
    return value;
}

// 3: "Show Start/Stop Button", so a new window waits for Start/Stop.
int& initActionSetting()
{
    static int value = 3;
    return value;
}

// A page under the capture rectangle that the test scrolls; the window's grabs see its view.
class LongShotWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ConfStorage::instance()->registerConf(QStringLiteral("Save.QuickSave"), &quickSaveSetting());
        LocalStorage.init(dir.filePath(QStringLiteral("LocalStorage.data")));
        ConfStorage::instance()->registerConf(
            QStringLiteral("Screenshot.Long Screenshot.afterLongShotInitAction"), &initActionSetting());
        // Set through the store: another test file may have bound these keys first.
        ConfStorage::instance()->set(QStringLiteral("Screenshot.Long Screenshot.afterLongShotInitAction"), 3);
        LongShotWidget::setGrabberForTest(
            [this](const QRect& rect) { return document.copy(0, scrollTop, rect.width(), rect.height()); });
        window = new LongShotWidget(QRect(100, 100, document.width(), kViewHeight));
        window->show();
    }
    void TearDown() override
    {
        delete window.data();
        LongShotWidget::setGrabberForTest({});
    }

    void scrollTo(int top)
    {
        scrollTop = top;
        window->captureTick();
    }
    void scrollThrough(int from, int to, int step)
    {
        for (int t = from; step > 0 ? t < to : t > to; t += step) {
            scrollTo(t);
        }
        scrollTo(to);
    }
    QAbstractButton* button(const char* name) const
    {
        return window->actionBar()->findChild<QAbstractButton*>(QLatin1String(name));
    }

    QImage document = documentImage();
    int scrollTop = 0;
    // The pins and notices the window reaches, unwatched: no pin is made.
    QuietSeam<PinSeam> quietPins;
    QuietSeam<NotificationSeam> quietNotices;
    // Before the window: it is shown in SetUp.
    velmo::test::ShownPlaces shownPlaces;
    QPointer<LongShotWidget> window;
    velmo::test::StoreFolder dir;
};

} // namespace

// The window and its bar are each shown where they stay: a window manager may leave a window
// moved right after its map where it was mapped.
TEST_F(LongShotWindow, TheWindowAndItsBarAreShownWhereTheyStay)
{
    ASSERT_NE(window->actionBar(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->actionBar()->isVisible(); }, 5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(shownPlaces.movedSinceShown({window.data(), window->actionBar()}).join(QStringLiteral("; ")),
              QString());
}

TEST_F(LongShotWindow, HandScrollingBuildsTheWholePage)
{
    window->startStop();
    ASSERT_TRUE(window->isCapturing());
    EXPECT_FALSE(button("CopyButton")->isEnabled());
    scrollThrough(0, 1500, 47);
    EXPECT_EQ(window->sizeText(), QStringLiteral("320 x 1800"));
    EXPECT_TRUE(window->exportImage() == document.copy(0, 0, 320, 1800));
    EXPECT_TRUE(button("CopyButton")->isEnabled());
    bool found = false;
    EXPECT_EQ(window->fileNameVariable(QStringLiteral("height"), &found), QStringLiteral("1800"));
    EXPECT_TRUE(found);
    // Stop clears the capture once confirmed; the next start begins a new one.
    MsgBoxAnswerer answer(JuxMsgBox::ButtonConfirm, false);
    window->startStop();
    EXPECT_FALSE(window->isCapturing());
    EXPECT_EQ(window->stitchedLength(), 0);
}

TEST_F(LongShotWindow, ScrollingBackTrimsAtTheViewsEdgeWithAutoCrop)
{
    window->setAutoCropEnabled(true);
    window->startStop();
    scrollThrough(0, 600, 50);
    ASSERT_EQ(window->stitchedLength(), 900);
    scrollThrough(600, 300, -50);
    EXPECT_EQ(window->stitchedLength(), 600);
    EXPECT_TRUE(window->exportImage() == document.copy(0, 0, 320, 600));
    // Forward again adds content as before.
    scrollThrough(300, 700, 50);
    EXPECT_TRUE(window->exportImage() == document.copy(0, 0, 320, 1000));
}

TEST_F(LongShotWindow, ScrollingBackKeepsAllContentWithoutAutoCrop)
{
    window->setAutoCropEnabled(false);
    window->startStop();
    scrollThrough(600, 900, 50);
    scrollThrough(900, 400, -50);
    EXPECT_TRUE(window->exportImage() == document.copy(0, 400, 320, 800));
}

TEST_F(LongShotWindow, CropButtonsKeepTheViewsSide)
{
    window->setAutoCropEnabled(false);
    window->startStop();
    scrollThrough(0, 600, 50);
    scrollThrough(600, 400, -50);
    window->cropEnd();
    EXPECT_TRUE(window->exportImage() == document.copy(0, 0, 320, 700));
    window->cropStart();
    EXPECT_TRUE(window->exportImage() == document.copy(0, 400, 320, 300));
}

TEST_F(LongShotWindow, QuickSaveWritesThePageAndEndsTheWindow)
{
    ConfStorage::instance()->set(QStringLiteral("Save.QuickSave"), dir.filePath(QStringLiteral("Long.png")));
    window->startStop();
    scrollThrough(0, 900, 61);
    QSignalSpy saved(window.data(), &LongShotWidget::sigSaveFinished);
    window->quickSave();
    ASSERT_TRUE(saved.wait(30000));
    EXPECT_TRUE(saved.first().at(0).toBool());
    const QString path = saved.first().at(1).toString();
    EXPECT_TRUE(velmo::test::pngcheckPasses(path));
    EXPECT_TRUE(QImage(path).convertToFormat(QImage::Format_RGB32) == document.copy(0, 0, 320, 1200));
    EXPECT_TRUE(QTest::qWaitFor([] { return noticeShown(QStringLiteral("Saved to")); }, 3000));
    EXPECT_TRUE(QTest::qWaitFor([this] { return window.isNull(); }, 5000));
}

struct UnwritableTarget
{
    const char* name;
    // Relative paths lie in the test's folder.
    const char* path;
};

void PrintTo(const UnwritableTarget& c, std::ostream* out)
{
    *out << c.name;
}

class LongShotUnwritableQuickSave : public LongShotWindow,
                                    public ::testing::WithParamInterface<UnwritableTarget>
{
};

// A failed save must not throw the capture away: the window comes back with it and says why.
TEST_P(LongShotUnwritableQuickSave, KeepsTheCaptureAndTellsTheUser)
{
    ASSERT_TRUE(velmo::test::writeBytes(dir.filePath(QStringLiteral("plain")), QByteArrayLiteral("x")));
    const QString path = QString::fromLatin1(GetParam().path);
    ConfStorage::instance()->set(QStringLiteral("Save.QuickSave"),
                                 path.startsWith(QLatin1Char('/')) ? path : dir.filePath(path));
    window->startStop();
    scrollThrough(0, 300, 50);
    const int length = window->stitchedLength();
    QSignalSpy saved(window.data(), &LongShotWidget::sigSaveFinished);
    window->quickSave();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !saved.isEmpty(); }, 10000));
    ASSERT_FALSE(window.isNull());
    EXPECT_FALSE(window->isClosing());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->stitchedLength(), length);
    EXPECT_TRUE(button("QuickSaveButton")->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([] { return visibleNotificationCount() > 0; }, 3000));
}

INSTANTIATE_TEST_SUITE_P(
    Targets, LongShotUnwritableQuickSave,
    // /proc takes no new files, not even from root (tests may run as root, whom modes do not stop).
    ::testing::Values(UnwritableTarget{"FileInPlaceOfTheFolder", "plain/Long.png"},
                      UnwritableTarget{"ReadOnlyFolder", "/proc/Long.png"}),
    [](const ::testing::TestParamInfo<UnwritableTarget>& info) { return std::string(info.param.name); });

TEST_F(LongShotWindow, PinWithoutAnImageOrPinWindowsKeepsTheWindow)
{
    window->pinToScreen(); // nothing captured yet
    EXPECT_FALSE(window->isClosing());
    window->startStop();
    scrollThrough(0, 100, 50);
    window->pinToScreen(); // the quiet pins make none
    ASSERT_FALSE(window.isNull());
    EXPECT_FALSE(window->isClosing());
    EXPECT_GT(window->stitchedLength(), 0);
}

TEST_F(LongShotWindow, CopyLeavesTheImageOnTheClipboardAndEnds)
{
    window->startStop();
    scrollThrough(0, 200, 50);
    window->copy();
    EXPECT_TRUE(window->isClosing());
    EXPECT_TRUE(QTest::qWaitFor([this] { return window.isNull(); }, 5000));
}

TEST_F(LongShotWindow, PastTheSuperLongLengthOnlySavingIsOffered)
{
    document = documentImage(11);
    window->startStop();
    window->toggleAutoScroll();
    MsgBoxAnswerer answer(JuxMsgBox::ButtonCancel, false);
    scrollThrough(0, 29000, 149);
    // Warned once, past 28000 rows; "Stop" ends the automatic scroll, not the capture.
    EXPECT_EQ(answer.messages.size(), 1);
    EXPECT_FALSE(window->isAutoScrolling());
    EXPECT_TRUE(QTest::qWaitFor([this] { return window->isCapturing(); }, 2000));
    ASSERT_GT(window->stitchedLength(), LongShotWidget::kSuperLongLength);
    EXPECT_TRUE(window->exportImage().isNull());
    for (const char* name : {"CopyButton", "PinButton", "EditButton", "OcrButton"}) {
        EXPECT_FALSE(button(name)->isEnabled()) << name;
    }
    EXPECT_TRUE(button("SaveButton")->isEnabled());
    EXPECT_TRUE(button("QuickSaveButton")->isEnabled());
    window->copy();
    EXPECT_FALSE(window->isClosing());
}

// "Don't ask again" means "clear without asking": ticked with Cancel it must not be stored.
TEST_F(LongShotWindow, StopAsksBeforeClearingAndRemembersOnlyAConfirm)
{
    window->startStop();
    scrollThrough(0, 300, 50);
    {
        MsgBoxAnswerer answer(JuxMsgBox::ButtonCancel, true);
        window->startStop();
        EXPECT_EQ(answer.messages.size(), 1);
    }
    EXPECT_GT(window->stitchedLength(), 0);
    EXPECT_FALSE(LocalStorage.get(QStringLiteral("LongShot.StopClearConfirmNoAsk"), false).toBool());
    {
        MsgBoxAnswerer answer(JuxMsgBox::ButtonConfirm, true);
        window->startStop();
        EXPECT_EQ(answer.messages.size(), 1);
    }
    EXPECT_EQ(window->stitchedLength(), 0);
    EXPECT_TRUE(LocalStorage.get(QStringLiteral("LongShot.StopClearConfirmNoAsk"), false).toBool());
    window->startStop();
    scrollThrough(0, 100, 50);
    MsgBoxAnswerer answer(JuxMsgBox::ButtonCancel, false);
    window->startStop();
    EXPECT_TRUE(answer.messages.isEmpty());
    EXPECT_EQ(window->stitchedLength(), 0);
}

TEST_F(LongShotWindow, ChangingTheDirectionDiscardsTheCapture)
{
    window->startStop();
    scrollThrough(0, 300, 50);
    ASSERT_GT(window->stitchedLength(), 0);
    window->directionControl()->setCurrentIndex(1);
    EXPECT_EQ(window->direction(), LongShotDir::Horizontal);
    EXPECT_EQ(window->stitchedLength(), 0);
    // "Show Start/Stop Button": the new direction waits for Start/Stop.
    EXPECT_FALSE(window->isCapturing());
    EXPECT_EQ(window->cropPanel()->startButton()->toolTip(), QStringLiteral("Crop left"));
}

TEST_F(LongShotWindow, PreviewShowsTheStripAroundTheView)
{
    window->startStop();
    scrollTo(0);
    LongImagePreview* preview = window->preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(preview->geometry().intersects(window->shotRect()));
    scrollThrough(0, 1500, 47);
    const LongImagePreviewState state = preview->state();
    EXPECT_TRUE(state.atEnd);
    EXPECT_FALSE(state.atStart);
    EXPECT_TRUE(window->isCropEnabled());
    // Stop and clear takes the preview away.
    MsgBoxAnswerer answer(JuxMsgBox::ButtonConfirm, false);
    window->startStop();
    EXPECT_EQ(window->preview(), nullptr);
    EXPECT_FALSE(window->isCropEnabled());
}

TEST_F(LongShotWindow, FramesThatDoNotMatchDisableCropping)
{
    window->startStop();
    scrollThrough(0, 300, 50);
    ASSERT_TRUE(window->isCropEnabled());
    const int length = window->stitchedLength();
    QImage noise(document.width(), kViewHeight, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x) {
            noise.setPixel(x, y, qRgb((x * 131 + y * 71) % 251, (x * 17 + y * 193) % 241, (x * y) % 239));
        }
    }
    LongShotWidget::setGrabberForTest([noise](const QRect&) { return noise; });
    window->captureTick();
    EXPECT_FALSE(window->isCropEnabled());
    EXPECT_EQ(window->stitchedLength(), length);
}

// A grab taken while the page redrew (its lower half still the last grab's place) is left out,
// and the automatic scroll does not turn the wheel before the same place is grabbed whole: the
// saved page is the page.
TEST_F(LongShotWindow, AutoScrollWaitsOutATornGrab)
{
    velmo::test::FakeDesktopModel desktop;
    desktop.install();
    QCursor::setPos(QPoint(100 + document.width() / 2, 100 + kViewHeight / 2));
    ASSERT_EQ(QCursor::pos(), QPoint(100 + document.width() / 2, 100 + kViewHeight / 2));
    constexpr int kNotch = 40;
    const int lastTop = document.height() - kViewHeight;
    const auto scrolled = [&] {
        int notches = 0;
        for (const auto& wheel : desktop.wheels) {
            notches += qAbs(wheel.delta) / 120;
        }
        return std::min(lastTop, notches * kNotch);
    };
    bool torn = false;
    int lastGrabTop = 0;
    LongShotWidget::setGrabberForTest([&](const QRect& rect) {
        const int top = scrolled();
        QImage frame = document.copy(0, top, rect.width(), rect.height());
        if (!torn && top >= 200) {
            torn = true;
            const int half = rect.height() / 2;
            QPainter(&frame).drawImage(QPoint(0, half), document,
                                       QRect(0, lastGrabTop + half, rect.width(), rect.height() - half));
        } else {
            lastGrabTop = top;
        }
        return frame;
    });
    window->toggleAutoScroll();
    ASSERT_TRUE(window->isAutoScrolling());
    int wheelsAfterTear = -1;
    for (int tick = 0; tick < 2000 && window->stitchedLength() < document.height(); ++tick) {
        const bool wasTorn = torn;
        window->captureTick();
        if (torn && !wasTorn) {
            wheelsAfterTear = desktop.wheels.size();
            window->captureTick();
            EXPECT_EQ(desktop.wheels.size(), wheelsAfterTear)
                << "the wheel turned before the place was grabbed again";
        }
    }
    ASSERT_TRUE(torn);
    ASSERT_EQ(window->stitchedLength(), document.height());
    EXPECT_TRUE(window->exportImage() == document);
}

TEST_F(LongShotWindow, ShortcutActionsFollowTheButtons)
{
    EXPECT_TRUE(window->isShortcutActionEnabled(2));
    EXPECT_FALSE(window->isShortcutActionEnabled(59)); // the OCR button is disabled
    EXPECT_FALSE(window->isShortcutActionEnabled(91)); // not one of the screenshot table's
    EXPECT_FALSE(window->runShortcutAction(91));
    EXPECT_TRUE(window->runShortcutAction(0));
    EXPECT_TRUE(window->isClosing());
    // Closing: every further id is taken and ignored.
    EXPECT_FALSE(window->isShortcutActionEnabled(2));
    EXPECT_TRUE(window->runShortcutAction(2));
    EXPECT_TRUE(QTest::qWaitFor([this] { return window.isNull(); }, 5000));
}

TEST_F(LongShotWindow, ToggleAutoScrollStartsTheCapture)
{
    window->toggleAutoScroll();
    EXPECT_TRUE(window->isAutoScrolling());
    EXPECT_TRUE(window->isCapturing());
    EXPECT_TRUE(button("AutoScrollButton")->isChecked());
    window->toggleAutoScroll();
    EXPECT_FALSE(window->isAutoScrolling());
    EXPECT_TRUE(window->isCapturing());
}

// The move control drags the frame; the capture rectangle stays on the desktop and the bar
// travels by the distance the frame really moved.
TEST_F(LongShotWindow, MovedFrameStaysOnTheDesktopAndTakesTheBarAlong)
{
    auto* control = window->actionBar()->findChild<MoveControl*>();
    ASSERT_NE(control, nullptr);
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    const auto dragBy = [&](QPoint step) {
        emit control->sigMove(window->actionBar()->getPosGlobal() + step);
    };
    const QPoint barBefore = window->actionBar()->getPosGlobal();
    dragBy(QPoint(-60, -40));
    EXPECT_EQ(window->shotRect().topLeft(), QPoint(40, 60));
    EXPECT_EQ(window->actionBar()->getPosGlobal(), barBefore + QPoint(-60, -40));
    dragBy(QPoint(-90, -90));
    EXPECT_EQ(window->shotRect().topLeft(), desktop.topLeft());
    EXPECT_EQ(window->actionBar()->getPosGlobal(), barBefore - QPoint(100, 100));
    // The far side: up to the desktop's last column and row, not one short of them.
    for (int i = 0; i < 20; ++i) {
        dragBy(QPoint(90, 90));
    }
    EXPECT_EQ(window->shotRect().bottomRight(), desktop.bottomRight());
    EXPECT_EQ(window->shotRect().size(), QSize(document.width(), kViewHeight));
    // A jump of more than a third of the desktop is not a drag.
    const QRect before = window->shotRect();
    dragBy(QPoint(-desktop.width() / 2, 0));
    EXPECT_EQ(window->shotRect(), before);
}

TEST_F(LongShotWindow, BarStyleMarksStartStopAndMutesTheSize)
{
    QAbstractButton* startStop = button("StartStopButton");
    startStop->ensurePolished();
    EXPECT_EQ(startStop->palette().color(startStop->foregroundRole()), QColor(244, 67, 54));
    auto* size = window->actionBar()->findChild<QLabel*>(QStringLiteral("LongShotSizeLabel"));
    ASSERT_NE(size, nullptr);
    size->ensurePolished();
    EXPECT_EQ(size->palette().color(size->foregroundRole()),
              JuxStyleTheme::instance()->getColor(QStringLiteral("foreground/muted")));
    // 15 pt through the theme's pre-processor at the bar's scale, as every sheet's sizes go.
    const double ratio = window->actionBar()->getPixelRatio() * ActionsBar::iconSizeScale();
    EXPECT_EQ(size->font().pixelSize(), velmo::style::roundHalfUp(15 * ratio / 1.0666666666666667));
}

namespace {

// Rows repeating every 20 pixels: any multiple of the period fits a step as well as the true one.
QImage periodicDocument(int width, int height)
{
    QImage doc(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            doc.setPixel(x, y, qRgb((x * 37 + (y % 20) * 11) % 256, (x * 5) % 256, ((y % 20) * 13) % 256));
        }
    }
    return doc;
}

// The settings the export commands read, bound once for the process (the store keeps the first
// binding of a key) and set through the store.
struct ExportSettings
{
    struct Values
    {
        bool autoSave = false;
        int autoSaveTypes = 127;
        QString autoSavePattern;
        int afterSave = 0;
        bool pinAndCopy = false;
        bool postProcess = false;
        int postProcessModule = 1;
        double borderWidth = 4;
        QColor borderColor = Qt::black;
    };
    ExportSettings()
    {
        static Values* bound = [] {
            auto* v = new Values;
            ConfStorage* store = ConfStorage::instance();
            store->registerConf(QStringLiteral("Save.AutoSave.enable"), &v->autoSave);
            store->registerConf(QStringLiteral("Save.AutoSave.saveTypes"), &v->autoSaveTypes);
            store->registerConf(QStringLiteral("Save.AutoSave"), &v->autoSavePattern);
            store->registerConf(QStringLiteral("Save.AfterSaveActions"), &v->afterSave);
            store->registerConf(QStringLiteral("Screenshot.SaveAndCopy"), &v->pinAndCopy);
            store->registerConf(QStringLiteral("PostProcess.Shot.Enable"), &v->postProcess);
            store->registerConf(QStringLiteral("PostProcess.Shot.Modules"), &v->postProcessModule);
            store->registerConf(QStringLiteral("PostProcess.border.strength"), &v->borderWidth);
            store->registerConf(QStringLiteral("PostProcess.border.color"), &v->borderColor);
            return v;
        }();
        Q_UNUSED(bound);
        reset();
    }
    ~ExportSettings() { reset(); }
    void reset()
    {
        set(QStringLiteral("Save.AutoSave.enable"), false);
        set(QStringLiteral("Save.AfterSaveActions"), 0);
        set(QStringLiteral("Screenshot.SaveAndCopy"), false);
        set(QStringLiteral("PostProcess.Shot.Enable"), false);
    }
    template <class T> void set(const QString& key, const T& value)
    {
        ConfStorage::instance()->set(key, value);
    }
};

// A pin manager that keeps what it was given.
class KeptPins : public ShotHandoffSeam
{
public:
    KeptPins() { ShotHandoffSeam::install(this); }
    ~KeptPins() override { ShotHandoffSeam::install(nullptr); }
    bool pinFromMimeData(const QMimeData* mime) override
    {
        image = qvariant_cast<QImage>(mime->imageData());
        meta = GetClipMetaDataToMimeData(mime);
        return true;
    }
    QImage image;
    ClipMetaData meta;
};

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files);
}

} // namespace

// Frames the engine leaves out (no match, or more than one movement fits) are counted, and the bar
// tells the user from the first one on, without placing anything.
TEST_F(LongShotWindow, SkippedFramesAreShownInTheBar)
{
    auto* notice = window->actionBar()->findChild<QLabel*>(QStringLiteral("LongShotSkipNotice"));
    ASSERT_NE(notice, nullptr);
    QImage noise(document.width(), kViewHeight, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x) {
            noise.setPixel(x, y, qRgb((x * 131 + y * 71) % 251, (x * 17 + y * 193) % 241, (x * y) % 239));
        }
    }
    struct Case
    {
        const char* name;
        QImage page;
        std::function<void()> skip;
    };
    const Case cases[] = {
        {"a frame that matches nothing", documentImage(),
         [&] {
             document = noise;
             scrollTo(0);
         }},
        {"a step in periodic rows", periodicDocument(document.width(), 2000),
         [&] { scrollTo(scrollTop + 7); }},
    };
    for (const Case& c : cases) {
        document = c.page;
        window->startStop();
        scrollTo(0);
        const int length = window->stitchedLength();
        ASSERT_GT(length, 0) << c.name;
        EXPECT_EQ(window->skippedFrames(), 0) << c.name;
        EXPECT_FALSE(notice->isVisibleTo(window->actionBar())) << c.name;
        c.skip();
        EXPECT_EQ(window->skippedFrames(), 1) << c.name;
        EXPECT_EQ(window->stitchedLength(), length) << c.name;
        EXPECT_TRUE(notice->isVisibleTo(window->actionBar())) << c.name;
        EXPECT_EQ(notice->text(), QStringLiteral("\u26A0 1 frame skipped")) << c.name;
        c.skip();
        EXPECT_EQ(notice->text(), QStringLiteral("\u26A0 2 frames skipped")) << c.name;
        MsgBoxAnswerer answer(JuxMsgBox::ButtonConfirm, false);
        window->startStop();
        EXPECT_EQ(window->skippedFrames(), 0) << c.name;
        EXPECT_FALSE(notice->isVisibleTo(window->actionBar())) << c.name;
    }
}
// The long shot is saved automatically once, when the automatic save covers long screenshots.
TEST_F(LongShotWindow, CopyIsSavedAutomaticallyOnlyWhenLongShotsAreAmongTheTypes)
{
    const struct
    {
        const char* name;
        int types;
        int files;
    } cases[] = {{"long screenshots", 32, 1}, {"all but long screenshots", 127 & ~32, 0}};
    ExportSettings settings;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir autoDir;
        settings.set(QStringLiteral("Save.AutoSave.enable"), true);
        settings.set(QStringLiteral("Save.AutoSave.saveTypes"), c.types);
        settings.set(QStringLiteral("Save.AutoSave"), autoDir.filePath(QStringLiteral("Long_$HHmmss$.png")));
        if (!window) {
            window = new LongShotWidget(QRect(100, 100, document.width(), kViewHeight));
            window->show();
        }
        window->startStop();
        scrollThrough(0, 200, 50);
        const int length = window->stitchedLength();
        window->copy();
        EXPECT_TRUE(QTest::qWaitFor([this] { return window.isNull(); }, 5000));
        if (c.files > 0) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return filesIn(autoDir.path()).size() == c.files; }, 10000));
            EXPECT_EQ(QImage(autoDir.filePath(filesIn(autoDir.path()).first())).height(), length);
        } else {
            QTest::qWait(300);
            EXPECT_TRUE(filesIn(autoDir.path()).isEmpty());
        }
    }
}

// Copy and pin carry the capture's window title and program; "Pin and copy to clipboard" leaves
// the pinned image on the clipboard as well.
TEST_F(LongShotWindow, CopyAndPinCarryTheCapturesNamesAndPinCanCopyToo)
{
    ExportSettings settings;
    KeptPins pins;
    settings.set(QStringLiteral("Screenshot.SaveAndCopy"), true);
    window->varMap() = {{QStringLiteral("title"), QStringLiteral("Notes - Editor")},
                        {QStringLiteral("process"), QStringLiteral("editor")}};
    window->startStop();
    scrollThrough(0, 200, 50);
    QApplication::clipboard()->clear();
    window->pinToScreen();
    EXPECT_TRUE(QTest::qWaitFor([this] { return window.isNull(); }, 5000));
    ASSERT_FALSE(pins.image.isNull());
    EXPECT_EQ(pins.meta.winTitle, QStringLiteral("Notes - Editor"));
    EXPECT_EQ(pins.meta.processName, QStringLiteral("editor"));
    EXPECT_FALSE(pins.meta.hasPastePos());
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::clipboard()->mimeData()->hasImage(); }, 5000));
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    EXPECT_EQ(qvariant_cast<QImage>(copied->imageData()).size(), pins.image.size());
    EXPECT_EQ(GetClipMetaDataToMimeData(copied).winTitle, QStringLiteral("Notes - Editor"));
}

// After a quick save the file and its path go to the clipboard as "Save.AfterSaveActions" asks.
TEST_F(LongShotWindow, QuickSaveCopiesTheFileAndItsPathAsAsked)
{
    ExportSettings settings;
    settings.set(QStringLiteral("Save.AfterSaveActions"), 3);
    ConfStorage::instance()->set(QStringLiteral("Save.QuickSave"),
                                 dir.filePath(QStringLiteral("Copied.png")));
    window->startStop();
    scrollThrough(0, 200, 50);
    QSignalSpy saved(window.data(), &LongShotWidget::sigSaveFinished);
    window->quickSave();
    ASSERT_TRUE(saved.wait(30000));
    const QString path = saved.first().at(1).toString();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    EXPECT_EQ(copied->urls(), QList<QUrl>{QUrl::fromLocalFile(path)});
    EXPECT_EQ(copied->text(), QDir::toNativeSeparators(path));
}

// The border setting frames the saved long shot.
TEST_F(LongShotWindow, TheBorderSettingFramesTheSavedImage)
{
    ExportSettings settings;
    settings.set(QStringLiteral("PostProcess.Shot.Enable"), true);
    settings.set(QStringLiteral("PostProcess.Shot.Modules"), 2);
    settings.set(QStringLiteral("PostProcess.border.strength"), 6.0);
    settings.set(QStringLiteral("PostProcess.border.color"), QColor(200, 20, 30));
    ConfStorage::instance()->set(QStringLiteral("Save.QuickSave"),
                                 dir.filePath(QStringLiteral("Framed.png")));
    window->startStop();
    scrollThrough(0, 300, 50);
    const QSize stitched = window->stitchedSize();
    QSignalSpy saved(window.data(), &LongShotWidget::sigSaveFinished);
    window->quickSave();
    // A framed image is written at once, the signal may have come already.
    ASSERT_TRUE(!saved.isEmpty() || saved.wait(30000));
    const QImage framed(saved.first().at(1).toString());
    EXPECT_EQ(framed.size(), stitched + QSize(12, 12));
    EXPECT_EQ(framed.pixelColor(3, framed.height() / 2), QColor(200, 20, 30));
    EXPECT_EQ(framed.copy(6, 6, stitched.width(), stitched.height()).convertToFormat(QImage::Format_RGB32),
              document.copy(0, 0, stitched.width(), stitched.height()));
}

// With the program's save window (the default style) the long shot waits, hidden, for the window
// to end: closed without saving, the capture comes back.
TEST_F(LongShotWindow, SaveWaitsForTheSaveWindowAndComesBackWhenItIsClosed)
{
    window->startStop();
    scrollThrough(0, 200, 50);
    const int length = window->stitchedLength();
    window->saveToFile();
    JuxSaveDialogWindow* saveWindow = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* found = qobject_cast<JuxSaveDialogWindow*>(w); found && found->isVisible()) {
                    saveWindow = found;
                }
            }
            return saveWindow != nullptr;
        },
        5000));
    QTest::qWait(200);
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isClosing());
    EXPECT_FALSE(window->isVisible()) << "the capture stays out of the way while the save window is open";
    saveWindow->close();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window.isNull() && window->isVisible(); }, 5000));
    EXPECT_FALSE(window->isClosing());
    EXPECT_EQ(window->stitchedLength(), length);
}
