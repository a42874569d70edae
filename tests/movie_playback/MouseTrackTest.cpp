// The playback mouse track over small recorded folders: what it accepts, where it draws the
// cursor (hotspot, size, curve between moves, the picture's pace), and how click and wheel
// effects are born, held and end.
#include "movie/playback/JuxMouseButtonLottie.h"
#include "movie/playback/JuxPlaybackMouseTrack.h"

#include "MouseTrackFolder.h"
#include "support/LogCapture.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

using Folder = MouseTrackFolder;

QImage paintFrame(JuxPlaybackMouseTrack& track, int frame, QSize size = {200, 200})
{
    track.seekToFrame(frame);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    track.paint(&painter);
    return image;
}

// The bounding box of the pixels of one colour.
QRect boundsOf(const QImage& image, QRgb color)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == color) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

int drawnPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += qAlpha(image.pixel(x, y)) > 8;
        }
    }
    return n;
}

// A track on a folder with the red 8×8 cursor "c" (hotspot 2,3) and the given events.
std::unique_ptr<JuxPlaybackMouseTrack> trackWith(Folder& folder, const QJsonArray& moves,
                                                 const QJsonArray& clicks = {})
{
    folder.writeCursor();
    folder.writeMoves(moves);
    folder.writeClicks(clicks);
    auto track = std::make_unique<JuxPlaybackMouseTrack>(folder.path());
    EXPECT_TRUE(track->errorText().isEmpty()) << track->errorText().toStdString();
    return track;
}

// --- Loading -----------------------------------------------------------------------------------

struct LoadCase
{
    const char* what;
    std::function<void(Folder&)> damage;
    bool usable;
};

TEST(MouseTrackLoading, AcceptsCompleteFoldersAndReportsUnreadableOnes)
{
    const LoadCase cases[] = {
        {"complete", [](Folder&) {}, true},
        {"no click file", [](Folder& f) { QFile::remove(f.file("mouseclicks-0.json")); }, true},
        {"damaged click file", [](Folder& f) { f.write("mouseclicks-0.json", "{\"frame\": "); }, true},
        {"empty move list", [](Folder& f) { f.writeMoves({}); }, true},
        {"no move file", [](Folder& f) { QFile::remove(f.file("mousemoves-0.json")); }, false},
        {"no cursor list", [](Folder& f) { QFile::remove(f.file("cursor.json")); }, false},
        {"cursor list is an array", [](Folder& f) { f.write("cursor.json", "[]"); }, false},
        {"cursor list cut short",
         [](Folder& f) { f.write("cursor.json", "{\"cursors\": [{\"id\": \"c\", "); }, false},
        {"move list is an object", [](Folder& f) { f.write("mousemoves-0.json", "{}"); }, false},
        {"only cursor image missing", [](Folder& f) { QFile::remove(f.file("cursors/c.png")); }, false},
        {"only cursor image is not an image", [](Folder& f) { f.write("cursors/c.png", "not a png"); },
         false},
    };
    for (const LoadCase& c : cases) {
        Folder folder;
        folder.writeCursor();
        folder.writeMoves({Folder::move(0, 10, 10)});
        folder.writeClicks({});
        c.damage(folder);
        velmo::test::LogCapture log;
        JuxPlaybackMouseTrack track(folder.path());
        EXPECT_EQ(track.trackName(), "MouseTrack");
        if (c.usable) {
            EXPECT_TRUE(track.errorText().isEmpty()) << c.what;
        } else {
            EXPECT_EQ(track.errorText(), "Failed to load mouse track JSON data") << c.what;
            EXPECT_TRUE(log.contains(
                "[JuxPlaybackMouseTrack::JuxPlaybackMouseTrack] Failed to load mouse track JSON data"))
                << c.what;
        }
    }
}

TEST(MouseTrackLoading, FilesCutAtEveryByteAreRefusedWithoutHarm)
{
    Folder folder;
    folder.writeCursor();
    folder.writeMoves({Folder::move(0, 10, 10), Folder::move(4, 20, 20)});
    folder.writeClicks({Folder::button("click", 2, 100), Folder::button("release", 3, 200)});
    // The move and cursor lists are needed: cut before their closing bracket, the track is refused.
    // A cut click list only costs the effects.
    const struct
    {
        const char* file;
        bool needed;
    } files[] = {{"cursor.json", true}, {"mousemoves-0.json", true}, {"mouseclicks-0.json", false}};
    for (const auto& f : files) {
        QFile file(folder.file(f.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray whole = file.readAll();
        file.close();
        const int complete = whole.lastIndexOf(whole.startsWith('{') ? '}' : ']') + 1;
        for (int n = 0; n < whole.size(); ++n) {
            folder.write(f.file, whole.left(n));
            velmo::test::LogCapture log;
            JuxPlaybackMouseTrack track(folder.path());
            const bool refused = f.needed && n < complete;
            EXPECT_EQ(track.errorText().isEmpty(), !refused) << f.file << " cut at " << n;
            if (!refused) {
                track.seekToFrame(2);
                EXPECT_EQ(track.effects().size(), f.needed || n >= complete ? 1 : 0)
                    << f.file << " cut at " << n;
            }
        }
        folder.write(f.file, whole);
    }
}

struct ImageNameCase
{
    const char* name;
    // Where an unchecked join of the name would find a file; relative to the "Mouse" folder.
    const char* planted;
    bool accepted;
};

TEST(MouseTrackLoading, TakesCursorImagesOnlyFromTheCursorFolder)
{
    Folder outside;
    const QString absolute = outside.file("elsewhere.png");
    Folder::writeCursorImage(absolute, Qt::blue, 8);
    const ImageNameCase cases[] = {
        {"c.png", "cursors/c.png", true},
        {"../c.png", "c.png", false},
        {"../../c.png", "../c.png", false},
        {"sub/c.png", "cursors/sub/c.png", false},
        {"sub\\c.png", "cursors/sub\\c.png", false},
        {"..", nullptr, false},
        {":/c.png", nullptr, false}, // a resource path to Qt
        {"", nullptr, false},
        {nullptr, nullptr, false}, // the absolute path of another folder's image
    };
    for (const ImageNameCase& c : cases) {
        Folder folder;
        const QString name = c.name ? QString::fromUtf8(c.name) : absolute;
        if (c.planted) {
            Folder::writeCursorImage(folder.file(c.planted), Qt::blue, 8);
        }
        folder.writeCursorList({Folder::cursorEntry("c", name, {0, 0})});
        folder.writeMoves({Folder::move(0, 10, 10)});
        velmo::test::LogCapture log;
        JuxPlaybackMouseTrack track(folder.path());
        EXPECT_EQ(track.errorText().isEmpty(), c.accepted) << name.toStdString();
        if (!c.accepted) {
            EXPECT_TRUE(log.contains("cursor images named outside the cursor folder")) << name.toStdString();
            EXPECT_FALSE(log.lines().join('\n').contains(name.isEmpty() ? QStringLiteral("\x01") : name))
                << "names stay out of the log: " << name.toStdString();
        }
    }
}

TEST(MouseTrackLoading, SkipsABadCursorButKeepsTheOthers)
{
    Folder folder;
    Folder::writeCursorImage(folder.file("cursors/good.png"), Qt::red, 8);
    Folder::writeCursorImage(folder.file("cursors/huge.png"), Qt::green, 4096);
    folder.writeCursorList({Folder::cursorEntry("good", "good.png", {0, 0}),
                            Folder::cursorEntry("lost", "lost.png", {0, 0}),
                            Folder::cursorEntry("huge", "huge.png", {0, 0})});
    folder.writeMoves(
        {Folder::move(0, 10, 10, "good"), Folder::move(1, 20, 20, "lost"), Folder::move(2, 30, 30, "huge")});
    velmo::test::LogCapture log;
    JuxPlaybackMouseTrack track(folder.path());
    ASSERT_TRUE(track.errorText().isEmpty());
    EXPECT_EQ(log.count("Failed to load cursor image:"), 2);
    const bool shown[] = {true, false, false};
    for (int frame = 0; frame < 3; ++frame) {
        track.seekToFrame(frame);
        EXPECT_EQ(track.hasCursorImage(), shown[frame]) << frame;
    }
    // A cursor without image is reported once, not at every frame it is used.
    track.seekToFrame(1);
    EXPECT_EQ(log.count("Cursor type not found:"), 2);
}

// --- Event order -------------------------------------------------------------------------------

TEST(MouseTrackEvents, FilesOutOfFrameOrderPlayInFrameOrder)
{
    Folder folder;
    // Written out of order; the two moves of frame 5 keep their file order, the later one wins.
    auto track = trackWith(folder,
                           {Folder::move(10, 100, 100), Folder::move(0, 10, 10), Folder::move(5, 30, 30),
                            Folder::move(5, 40, 40), Folder::move(20, 150, 150)},
                           // The release comes first in the file but 600 ms after the click.
                           {Folder::button("release", 12, 1600), Folder::button("click", 2, 1000)});
    track->setSmoothTrack(false);
    const struct
    {
        int frame;
        QPointF position;
    } expected[] = {{0, {10, 10}}, {4, {10, 10}},    {5, {40, 40}},
                    {9, {40, 40}}, {10, {100, 100}}, {25, {150, 150}}};
    for (const auto& e : expected) {
        track->seekToFrame(e.frame);
        EXPECT_EQ(track->cursorPosition(), e.position) << "frame " << e.frame;
    }
    // The click finds its release although the file lists it first: a long press.
    track->seekToFrame(2);
    ASSERT_EQ(track->effects().size(), 1);
    EXPECT_TRUE(track->effects().first().animated);
    EXPECT_TRUE(track->effects().first().waitingForRelease);
}

// --- Cursor ------------------------------------------------------------------------------------

TEST(MouseTrackCursor, IsDrawnWithItsHotspotOnThePosition)
{
    const QRgb red = qRgb(255, 0, 0);
    const struct
    {
        const char* what;
        int side;
        QPoint hotspot;
        double ratio;
        int sizePercent;
        QRect drawn; // logical pixels
    } cases[] = {
        {"plain", 8, {2, 3}, 1.0, 100, QRect(48, 47, 8, 8)},
        {"hotspot in device pixels", 16, {4, 6}, 2.0, 100, QRect(48, 47, 8, 8)},
        {"doubled", 8, {2, 3}, 1.0, 200, QRect(46, 44, 16, 16)},
        {"beyond the largest size", 8, {2, 3}, 1.0, 300, QRect(46, 44, 16, 16)},
        {"below the smallest size", 8, {2, 2}, 1.0, 10, QRect(49, 49, 4, 4)},
    };
    for (const auto& c : cases) {
        Folder folder;
        folder.writeCursor(Qt::red, c.side, c.hotspot, c.ratio);
        folder.writeMoves({Folder::move(0, 50, 50)});
        JuxPlaybackMouseTrack track(folder.path());
        ASSERT_TRUE(track.errorText().isEmpty()) << c.what;
        track.setCursorSizePercent(c.sizePercent);
        const QImage image = paintFrame(track, 0);
        EXPECT_EQ(boundsOf(image, red), c.drawn) << c.what;
    }
}

TEST(MouseTrackCursor, HiddenOrOutsideDrawsNeitherCursorNorEffects)
{
    Folder folder;
    auto track = trackWith(
        folder, {Folder::move(0, 50, 50), Folder::hide(3), Folder::move(6, -1, -1), Folder::move(9, 60, 60)},
        {Folder::button("click", 3, 1000), Folder::button("release", 4, 1100)});
    track->setClickEffectType(5);
    const struct
    {
        int frame;
        bool drawn;
    } expected[] = {{0, true}, {3, false}, {4, false}, {6, false}, {9, true}};
    for (const auto& e : expected) {
        const QImage image = paintFrame(*track, e.frame);
        EXPECT_EQ(drawnPixels(image) > 0, e.drawn) << "frame " << e.frame;
        EXPECT_EQ(track->isCursorShown(), e.drawn) << "frame " << e.frame;
    }
}

struct CurveCase
{
    const char* what;
    QJsonArray moves;
    QJsonArray clicks;
    QVector<int> mapping;
    int frame;
    QPointF expected;
};

TEST(MouseTrackCursor, FollowsACatmullRomCurveOnlyAlongOneStroke)
{
    QVector<int> frozen(21, 0); // the picture stands still until frame 11, then moves every frame
    for (int i = 11; i <= 20; ++i) {
        frozen[i] = i - 10;
    }
    const QJsonArray two{Folder::move(0, 0, 0), Folder::move(20, 100, 0)};
    const CurveCase cases[] = {
        // Two moves: the ends repeat, t = 0.25 lies at 20.3125 on the curve, not at 25.
        {"two moves", two, {}, {}, 5, {20.3125, 0}},
        {"on a recorded move", two, {}, {}, 20, {100, 0}},
        {"evenly spaced line",
         {Folder::move(0, 0, 0), Folder::move(10, 10, 10), Folder::move(20, 20, 20),
          Folder::move(30, 30, 30)},
         {},
         {},
         15,
         {15, 15}},
        {"another cursor image",
         {Folder::move(0, 0, 0), Folder::move(20, 100, 0, "other")},
         {},
         {},
         5,
         {0, 0}},
        {"a click in between", two, {Folder::button("click", 20, 800)}, {}, 5, {0, 0}},
        {"a release at the start", two, {Folder::button("release", 0, 10)}, {}, 5, {0, 0}},
        {"after a hide",
         {Folder::move(0, 0, 0), Folder::hide(10), Folder::move(20, 100, 0)},
         {},
         {},
         15,
         {-1, -1}},
        {"past the last move", two, {}, {}, 30, {100, 0}},
        // The curve keeps pace with the picture: still while the picture stands.
        {"picture still", two, {}, frozen, 5, {0, 0}},
        {"picture halfway", two, {}, frozen, 15, {50, 0}},
    };
    for (const CurveCase& c : cases) {
        Folder folder;
        auto track = trackWith(folder, c.moves, c.clicks);
        track->setFrameMapping(c.mapping);
        track->seekToFrame(c.frame);
        EXPECT_NEAR(track->cursorPosition().x(), c.expected.x(), 1e-9) << c.what;
        EXPECT_NEAR(track->cursorPosition().y(), c.expected.y(), 1e-9) << c.what;
        track->setSmoothTrack(false);
        track->seekToFrame(c.frame);
        const QPointF unsmoothed = track->cursorPosition();
        EXPECT_TRUE(unsmoothed.x() == std::floor(unsmoothed.x())) << c.what << ": jumps without the curve";
    }
}

TEST(MouseTrackCursor, NextFrameIsTheNextMove)
{
    Folder folder;
    auto track =
        trackWith(folder, {Folder::move(3, 0, 0), Folder::move(8, 1, 1)}, {Folder::button("click", 5, 100)});
    const struct
    {
        int frame;
        int next;
    } cases[] = {{0, 3}, {3, 8}, {5, 8}, {8, -1}, {20, -1}};
    for (const auto& c : cases) {
        track->seekToFrame(c.frame);
        EXPECT_EQ(track->nextFrame(), c.next) << c.frame;
    }
}

// --- Click effects -----------------------------------------------------------------------------

// Ripple at 30 frames per second: held at frame 12, 25 frames long; effect length 24.
constexpr int kRipple = 5;

std::unique_ptr<JuxPlaybackMouseTrack> clickTrack(Folder& folder, const QJsonArray& clicks)
{
    auto track = trackWith(folder, {Folder::move(0, 50, 50)}, clicks);
    track->setClickEffectType(kRipple);
    return track;
}

// The frames (from 0 to `last`) at which an effect is running and drawable.
QVector<int> framesWithEffect(JuxPlaybackMouseTrack& track, int last)
{
    QVector<int> frames;
    for (int f = 0; f <= last; ++f) {
        track.seekToFrame(f);
        for (const MouseEffectRecord& e : track.effects()) {
            if (e.life >= 1) {
                frames.append(f);
                break;
            }
        }
    }
    return frames;
}

QVector<int> range(int first, int last)
{
    QVector<int> v;
    for (int i = first; i <= last; ++i) {
        v.append(i);
    }
    return v;
}

TEST(MouseTrackClicks, LastAsLongAsThePressOrTheirOwnLength)
{
    const struct
    {
        const char* what;
        QJsonArray clicks;
        QVector<int> frames;
    } cases[] = {
        // 400 ms: a short effect of the effect length, 24 frames.
        {"short press",
         {Folder::button("click", 10, 1000), Folder::button("release", 20, 1400)},
         range(10, 33)},
        // 2 s, hold frame 12 before the release at 70: stands until then, plays its 12 frames left.
        {"long press held",
         {Folder::button("click", 10, 1000), Folder::button("release", 70, 3000)},
         range(10, 81)},
        // 600 ms, release at 15 before the hold frame: gone at the release.
        {"long press let go early",
         {Folder::button("click", 10, 1000), Folder::button("release", 15, 1600)},
         range(10, 14)},
        // No release recorded: still the whole short effect, not one frame.
        {"click without release", {Folder::button("click", 10, 1000)}, range(10, 33)},
        {"release of no time",
         {Folder::button("click", 10, 0), Folder::button("release", 12, 0)},
         range(10, 33)},
        {"release without click", {Folder::button("release", 10, 1000)}, range(10, 33)},
    };
    for (const auto& c : cases) {
        Folder folder;
        auto track = clickTrack(folder, c.clicks);
        EXPECT_EQ(framesWithEffect(*track, 100), c.frames) << c.what;
    }
}

TEST(MouseTrackClicks, LongPressStandsAtItsHoldFrameUntilTheRelease)
{
    Folder folder;
    auto track = clickTrack(folder, {Folder::button("click", 10, 1000), Folder::button("release", 40, 2000)});
    std::unique_ptr<JuxMouseButtonLottie> ripple(createClickEffect(30, kRipple));
    for (int f = 10; f <= 39; ++f) {
        track->seekToFrame(f);
        ASSERT_EQ(track->effects().size(), 1) << f;
        EXPECT_EQ(track->effects().first().progress, qMin(f - 10, ripple->holdFrame())) << f;
    }
    track->seekToFrame(40);
    EXPECT_FALSE(track->effects().first().holding);
    EXPECT_EQ(track->effects().first().life, ripple->frameCount() - ripple->holdFrame());
    // The held effect follows the cursor; the picture shows it there.
    const QImage image = paintFrame(*track, 41);
    EXPECT_GT(drawnPixels(image.copy(18, 18, 64, 64)), 64) << "ripple around the cursor";
}

TEST(MouseTrackClicks, ButtonsMaskAndSimplifyChooseWhichEffectsRun)
{
    const QJsonArray twoLeft{Folder::button("click", 10, 1000), Folder::button("release", 11, 1100),
                             Folder::button("click", 14, 1200), Folder::button("release", 15, 1300)};
    const struct
    {
        const char* what;
        QJsonArray clicks;
        int mask;
        bool simplify;
        int runningAt16;
    } cases[] = {
        {"two clicks overlap", twoLeft, 7, false, 2},
        {"simplified: the second replaces the first", twoLeft, 7, true, 1},
        {"left switched off", twoLeft, 6, false, 0},
        {"right shown", {Folder::button("click", 14, 1000, "right")}, 2, false, 1},
        {"right switched off", {Folder::button("click", 14, 1000, "right")}, 5, false, 0},
        {"middle shown", {Folder::button("click", 14, 1000, "middle")}, 4, false, 1},
        {"other buttons never", {Folder::button("click", 14, 1000, "unknown")}, 7, false, 0},
    };
    for (const auto& c : cases) {
        Folder folder;
        auto track = clickTrack(folder, c.clicks);
        track->setEnabledButtons(c.mask);
        track->setSimplifyAnimation(c.simplify);
        for (int f = 0; f <= 16; ++f) {
            track->seekToFrame(f);
        }
        EXPECT_EQ(track->effects().size(), c.runningAt16) << c.what;
    }
}

TEST(MouseTrackClicks, StartOnlyOnVisitedFramesAndClearAtFrameZeroAndReset)
{
    Folder folder;
    auto track = clickTrack(folder, {Folder::button("click", 10, 1000)});
    track->seekToFrame(12);
    EXPECT_TRUE(track->effects().isEmpty()) << "a seek past a click shows no effect";
    track->seekToFrame(10);
    EXPECT_EQ(track->effects().size(), 1);
    track->seekToFrame(0);
    EXPECT_TRUE(track->effects().isEmpty());
    track->seekToFrame(10);
    track->resetEffects();
    EXPECT_TRUE(track->effects().isEmpty());
}

TEST(MouseTrackClicks, ClickFrameShowsTheEffectAroundTheClick)
{
    for (int kind = 1; kind <= 5; ++kind) {
        Folder folder;
        auto track = trackWith(folder, {Folder::move(0, 100, 100)},
                               {Folder::button("click", 2, 1000, "left", {100, 100})});
        track->setClickEffectType(kind);
        track->setPixelRatio(2);
        paintFrame(*track, 1);
        // Some animations open on an empty frame: look at the first few.
        int effectPixels = 0;
        for (int f = 2; f < 8; ++f) {
            const QImage image = paintFrame(*track, f);
            effectPixels =
                qMax(effectPixels, drawnPixels(image) - boundsOf(image, qRgb(255, 0, 0)).width() *
                                                            boundsOf(image, qRgb(255, 0, 0)).height());
            // Drawn in a 128 px square (64 × pixel ratio, 1.3 times for some kinds) about the click.
            EXPECT_EQ(drawnPixels(image.copy(0, 0, 200, 10)), 0)
                << "kind " << kind << " stays near the click";
        }
        EXPECT_GT(effectPixels, 0) << "kind " << kind;
    }
}

TEST(MouseTrackClicks, ConventionalKindShrinksTheCursorWhileTheButtonIsDown)
{
    Folder folder;
    auto track = trackWith(folder, {Folder::move(0, 100, 100)},
                           {Folder::button("click", 10, 1000), Folder::button("release", 30, 1800)});
    // Conventional length at 30 frames per second: 6 frames each way, with a cosine ease.
    const auto ease = [](double start, double target, int step) {
        return start + (target - start) * (1 - std::cos(step / 6.0 * M_PI)) / 2;
    };
    double scale = 1.0;
    for (int f = 0; f <= 40; ++f) {
        track->seekToFrame(f);
        double expected = 1.0;
        if (f > 10 && f <= 16) {
            expected = ease(1.0, 0.8, f - 10);
        } else if (f > 16 && f <= 30) {
            expected = 0.8;
        } else if (f > 30 && f < 36) {
            expected = ease(scale, 1.0, f - 30);
        }
        EXPECT_NEAR(track->cursorScale(), expected, 1e-5) << f;
        scale = track->cursorScale();
    }
    const QRgb red = qRgb(255, 0, 0);
    EXPECT_EQ(boundsOf(paintFrame(*track, 0), red).size(), QSize(8, 8));
    track->setSmoothTrack(false);
    for (int f = 1; f <= 20; ++f) {
        track->seekToFrame(f);
    }
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    track->paint(&painter);
    painter.end();
    // 0.8 of 8 pixels, smoothed at the edges: the full-red core is smaller.
    EXPECT_LT(boundsOf(image, red).width(), 8);
}

// --- Wheel effects -----------------------------------------------------------------------------

TEST(MouseTrackWheel, OneGesturePerDirection)
{
    // The arrow at 30 frames per second runs 34 frames; a new one starts after 80 % of them.
    const struct
    {
        const char* what;
        QJsonArray wheels;
        int lastFrame;
        int running;
    } cases[] = {
        {"one step", {Folder::wheel(10, 1)}, 10, 1},
        {"steps in one direction", {Folder::wheel(10, 1), Folder::wheel(12, 1), Folder::wheel(14, 1)}, 14, 1},
        {"up then down", {Folder::wheel(10, 1), Folder::wheel(12, -1)}, 12, 1},
        {"steady steps after 80 %", {Folder::wheel(10, 1), Folder::wheel(38, 1)}, 38, 2},
        {"vertical then horizontal", {Folder::wheel(10, 1), Folder::wheel(11, 1, true)}, 11, 1},
        {"gone after its frames", {Folder::wheel(10, 1)}, 44, 0},
    };
    for (const auto& c : cases) {
        Folder folder;
        auto track = trackWith(folder, {Folder::move(0, 50, 50)}, c.wheels);
        track->setWheelEffectType(1);
        for (int f = 0; f <= c.lastFrame; ++f) {
            track->seekToFrame(f);
        }
        EXPECT_EQ(track->effects().size(), c.running) << c.what;
    }
    Folder folder;
    auto track = trackWith(folder, {Folder::move(0, 50, 50)}, {Folder::wheel(10, 1), Folder::wheel(12, -1)});
    track->setWheelEffectType(1);
    for (int f = 0; f <= 12; ++f) {
        track->seekToFrame(f);
    }
    EXPECT_EQ(track->effects().first().delta, -1) << "the new direction's arrow replaced the old";
    track->setWheelEffectsEnabled(false);
    track->seekToFrame(0);
    for (int f = 1; f <= 12; ++f) {
        track->seekToFrame(f);
    }
    EXPECT_TRUE(track->effects().isEmpty());
}

TEST(MouseTrackWheel, ArrowIsDrawnAboveTheCursor)
{
    Folder folder;
    auto track = trackWith(folder, {Folder::move(0, 100, 100)}, {Folder::wheel(1, 1, false, {100, 100})});
    const int cursorOnly = drawnPixels(paintFrame(*track, 1));
    track->setWheelEffectType(1);
    track->seekToFrame(0);
    int most = 0;
    for (int f = 1; f < 20; ++f) {
        most = qMax(most, drawnPixels(paintFrame(*track, f)));
    }
    EXPECT_GT(most, cursorOnly + 50);
}

// --- Settings ----------------------------------------------------------------------------------

TEST(MouseTrackSettings, EffectTimingFollowsFrameRateAndClampedSpeed)
{
    const struct
    {
        int fps;
        double speed;
        int effectFps;
        int effectLength;
    } cases[] = {
        {30, 1.0, 30, 24}, {30, 0.1, 150, 120}, {30, 0.2, 150, 120}, {30, 1.5, 20, 16},
        {30, 3.0, 17, 14}, {25, 1.0, 25, 20},   {0, 1.0, 30, 24},    {-5, 1.0, 30, 24},
    };
    for (const auto& c : cases) {
        Folder folder;
        auto track = trackWith(folder, {Folder::move(0, 1, 1)});
        track->setFrameRate(c.fps);
        track->setAnimationSpeed(c.speed);
        EXPECT_EQ(track->effectFrameRate(), c.effectFps) << c.fps << " fps at " << c.speed;
        EXPECT_EQ(track->effectLength(), c.effectLength) << c.fps << " fps at " << c.speed;
    }
}

} // namespace
