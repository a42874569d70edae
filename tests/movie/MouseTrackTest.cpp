// The mouse track over a fake cursor and a fake global input: the moves, disappearances, presses,
// releases and wheel steps its files hold for a recording, the cursor images it keeps, the hook
// being off while paused, and clicks arriving while the track's thread takes its snapshots.
#include "movie/record/JuxRecordMouseTrack.h"
#include "movie/record/JuxRecordTrackThreadWrap.h"

#include "support/fakes/FakeCursorSystem.h"
#include "support/fakes/FakeGlobalInput.h"

#include "TrackTestSupport.h"
#include "support/MemoryFolder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using velmo::platform::CursorShape;
using velmo::test::FakeCursorSystem;
using velmo::test::FakeGlobalInput;

namespace {

const QRect kMouseArea(100, 50, 400, 300);

CursorShape shape(const QString& kind, QPoint position)
{
    CursorShape s;
    s.position = position;
    const bool hand = kind == QLatin1String("hand");
    s.hotSpot = hand ? QPoint(5, 1) : QPoint(1, 1);
    s.image = QImage(hand ? QSize(20, 22) : QSize(12, 16), QImage::Format_ARGB32_Premultiplied);
    s.image.fill(hand ? qRgb(200, 120, 40) : qRgb(10, 10, 10));
    s.serial = hand ? 2 : 1;
    return s;
}

QJsonDocument readJson(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = file.readAll();
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    EXPECT_EQ(doc.toJson(QJsonDocument::Indented), bytes) << "written indented";
    return doc;
}

// "action button x,y fN" for clicks, "action x,y fN" for moves, wheel steps with "dD hH".
QStringList describe(const QJsonArray& events)
{
    QStringList out;
    for (const QJsonValue& v : events) {
        const QJsonObject o = v.toObject();
        QString line = o["action"].toString();
        if (o.contains("button")) {
            line += ' ' + o["button"].toString();
        }
        line += QStringLiteral(" %1,%2 f%3").arg(o["x"].toInt()).arg(o["y"].toInt()).arg(o["frame"].toInt());
        if (o.contains("delta")) {
            line += QStringLiteral(" d%1 h%2").arg(o["delta"].toInt()).arg(o["horizontal"].toBool() ? 1 : 0);
        }
        out << line;
    }
    return out;
}

Qt::MouseButton buttonNamed(const QString& name)
{
    if (name == "right") {
        return Qt::RightButton;
    }
    if (name == "middle") {
        return Qt::MiddleButton;
    }
    if (name == "back") {
        return Qt::BackButton;
    }
    if (name == "forward") {
        return Qt::ForwardButton;
    }
    return Qt::LeftButton;
}

QPoint pointFrom(const QString& text)
{
    const QStringList xy = text.split(',');
    return QPoint(xy[0].toInt(), xy[1].toInt());
}

class MouseTrackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        input.install();
        ASSERT_TRUE(dir.isValid());
        QDir().mkpath(trackDir());
    }

    QString trackDir() const { return dir.filePath(QStringLiteral("Mouse")); }
    QString file(const QString& name) const { return trackDir() + '/' + name; }

    // Plays a script against the track as the manager, the facade and the user would; the track
    // runs on this thread, so the hook's changes take effect at once.
    void play(JuxRecordMouseTrack& track, const QStringList& steps)
    {
        for (const QString& step : steps) {
            const QStringList w = step.split(' ');
            if (w[0] == "start") {
                track.startRecording();
            } else if (w[0] == "pause") {
                track.pauseRecording();
            } else if (w[0] == "actions") {
                track.setRecordMouseActions(w[1] == "on");
            } else if (w[0] == "area") {
                track.updateRecordArea(QRect(w[1].toInt(), w[2].toInt(), w[3].toInt(), w[4].toInt()));
            } else if (w[0] == "tick") {
                // "tick N x,y [hand]" or "tick N hidden"
                if (w[2] == "hidden") {
                    cursors.setCursor(std::nullopt);
                } else {
                    cursors.setCursor(shape(w.value(3), pointFrom(w[2])));
                }
                track.onFrameTriggered(w[1].toInt());
            } else if (w[0] == "press") {
                input.press(buttonNamed(w[1]), pointFrom(w[2]));
            } else if (w[0] == "release") {
                input.release(buttonNamed(w[1]), pointFrom(w[2]));
            } else if (w[0] == "wheel") {
                input.held = w.value(2) == "shift" ? Qt::ShiftModifier : Qt::NoModifier;
                input.wheel(w[1].toInt(), QPoint(0, 0));
                input.held = Qt::NoModifier;
            } else {
                ADD_FAILURE() << "unknown step " << step.toStdString();
            }
        }
        track.stopRecording(0, 0);
    }

    FakeGlobalInput input;
    FakeCursorSystem cursors;
    // The files are rewritten by time while recording (MemoryFolder).
    velmo::test::MemoryFolder dir;
};

struct MouseScript
{
    const char* name;
    QStringList steps;
    QStringList moves;
    QStringList clicks;
};

} // namespace

TEST_F(MouseTrackTest, TheFilesHoldThePointersRecordingInOrder)
{
    const QList<MouseScript> cases = {
        {"moves inside the area; a still pointer adds nothing",
         {"start", "tick 1 150,80", "tick 2 150,80", "tick 3 160,90"},
         {"move 50,30 f1", "move 60,40 f3"},
         {}},
        {"leaving the area hides once; coming back to the same spot adds nothing",
         {"start", "tick 1 150,80", "tick 2 20,20", "tick 3 30,30", "tick 4 150,80", "tick 5 151,80"},
         {"move 50,30 f1", "hide -1,-1 f2", "move 51,30 f5"},
         {}},
        {"a hidden cursor hides once", {"start", "tick 1 150,80", "tick 2 hidden", "tick 3 hidden"}, {"move 50,30 f1", "hide -1,-1 f2"}, {}},
        {"no cursor at the first tick", {"start", "tick 0 hidden", "tick 1 hidden"}, {"hide -1,-1 f0"}, {}},
        {"pressed inside, released outside",
         {"start", "tick 1 150,80", "press left 150,80", "release left 600,10"},
         {"move 50,30 f1"},
         {"click left 50,30 f1", "release left 500,-40 f1"}},
        {"a press outside is not recorded, its release is",
         {"start", "tick 1 150,80", "press right 10,10", "release right 10,10"},
         {"move 50,30 f1"},
         {"release right -90,-40 f1"}},
        {"each button by its name",
         {"start", "press right 101,51", "press middle 102,52", "press back 103,53", "press forward 104,54"},
         {},
         {"click right 1,1 f0", "click middle 2,2 f0", "click unknown 3,3 f0", "click unknown 4,4 f0"}},
        {"wheel steps at the last recorded position",
         {"start", "tick 1 150,80", "tick 2 20,20", "wheel 2", "wheel -1 shift"},
         {"move 50,30 f1", "hide -1,-1 f2"},
         {"wheel  50,30 f2 d2 h0", "wheel  50,30 f2 d-1 h1"}},
        {"without mouse actions only moves are recorded",
         {"actions off", "start", "tick 1 150,80", "press left 150,80", "release left 150,80", "wheel 1"},
         {"move 50,30 f1"},
         {}},
        {"mouse actions switched on during the recording",
         {"actions off", "start", "press left 150,80", "actions on", "tick 4 150,80", "press left 150,80"},
         {"move 50,30 f4"},
         {"click left 50,30 f4"}},
        {"nothing done while paused is recorded",
         {"start", "tick 1 150,80", "pause", "press left 150,80", "release left 150,80", "wheel 3", "start", "tick 2 160,80",
          "press middle 160,80"},
         {"move 50,30 f1", "move 60,30 f2"},
         {"click middle 60,30 f2"}},
        {"a new area moves the snapshots, not the clicks",
         {"start", "area 0 0 400 300", "tick 1 150,80", "press left 50,10", "press left 150,80"},
         {"move 150,80 f1"},
         {"click left 50,30 f1"}},
        {"nothing before the start", {"press left 150,80", "wheel 1", "tick 0 150,80", "start", "tick 1 150,80"}, {"move 50,30 f0"}, {}},
    };
    for (const MouseScript& c : cases) {
        SCOPED_TRACE(c.name);
        JuxRecordMouseTrack track(kMouseArea, trackDir());
        play(track, c.steps);
        EXPECT_EQ(describe(readJson(file("mousemoves-0.json")).array()), c.moves);
        EXPECT_EQ(describe(readJson(file("mouseclicks-0.json")).array()), c.clicks);
    }
}

TEST_F(MouseTrackTest, EntriesCarryTheirKeysTimesAndCursor)
{
    JuxRecordMouseTrack track(kMouseArea, trackDir());
    play(track, {"start", "tick 1 150,80", "press left 150,80", "wheel 1", "tick 2 hidden"});
    const QJsonArray moves = readJson(file("mousemoves-0.json")).array();
    const QJsonArray clicks = readJson(file("mouseclicks-0.json")).array();
    ASSERT_EQ(moves.size(), 2);
    ASSERT_EQ(clicks.size(), 2);
    const QStringList moveKeys{"action", "cursor", "frame", "timestamp", "x", "y"};
    EXPECT_EQ(moves[0].toObject().keys(), moveKeys);
    EXPECT_EQ(moves[1].toObject().keys(), moveKeys);
    EXPECT_EQ(clicks[0].toObject().keys(), QStringList({"action", "button", "cursor", "frame", "timestamp", "x", "y"}));
    EXPECT_EQ(clicks[1].toObject().keys(),
              QStringList({"action", "button", "cursor", "delta", "frame", "horizontal", "timestamp", "x", "y"}));
    const QString id = moves[0]["cursor"].toString();
    EXPECT_FALSE(id.isEmpty());
    EXPECT_EQ(clicks[0]["cursor"].toString(), id) << "a click names the cursor shown";
    EXPECT_EQ(clicks[1]["cursor"].toString(), QString());
    EXPECT_EQ(clicks[1]["button"].toString(), QString());
    EXPECT_EQ(moves[1]["cursor"].toString(), QString());
    for (const QJsonArray& events : {moves, clicks}) {
        for (const QJsonValue& v : events) {
            EXPECT_TRUE(v["timestamp"].isDouble());
            EXPECT_GE(v["timestamp"].toDouble(), 0);
            EXPECT_LT(v["timestamp"].toDouble(), 60000);
        }
    }
}

TEST_F(MouseTrackTest, EachCursorShapeIsKeptOnceAsAPng)
{
    JuxRecordMouseTrack track(kMouseArea, trackDir());
    play(track, {"start", "tick 1 150,80", "tick 2 160,80 hand", "tick 3 170,80", "tick 4 180,80 hand", "tick 5 190,80"});
    const QJsonObject root = readJson(file("cursor.json")).object();
    EXPECT_EQ(root["total_types"].toInt(), 2);
    const QJsonArray list = root["cursors"].toArray();
    ASSERT_EQ(list.size(), 2);
    EXPECT_LT(list[0]["id"].toString(), list[1]["id"].toString()) << "in ascending id order";
    const QJsonArray moves = readJson(file("mousemoves-0.json")).array();
    ASSERT_EQ(moves.size(), 5);
    EXPECT_NE(moves[0]["cursor"], moves[1]["cursor"]);
    EXPECT_EQ(moves[0]["cursor"], moves[2]["cursor"]);
    EXPECT_EQ(moves[1]["cursor"], moves[3]["cursor"]);
    for (const QJsonValue& c : list) {
        const QString id = c["id"].toString();
        SCOPED_TRACE(id.toStdString());
        EXPECT_EQ(c["image"].toString(), id + ".png");
        EXPECT_EQ(c["device_pixel_ratio"].toDouble(), 1.0);
        const bool hand = id == moves[1]["cursor"].toString();
        const CursorShape expected = shape(hand ? "hand" : "arrow", QPoint());
        EXPECT_EQ(c["hotspot_x"].toInt(), expected.hotSpot.x());
        EXPECT_EQ(c["hotspot_y"].toInt(), expected.hotSpot.y());
        QImageReader reader(file("cursors/" + id + ".png"));
        EXPECT_EQ(reader.format(), QByteArray("png"));
        const QImage image = reader.read();
        EXPECT_EQ(image.size(), expected.image.size());
        EXPECT_EQ(image.pixelColor(3, 3), expected.image.pixelColor(3, 3));
    }
    EXPECT_EQ(QDir(file("cursors")).entryList(QDir::Files).size(), 2);
}

TEST_F(MouseTrackTest, TheHookIsOffWhilePausedAndAfterTheStop)
{
    JuxRecordMouseTrack track(kMouseArea, trackDir());
    EXPECT_FALSE(input.mouseHook);
    track.startRecording();
    EXPECT_TRUE(input.mouseHook);
    EXPECT_FALSE(input.moves) << "moves come from the snapshots, not the hook";
    track.pauseRecording();
    EXPECT_FALSE(input.mouseHook);
    track.setRecordMouseActions(false);
    track.setRecordMouseActions(true);
    EXPECT_FALSE(input.mouseHook) << "changing the option while paused keeps the hook off";
    track.startRecording();
    EXPECT_TRUE(input.mouseHook);
    track.setRecordMouseActions(false);
    EXPECT_FALSE(input.mouseHook);
    track.stopRecording(0, 0);
    EXPECT_FALSE(input.mouseHook);
}

// Snapshots on the track's thread and clicks from the hook append to one list at the same time;
// none of them may be lost.
TEST_F(MouseTrackTest, ClicksDuringSnapshotsOnTheTrackThreadAreAllKept)
{
    JuxRecordTrackThreadWrap wrap(new JuxRecordMouseTrack(kMouseArea, trackDir()), nullptr);
    ASSERT_TRUE(startOnItsThread(wrap, input.mouseHook));
    std::atomic<bool> clicking{true};
    std::atomic<int> presses{0};
    std::thread clicker([&] {
        while (clicking) {
            input.press(Qt::LeftButton, QPoint(120, 60));
            input.release(Qt::LeftButton, QPoint(120, 60));
            ++presses;
        }
    });
    constexpr int kTicks = 300;
    for (int i = 0; i < kTicks; ++i) {
        ASSERT_TRUE(wrap.waitForIdle(5000));
        cursors.setCursor(shape("arrow", QPoint(110 + i % 200, 60 + i / 200)));
        ASSERT_TRUE(wrap.triggerFrame(i));
    }
    ASSERT_TRUE(wrap.waitForIdle(5000));
    clicking = false;
    clicker.join();
    wrap.stopRecording(kTicks, 0);
    ASSERT_TRUE(wrap.waitForIdle(-1));

    EXPECT_EQ(readJson(file("mousemoves-0.json")).array().size(), kTicks);
    EXPECT_EQ(readJson(file("mouseclicks-0.json")).array().size(), 2 * presses);
}

// A recording that is killed never reaches its stop: what the pointer did up to about a second
// before is on disk all the same.
TEST_F(MouseTrackTest, TheFilesAreWrittenWhileRecordingOnceAnIntervalHasPassed)
{
    JuxRecordMouseTrack track(kMouseArea, trackDir());
    track.startRecording();
    cursors.setCursor(shape("arrow", QPoint(150, 80)));
    track.onFrameTriggered(1);
    input.press(Qt::LeftButton, QPoint(150, 80));
    QThread::msleep(JuxRecordMouseTrack::SaveIntervalMs + 100);
    cursors.setCursor(shape("arrow", QPoint(160, 80)));
    track.onFrameTriggered(2);
    EXPECT_EQ(describe(readJson(file("mousemoves-0.json")).array()), QStringList({"move 50,30 f1", "move 60,30 f2"}));
    EXPECT_EQ(describe(readJson(file("mouseclicks-0.json")).array()), QStringList({"click left 50,30 f1"}));
    EXPECT_EQ(readJson(file("cursor.json")).object()["total_types"].toInt(), 1);
    cursors.setCursor(shape("arrow", QPoint(170, 80)));
    track.onFrameTriggered(3);
    track.stopRecording(4, 0);
    EXPECT_EQ(readJson(file("mousemoves-0.json")).array().size(), 3);
}
