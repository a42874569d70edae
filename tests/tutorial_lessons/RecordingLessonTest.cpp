// The recording lessons from their scene files: the trim lesson's timeline and cross-fade, the
// blending and times read from frames, the desktop layer left out, and damaged files that leave
// a blank lesson with a warning.
#include "LessonTestSupport.h"
#include "support/LogCapture.h"
#include "tutorial/engine/SceneCrossfade.h"
#include "tutorial/lessons/RecordingPlaybackAnimation.h"
#include "tutorial/lessons/KeyMouseRecordingAnimation.h"
#include "tutorial/lessons/RecordingTrimAnimation.h"
#include "tutorial/pieces/DesktopSkeleton.h"
#include "tutorial/pieces/RecordingPlaybackScene.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using lessontest::onPage;
using velmo::test::LogCapture;

namespace {

class FileLesson : public RecordingPlaybackAnimation
{
public:
    FileLesson(const QString& path, const QVector<int>& phases = {0},
               const QStringList& names = {QStringLiteral("Only")})
        : RecordingPlaybackAnimation(path, phases, names)
    {
        resize(sizeHint());
    }
    using RecordingPlaybackAnimation::resetDuration;

    RecordingPlaybackScene* scene() const
    {
        return findChild<RecordingPlaybackScene*>(QStringLiteral("recordingPlaybackScene"));
    }
};

// Node 0 a red desktop, node 1 a white band holding the timer text (node 2).
const char* const kNodes = R"([
  {"name": "Desktop Skeleton", "type": "FRAME", "rect": [0, 0, 436, 396], "matrix": [1, 0, 0, 1],
   "opacity": 1, "fill": {"color": [1, 0, 0, 1]}},
  {"name": "Band", "type": "FRAME", "rect": [0, 0, 240, 60], "matrix": [1, 0, 0, 1], "opacity": 1,
   "fill": {"color": [1, 1, 1, 1]}, "children": [2]},
  {"name": "Toolbar / Timer", "type": "TEXT", "rect": [0, 0, 240, 60], "matrix": [1, 0, 0, 1], "opacity": 1,
   "fill": {"color": [0, 0, 0, 1]}, "text": {"value": "x", "size": 24}}
])";

class SceneFiles
{
public:
    // A scene file of the fixture nodes with these frames.
    QString write(const QByteArray& frames, const QByteArray& extra = QByteArray())
    {
        return writeRaw("{\"sourceDuration\": 12, " + extra + "\"nodes\": " + QByteArray(kNodes) +
                        ", \"frames\": " + frames + "}");
    }
    QString writeRaw(const QByteArray& bytes)
    {
        const QString path = dir.filePath(QStringLiteral("scene%1.json").arg(++count));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

private:
    QTemporaryDir dir;
    int count = 0;
};

QImage frameAt(const QString& path, int ms)
{
    FileLesson lesson(path);
    lesson.seek(ms);
    return onPage(lesson);
}

} // namespace

TEST(RecordingTrimLesson, TimelineStepsAndCrossfadeFollowTheSceneFile)
{
    RecordingTrimAnimation lesson;
    EXPECT_EQ(lesson.duration(), 12110);
    EXPECT_EQ(lesson.stepCount(), 4);
    const int starts[] = {0, 4000, 7070, 10660};
    const char* names[] = {"Set start", "Set end", "Preview", "Done"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lesson.stepStartTime(i + 1), starts[i]) << i;
        EXPECT_EQ(lesson.stepName(i + 1), QLatin1String(names[i])) << i;
    }
    EXPECT_EQ(lesson.accessibleName(), QStringLiteral("Trim recordings"));
    auto* fade = lesson.findChild<SceneCrossfade*>();
    ASSERT_NE(fade, nullptr);
    lesson.seek(11859);
    EXPECT_TRUE(fade->isHidden());
    lesson.seek(11860); // the last frame's 250 ms blend is the restart cross-fade
    EXPECT_FALSE(fade->isHidden());
}

TEST(RecordingTrimLesson, TheLoopEndLooksLikeItsStartAndTheMiddleDiffers)
{
    RecordingTrimAnimation lesson;
    lesson.resize(lesson.sizeHint());
    lesson.seek(0);
    const QImage start = onPage(lesson);
    lesson.seek(12110);
    const QImage end = onPage(lesson);
    lesson.seek(5000);
    const QImage middle = onPage(lesson);
    int differing = 0;
    for (int y = 0; y < start.height(); ++y) {
        for (int x = 0; x < start.width(); ++x) {
            const QColor a = start.pixelColor(x, y);
            const QColor b = end.pixelColor(x, y);
            differing += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) > 32 ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_NE(middle, start);
}

// The lesson's desktop keeps its task bar (the bottom 44 units of the scene) to itself: the
// recording windows of every moment end above it.
TEST(RecordingLessons, NothingOfTheSceneCoversTheTaskBar)
{
    RecordingTrimAnimation trim;
    KeyMouseRecordingAnimation keys;
    for (SceneAnimation* lesson : {static_cast<SceneAnimation*>(&trim), static_cast<SceneAnimation*>(&keys)}) {
        SCOPED_TRACE(lesson->accessibleName().toStdString());
        lesson->resize(lesson->sizeHint());
        QWidget alone;
        alone.resize(lesson->size());
        (new DesktopSkeleton(&alone))->setGeometry(alone.rect());
        const QImage desktop = onPage(alone);
        // The tests' screen has the pixel ratio 1: scene units are pixels. The desktop's rounded
        // corners (radius 12) blend with what lies behind the lesson, so they are left out.
        const QRect band(12, desktop.height() - 44, desktop.width() - 24, 44);
        for (int ms = 0; ms <= lesson->duration(); ms += 250) {
            lesson->seek(ms);
            EXPECT_EQ(onPage(*lesson).copy(band), desktop.copy(band)) << ms;
        }
    }
}

TEST(RecordingTrimLesson, LanguageChangeRenamesStepsAndKeepsThePosition)
{
    RecordingTrimAnimation lesson;
    lesson.seek(7100);
    lessontest::MarkingTranslator translator({"RecordingTrimAnimation"});
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(lesson.stepName(3), QStringLiteral("~Preview"));
    EXPECT_EQ(lesson.accessibleName(), QStringLiteral("~Trim recordings"));
    EXPECT_EQ(lesson.currentTime(), 7100);
    EXPECT_EQ(lesson.currentStep(), 3);
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(lesson.stepName(3), QStringLiteral("Preview"));
}

TEST(RecordingSceneFrames, EasingAndMissingTimesShapeTheShownSeconds)
{
    SceneFiles files;
    // Halfway through a 1000 ms move from 4 s to a frame without times (read as 0).
    const struct
    {
        const char* easing;
        int shown; // whole seconds at 500 ms
    } cases[] = {
        {R"("easing": "LINEAR",)", 2},
        {R"("easing": "EASE_OUT",)", 1}, // 4 × (1 − 0.77…) rounds to 1
        {"", 1},                         // no easing: ease-out
        {R"("easing": "linear",)", 1},   // only the exact name is linear
    };
    for (const auto& c : cases) {
        const QString moving =
            files.write(QByteArray("[{\"hold\": 0, \"transition\": 1000, ") + c.easing +
                        R"( "times": [4], "layers": [1]}, {"hold": 1000, "layers": [1]}])");
        const QString fixed = files.write(QByteArray(R"([{"hold": 2000, "times": [)") +
                                          QByteArray::number(c.shown) + R"(], "layers": [1]}])");
        EXPECT_EQ(frameAt(moving, 500), frameAt(fixed, 500)) << c.easing;
    }
    // The two pictures of the table's first case differ, so the comparison can fail.
    EXPECT_NE(frameAt(files.write(R"([{"hold": 100, "times": [1], "layers": [1]}])"), 0),
              frameAt(files.write(R"([{"hold": 100, "times": [2], "layers": [1]}])"), 0));
}

TEST(RecordingSceneFrames, OneFrameStaysFixedAndTheDesktopLayerIsNotDrawn)
{
    SceneFiles files;
    const QString single =
        files.write(R"([{"hold": 300, "transition": 200, "times": [3], "layers": [0, 1]}])");
    FileLesson lesson(single);
    EXPECT_EQ(lesson.duration(), 500);
    EXPECT_EQ(lesson.resetDuration(), 200);
    lesson.seek(0);
    const QImage first = onPage(lesson);
    lesson.seek(299);
    EXPECT_EQ(onPage(lesson), first);
    ASSERT_NE(lesson.scene(), nullptr);
    // The red desktop node is left out: no red anywhere.
    for (int y = 0; y < first.height(); y += 3) {
        for (int x = 0; x < first.width(); x += 3) {
            const QColor c = first.pixelColor(x, y);
            ASSERT_FALSE(c.red() > 200 && c.green() < 60 && c.blue() < 60) << x << "," << y;
        }
    }
}

TEST(RecordingSceneFiles, DamagedFilesLeaveABlankLessonWithAWarning)
{
    SceneFiles files;
    const QByteArray frame = R"({"hold": 100, "transition": 100, "times": [1, 0, 2], "layers": [1]})";
    const struct
    {
        const char* name;
        QString path;
        const char* warning;
    } cases[] = {
        {"missing file", files.write("[]") + QStringLiteral(".gone"), "Cannot read scene"},
        {"not JSON", files.writeRaw("{nodes: ["), "Invalid scene"},
        {"an array", files.writeRaw("[1, 2]"), "Invalid scene"},
        {"no frames", files.write("[]"), "Invalid scene"},
        {"no nodes", files.writeRaw("{\"nodes\": [], \"frames\": [" + frame + "]}"), "Invalid scene"},
        {"frames not an array", files.write("{}"), "Invalid scene"},
        {"a frame that is a number", files.write("[" + frame + ", 3]"), "Invalid scene"},
        {"layer past the nodes", files.write(R"([{"hold": 100, "layers": [3]}])"), "Invalid scene"},
        {"negative layer", files.write(R"([{"hold": 100, "layers": [-1]}])"), "Invalid scene"},
        {"fractional layer", files.write(R"([{"hold": 100, "layers": [1.5]}])"), "Invalid scene"},
        {"layer as text", files.write(R"([{"hold": 100, "layers": ["1"]}])"), "Invalid scene"},
        {"layers not an array", files.write(R"([{"hold": 100, "layers": 1}])"), "Invalid scene"},
        {"negative hold", files.write(R"([{"hold": -100, "layers": [1]}])"), "Invalid scene"},
        {"huge transition", files.write(R"([{"hold": 100, "transition": 1e12, "layers": [1]}])"),
         "Invalid scene"},
        {"hold as text", files.write(R"([{"hold": "100", "layers": [1]}])"), "Invalid scene"},
        {"times as text", files.write(R"([{"hold": 100, "times": "1", "layers": [1]}])"), "Invalid scene"},
        {"a time as text", files.write(R"([{"hold": 100, "times": [1, "a"], "layers": [1]}])"),
         "Invalid scene"},
        {"negative source duration", files.write("[" + frame + "]", R"("sourceDuration": -5, )"),
         "Invalid scene"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        FileLesson lesson(c.path);
        EXPECT_TRUE(log.contains(QStringLiteral("[RecordingPlaybackAnimation::RecordingPlaybackAnimation] ") +
                                 QLatin1String(c.warning)))
            << c.name << ": " << log.lines().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(lesson.duration(), 0) << c.name;
        EXPECT_EQ(lesson.scene(), nullptr) << c.name;
        EXPECT_EQ(lesson.resetDuration(), 250) << c.name;
        lesson.seek(100);
        EXPECT_EQ(lesson.currentTime(), 0) << c.name;
    }
    // The same frame in a sound file plays.
    FileLesson sound(files.write("[" + frame + "]"));
    EXPECT_EQ(sound.duration(), 200);
    EXPECT_NE(sound.scene(), nullptr);
}

TEST(RecordingSceneFiles, StepPhasesThatDoNotRiseAreRefusedButTheSceneIsBuilt)
{
    SceneFiles files;
    const QString path = files.write(R"([{"hold": 100, "layers": [1]}, {"hold": 100, "layers": [1]}])");
    LogCapture log;
    FileLesson lesson(path, {0, 5},
                      {QStringLiteral("A"), QStringLiteral("B")}); // 5: past the frames, start 0
    EXPECT_TRUE(log.contains(QStringLiteral("[AnimationWidget::setTimeline]")));
    EXPECT_EQ(lesson.duration(), 0);
    EXPECT_NE(lesson.scene(), nullptr);
}
