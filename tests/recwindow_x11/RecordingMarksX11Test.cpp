// The marks drawn on the recording frame are in the recording as the screen showed them: every
// kind the frame's tools draw while recording, drawn with the mouse over a still backdrop, the
// recording exported as MP4 through the playback window, one of its pictures taken out with
// ffmpeg and compared pixel by pixel with the screen inside the area, within what the codec
// changes. VELMO_MARKS_SEED repeats a run's places.
#include "editor/EditItemMeta.h"
#include "editor/InitMarkEdit.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/TrigerGraphicView.h"
#include "movie/config/JuxMovieConfig.h"
#include "movie/export/JuxPlaybackExportDialog.h"
#include "movie/recorder/JuxMultiTrackRecorder.h"
#include "movie/widgets/JuxRecordButton.h"
#include "recording/RecordingScratch.h"
#include "recording/ScreenPlaybackWindow.h"
#include "recording/ScreenRecordWindow.h"
#include "screenmanager/JuxScreenManager.h"
#include "utils/JuxLocalStorage.h"

#include "PictureOnlyRecording.h"
#include "support/ChildProcess.h"
#include "support/PatternWindow.h"
#include "support/StoreFolder.h"

#include <QApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>

extern "C" bool velmoRecordingLibraryIdle();

namespace recordingmarks {

constexpr int kMarksSettleMs = 30000;
const QRect kArea(200, 150, 480, 320);
const QColor kBackdrop(96, 120, 150);

// Finishes the export dialog on its completion page.
class ExportFinisher
{
public:
    ExportFinisher()
    {
        QObject::connect(&mTimer, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<JuxPlaybackExportDialog*>(widget);
                auto* stack =
                    dialog ? dialog->findChild<QStackedWidget*>(QStringLiteral("stackedWidget")) : nullptr;
                if (stack && dialog->isVisible() &&
                    stack->currentWidget()->objectName() == QLatin1String("pageComplete")) {
                    dialog->findChild<QPushButton*>(QStringLiteral("btnComplete"))->click();
                }
            }
        });
        mTimer.start(10);
    }

private:
    QTimer mTimer;
};

// The screen as the X server holds it, inside the area.
QImage screenArea()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen->grabWindow(0, kArea.x(), kArea.y(), kArea.width(), kArea.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// A mouse event as the window system delivers it to the canvas, the button held as given.
void sendMouse(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    QMouseEvent event(type, local, local, target->mapToGlobal(local), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// Whether every pixel within two of (x, y) has this opacity: away from the marks' edges, which
// the codec blurs.
bool allAround(const QImage& drawn, int x, int y, int alpha)
{
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint p(x + dx, y + dy);
            if (drawn.rect().contains(p) && qAlpha(drawn.pixel(p)) != alpha) {
                return false;
            }
        }
    }
    return true;
}

int channelDistance(QRgb a, QRgb b)
{
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

class RecordingMarksX11 : public ::testing::Test
{
protected:
    RecordingMarksX11() : mRecordBefore(gJuxMovieConfig.record), mPlaybackBefore(gJuxMovieConfig.playback)
    {
        LocalStorage.init(mStore.filePath(QStringLiteral("LocalStorage.data")));
        if (!JuxScreenManager::isInited()) {
            JuxScreenManager::init({});
        }
        // As the program does at its start, before any canvas exists.
        initMarkEdit();
        recordPictureOnly(gJuxMovieConfig.record);
        // The export draws nothing of its own over the picture: no pointer, no progress.
        gJuxMovieConfig.playback.mouse.enable = false;
        gJuxMovieConfig.playback.progress.enable = false;
        gJuxMovieConfig.playback.encodeFormat = 0;
        gJuxMovieConfig.encode.qualityLevel = 2;
    }
    ~RecordingMarksX11() override
    {
        delete ScreenRecordWindow::current();
        delete ScreenPlaybackWindow::current();
        EXPECT_TRUE(QTest::qWaitFor([] { return velmoRecordingLibraryIdle(); }, kMarksSettleMs));
        gJuxMovieConfig.record = mRecordBefore;
        gJuxMovieConfig.playback = mPlaybackBefore;
        RecordingScratch::cleanupNow();
    }

    velmo::test::StoreFolder mStore;
    JuxMovieConfig::Record mRecordBefore;
    JuxMovieConfig::Playback mPlaybackBefore;
};

// The kinds drawn in one recording: every kind the frame's tools draw while recording but the
// spotlight, which dims all of the canvas but its own rectangle (what the other marks keep clear
// could not be told there), and the spotlight alone.
struct MarksCase
{
    const char* name;
    bool spotlight;
};

void PrintTo(const MarksCase& c, std::ostream* os)
{
    *os << c.name;
}

class RecordingMarks : public RecordingMarksX11, public ::testing::WithParamInterface<MarksCase>
{
};

TEST_P(RecordingMarks, TheExportedMp4ShowsTheMarksAsTheyWereDrawnAndTheScreenShowedThem)
{
    bool seeded = false;
    const quint32 seed = quint32(qEnvironmentVariableIntValue("VELMO_MARKS_SEED", &seeded));
    QRandomGenerator random(seeded ? seed : QRandomGenerator::global()->generate());
    const quint32 used = seeded ? seed : random.generate();
    random.seed(used);
    std::printf("marks seed %u (VELMO_MARKS_SEED repeats it)\n", used);

    QImage plain(kArea.size(), QImage::Format_RGB32);
    plain.fill(kBackdrop);
    velmo::test::PatternWindow backdrop(kArea, plain);
    backdrop.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&backdrop));

    QPointer<ScreenRecordWindow> window =
        ScreenRecordWindow::open(kArea, {{QStringLiteral("title"), QStringLiteral("marks")}});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    TrigerGraphicView* view = window->view();
    TrigerGraphicEditManage* marks = window->editManager();
    ASSERT_TRUE(view && marks);

    // Each kind in a cell of its own, a drag at a random place in it (and two letters for a text).
    QStringList kinds;
    for (const QString& name : EditItemMeta::registeredNames()) {
        const EditItemMeta* meta = EditItemMeta::get(name);
        if (meta && meta->canCreate() && !meta->unavailableWhileRecording &&
            meta->createMode != EditItemMeta::CreateNever &&
            (name == QLatin1String("HighLight")) == GetParam().spotlight) {
            kinds << name;
        }
    }
    // VELMO_MARKS_KINDS draws only the kinds it names (comma-separated).
    if (qEnvironmentVariableIsSet("VELMO_MARKS_KINDS")) {
        kinds = qEnvironmentVariable("VELMO_MARKS_KINDS").split(QLatin1Char(','));
    }
    ASSERT_GE(kinds.size(), 1);
    const int columns = 4;
    const QSize cell(kArea.width() / columns, kArea.height() / ((kinds.size() + columns - 1) / columns));
    QWidget* canvas = view->viewport();
    for (int i = 0; i < kinds.size(); ++i) {
        const QRect box(QPoint((i % columns) * cell.width(), (i / columns) * cell.height()), cell);
        const QPoint from = box.topLeft() + QPoint(8 + int(random.bounded(box.width() / 3)),
                                                   8 + int(random.bounded(box.height() / 3)));
        const QPoint to = box.bottomRight() - QPoint(8 + int(random.bounded(box.width() / 4)),
                                                     8 + int(random.bounded(box.height() / 4)));
        marks->switchEditTypeTo(kinds.at(i));
        ASSERT_TRUE(marks->isEditMode()) << qPrintable(kinds.at(i));
        sendMouse(canvas, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int step = 1; step <= 6; ++step) {
            sendMouse(canvas, QEvent::MouseMove, from + (to - from) * step / 6, Qt::NoButton, Qt::LeftButton);
        }
        sendMouse(canvas, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        if (kinds.at(i) == QLatin1String("Text")) {
            QTest::keyClicks(canvas, QStringLiteral("Ab"));
        }
        std::printf("  %s from %d,%d to %d,%d\n", qPrintable(kinds.at(i)), from.x(), from.y(), to.x(),
                    to.y());
    }
    marks->exitEditMode();

    // What the user drew: the canvas's marks as its scene paints them, without what lies under.
    QImage drawn(kArea.size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        view->scene()->render(&painter, QRectF(drawn.rect()),
                              view->mapToScene(canvas->rect()).boundingRect());
    }

    window->recordButton()->click();
    ASSERT_EQ(window->state(), ScreenRecordWindow::Recording);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->shownRecordTime() >= 2500; }, kMarksSettleMs));
    const QImage shown = screenArea();
    window->recordButton()->click();
    ScreenPlaybackWindow* playback = ScreenPlaybackWindow::current();
    ASSERT_NE(playback, nullptr);
    ASSERT_NE(playback->manager(), nullptr);

    QTemporaryDir out;
    const QString mp4 = out.filePath(QStringLiteral("marks.mp4"));
    {
        ExportFinisher finish;
        ASSERT_TRUE(playback->saveToFile(mp4, QStringLiteral("Save"), {}));
    }
    const QString still = out.filePath(QStringLiteral("still.png"));
    const velmo::test::ChildResult extract = velmo::test::runChild(
        QStringLiteral("ffmpeg"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-ss"), QStringLiteral("1.5"),
         QStringLiteral("-i"), mp4, QStringLiteral("-frames:v"), QStringLiteral("1"), still});
    ASSERT_EQ(extract.exitCode, 0) << qPrintable(extract.err);
    const QImage picture = QImage(still).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), kArea.size());

    // In each kind's cell: where the marks are solid the picture shows them, where nothing is
    // drawn it shows what was under the canvas; edges (which the codec blurs, its colour at half
    // resolution) and half see-through parts count for neither. All within what H.264 at its best
    // quality changes. The screen during the recording is the picture too.
    bool kept = true;
    for (int i = 0; i < kinds.size(); ++i) {
        const QRect box = QRect(QPoint((i % columns) * cell.width(), (i / columns) * cell.height()), cell)
                              .intersected(drawn.rect());
        int solid = 0;
        int solidKept = 0;
        int clear = 0;
        int clearKept = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QRgb mark = drawn.pixel(x, y);
                const QRgb seen = picture.pixel(x, y);
                if (allAround(drawn, x, y, 0)) {
                    ++clear;
                    clearKept += channelDistance(seen, kBackdrop.rgb()) <= 40 ? 1 : 0;
                } else if (allAround(drawn, x, y, 255)) {
                    ++solid;
                    solidKept += channelDistance(seen, mark) <= 48 ? 1 : 0;
                }
            }
        }
        std::printf("  %s: %d solid pixels, %.1f %% in the video; %d clear, %.1f %% showing what is under\n",
                    qPrintable(kinds.at(i)), solid, solid ? 100.0 * solidKept / solid : 100.0, clear,
                    clear ? 100.0 * clearKept / clear : 100.0);
        // An eraser on a canvas without marks under it leaves nothing to see, a spotlight dims all
        // but its own rectangle.
        if (kinds.at(i) != QLatin1String("Eraser") && kinds.at(i) != QLatin1String("HighLight")) {
            EXPECT_GE(solid, 30) << qPrintable(kinds.at(i)) << " draws nothing";
        }
        EXPECT_GE(solidKept, solid * 0.95) << qPrintable(kinds.at(i)) << " is missing from the video";
        EXPECT_GE(clearKept, clear * 0.97) << qPrintable(kinds.at(i)) << " hides what lies beside it";
        kept = kept && solidKept >= solid * 0.95 && clearKept >= clear * 0.97;
    }
    qint64 totalDistance = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            totalDistance += channelDistance(shown.pixel(x, y), picture.pixel(x, y));
        }
    }
    const double meanDistance = double(totalDistance) / (shown.width() * shown.height());
    std::printf("screen against the video: mean distance %.2f\n", meanDistance);
    EXPECT_LE(meanDistance, 6.0);
    if (!kept || meanDistance > 6.0) {
        shown.save(out.filePath(QStringLiteral("shown.png")));
        drawn.save(out.filePath(QStringLiteral("drawn.png")));
        out.setAutoRemove(false);
        ADD_FAILURE() << "pictures in " << qPrintable(out.path());
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RecordingMarks,
                         ::testing::Values(MarksCase{"EveryMarkButTheSpotlight", false},
                                           MarksCase{"TheSpotlight", true}),
                         [](const ::testing::TestParamInfo<MarksCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace recordingmarks
