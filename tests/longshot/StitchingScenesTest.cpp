// Scrolling scenes drawn by the test, cut into frames at known scroll steps: the stitched image
// must be the page's own rendering, pixel for pixel, or the frames must be left out, never placed
// wrong.
#include "LongShotScenes.h"

#include "longshot/JuxStitching.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <algorithm>
#include <functional>
#include <string>

using longshot_test::Scene;
using longshot_test::scrollTops;

namespace {

struct SceneCase
{
    const char* name;
    std::function<Scene()> make;
    // The scroll: from the first top of the view to the last, by these steps in turn. A first
    // top of -1 means the page's end (a terminal opens at its last line).
    int first;
    int last;
    std::vector<int> steps;
};

void PrintTo(const SceneCase& c, std::ostream* out)
{
    *out << c.name;
}

// The runs of rows where two pictures of one size differ.
std::string differingRows(const QImage& a, const QImage& b)
{
    std::string runs;
    int from = -1;
    for (int y = 0; y <= a.height(); ++y) {
        const bool differs = y < a.height() && a.copy(0, y, a.width(), 1) != b.copy(0, y, b.width(), 1);
        if (differs && from < 0) {
            from = y;
        } else if (!differs && from >= 0) {
            runs += std::to_string(from) + "-" + std::to_string(y - 1) + " ";
            from = -1;
        }
    }
    return runs;
}

int lastTop(const Scene& scene)
{
    return scene.page.height() - scene.viewContent;
}

class StitchingScenes : public ::testing::TestWithParam<SceneCase>
{
};

} // namespace

TEST_P(StitchingScenes, StitchesToThePagesOwnRendering)
{
    const SceneCase& c = GetParam();
    const Scene scene = c.make();
    ASSERT_FALSE(scene.page.isNull());
    const int first = c.first < 0 ? lastTop(scene) : c.first;
    const int last = c.last < 0 ? lastTop(scene) : c.last;
    const std::vector<int> tops = scrollTops(first, last, c.steps);
    JuxStitching engine(1);
    for (size_t i = 0; i < tops.size(); ++i) {
        const int result = engine.tryAddImage(scene.frameAt(tops[i]), 0, 0, false);
        if (i > 0) {
            const int growing = last > first ? JuxStitchResult::AddedAtEnd : JuxStitchResult::AddedAtHead;
            EXPECT_EQ(result, growing) << "frame " << i << " at " << tops[i] << ", verdict "
                                       << engine.lastVerdict().kind << " offset " << engine.lastVerdict().offset;
            EXPECT_GT(engine.lastVerdict().confidence, 0.5f) << "frame " << i;
        }
    }
    const int top = std::min(first, last);
    const int bottom = std::max(first, last) + scene.viewContent;
    const QImage stitched = scene.withoutScrollBar(engine.toImage(0, engine.length()));
    const QImage expected = scene.withoutScrollBar(scene.expected(top, bottom));
    ASSERT_EQ(stitched.size(), expected.size());
    EXPECT_TRUE(stitched == expected) << "rows that differ: " << differingRows(stitched, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Corpus, StitchingScenes,
    ::testing::Values(
        // `seq 1 600` in an 80-column terminal, scrolled back five lines a notch from its end.
        SceneCase{"TerminalDigitsBackFromTheEnd", [] { return longshot_test::terminalDigits(484, 1, 600, 40); }, -1,
                  0, {65}},
        SceneCase{"TerminalDigitsNarrowRectangle", [] { return longshot_test::terminalDigits(70, 1, 600, 40); }, -1,
                  0, {65}},
        SceneCase{"TerminalDigitsForwardUneven", [] { return longshot_test::terminalDigits(484, 2400, 2700, 40); },
                  0, -1, {13, 39, 65, 26, 7, 52}},
        SceneCase{"RepeatedLinesBackByThreeLines", [] { return longshot_test::repeatedLines(640, 300, 560); }, -1,
                  0, {54}},
        SceneCase{"RepeatedLinesForwardByPixels", [] { return longshot_test::repeatedLines(640, 300, 560); }, 0,
                  -1, {54, 37, 90, 18}},
        SceneCase{"TableWithNarrowChangingColumn", [] { return longshot_test::narrowColumnTable(160, 600); }, 0,
                  -1, {72, 48, 31}},
        SceneCase{"VariedText", [] { return longshot_test::variedText(800, 200, 500); }, 0, -1, {60, 110, 23}},
        SceneCase{"FixedHeaderAndFooter", [] { return longshot_test::headerAndFooter(120); }, 0, -1, {44, 90, 17}},
        // Steps longer than half the frame less its status bar: the bar written last must give way
        // to the text, forward and back.
        SceneCase{"FixedHeaderAndFooterLongSteps", [] { return longshot_test::headerAndFooter(120); }, 0, -1,
                  {230, 236, 221}},
        SceneCase{"FixedHeaderAndFooterLongStepsBackUp", [] { return longshot_test::headerAndFooter(120); }, -1,
                  0, {236, 224}},
        // A whole window: its bars fixed, its scroll bar's slider moving beside the text.
        SceneCase{"EditorWindow", [] { return longshot_test::editorWindow(300); }, 0, -1, {60, 120, 240, 180}},
        SceneCase{"EditorWindowLongSteps", [] { return longshot_test::editorWindow(300); }, 0, -1, {300, 340}},
        SceneCase{"EditorWindowBackUp", [] { return longshot_test::editorWindow(300); }, -1, 0, {240, 60, 330}},
        SceneCase{"ImageHeavyPage", [] { return longshot_test::imagePage(640); }, 0, -1, {50, 97, 150}},
        SceneCase{"ImageHeavyPageBackUp", [] { return longshot_test::imagePage(640); }, -1, 0, {120, 61}}),
    [](const ::testing::TestParamInfo<SceneCase>& info) { return std::string(info.param.name); });

// Inside the repeated part every period of the lines fits a step as well as the true one: those
// frames are left out, and what was placed is always a true piece of the page.
TEST(StitchingJudge, PeriodicFramesAreLeftOutNeverMisplaced)
{
    const Scene scene = longshot_test::periodicMiddle(640, 300);
    JuxStitching engine(1);
    int ambiguous = 0;
    for (int top : scrollTops(0, lastTop(scene), {50})) {
        const int result = engine.tryAddImage(scene.frameAt(top), 0, 0, false);
        ambiguous += result == JuxStitchResult::Ambiguous ? 1 : 0;
        ASSERT_TRUE(engine.toImage(0, engine.length()) == scene.page.copy(0, 0, scene.page.width(), engine.length()))
            << "after the frame at " << top << " (result " << result << ")";
    }
    EXPECT_GT(ambiguous, 0);
}

// A grab torn while the view redrew (its halves from two scroll positions) fits no single
// movement: it is not placed, and the next clean frame is matched against the last accepted one.
TEST(StitchingJudge, TornFrameIsRetriedWithTheNextStep)
{
    const Scene scene = longshot_test::variedText(800, 120, 400);
    JuxStitching engine(1);
    ASSERT_EQ(engine.tryAddImage(scene.frameAt(300), 0, 0, false), JuxStitchResult::NoNewContent);
    QImage torn = scene.frameAt(340);
    QPainter(&torn).drawImage(0, 200, scene.frameAt(420).copy(0, 200, 800, 200));
    const int result = engine.tryAddImage(torn, 0, 0, false);
    EXPECT_TRUE(result == JuxStitchResult::MatchFailed || result == JuxStitchResult::Ambiguous) << result;
    EXPECT_EQ(engine.length(), 400);
    EXPECT_EQ(engine.tryAddImage(scene.frameAt(460), 0, 0, false), JuxStitchResult::AddedAtEnd);
    EXPECT_TRUE(engine.toImage(0, engine.length()) == scene.page.copy(0, 300, 800, 560));
}

// A caret blinking after the last number changes a few pixels in place: no movement, even where
// its bar happens to fit the strokes of a digit some lines away.
TEST(StitchingJudge, CaretInATerminalIsNoMovement)
{
    const Scene scene = longshot_test::terminalDigits(484, 1, 120, 40);
    const int top = lastTop(scene);
    JuxStitching engine(1);
    engine.tryAddImage(scene.frameAt(top), 0, 0, false);
    for (int x : {2, 30, 200}) {
        QImage caret = scene.frameAt(top);
        QPainter(&caret).fillRect(x, caret.height() - 15, 7, 12, Qt::black);
        EXPECT_EQ(engine.tryAddImage(caret, 0, 0, false), JuxStitchResult::NoNewContent) << x;
        EXPECT_EQ(engine.mFramePos, 0);
        EXPECT_EQ(engine.length(), scene.viewContent);
    }
}

namespace {

// A grab taken while the view redrew: the page at `newer`, but its scrolled rows [from, to) still
// at `older`.
QImage tornFrame(const Scene& scene, int newer, int older, int from, int to)
{
    QImage frame = scene.frameAt(newer);
    const int y = scene.headerRows() + from;
    QPainter(&frame).drawImage(QPoint(0, y), scene.frameAt(older), QRect(0, y, frame.width(), to - from));
    return frame;
}

// Where a grab still shows the older place: below the split (a repaint from the top), above it
// (from the bottom), or a band of eight rows at it.
enum class TearShape
{
    OldBelow,
    OldAbove,
    OldBand,
};

struct TearCase
{
    std::string name;
    std::function<Scene()> make;
    int step;
    double split; // share of the view's rows above the tear
    TearShape shape;
    // The tear comes with the second grab, before any step was seen.
    bool secondGrab;
};

void PrintTo(const TearCase& c, std::ostream* out)
{
    *out << c.name;
}

std::vector<TearCase> tearCases()
{
    const std::vector<std::pair<std::string, std::pair<std::function<Scene()>, int>>> scenes = {
        {"Noise",
         {[] {
              Scene s = longshot_test::numberedNoise(800, 3000, 500);
              s.header = s.page.copy(0, 0, 800, 60).mirrored(true, true);
              return s;
          },
          120}},
        {"VariedText", {[] { return longshot_test::variedText(800, 200, 400); }, 60}},
        {"HeaderAndFooter", {[] { return longshot_test::headerAndFooter(160); }, 44}},
        {"ImagePage", {[] { return longshot_test::imagePage(640); }, 50}},
        // A scroll bar beside the text changes at every step: a tear across the text is still one.
        {"EditorWindow", {[] { return longshot_test::editorWindow(160); }, 60}},
    };
    const std::vector<std::pair<std::string, TearShape>> shapes = {{"OldBelow", TearShape::OldBelow},
                                                                   {"OldAbove", TearShape::OldAbove},
                                                                   {"OldBand", TearShape::OldBand}};
    std::vector<TearCase> cases;
    for (const auto& scene : scenes) {
        for (int percent : {10, 20, 35, 50, 65, 80, 90}) {
            for (const auto& shape : shapes) {
                // At the second grab a part left at an edge is a fixed bar as far as can be told.
                for (bool secondGrab : {false, true}) {
                    if (secondGrab && shape.second != TearShape::OldBand) {
                        continue;
                    }
                    cases.push_back({scene.first + "Split" + std::to_string(percent) + shape.first +
                                         (secondGrab ? "AtTheSecondGrab" : ""),
                                     scene.second.first, scene.second.second, percent / 100.0, shape.second,
                                     secondGrab});
                }
            }
        }
    }
    return cases;
}

class TornFrames : public ::testing::TestWithParam<TearCase>
{
};

} // namespace

// Whatever share of a grab is torn, where, and whether a step was seen before, what the long image
// holds is always the page itself, and the clean frames that follow carry it to the page's end.
TEST_P(TornFrames, AreNeverStitchedInto)
{
    const TearCase& c = GetParam();
    const Scene scene = c.make();
    const int rows = scene.headerRows() + scene.footerRows();
    JuxStitching engine(1);
    // The last frame's new rows are checked by the next one, which writes them again.
    const int unchecked = (scene.viewContent + rows) / 2;
    const auto holdsThePage = [&](const std::string& after) {
        const int length = engine.length();
        const int checked = std::max(0, length - unchecked);
        const bool held = scene.beginsAs(engine.toImage(0, checked), checked, length - rows);
        EXPECT_TRUE(held) << "after " << after << ": " << length << " rows, verdict "
                          << engine.lastVerdict().kind << " offset " << engine.lastVerdict().offset;
        return held;
    };
    engine.tryAddImage(scene.frameAt(0), 0, 0, false);
    const int older = c.secondGrab ? 0 : c.step;
    if (!c.secondGrab) {
        engine.tryAddImage(scene.frameAt(older), 0, 0, false);
        ASSERT_TRUE(holdsThePage("the second clean frame"));
    }
    const int newer = older + c.step;
    const int split = int(scene.viewContent * c.split);
    const int from = c.shape == TearShape::OldAbove ? 0 : split;
    const int to = c.shape == TearShape::OldBelow   ? scene.viewContent
                   : c.shape == TearShape::OldAbove ? split
                                                    : std::min(scene.viewContent, split + 8);
    engine.tryAddImage(tornFrame(scene, newer, older, from, to), 0, 0, false);
    ASSERT_TRUE(holdsThePage("the torn frame"));
    const int last = scene.page.height() - scene.viewContent;
    for (int top = newer; top <= last; top = std::min(last, top + c.step)) {
        engine.tryAddImage(scene.frameAt(top), 0, 0, false);
        ASSERT_TRUE(holdsThePage("the clean frame at " + std::to_string(top)));
        if (top == last) {
            break;
        }
    }
    EXPECT_EQ(engine.length(), scene.page.height() + rows);
    EXPECT_TRUE(scene.withoutScrollBar(engine.toImage(0, engine.length())) ==
                scene.withoutScrollBar(scene.expected(0, scene.page.height())));
}

namespace {

// The cases of one scene (and of one shape, named as in the case's name, where given), so that each runs as a test entry of its
// own: the picture page's alone take minutes.
std::vector<TearCase> tearCasesOf(const std::string& scene, const std::string& shape = std::string())
{
    std::vector<TearCase> cases;
    for (TearCase& c : tearCases()) {
        const std::string rest = c.name.substr(0, scene.size()) == scene ? c.name.substr(scene.size()) : std::string();
        const size_t digitsEnd = rest.find_first_not_of("0123456789", 5);
        if (rest.rfind("Split", 0) == 0 && (shape.empty() || rest.substr(digitsEnd) == shape)) {
            cases.push_back(std::move(c));
        }
    }
    return cases;
}

std::string tearCaseName(const ::testing::TestParamInfo<TearCase>& info)
{
    return info.param.name;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(TearsNoise, TornFrames, ::testing::ValuesIn(tearCasesOf("Noise")), tearCaseName);
INSTANTIATE_TEST_SUITE_P(TearsVariedText, TornFrames, ::testing::ValuesIn(tearCasesOf("VariedText")), tearCaseName);
INSTANTIATE_TEST_SUITE_P(TearsHeaderAndFooter, TornFrames, ::testing::ValuesIn(tearCasesOf("HeaderAndFooter")),
                         tearCaseName);
INSTANTIATE_TEST_SUITE_P(TearsImagePageOldBelow, TornFrames, ::testing::ValuesIn(tearCasesOf("ImagePage", "OldBelow")),
                         tearCaseName);
INSTANTIATE_TEST_SUITE_P(TearsImagePageOldAbove, TornFrames, ::testing::ValuesIn(tearCasesOf("ImagePage", "OldAbove")),
                         tearCaseName);
INSTANTIATE_TEST_SUITE_P(TearsImagePageOldBand, TornFrames, ::testing::ValuesIn(tearCasesOf("ImagePage", "OldBand")),
                         tearCaseName);
INSTANTIATE_TEST_SUITE_P(TearsImagePageOldBandAtTheSecondGrab, TornFrames,
                         ::testing::ValuesIn(tearCasesOf("ImagePage", "OldBandAtTheSecondGrab")), tearCaseName);
INSTANTIATE_TEST_SUITE_P(TearsEditorWindow, TornFrames, ::testing::ValuesIn(tearCasesOf("EditorWindow")), tearCaseName);
