// The mouse and keyboard tracks on their threads against a real X server: xdotool moves, clicks
// and types as a user would, with a pause in the middle, and the files are read back with the
// tools people use.
#include "keymouse/JuxKeyMouseHook.h"
#include "movie/record/JuxRecordKeyboardTrack.h"
#include "movie/record/JuxRecordMouseTrack.h"
#include "movie/record/JuxRecordTrackThreadWrap.h"

#include "support/ChildProcess.h"
#include "RecordingX11Support.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>
#include <gtest/gtest.h>

#include <memory>

namespace {

const QRect kRecordArea(100, 100, 640, 480);

QJsonArray readArray(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QJsonDocument::fromJson(file.readAll()).array();
}

// Runs the tracks as the manager does: one tick timer, frame indices that stand still while
// paused.
class Recording
{
public:
    explicit Recording(const QString& folder)
    {
        wraps.emplace_back(std::make_unique<JuxRecordTrackThreadWrap>(new JuxRecordMouseTrack(kRecordArea, folder + "/Mouse"), nullptr));
        wraps.emplace_back(
            std::make_unique<JuxRecordTrackThreadWrap>(new JuxRecordKeyboardTrack(kRecordArea, folder + "/Keyboard"), nullptr));
        QDir().mkpath(folder + "/Mouse");
        timer.setInterval(33);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            for (auto& w : wraps) {
                const bool taken = w->triggerFrame(frame);
                mouseFrames += taken && w == wraps.front() ? 1 : 0;
            }
            ++frame;
        });
    }

    // Waits until the mouse track has taken its pointer snapshot of a frame handed to it after
    // this call: the pointer's place then is in its moves.
    bool waitMouseSnapshot()
    {
        const int before = mouseFrames;
        return QTest::qWaitFor([&] { return mouseFrames > before; }, 10000) && wraps.front()->waitForIdle(10000);
    }

    void start()
    {
        for (auto& w : wraps) {
            w->startRecording();
        }
        timer.start();
    }
    void pause()
    {
        timer.stop();
        for (auto& w : wraps) {
            w->pauseRecording();
        }
    }
    void stop()
    {
        timer.stop();
        for (auto& w : wraps) {
            w->stopRecording(frame, 0);
        }
        for (auto& w : wraps) {
            w->waitForIdle(-1);
        }
    }

    std::vector<std::unique_ptr<JuxRecordTrackThreadWrap>> wraps;
    QTimer timer;
    int frame = 0;
    int mouseFrames = 0; // handed to the mouse track, not dropped
};

} // namespace

TEST(RecordTracksX11, MovesClicksAndKeysLandInTheFilesAndAPauseDropsInput)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    xdotool({"mousemove", "50", "50"});
    Recording rec(dir.path());
    rec.start();
    ASSERT_TRUE(hooksAre(JuxKeyMouseHook::Keyboard | JuxKeyMouseHook::MouseButtons | JuxKeyMouseHook::MouseWheel));

    for (const char* x : {"200", "300"}) {
        xdotool({"mousemove", x, "250"});
        ASSERT_TRUE(rec.waitMouseSnapshot()) << x;
    }
    {
        InputSeen seen;
        xdotool({"click", "1"});
        xdotool({"type", "ab"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return seen.buttons == 2 && seen.keys == 4; }, 10000))
            << seen.buttons << " buttons, " << seen.keys << " keys";
    }

    rec.pause();
    ASSERT_TRUE(hooksAre(0)) << "the hooks are off while paused";
    // xdotool ends once the server has handled its input: this comes while nothing listens.
    xdotool({"type", "c"});
    xdotool({"click", "3"});

    rec.start();
    ASSERT_TRUE(hooksAre(JuxKeyMouseHook::Keyboard | JuxKeyMouseHook::MouseButtons | JuxKeyMouseHook::MouseWheel));
    xdotool({"mousemove", "320", "260"});
    ASSERT_TRUE(rec.waitMouseSnapshot());
    rec.stop();
    ASSERT_TRUE(hooksAre(0));

    // Mouse: moves inside the area, one press and release of the left button and nothing of the
    // right one pressed while paused.
    const QString mouse = dir.filePath("Mouse");
    QStringList moves;
    for (const QJsonValue& v : readArray(mouse + "/mousemoves-0.json")) {
        moves << QStringLiteral("%1 %2,%3").arg(v["action"].toString()).arg(v["x"].toInt()).arg(v["y"].toInt());
    }
    EXPECT_TRUE(moves.contains("move 100,150")) << moves.join(" | ").toStdString();
    EXPECT_TRUE(moves.contains("move 200,150")) << moves.join(" | ").toStdString();
    EXPECT_TRUE(moves.contains("move 220,160")) << moves.join(" | ").toStdString();
    QStringList clicks;
    for (const QJsonValue& v : readArray(mouse + "/mouseclicks-0.json")) {
        clicks << QStringLiteral("%1 %2 %3,%4").arg(v["action"].toString(), v["button"].toString()).arg(v["x"].toInt()).arg(v["y"].toInt());
    }
    EXPECT_EQ(clicks, QStringList({"click left 200,150", "release left 200,150"}));

    expectCursorImagesArePng(mouse);

    // Keyboard: a and b down and up, nothing of the c typed while paused.
    const QStringList keys = readKeyEntries(dir.filePath("Keyboard/keyboard.keymeta"));
    EXPECT_EQ(keys, QStringList({"41 1", "41 0", "42 1", "42 0"}));
}
