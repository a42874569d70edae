// The progress bar: where its parts lie for a time, what a press, a drag and a release do in
// each drag mode, how positions set from outside meet a drag, and a bar without a length.
#include "ProgressBarDriver.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

void expectRect(const QRectF& actual, const QRectF& expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9);
}

struct GeometryCase
{
    const char* name;
    int rangeStart;
    int rangeEnd;
    int playTime;
    QRectF range;
    QRectF played;
    QRectF leftAnchor;
    QRectF rightAnchor;
};

TEST(PlayProgressBarGeometry, PartsLieWhereTheirTimesAre)
{
    // 400 x 18 over 10 s: the whole bar is (9, 4.5, 382, 9), 38.2 px a second.
    const GeometryCase cases[] = {
        {"whole range, at start",
         0,
         10000,
         0,
         {9, 4.5, 382, 9},
         {9, 4.5, 0, 9},
         {6.75, 0, 4.5, 18},
         {388.75, 0, 4.5, 18}},
        {"quarter range, half played",
         2500,
         7500,
         5000,
         {104.5, 4.5, 191, 9},
         {104.5, 4.5, 95.5, 9},
         {102.25, 0, 4.5, 18},
         {293.25, 0, 4.5, 18}},
        {"range ends meet",
         4000,
         4000,
         4000,
         {161.8, 4.5, 0, 9},
         {161.8, 4.5, 0, 9},
         {159.55, 0, 4.5, 18},
         {159.55, 0, 4.5, 18}},
    };
    for (const GeometryCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressBarDriver driver(10000);
        expectRect(driver.bar.wholeBarRect(), {9, 4.5, 382, 9});
        driver.bar.setPlayRange(c.rangeStart, c.rangeEnd);
        driver.bar.setPlayTime(c.playTime);
        expectRect(driver.bar.rangeBarRect(), c.range);
        expectRect(driver.bar.playedBarRect(), c.played);
        expectRect(driver.bar.leftAnchorRect(), c.leftAnchor);
        expectRect(driver.bar.rightAnchorRect(), c.rightAnchor);
    }
}

TEST(PlayProgressBarGeometry, TimeAndXMapBothWays)
{
    ProgressBarDriver driver(60000);
    const struct
    {
        double ms;
        double x;
    } cases[] = {{0, 9}, {30000, 200}, {60000, 391}, {-6000, -29.2}, {66000, 429.2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ms);
        EXPECT_NEAR(driver.bar.xOfTime(c.ms), c.x, 1e-9);
        EXPECT_NEAR(driver.bar.timeOfX(c.x), c.ms, 1e-6);
    }
}

TEST(PlayProgressBarGeometry, BarHeightFixesTheWidgetHeightAtOneAndAHalfTimes)
{
    const struct
    {
        int barHeight;
        int widgetHeight;
    } cases[] = {{12, 18}, {13, 20}, {20, 30}, {1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.barHeight);
        PlayProgressBar bar(true);
        bar.setBarHeight(c.barHeight);
        EXPECT_EQ(bar.barHeight(), c.barHeight);
        EXPECT_EQ(bar.minimumHeight(), c.widgetHeight);
        EXPECT_EQ(bar.maximumHeight(), c.widgetHeight);
        EXPECT_EQ(bar.sizeHint().height(), c.barHeight);
    }
}

struct PressCase
{
    const char* name;
    int rangeStart;
    int rangeEnd;
    bool allowSetRange;
    bool showAnchors;
    double x;
    double y;
    PlayProgressBar::ProgressDragMode mode;
    QStringList emitted;
};

TEST(PlayProgressBarPress, APressPicksAnAnchorThePositionOrNothing)
{
    // Range 2 s - 8 s of 10 s: anchors at x 85.4 and 314.6 (4.5 px wide), range bar 85.4 - 314.6.
    const PressCase cases[] = {
        {"left anchor", 2000, 8000, true, true, 84, 1, PlayProgressBar::DragRangeStart, {"adjustStart(0)"}},
        {"right anchor", 2000, 8000, true, true, 316, 17, PlayProgressBar::DragRangeEnd, {"adjustStart(1)"}},
        {"anchors over each other: the left wins",
         5000,
         5000,
         true,
         true,
         200,
         9,
         PlayProgressBar::DragRangeStart,
         {"adjustStart(0)"}},
        {"inside the range",
         2000,
         8000,
         true,
         true,
         200,
         9,
         PlayProgressBar::DragPosition,
         {"press()", "time(5000)"}},
        {"left of the range, on the bar", 2000, 8000, true, true, 40, 9, PlayProgressBar::DragNone, {}},
        {"right of the range, on the bar", 2000, 8000, true, true, 360, 9, PlayProgressBar::DragNone, {}},
        {"above the bar, inside the range", 2000, 8000, true, true, 200, 2, PlayProgressBar::DragNone, {}},
        {"anchor place with anchors hidden",
         2000,
         8000,
         true,
         false,
         86,
         9,
         PlayProgressBar::DragPosition,
         {"press()", "time(2015)"}},
        {"anchor place with ranges not allowed",
         2000,
         8000,
         false,
         true,
         86,
         9,
         PlayProgressBar::DragPosition,
         {"press()", "time(2015)"}},
        {"anchor place outside the bar with ranges not allowed",
         2000,
         8000,
         false,
         true,
         84,
         1,
         PlayProgressBar::DragNone,
         {}},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressBarDriver driver(10000, c.allowSetRange);
        driver.bar.setShowRangeAnchors(c.showAnchors);
        driver.bar.setPlayRange(c.rangeStart, c.rangeEnd);
        driver.press(c.x, c.y);
        EXPECT_EQ(driver.bar.dragMode(), c.mode);
        EXPECT_EQ(driver.bar.isDragging(), c.mode != PlayProgressBar::DragNone);
        EXPECT_EQ(driver.takeEmitted(), c.emitted);
    }
}

struct DragCase
{
    const char* name;
    double pressX;
    QVector<double> movesMs; // where the pointer goes, as times on the bar
    QStringList emitted;     // press, moves and release
    int rangeStart;
    int rangeEnd;
    int playTime;
};

TEST(PlayProgressBarDrag, AnchorsMoveClampAndSwapWhenTheyCross)
{
    // Range 2 s - 8 s of 10 s, play time 5 s: the anchors at x 85.4 and 314.6.
    const DragCase cases[] = {
        {"start anchor inward",
         85.4,
         {3000},
         {"adjustStart(0)", "range(3000,8000,0)", "adjustEnd(0)"},
         3000,
         8000,
         5000},
        {"start anchor past the end swaps in the same move",
         85.4,
         {9000, 8900},
         {"adjustStart(0)", "range(8000,9000,0)", "range(8000,8900,1)", "adjustEnd(1)"},
         8000,
         8900,
         8000},
        {"end anchor below the start swaps",
         314.6,
         {1000},
         {"adjustStart(1)", "range(1000,2000,1)", "adjustEnd(0)"},
         1000,
         2000,
         2000},
        {"end anchor beyond the bar stops at the duration",
         314.6,
         {15000},
         {"adjustStart(1)", "range(2000,10000,1)", "adjustEnd(1)"},
         2000,
         10000,
         5000},
        {"start anchor left of the bar stops at 0",
         85.4,
         {-2000},
         {"adjustStart(0)", "range(0,8000,0)", "adjustEnd(0)"},
         0,
         8000,
         5000},
        {"play head clamped into the range, and released",
         200,
         {9000, 1000},
         {"press()", "time(5000)", "time(8000)", "time(2000)", "release()"},
         2000,
         8000,
         2000},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressBarDriver driver(10000);
        driver.bar.setPlayRange(2000, 8000);
        driver.bar.setPlayTime(5000);
        driver.press(c.pressX);
        double x = c.pressX;
        for (const double ms : c.movesMs) {
            // A hundredth of a pixel on, so that the time truncates to the whole millisecond.
            x = driver.xAt(ms) + 0.01;
            driver.move(x);
        }
        driver.release(x);
        EXPECT_EQ(driver.takeEmitted(), c.emitted);
        EXPECT_EQ(driver.bar.rangeStartMs(), c.rangeStart);
        EXPECT_EQ(driver.bar.rangeEndMs(), c.rangeEnd);
        EXPECT_EQ(int(driver.bar.shownPositionMs()), c.playTime);
        EXPECT_FALSE(driver.bar.isDragging());
    }
}

TEST(PlayProgressBarDrag, APositionSetWhileThePlayHeadIsHeldWaitsForTheRelease)
{
    const struct
    {
        const char* name;
        bool moveAfterOutsideTime;
        int shownAfterRelease;
    } cases[] = {
        // The player went on to 7 s while the user held the head at 4 s and let go there.
        {"outside time after the last move wins", false, 7000},
        {"a move after the outside time wins", true, 6000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressBarDriver driver(10000);
        driver.press(driver.xAt(4000));
        driver.bar.setPlayTime(7000);
        EXPECT_NEAR(driver.bar.shownPositionMs(), 4000, 0.5);
        if (c.moveAfterOutsideTime) {
            driver.move(driver.xAt(6000));
        }
        driver.release(driver.xAt(6000));
        EXPECT_NEAR(driver.bar.shownPositionMs(), c.shownAfterRelease, 0.5);
        // Afterwards positions from outside show at once again.
        driver.bar.setPlayTime(1234);
        EXPECT_DOUBLE_EQ(driver.bar.shownPositionMs(), 1234);
    }
}

TEST(PlayProgressBarDrag, HoveringOverAnAnchorShowsTheResizeCursor)
{
    const struct
    {
        double x;
        bool showAnchors;
        Qt::CursorShape cursor;
    } cases[] = {{85.4, true, Qt::SizeHorCursor},
                 {314.6, true, Qt::SizeHorCursor},
                 {200, true, Qt::ArrowCursor},
                 {85.4, false, Qt::ArrowCursor}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        ProgressBarDriver driver(10000);
        driver.bar.setShowRangeAnchors(c.showAnchors);
        driver.bar.setPlayRange(2000, 8000);
        driver.move(c.x);
        EXPECT_EQ(driver.bar.cursor().shape(), c.cursor);
        EXPECT_TRUE(driver.takeEmitted().isEmpty());
    }
}

TEST(PlayProgressBarValues, SetPlayRangeClampsThePosition)
{
    const struct
    {
        int before;
        int after;
    } cases[] = {{500, 1000}, {2500, 2000}, {1500, 1500}, {1000, 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        ProgressBarDriver driver(10000);
        driver.bar.setPlayTime(c.before);
        driver.bar.setPlayRange(1000, 2000);
        EXPECT_DOUBLE_EQ(driver.bar.shownPositionMs(), c.after);
        EXPECT_EQ(driver.bar.rangeStartMs(), 1000);
        EXPECT_EQ(driver.bar.rangeEndMs(), 2000);
    }
}

TEST(PlayProgressBarValues, OnlyANewDurationResetsRangeAndPosition)
{
    ProgressBarDriver driver(10000);
    driver.bar.setPlayRange(1000, 3000);
    driver.bar.setPlayTime(2000);
    driver.bar.setDuration(10000);
    EXPECT_EQ(driver.bar.rangeStartMs(), 1000);
    EXPECT_EQ(driver.bar.rangeEndMs(), 3000);
    EXPECT_DOUBLE_EQ(driver.bar.shownPositionMs(), 2000);
    driver.bar.setDuration(20000);
    EXPECT_EQ(driver.bar.rangeStartMs(), 0);
    EXPECT_EQ(driver.bar.rangeEndMs(), 20000);
    EXPECT_DOUBLE_EQ(driver.bar.shownPositionMs(), 0);
    // The position from outside is not clamped into the range.
    driver.bar.setPlayRange(1000, 3000);
    driver.bar.setPlayTime(9000);
    EXPECT_DOUBLE_EQ(driver.bar.shownPositionMs(), 9000);
}

QImage paint(PlayProgressBar& bar)
{
    QImage image(bar.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    bar.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
           std::abs(a.blue() - b.blue()) <= 2;
}

TEST(PlayProgressBarPaint, EachPartHasItsColour)
{
    ProgressBarDriver driver(10000);
    driver.bar.setPlayedColor(QColor(0, 96, 200));
    driver.bar.setPlayRange(2000, 8000);
    driver.bar.setPlayTime(5000);
    const QImage image = paint(driver.bar);
    const QColor played = QColor(0, 96, 200).lighter(120);
    const struct
    {
        const char* part;
        int x;
        int y;
        QColor colour;
    } cases[] = {
        {"whole bar outside the range", 40, 9, QColor(208, 208, 208)},
        {"range after the position", 260, 9, QColor(189, 189, 189)},
        {"played part", 150, 9, played},
        {"left anchor", 85, 9, QColor(0, 96, 200)},
        {"right anchor", 314, 9, QColor(0, 96, 200)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        EXPECT_TRUE(near(image.pixelColor(c.x, c.y), c.colour))
            << image.pixelColor(c.x, c.y).name().toStdString();
    }
    // Outside the bar's band and the anchors nothing is painted.
    EXPECT_EQ(qAlpha(image.pixel(200, 1)), 0);
    EXPECT_EQ(qAlpha(image.pixel(200, 2)), 0);

    // Hovered: the play head, a circle of the played colour 9 px across with a white ring, sits
    // on the position (x 200) and covers the range bar after it.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&driver.bar, &enter);
    const QImage hovered = paint(driver.bar);
    EXPECT_TRUE(near(hovered.pixelColor(202, 9), QColor(0, 96, 200)));
    EXPECT_TRUE(near(hovered.pixelColor(204, 9), QColor(255, 255, 255)))
        << hovered.pixelColor(204, 9).name().toStdString();
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&driver.bar, &leave);
    for (const int x : {202, 204}) {
        EXPECT_TRUE(near(paint(driver.bar).pixelColor(x, 9), QColor(189, 189, 189))) << x;
    }
}

TEST(PlayProgressBarNoLength, DrawsEmptyBarsAndIgnoresTheMouse)
{
    ProgressBarDriver driver(0);
    driver.bar.setPlayedColor(QColor(0, 96, 200));
    driver.bar.setPlayTime(500);
    for (const double x : {7.0, 9.0, 200.0, 391.0}) {
        driver.press(x);
        driver.move(x + 50);
        driver.release(x + 50);
    }
    EXPECT_TRUE(driver.takeEmitted().isEmpty());
    EXPECT_FALSE(driver.bar.isDragging());
    EXPECT_TRUE(driver.bar.rangeBarRect().isEmpty());
    EXPECT_TRUE(driver.bar.leftAnchorRect().isEmpty());

    const QImage image = paint(driver.bar);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            ASSERT_FALSE(c.alpha() > 0 && c.blue() > c.red() + 40) << x << "," << y;
        }
    }
    EXPECT_TRUE(near(image.pixelColor(200, 9), QColor(208, 208, 208)));
}

} // namespace
