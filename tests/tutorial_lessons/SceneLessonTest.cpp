// The hand-built scene lessons at chosen times: their timelines, where cursors and ripples are,
// cursors landing on controls at other ratios and fonts, language changes while playing, and
// the quick-pin key.
#include "LessonTestSupport.h"
#include "PieceTestSupport.h"
#include "tutorial/engine/SceneCrossfade.h"
#include "tutorial/lessons/ArrowAnnotationAnimation.h"
#include "tutorial/lessons/AutoMosaicAnimation.h"
#include "tutorial/lessons/BrokenLineAnnotationAnimation.h"
#include "tutorial/lessons/HighlighterAnnotationAnimation.h"
#include "tutorial/lessons/MagnifierAnnotationAnimation.h"
#include "tutorial/lessons/ManualMosaicAnimation.h"
#include "tutorial/lessons/PencilAnnotationAnimation.h"
#include "tutorial/lessons/SerialAnnotationAnimation.h"
#include "tutorial/lessons/ShapeAnnotationAnimation.h"
#include "tutorial/lessons/SpotlightAnnotationAnimation.h"
#include "tutorial/lessons/TextAnnotationAnimation.h"
#include "tutorial/lessons/OcrAnimation.h"
#include "tutorial/lessons/PinAnimation.h"
#include "tutorial/lessons/QuickPinAnimation.h"
#include "tutorial/lessons/RecordingTrimAnimation.h"
#include "tutorial/lessons/ScreenRecordingAnimation.h"
#include "tutorial/lessons/TableRecognitionAnimation.h"
#include "tutorial/lessons/TranslationAnimation.h"
#include "tutorial/pieces/ClickRipple.h"
#include "tutorial/pieces/DemoCursor.h"
#include "tutorial/pieces/RecognitionTable.h"
#include "tutorial/pieces/RecordingToolbar.h"
#include "tutorial/pieces/SelectionToolbar.h"
#include "tutorial/pieces/ShortcutKeycap.h"
#include "tutorial/pieces/ShortcutPrompt.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using namespace piecetest;
using lessontest::differingPixels;
using lessontest::onPage;
using lessontest::pieces;

namespace {

struct LessonCase
{
    const char* name;
    std::function<AnimationWidget*()> make;
    int duration;
    QVector<int> starts;
    // The capture overlays cover the whole widget, so its four rounded corners are antialiased
    // twice by the restart cross-fade; only those corners may differ when the loop joins.
    bool overlayCorners = false;
};

const LessonCase kLessons[] = {
    {"pin", [] { return new PinAnimation; }, 6330, {0, 1510, 2220, 4100}},
    {"quick pin", [] { return new QuickPinAnimation; }, 5400, {0, 1490, 2910, 3290}},
    {"screen recording", [] { return new ScreenRecordingAnimation; }, 11160, {0, 1410, 5910, 9780}},
    {"text recognition", [] { return new OcrAnimation; }, 5840, {0, 1500, 2120, 4460}},
    {"table recognition", [] { return new TableRecognitionAnimation; }, 5840, {0, 1500, 2120, 4460}},
    {"translation", [] { return new TranslationAnimation; }, 5840, {0, 1500, 2740, 4460}},
    {"trim", [] { return new RecordingTrimAnimation; }, 12110, {0, 4000, 7070, 10660}},
    {"arrow", [] { return new ArrowAnnotationAnimation; }, 6070, {0, 1400, 2120, 4690}, true},
    {"automatic mosaic", [] { return new AutoMosaicAnimation; }, 5580, {0, 1380, 2760, 4200}, true},
    {"broken line", [] { return new BrokenLineAnnotationAnimation; }, 5700, {0, 1400, 2120, 4320}, true},
    {"highlighter", [] { return new HighlighterAnnotationAnimation; }, 6040, {0, 1400, 2120, 4660}, true},
    {"magnifier", [] { return new MagnifierAnnotationAnimation; }, 5820, {0, 1400, 2120, 4440}, true},
    {"manual mosaic", [] { return new ManualMosaicAnimation; }, 5890, {0, 1380, 2630, 4510}, true},
    {"pencil", [] { return new PencilAnnotationAnimation; }, 6050, {0, 1400, 2120, 4670}, true},
    {"serial", [] { return new SerialAnnotationAnimation; }, 7400, {0, 1400, 2160, 6020}, true},
    {"shape", [] { return new ShapeAnnotationAnimation; }, 8060, {0, 1400, 2160, 3960}, true},
    {"spotlight", [] { return new SpotlightAnnotationAnimation; }, 5940, {0, 1400, 2160, 4560}, true},
    {"text", [] { return new TextAnnotationAnimation; }, 5940, {0, 1400, 2460, 4560}, true},
};


// Where a cursor's hot spot is in the lesson's pixels.
QPointF hotSpotAt(const DemoCursor& cursor, double ratio)
{
    return QPointF(cursor.pos()) + cursor.hotSpot() * ratio;
}


} // namespace

TEST(SceneLessons, TimelinesAndTheLoopsJoin)
{
    for (const LessonCase& c : kLessons) {
        std::unique_ptr<AnimationWidget> lesson(c.make());
        lesson->resize(lesson->sizeHint());
        EXPECT_EQ(lesson->duration(), c.duration) << c.name;
        QVector<int> starts;
        for (int step = 1; step <= lesson->stepCount(); ++step) {
            starts << lesson->stepStartTime(step);
            EXPECT_FALSE(lesson->stepName(step).isEmpty()) << c.name;
        }
        EXPECT_EQ(starts, c.starts) << c.name;
        lesson->seek(0);
        const QImage start = onPage(*lesson);
        lesson->seek(c.duration);
        // Only antialiased corner pixels, drawn twice by the cross-fade, may differ slightly.
        const int corner = c.overlayCorners ? static_cast<int>(std::ceil(12.0 * lesson->height() / 396)) + 1 : 0;
        EXPECT_EQ(differingPixels(start, onPage(*lesson), 16, corner), 0) << c.name;
        lesson->seek(c.starts.at(2) + 100);
        EXPECT_GT(differingPixels(start, onPage(*lesson), 16), 100) << c.name << " moves";
    }
}

TEST(SceneLessons, EveryPixelRatioGivesTheSceneSizeAndAPicture)
{
    for (double ratio : {1.0, 1.5, 2.0, 3.0}) {
        LookScope look({false, ratio});
        for (const LessonCase& c : kLessons) {
            std::unique_ptr<AnimationWidget> lesson(c.make());
            EXPECT_GE(lesson->sizeHint().width(), qRound(436 * ratio) - 1) << c.name << " " << ratio;
            EXPECT_GE(lesson->sizeHint().height(), qRound(396 * ratio) - 1) << c.name << " " << ratio;
            lesson->resize(lesson->sizeHint());
            lesson->seek(c.starts.at(1));
            EXPECT_FALSE(isBlank(render(*lesson))) << c.name << " " << ratio;
        }
    }
}

TEST(SceneLessons, LanguageChangeWhilePlayingKeepsThePositionAndRenamesTheSteps)
{
    lessontest::MarkingTranslator translator({"PinAnimation", "QuickPinAnimation", "ScreenRecordingAnimation",
                                              "OcrAnimation", "TableRecognitionAnimation", "TranslationAnimation",
                                              "RecordingTrimAnimation",
                                              "ArrowAnnotationAnimation",
                                              "AutoMosaicAnimation",
                                              "BrokenLineAnnotationAnimation",
                                              "HighlighterAnnotationAnimation",
                                              "MagnifierAnnotationAnimation",
                                              "ManualMosaicAnimation",
                                              "PencilAnnotationAnimation",
                                              "SerialAnnotationAnimation",
                                              "ShapeAnnotationAnimation",
                                              "SpotlightAnnotationAnimation",
                                              "TextAnnotationAnimation"});
    for (const LessonCase& c : kLessons) {
        std::unique_ptr<AnimationWidget> lesson(c.make());
        lesson->resize(lesson->sizeHint());
        lesson->play();
        lesson->seek(c.starts.at(2) + 50);
        const QString before = lesson->stepName(2);
        QCoreApplication::installTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(lesson->currentTime(), c.starts.at(2) + 50) << c.name;
        EXPECT_EQ(lesson->currentStep(), 3) << c.name;
        EXPECT_EQ(lesson->stepName(2), QStringLiteral("~") + before) << c.name;
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(lesson->stepName(2), before) << c.name;
    }
}

TEST(PinLesson, PressRippleShowsAtEachPressAndIsGoneAfterIt)
{
    LookScope look({false, 1.0});
    PinAnimation lesson;
    lesson.resize(lesson.sizeHint());
    const QList<ClickRipple*> ripples = pieces<ClickRipple>(lesson);
    ASSERT_EQ(ripples.size(), 2);
    const struct
    {
        int t;
        bool press;
        bool change;
    } moments[] = {{0, false, false},   {1069, false, false}, {1070, true, false}, {1669, true, false},
                   {1670, false, false}, {2219, false, false}, {2220, true, false}, {2819, true, false},
                   {2820, false, false}, {3600, false, true},  {4199, false, true}, {4200, false, false}};
    for (const auto& m : moments) {
        lesson.seek(m.t);
        EXPECT_EQ(ripples.at(0)->opacity() > 0, m.press) << m.t;
        EXPECT_EQ(ripples.at(1)->opacity() > 0, m.change) << m.t;
    }
    // The second press is on the pin's middle, the first on the tool bar's action.
    lesson.seek(2220);
    EXPECT_EQ(QRectF(ripples.at(0)->geometry()).center(), QPointF((lesson.width() - 436) / 2.0 + 200, 206));
}

TEST(PinLesson, AtTheStartOnlyTheCaptureSceneShows)
{
    LookScope look({false, 1.0});
    PinAnimation lesson;
    lesson.resize(lesson.sizeHint());
    lesson.seek(0);
    const QList<DemoCursor*> cursors = pieces<DemoCursor>(lesson);
    ASSERT_EQ(cursors.size(), 2);
    EXPECT_DOUBLE_EQ(cursors.at(0)->opacity(), 1.0);
    EXPECT_DOUBLE_EQ(cursors.at(1)->opacity(), 0.0);
    EXPECT_EQ(cursors.at(0)->pos(), QPoint(qRound((lesson.width() - 436.0) / 2 + 370), 348));
}

TEST(SceneLessons, CaptureCursorsLandOnTheToolBarActionAtOtherRatiosAndFonts)
{
    const struct
    {
        const char* name;
        std::function<AnimationWidget*()> make;
        int clickTime;
    } lessons[] = {
        {"pin", [] { return new PinAnimation; }, 1070},
        {"screen recording", [] { return new ScreenRecordingAnimation; }, 1070},
        {"text recognition", [] { return new OcrAnimation; }, 1020},
        {"table recognition", [] { return new TableRecognitionAnimation; }, 1020},
    };
    for (double ratio : {1.0, 1.5, 2.0, 3.0}) {
        for (int pointSize : {0, 22}) {
            LookScope look({false, ratio});
            for (const auto& c : lessons) {
                std::unique_ptr<AnimationWidget> lesson(c.make());
                if (pointSize > 0) {
                    QFont font = lesson->font();
                    font.setPixelSize(pointSize);
                    lesson->setFont(font);
                }
                lesson->resize(lesson->sizeHint());
                lesson->seek(c.clickTime);
                auto* bar = lesson->findChild<SelectionToolbar*>();
                auto* cursor = pieces<DemoCursor>(*lesson).first();
                ASSERT_NE(bar, nullptr);
                const QPointF action = QPointF(bar->pos()) + bar->actionCenter() * ratio;
                const QPointF hot = hotSpotAt(*cursor, ratio);
                EXPECT_NEAR(hot.x(), action.x(), 1.5 * ratio) << c.name << " " << ratio << " " << pointSize;
                EXPECT_NEAR(hot.y(), action.y(), 1.5 * ratio) << c.name << " " << ratio << " " << pointSize;
                // The click's ripple is centred there too.
                auto* ripple = pieces<ClickRipple>(*lesson).first();
                EXPECT_NEAR(QRectF(ripple->geometry()).center().x(), action.x(), 1.5 * ratio) << c.name;
                EXPECT_NEAR(QRectF(ripple->geometry()).center().y(), action.y(), 1.5 * ratio) << c.name;
                EXPECT_GT(ripple->opacity(), 0) << c.name;
            }
        }
    }
}

TEST(QuickPinLesson, ShortcutShowsInThePromptAndWidensTheScene)
{
    LookScope look({false, 1.0});
    QuickPinAnimation lesson;
    lesson.resize(lesson.sizeHint());
    EXPECT_EQ(lesson.shortcut(), QKeySequence(Qt::Key_Meta));
    const QSize narrow = lesson.sizeHint();
    EXPECT_EQ(narrow.width(), 436);
    QSignalSpy changed(&lesson, &QuickPinAnimation::sigShortcutChanged);
    QSignalSpy sized(&lesson, &AnimationWidget::sigSizeHintChanged);

    lesson.setShortcut(QKeySequence(Qt::Key_Meta));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(sized.count(), 0);

    const QKeySequence chords(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_PageDown, Qt::CTRL | Qt::SHIFT | Qt::Key_Backspace,
                              Qt::CTRL | Qt::ALT | Qt::Key_Insert, Qt::META | Qt::SHIFT | Qt::Key_ScrollLock);
    lesson.setShortcut(chords);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_GE(sized.count(), 1);
    EXPECT_EQ(lesson.property("shortcut").value<QKeySequence>(), chords);
    auto* prompt = lesson.findChild<ShortcutPrompt*>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(lesson.sizeHint().width(), std::max(436, prompt->sizeHint().width() + 24));
    EXPECT_GT(lesson.sizeHint().width(), narrow.width());
    // The prompt stays centred on the 436-unit scene.
    lesson.resize(lesson.sizeHint());
    lesson.seek(100);
    EXPECT_NEAR(prompt->geometry().center().x(), lesson.width() / 2.0, 1.0);

    lesson.setShortcut(QKeySequence());
    auto* cap = prompt->findChild<ShortcutKeycap*>();
    ASSERT_NE(cap, nullptr);
    EXPECT_TRUE(cap->keySequence().isEmpty());
    EXPECT_EQ(lesson.sizeHint(), narrow);
}

TEST(QuickPinLesson, CursorFollowsTheSelectionsCornersAndKeysLight)
{
    for (double ratio : {1.0, 2.0}) {
        LookScope look({false, ratio});
        QuickPinAnimation lesson;
        lesson.resize(lesson.sizeHint());
        const double left = (lesson.width() / ratio - 436) / 2;
        const QList<DemoCursor*> cursors = pieces<DemoCursor>(lesson);
        ASSERT_EQ(cursors.size(), 2);
        const struct
        {
            int t;
            QPointF corner; // where the capture cursor's hot spot is, in scene units
        } moments[] = {{1490, {100, 146}}, {2030, {208, 212}}, {2550, {300, 266}}, {3000, {300, 266}}};
        for (const auto& m : moments) {
            lesson.seek(m.t);
            const QPointF hot = hotSpotAt(*cursors.at(1), ratio) / ratio;
            EXPECT_NEAR(hot.x(), m.corner.x() + left, 1.0) << m.t << " " << ratio;
            EXPECT_NEAR(hot.y(), m.corner.y(), 1.0) << m.t << " " << ratio;
        }
        lesson.seek(0); // the pointer's hot spot rests on the future corner
        const QPointF pointer = hotSpotAt(*cursors.at(0), ratio) / ratio;
        EXPECT_NEAR(pointer.x(), 100 + left, 1.0);
        EXPECT_NEAR(pointer.y(), 146, 1.0);
    }
}

TEST(ScreenRecordingLesson, BarsCountAndRipplesFireTwice)
{
    ScreenRecordingAnimation lesson;
    lesson.resize(lesson.sizeHint());
    const QList<RecordingToolbar*> bars = pieces<RecordingToolbar>(lesson);
    ASSERT_EQ(bars.size(), 2);
    const QList<ClickRipple*> ripples = pieces<ClickRipple>(lesson);
    ASSERT_EQ(ripples.size(), 5);
    const struct
    {
        int t;
        int recorded;
        int played;
        QVector<bool> shown; // ripples 0..4
    } moments[] = {
        {0, 0, 0, {false, false, false, false, false}},     {1070, 0, 0, {true, false, false, false, false}},
        {1870, 0, 0, {false, true, false, false, false}},   {2470, 0, 0, {false, false, false, false, false}},
        {3300, 1, 0, {false, false, false, false, false}},  {4610, 2, 0, {false, false, false, false, true}},
        {5210, 3, 0, {false, false, false, false, false}},  {5550, 3, 0, {false, true, false, false, false}},
        {6420, 3, 0, {false, false, true, false, false}},   {8420, 3, 2, {false, false, false, false, true}},
        {9420, 3, 3, {false, false, false, true, false}},   {11000, 3, 3, {false, false, false, false, false}},
    };
    for (const auto& m : moments) {
        lesson.seek(m.t);
        EXPECT_EQ(bars.at(0)->seconds(), m.recorded) << m.t;
        EXPECT_EQ(bars.at(1)->seconds(), m.played) << m.t;
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(ripples.at(i)->opacity() > 0, m.shown.at(i)) << m.t << " ripple " << i;
        }
    }
}

TEST(RecognitionLessons, TableRangeFollowsTheStages)
{
    TableRecognitionAnimation lesson;
    lesson.resize(lesson.sizeHint());
    const QList<RecognitionTable*> tables = lesson.findChildren<RecognitionTable*>();
    ASSERT_EQ(tables.size(), 2);
    RecognitionTable* result = tables.at(0)->isSource() ? tables.at(1) : tables.at(0);
    const struct
    {
        int t;
        QPointF range;
    } moments[] = {{2120, {1, 1}}, {2740, {3, 3}}, {3360, {4, 6}}, {5000, {4, 6}}};
    for (const auto& m : moments) {
        lesson.seek(m.t);
        EXPECT_EQ(result->selectionBounds(), result->selectionBounds(m.range.x(), m.range.y())) << m.t;
    }
}

TEST(RecognitionLessons, StartShowsTheCaptureAndHidesTheResult)
{
    for (const auto& make : {std::function<AnimationWidget*()>([] { return new OcrAnimation; }),
                             std::function<AnimationWidget*()>([] { return new TableRecognitionAnimation; }),
                             std::function<AnimationWidget*()>([] { return new TranslationAnimation; })}) {
        std::unique_ptr<AnimationWidget> lesson(make());
        lesson->resize(lesson->sizeHint());
        lesson->seek(0);
        const QList<DemoCursor*> cursors = pieces<DemoCursor>(*lesson);
        ASSERT_EQ(cursors.size(), 2);
        EXPECT_DOUBLE_EQ(cursors.at(0)->opacity(), 1.0);
        EXPECT_DOUBLE_EQ(cursors.at(1)->opacity(), 0.0);
        for (ClickRipple* ripple : pieces<ClickRipple>(*lesson)) {
            EXPECT_DOUBLE_EQ(ripple->opacity(), 0.0);
        }
    }
}
