// The tour's long-screenshot, clipboard-pin, floating-ball, formula and key-and-mouse lessons:
// their timelines and names across a language change, their pieces at the moments that matter,
// the host's shortcut and formula, and long texts that widen the scene instead of cutting it.
#include "LessonTestSupport.h"
#include "PieceTestSupport.h"
#include "tutorial/lessons/ClipboardPinAnimation.h"
#include "tutorial/lessons/FloatingBallAnimation.h"
#include "tutorial/lessons/FormulaRecognitionAnimation.h"
#include "tutorial/lessons/KeyMouseRecordingAnimation.h"
#include "tutorial/lessons/LongScreenshotAnimation.h"
#include "tutorial/pieces/CaptureSelectionOverlay.h"
#include "tutorial/pieces/ClickRipple.h"
#include "tutorial/pieces/ClipboardPinContent.h"
#include "tutorial/pieces/ClipboardTypes.h"
#include "tutorial/pieces/CopyFormatMenu.h"
#include "tutorial/pieces/DemoCursor.h"
#include "tutorial/pieces/FloatingBallSurface.h"
#include "tutorial/pieces/FormulaPreview.h"
#include "tutorial/pieces/ScrollingTable.h"
#include "tutorial/pieces/SelectionToolbar.h"
#include "tutorial/pieces/ShortcutKeycap.h"
#include "tutorial/pieces/ShortcutPrompt.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace piecetest;
using lessontest::differingPixels;
using lessontest::onPage;
using lessontest::pieces;
using lessontest::ReplacingTranslator;
using lessontest::TranslatorScope;

namespace {

struct TimelineCase
{
    const char* context;
    std::function<AnimationWidget*()> make;
    int duration;
    QVector<int> starts;
    QStringList names;
    const char* accessibleName; // empty: the lesson names itself nothing
};

const TimelineCase kTimelines[] = {
    {"LongScreenshotAnimation",
     [] { return new LongScreenshotAnimation; },
     5590,
     {0, 1410, 3850, 4210},
     {"Long shot", "Scroll", "Copy", "Done"},
     "Long screenshot"},
    {"ClipboardPinAnimation",
     [] { return new ClipboardPinAnimation; },
     6590,
     {0, 910, 1330, 5210},
     {"Clipboard", "Pin", "Types", "Done"},
     ""},
    {"FloatingBallAnimation",
     [] { return new FloatingBallAnimation; },
     9310,
     {0, 1690, 3030, 5280},
     {"Click to capture", "Capture", "Hover for tools", "Choose an action"},
     ""},
    {"FormulaRecognitionAnimation",
     [] { return new FormulaRecognitionAnimation; },
     5840,
     {0, 1500, 2120, 4460},
     {"Formula", "Convert", "Format", "Done"},
     "Formula recognition"},
    {"KeyMouseRecordingAnimation",
     [] { return new KeyMouseRecordingAnimation; },
     8130,
     {0, 2580, 5110, 6880},
     {"Click", "Shortcut", "On screen", "Done"},
     "Record keys and mouse"},
};

// A piece's top-left in scene units.
QPointF scenePos(const QWidget& lesson, const QWidget& piece, double ratio)
{
    return QPointF(piece.pos()) / ratio - QPointF((lesson.width() / ratio - 436) / 2, 0);
}

QStringList marked(const QStringList& names)
{
    QStringList result;
    for (const QString& name : names) {
        result << QStringLiteral("~") + name;
    }
    return result;
}

} // namespace

TEST(TourLessons, TimelinesNamesAndAccessibleNamesFollowTheLanguage)
{
    for (const TimelineCase& c : kTimelines) {
        SCOPED_TRACE(c.context);
        std::unique_ptr<AnimationWidget> lesson(c.make());
        lesson->resize(lesson->sizeHint());
        EXPECT_EQ(lesson->duration(), c.duration);
        QVector<int> starts;
        for (int step = 1; step <= lesson->stepCount(); ++step) {
            starts << lesson->stepStartTime(step);
        }
        EXPECT_EQ(starts, c.starts);
        EXPECT_EQ(lesson->stepNames(), c.names);
        EXPECT_EQ(lesson->accessibleName(), QString::fromLatin1(c.accessibleName));

        lesson->play();
        lesson->seek(c.starts.at(2) + 40);
        {
            lessontest::MarkingTranslator translator({c.context});
            TranslatorScope scope(translator);
            EXPECT_EQ(lesson->stepNames(), marked(c.names));
            EXPECT_EQ(lesson->accessibleName(),
                      c.accessibleName[0] ? QStringLiteral("~") + c.accessibleName : QString());
            EXPECT_EQ(lesson->currentTime(), c.starts.at(2) + 40);
            QVector<int> after;
            for (int step = 1; step <= lesson->stepCount(); ++step) {
                after << lesson->stepStartTime(step);
            }
            EXPECT_EQ(after, c.starts);
        }
        EXPECT_EQ(lesson->stepNames(), c.names);
    }
}

TEST(TourLessons, LoopsJoinAndTheMiddleMoves)
{
    for (const TimelineCase& c : kTimelines) {
        SCOPED_TRACE(c.context);
        std::unique_ptr<AnimationWidget> lesson(c.make());
        lesson->resize(lesson->sizeHint());
        lesson->seek(0);
        const QImage start = onPage(*lesson);
        lesson->seek(c.duration);
        // The backdrop's antialiased corners are drawn twice by the cross-fade; under the capture
        // dimming those four pixels may differ more than elsewhere.
        EXPECT_LE(differingPixels(start, onPage(*lesson), 16), 4);
        lesson->seek(c.starts.at(1) + 300);
        EXPECT_GT(differingPixels(start, onPage(*lesson), 16), 100);
    }
}

TEST(ClipboardPinLesson, PanelAndPromptFirstThenTheKindsCrossFade)
{
    LookScope look({false, 2.0});
    ClipboardPinAnimation lesson;
    lesson.resize(lesson.sizeHint());
    const QList<ClipboardTypes*> types = pieces<ClipboardTypes>(lesson);
    const QList<ClipboardPinContent*> contents = pieces<ClipboardPinContent>(lesson);
    ASSERT_EQ(types.size(), 2);
    ASSERT_EQ(contents.size(), 2);
    ClipboardTypes* panel = types.at(0)->isDetailed() ? types.at(0) : types.at(1);
    ClipboardTypes* strip = panel == types.at(0) ? types.at(1) : types.at(0);
    auto* keycap = lesson.findChild<ShortcutKeycap*>();
    ASSERT_NE(keycap, nullptr);

    lesson.seek(0);
    EXPECT_DOUBLE_EQ(panel->opacity(), 1);
    EXPECT_NEAR(scenePos(lesson, *panel, 2).y(), 66, 0.5);
    EXPECT_DOUBLE_EQ(strip->opacity(), 0);
    EXPECT_DOUBLE_EQ(contents.at(0)->opacity(), 0);
    EXPECT_DOUBLE_EQ(contents.at(1)->opacity(), 0);
    EXPECT_DOUBLE_EQ(keycap->highlight(), 0);

    // The key lights up while phase 0 moves on, and goes dark in phase 1's move.
    lesson.seek(750 + 80);
    EXPECT_NEAR(keycap->highlight(), 0.5, 0.2);
    lesson.seek(910);
    EXPECT_DOUBLE_EQ(keycap->highlight(), 1);

    // Half way through phase 3's linear move: colour and file at half strength, the strip on file.
    lesson.seek(3170);
    EXPECT_EQ(strip->selected(), 2);
    EXPECT_EQ(contents.at(0)->type(), 1);
    EXPECT_EQ(contents.at(1)->type(), 2);
    EXPECT_NEAR(contents.at(0)->opacity(), 0.5, 1e-9);
    EXPECT_NEAR(contents.at(1)->opacity(), 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(panel->opacity(), 0);
    // Every piece is centred on the scene.
    for (SceneGraphic* piece :
         {static_cast<SceneGraphic*>(strip), static_cast<SceneGraphic*>(contents.at(0))}) {
        EXPECT_NEAR(scenePos(lesson, *piece, 2).x() + piece->logicalSize().width() / 2, 218, 0.5);
    }
}

TEST(ClipboardPinLesson, TheHostsShortcutShowsOnceAndALongOneWidensTheScene)
{
    ClipboardPinAnimation lesson;
    lesson.resize(lesson.sizeHint());
    auto* keycap = lesson.findChild<ShortcutKeycap*>();
    ASSERT_NE(keycap, nullptr);
    EXPECT_EQ(lesson.shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    QSignalSpy changed(&lesson, &ClipboardPinAnimation::sigShortcutChanged);
    const QKeySequence pin(Qt::CTRL | Qt::Key_2);
    lesson.setShortcut(pin);
    lesson.setShortcut(pin);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(keycap->keySequence(), pin);

    const int width = lesson.sizeHint().width();
    lesson.setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+Shift+Meta+PgDown, Ctrl+Alt+Shift+Meta+PgUp, "
                                                   "Ctrl+Alt+Shift+Meta+Ins")));
    EXPECT_GT(lesson.sizeHint().width(), width);
    lesson.resize(lesson.sizeHint());
    lesson.seek(0);
    auto* prompt = lesson.findChild<ShortcutPrompt*>();
    EXPECT_GE(prompt->x(), 0);
    EXPECT_LE(prompt->geometry().right(), lesson.width());
}

TEST(FloatingBallLesson, PiecesAtTheStoryMoments)
{
    LookScope look({false, 1.0});
    FloatingBallAnimation lesson;
    lesson.resize(lesson.sizeHint());
    auto* ripple = lesson.findChild<ClickRipple*>();
    auto* overlay = lesson.findChild<CaptureSelectionOverlay*>();
    auto* ball = lesson.findChild<FloatingBallSurface*>(QStringLiteral("floatingBallArtwork"));
    auto* bar = lesson.findChild<FloatingBallSurface*>(QStringLiteral("floatingToolbarArtwork"));
    auto* cursor = lesson.findChild<DemoCursor*>();
    ASSERT_TRUE(ripple && overlay && ball && bar && cursor);
    EXPECT_EQ(cursor->type(), DemoCursor::Pointer);
    const double x0 = (lesson.width() - 436) / 2.0;

    const struct
    {
        int t;
        double rippleOpacity;
        double ballOpacity;
        double capture;
        double highlightOffset;
        double highlightOpacity;
    } moments[] = {
        {1049, 0, 1, 0, 0, 0}, {1100, 0.85, 1, 0, 0, 0}, {1350, 0, 1, 0, 0, 0},
        {2000, 0, 0, 1, 0, 0}, {6280, 0, 1, 0, 40, 1},
    };
    for (const auto& m : moments) {
        SCOPED_TRACE(m.t);
        lesson.seek(m.t);
        EXPECT_NEAR(ripple->opacity(), m.rippleOpacity, 1e-6);
        EXPECT_NEAR(ball->opacity(), m.ballOpacity, 1e-6);
        EXPECT_NEAR(overlay->maskOpacity(), m.capture, 1e-6);
        EXPECT_NEAR(overlay->selectionOpacity(), m.capture, 1e-6);
        EXPECT_NEAR(bar->highlightOffset(), m.highlightOffset, 1e-6);
        EXPECT_NEAR(bar->highlightOpacity(), m.highlightOpacity, 1e-6);
    }
    lesson.seek(1050);
    EXPECT_NEAR(ripple->diameter(), 19.6, 1e-6);
    EXPECT_DOUBLE_EQ(ripple->opacity(), 0);
    EXPECT_EQ(QRectF(ripple->geometry()).center(), QPointF(x0 + 356, 226));
    lesson.seek(2000);
    EXPECT_EQ(overlay->selection(), QRectF(x0 + 28, 66, 292, 220));
    // The pointer's hot spot rests in the window during the capture.
    const QPointF hot = QPointF(cursor->pos()) + cursor->hotSpot();
    EXPECT_NEAR(hot.x(), x0 + 168, 0.5);
    EXPECT_NEAR(hot.y(), 148, 0.5);
    // The move into the last phase keeps the third tool's offset while the highlight fades.
    lesson.seek(7280 + 850 + 175);
    EXPECT_DOUBLE_EQ(bar->highlightOffset(), 80);
    EXPECT_GT(bar->highlightOpacity(), 0);
    EXPECT_LT(bar->highlightOpacity(), 1);
}

TEST(LongScreenshotLesson, TheSizeLabelFollowsWholePhases)
{
    LongScreenshotAnimation lesson;
    lesson.resize(lesson.sizeHint());
    const QList<SelectionToolbar*> bars = pieces<SelectionToolbar>(lesson);
    ASSERT_EQ(bars.size(), 2);
    SelectionToolbar* copyBar = bars.at(1);
    auto* table = pieces<ScrollingTable>(lesson).at(0);
    ASSERT_FALSE(table->isCompact());
    const struct
    {
        int t;
        const char* label;
        double scroll;
    } moments[] = {{0, "292 x 220", 0},       {2109, "292 x 220", -54 * 0.999}, {2110, "292 x 380", -54},
                   {2729, "292 x 380", -108}, {3350, "292 x 660", -162},        {3850, "292 x 660", -162},
                   {4300, "292 x 660", -162}, {5400, "292 x 660", -162}};
    for (const auto& m : moments) {
        lesson.seek(m.t);
        EXPECT_EQ(copyBar->label(), QString::fromLatin1(m.label)) << m.t;
        EXPECT_NEAR(table->scrollOffset(), m.scroll, 0.2) << m.t;
    }
    auto* cursor = lesson.findChild<DemoCursor*>();
    EXPECT_EQ(cursor->type(), DemoCursor::Capture);
}

TEST(LongScreenshotLesson, ALongSizeLabelWidensTheBarAndThePointerStillLandsOnCopy)
{
    const double ratio = 2.0;
    LookScope look({false, ratio});
    int plainWidth = 0;
    for (bool longLabel : {false, true}) {
        SCOPED_TRACE(longLabel);
        ReplacingTranslator translator(
            "LongScreenshotAnimation",
            {{"%1 x %2", QStringLiteral("Stitched image: %1 pixels wide by %2 pixels high")}});
        std::unique_ptr<TranslatorScope> scope(longLabel ? new TranslatorScope(translator) : nullptr);
        LongScreenshotAnimation lesson;
        lesson.resize(lesson.sizeHint());
        SelectionToolbar* copyBar = pieces<SelectionToolbar>(lesson).at(1);
        auto* cursor = lesson.findChild<DemoCursor*>();
        // On the button as the pointer arrives, and while the result holds.
        for (int t : {3850 + 160 + 200, 4210 + 600}) {
            lesson.seek(t);
            const QPointF button = QPointF(copyBar->pos()) + copyBar->actionCenter() * ratio;
            const QPointF hot = QPointF(cursor->pos()) + cursor->hotSpot() * ratio;
            EXPECT_NEAR(hot.x(), button.x(), 1.5 * ratio) << t;
            EXPECT_NEAR(hot.y(), button.y(), 1.5 * ratio) << t;
        }
        const double barWidth = copyBar->logicalSize().width();
        EXPECT_EQ(longLabel, barWidth > 156) << barWidth;
        if (!longLabel) {
            plainWidth = lesson.sizeHint().width();
        } else {
            EXPECT_GT(lesson.sizeHint().width(), plainWidth);
            EXPECT_GE(copyBar->x(), 0);
            EXPECT_LE(copyBar->geometry().right(), lesson.width());
        }
    }
}

TEST(FormulaLesson, TheDefaultFormulaGivesWayToTheHostsAcrossLanguageChanges)
{
    FormulaRecognitionAnimation lesson;
    EXPECT_EQ(lesson.expression(), QStringLiteral("x² + y² = z²"));
    EXPECT_EQ(lesson.latex(), QStringLiteral("x^{2}+y^{2}=z^{2}"));
    QSignalSpy changed(&lesson, &FormulaRecognitionAnimation::sigFormulaChanged);
    lesson.setFormula(QStringLiteral("e^{iπ} + 1 = 0"), QStringLiteral("e^{i\\pi}+1=0"));
    EXPECT_EQ(changed.count(), 1);
    {
        lessontest::MarkingTranslator translator({"FormulaRecognitionAnimation"});
        TranslatorScope scope(translator);
        EXPECT_EQ(lesson.latex(), QStringLiteral("e^{i\\pi}+1=0"));
    }
    EXPECT_EQ(lesson.expression(), QStringLiteral("e^{iπ} + 1 = 0"));
    const QList<FormulaPreview*> previews = lesson.findChildren<FormulaPreview*>();
    ASSERT_EQ(previews.size(), 2);
    EXPECT_EQ(previews.at(0)->latex(), previews.at(1)->latex());
    EXPECT_EQ(changed.count(), 1);
}

TEST(FormulaLesson, TheShownFormulaSetAgainEmitsNothingYetKeepsItOverALanguageChange)
{
    FormulaRecognitionAnimation lesson;
    QSignalSpy changed(&lesson, &FormulaRecognitionAnimation::sigFormulaChanged);
    lesson.setFormula(lesson.expression(), lesson.latex());
    EXPECT_EQ(changed.count(), 0);
    // A translator that would change nothing of the default still must not re-apply it.
    lessontest::MarkingTranslator translator({"FormulaRecognitionAnimation"});
    TranslatorScope scope(translator);
    EXPECT_EQ(changed.count(), 0);
}

TEST(FormulaLesson, MenuAndHighlightAtTheirMoments)
{
    FormulaRecognitionAnimation lesson;
    lesson.resize(lesson.sizeHint());
    auto* menu = lesson.findChild<CopyFormatMenu*>();
    FormulaPreview* result = nullptr;
    for (FormulaPreview* preview : lesson.findChildren<FormulaPreview*>()) {
        result = preview->isSource() ? result : preview;
    }
    ASSERT_TRUE(menu && result);
    const struct
    {
        int t;
        double menu;
        double highlight;
    } moments[] = {{0, 0, 0}, {2120, 1, 0}, {2800, 1, 0}, {3360, 0, 1}, {4200, 0, 1}};
    for (const auto& m : moments) {
        lesson.seek(m.t);
        EXPECT_NEAR(menu->opacity(), m.menu, 1e-6) << m.t;
        EXPECT_NEAR(result->highlight(), m.highlight, 1e-6) << m.t;
    }
    // The pointers paint above the menu.
    const QObjectList children = lesson.children();
    for (DemoCursor* cursor : pieces<DemoCursor>(lesson)) {
        EXPECT_GT(children.indexOf(cursor), children.indexOf(menu));
    }
}

TEST(FormulaLesson, ALongFormulaWidensTheScene)
{
    FormulaRecognitionAnimation lesson;
    const int width = lesson.sizeHint().width();
    lesson.setFormula(QStringLiteral("∑ₖ (n choose k) xᵏ yⁿ⁻ᵏ = (x + y)ⁿ for every whole n ≥ 0 and all x, y"),
                      QStringLiteral("\\sum_{k=0}^{n}\\binom{n}{k}x^{k}y^{n-k}=(x+y)^{n}"));
    EXPECT_GT(lesson.sizeHint().width(), width);
    lesson.resize(lesson.sizeHint());
    lesson.seek(2800);
    for (FormulaPreview* preview : lesson.findChildren<FormulaPreview*>()) {
        EXPECT_GE(preview->x(), 0);
        EXPECT_LE(preview->geometry().right(), lesson.width());
    }
}
