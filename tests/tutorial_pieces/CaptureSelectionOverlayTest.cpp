// The capture selection overlay: dimming around the region, the border inside it, the size badge,
// and the frame setter that repaints only on a change.
#include "tutorial/pieces/CaptureSelectionOverlay.h"
#include "PieceTestSupport.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <vector>

using namespace piecetest;

namespace {

const QColor kDim(0, 0, 0, 120);
const QColor kClear(0, 0, 0, 0);

struct Probe
{
    QPointF logical;
    QColor expected;
};

// A 200 x 150 overlay at the look's ratio with one frame set.
struct Stage
{
    explicit Stage(double r, const QRectF& selection, double mask = 1, double frame = 1)
    {
        overlay.resize(qRound(200 * r), qRound(150 * r));
        overlay.setFrame(selection, mask, frame);
    }
    QColor pixel(const QImage& image, const QPointF& logical, double r) const
    {
        return at(image, logical.x() * r, logical.y() * r);
    }
    CaptureSelectionOverlay overlay;
};

} // namespace

TEST(CaptureSelectionOverlayPaint, DimsAroundFramesInsideAndBadgesAboveInEveryLook)
{
    const std::vector<Probe> probes = {
        {{20, 100}, kDim},    // outside the region
        {{90, 80}, kClear},   // inside, clear of the border
        {{51, 80}, kBlue},    // the 4-unit border lies inside the region
        {{48.5, 80}, kDim},   // just outside the border
        {{55, 50}, kBlue},    // the badge, 6 units above the region
        {{0.2, 0.2}, kClear}, // the rounded corner is clipped
    };
    for (const Look& look : kLooks) {
        SCOPED_TRACE(lookName(look));
        LookScope scope(look);
        Stage stage(look.ratio, QRectF(50, 60, 80, 40));
        const QImage image = render(stage.overlay);
        for (const Probe& p : probes) {
            SCOPED_TRACE(QStringLiteral("%1,%2").arg(p.logical.x()).arg(p.logical.y()).toStdString());
            EXPECT_COLOUR(stage.pixel(image, p.logical, look.ratio), p.expected);
        }
    }
}

TEST(CaptureSelectionOverlayPaint, SelectionsAtTheEdges)
{
    struct Case
    {
        const char* name;
        QRectF selection;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        // Partly outside: only the visible part of the region stays clear.
        {"outside", QRectF(-20, -20, 80, 70), {{{30, 35}, kClear}, {{70, 10}, kDim}, {{30, 60}, kDim}}},
        // At the top the badge is pushed down to y 0, over the region.
        {"top", QRectF(50, 0, 80, 40), {{{57, 20}, kBlue}, {{100, 30}, kClear}}},
        // At the right the badge is pushed left to stay inside.
        {"right", QRectF(150, 60, 50, 40), {{{145, 42}, kBlue}, {{198.5, 42}, kBlue}}},
    };
    for (const double r : {1.0, 2.0}) {
        LookScope scope({false, r});
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(r);
            Stage stage(r, c.selection);
            const QImage image = render(stage.overlay);
            for (const Probe& p : c.probes) {
                SCOPED_TRACE(QStringLiteral("%1,%2").arg(p.logical.x()).arg(p.logical.y()).toStdString());
                EXPECT_COLOUR(stage.pixel(image, p.logical, r), p.expected);
            }
        }
    }
}

TEST(CaptureSelectionOverlayPaint, AccentBorderTakesTheThemeButTheBadgeStaysBlue)
{
    auto* control = JuxWidget2::ThemeControl::instance();
    control->setAccentColor(QColor(200, 30, 120));
    for (const Look& look : kLooks) {
        SCOPED_TRACE(lookName(look));
        LookScope scope(look);
        Stage stage(look.ratio, QRectF(50, 0, 80, 40));
        stage.overlay.setSelectionStyle(4.0, true);
        const QImage image = render(stage.overlay);
        EXPECT_COLOUR(stage.pixel(image, {128, 30}, look.ratio), scope.theme().accent);
        EXPECT_COLOUR(stage.pixel(image, {57, 20}, look.ratio), kBlue);
    }
    control->setAccentColor(QColor(0x04, 0x85, 0xF7));
}

TEST(CaptureSelectionOverlayPaint, StyleAndStateChangeWhatIsDrawn)
{
    struct Case
    {
        const char* name;
        double mask;
        double frame;
        bool dimensions;
        double lineWidth;
        bool enabled;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"nothing at all",
         0,
         0,
         true,
         4,
         true,
         {{{20, 100}, kClear}, {{51, 80}, kClear}, {{0.2, 0.2}, kClear}}},
        {"mask only", 1, 0, true, 4, true, {{{20, 100}, kDim}, {{51, 80}, kClear}, {{55, 50}, kDim}}},
        {"frame only", 0, 1, true, 4, true, {{{20, 100}, kClear}, {{51, 80}, kBlue}, {{55, 50}, kBlue}}},
        {"no badge", 1, 1, false, 4, true, {{{55, 50}, kDim}, {{51, 80}, kBlue}}},
        {"thin border", 1, 1, true, 1, true, {{{50.5, 80}, kBlue}, {{52.5, 80}, kClear}}},
        {"negative width draws no border", 1, 1, true, -3, true, {{{50.5, 80}, kClear}}},
        {"disabled",
         1,
         1,
         true,
         4,
         false,
         {{{20, 100}, withAlpha(Qt::black, 120 / 255.0 * 0.45)}, {{51, 80}, withAlpha(kBlue, 0.45)}}},
    };
    for (const double r : {1.0, 2.0}) {
        LookScope scope({false, r});
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(r);
            Stage stage(r, QRectF(50, 60, 80, 40), c.mask, c.frame);
            stage.overlay.setDimensionsVisible(c.dimensions);
            stage.overlay.setSelectionStyle(c.lineWidth, false);
            stage.overlay.setEnabled(c.enabled);
            const QImage image = render(stage.overlay);
            for (const Probe& p : c.probes) {
                SCOPED_TRACE(QStringLiteral("%1,%2").arg(p.logical.x()).arg(p.logical.y()).toStdString());
                EXPECT_COLOUR(stage.pixel(image, p.logical, r), p.expected);
            }
        }
    }
}

// The badge holds the logical size: at ratio 2 it must not grow to the scaled numbers.
TEST(CaptureSelectionOverlayPaint, BadgeWidthFollowsTheLogicalSizeText)
{
    for (const double r : {1.0, 2.0}) {
        SCOPED_TRACE(r);
        LookScope scope({false, r});
        Stage stage(r, QRectF(40, 80, 99.4, 8.6));
        QFont badgeFont = stage.overlay.font();
        badgeFont.setPixelSize(qRound(11 * r));
        badgeFont.setWeight(57);
        const double expected = QFontMetricsF(badgeFont).horizontalAdvance(QStringLiteral("99 x 9")) + 20 * r;
        const QImage image = render(stage.overlay);
        // The badge's middle row: its paddings are blue, the text between them white.
        const int y = qRound((80 - 6 - 12) * r);
        int left = 0;
        while (left < image.width() && !near(image.pixelColor(left, y), kBlue, 40)) {
            ++left;
        }
        int right = image.width() - 1;
        while (right > left && !near(image.pixelColor(right, y), kBlue, 40)) {
            --right;
        }
        EXPECT_NEAR(left, 40 * r, 1.0);
        EXPECT_NEAR(right - left + 1, expected, 2.0);
    }
}

TEST(CaptureSelectionOverlayFrame, ClampsAndRepaintsOnlyOnAChange)
{
    CaptureSelectionOverlay overlay;
    overlay.resize(200, 150);
    overlay.show();
    PaintCounter counter(&overlay);
    overlay.setFrame(QRectF(10, 10, 50, 50), 2.0, -1.0);
    EXPECT_EQ(overlay.maskOpacity(), 1.0);
    EXPECT_EQ(overlay.selectionOpacity(), 0.0);
    EXPECT_GE(counter.after(), 1);

    struct Case
    {
        const char* name;
        QRectF selection;
        double mask;
        double frame;
        bool repaints;
    };
    const Case cases[] = {
        {"same values", QRectF(10, 10, 50, 50), 1.0, 0.0, false},
        {"same after clamping", QRectF(10, 10, 50, 50), 5.0, -0.5, false},
        {"fuzzy-equal rectangle", QRectF(10, 10, 50, 50 + 1e-13), 1.0, 0.0, false},
        {"moved", QRectF(11, 10, 50, 50), 1.0, 0.0, true},
        {"mask fades", QRectF(11, 10, 50, 50), 0.5, 0.0, true},
        {"frame appears", QRectF(11, 10, 50, 50), 0.5, 0.25, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        counter.settle();
        overlay.setFrame(c.selection, c.mask, c.frame);
        EXPECT_EQ(counter.after() > 0, c.repaints);
    }
    EXPECT_EQ(overlay.selection(), QRectF(11, 10, 50, 50));
    EXPECT_EQ(CaptureSelectionOverlay::recognitionColor(), kBlue);
}
