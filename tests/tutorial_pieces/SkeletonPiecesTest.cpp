// The drawn backdrops: the desktop skeleton stretching with its area, the floating-ball parts and
// their hover highlight, and the themed window skeleton with its shadow.
#include "PieceTestSupport.h"
#include "tutorial/pieces/DesktopSkeleton.h"
#include "tutorial/pieces/FloatingBallSurface.h"
#include "tutorial/pieces/TutorialColors.h"
#include "tutorial/pieces/WindowSkeleton.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace piecetest;
using Theme = JuxWidget2::SemanticTheme;

namespace {

struct ThemedProbe
{
    const char* name;
    QPointF logical;
    std::function<QColor(const Theme&)> expected;
};

QColor clear(const Theme&)
{
    return QColor(0, 0, 0, 0);
}

QColor tinted(const Theme& t)
{
    return over(TutorialColors::accentSoft(t), TutorialColors::surface(t));
}

void expectProbes(const QImage& image, double r, const Theme& theme, const std::vector<ThemedProbe>& probes)
{
    for (const ThemedProbe& p : probes) {
        SCOPED_TRACE(p.name);
        EXPECT_COLOUR(at(image, p.logical.x() * r, p.logical.y() * r), p.expected(theme));
    }
}

} // namespace

TEST(DesktopSkeletonPaint, StretchesWithTheLessonAreaInEveryLook)
{
    using namespace TutorialColors;
    const QSizeF areas[] = {{436, 396}, {536, 396}, {436, 496}};
    for (const Look& look : kLooks) {
        SCOPED_TRACE(lookName(look));
        LookScope scope(look);
        for (const QSizeF& area : areas) {
            SCOPED_TRACE(QStringLiteral("%1x%2").arg(area.width()).arg(area.height()).toStdString());
            const double dx = area.width() - 436;
            const double dy = area.height() - 396;
            DesktopSkeleton skeleton;
            EXPECT_EQ(skeleton.sizeHint(), QSize(qRound(436 * look.ratio), qRound(396 * look.ratio)));
            skeleton.resize(qRound(area.width() * look.ratio), qRound(area.height() * look.ratio));
            const std::vector<ThemedProbe> probes = {
                {"tinted background", {10, 10}, tinted},
                {"task bar", {10, dy + 370}, surface},
                {"task bar edge", {10, dy + 352.5}, defaultFill},
                {"desktop icon", {dx + 412, 80}, surface},
                {"icon caption", {dx + 412, 97.5}, defaultFill},
                {"start button", {dx / 2 + 166, dy + 373}, tinted},
                {"active button", {dx / 2 + 229, dy + 365}, surfaceSecondary},
                {"inactive button", {dx / 2 + 199, dy + 365}, surface},
                {"active mark", {dx / 2 + 229, dy + 387}, accent},
                {"tray", {dx + 360, dy + 374}, surfaceSecondary},
                {"clock", {dx + 400, dy + 370}, defaultFill},
                {"top-left corner", {0.3, 0.3}, clear},
                {"bottom-right corner", {area.width() - 0.3, area.height() - 0.3}, clear},
            };
            expectProbes(render(skeleton), look.ratio, scope.theme(), probes);
        }
    }
}

TEST(DesktopSkeletonPaint, ThemeChangeRedrawsTheCachedArtwork)
{
    DesktopSkeleton skeleton;
    skeleton.resize(skeleton.sizeHint());
    EXPECT_COLOUR(at(render(skeleton), 10, 370), QColor(Qt::white));
    LookScope dark({true, 1.0});
    EXPECT_COLOUR(at(render(skeleton), 10, 370), QColor(0x18, 0x18, 0x1b));
}

TEST(FloatingBallSurfaceGeometry, EachKindHasItsDesignSize)
{
    struct Case
    {
        FloatingBallSurface::Kind kind;
        QSize size;
    };
    const Case cases[] = {{FloatingBallSurface::Ball, {52, 52}},
                          {FloatingBallSurface::ToolBar, {168, 44}},
                          {FloatingBallSurface::CloseBadge, {12, 12}}};
    for (const double r : {1.0, 2.0}) {
        LookScope scope({false, r});
        for (const Case& c : cases) {
            SCOPED_TRACE(c.kind);
            FloatingBallSurface surface(c.kind);
            EXPECT_EQ(surface.sizeHint(), c.size * r);
        }
    }
}

TEST(FloatingBallSurfaceHighlight, RedrawsOnlyOnAChangeAndNeverResizes)
{
    FloatingBallSurface bar(FloatingBallSurface::ToolBar);
    QSignalSpy artwork(&bar, &FloatingBallSurface::sigArtworkChanged);
    QSignalSpy size(&bar, &FloatingBallSurface::sigSizeHintChanged);
    struct Case
    {
        double offset;
        double opacity;
        bool redraws;
    };
    const Case cases[] = {{0, 0, false}, {40, 1, true}, {40, 1, false}, {40, 0.5, true}, {80, 0.5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.offset).arg(c.opacity).toStdString());
        artwork.clear();
        bar.setToolHighlight(c.offset, c.opacity);
        EXPECT_EQ(artwork.count(), c.redraws ? 1 : 0);
        EXPECT_EQ(bar.highlightOffset(), c.offset);
        EXPECT_EQ(bar.highlightOpacity(), c.opacity);
    }
    EXPECT_EQ(size.count(), 0);
}

TEST(FloatingBallSurfacePaint, BallToolBarAndHighlightInEveryLook)
{
    using namespace TutorialColors;
    for (const Look& look : kLooks) {
        SCOPED_TRACE(lookName(look));
        LookScope scope(look);
        const double r = look.ratio;
        FloatingBallSurface ball(FloatingBallSurface::Ball);
        ball.resize(ball.sizeHint());
        expectProbes(render(ball), r, scope.theme(),
                     {{"ball body", {4, 26}, surface},
                      {"ball edge", {0.2, 26}, divider},
                      {"corner", {0.2, 0.2}, clear}});

        FloatingBallSurface bar(FloatingBallSurface::ToolBar);
        bar.resize(bar.sizeHint());
        bar.setToolHighlight(120, 1);
        // The highlight of offset 120 spans x 126 to 158 over the fourth tool.
        expectProbes(render(bar), r, scope.theme(),
                     {{"highlight", {142, 7}, tinted},
                      {"left of it", {125, 20}, surface},
                      {"right of it", {159, 20}, surface}});
        bar.setToolHighlight(120, 0);
        expectProbes(render(bar), r, scope.theme(), {{"hidden highlight", {142, 7}, surface}});

        FloatingBallSurface badge(FloatingBallSurface::CloseBadge);
        badge.resize(badge.sizeHint());
        const QImage glyph = render(badge);
        int inked = 0;
        for (int y = 0; y < glyph.height(); ++y) {
            for (int x = 0; x < glyph.width(); ++x) {
                const QColor c = glyph.pixelColor(x, y);
                if (c.alpha() > 160) {
                    ++inked;
                    EXPECT_COLOUR(withAlpha(c, 1.0), mutedForeground(scope.theme()));
                }
            }
        }
        EXPECT_GT(inked, 0);
    }
}

TEST(WindowSkeletonGeometry, SizeHintFollowsTheRatio)
{
    struct Case
    {
        double ratio;
        QSize size;
    };
    const Case cases[] = {{1.0, {415, 357}}, {1.25, {519, 446}}, {2.0, {830, 714}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        LookScope scope({false, c.ratio});
        WindowSkeleton window;
        EXPECT_EQ(window.sizeHint(), c.size);
    }
}

TEST(WindowSkeletonPaint, RecolouredArtworkAndOwnShadowInEveryLook)
{
    using namespace TutorialColors;
    auto chip = [](const Theme& t) { return over(withAlpha(accent(t), 0.15), surface(t)); };
    auto successChip = [](const Theme& t) { return over(withAlpha(success(t), 0.15), surface(t)); };
    const std::vector<ThemedProbe> probes = {
        {"body", {60, 200}, surface},
        {"title divider", {200, 49.5}, divider},
        {"search field", {280, 29}, surfaceSecondary},
        {"title dot", {352, 29}, surfaceQuaternary},
        {"sidebar item", {40, 118}, surfaceTertiary},
        {"app icon", {43, 29}, accent},
        {"accent chip", {183, 208}, chip},
        {"success chip", {327, 208}, successChip},
        {"outside", {2, 2}, clear},
    };
    for (const Look& look : kLooks) {
        SCOPED_TRACE(lookName(look));
        LookScope scope(look);
        WindowSkeleton window;
        window.resize(window.sizeHint());
        const QImage image = render(window);
        expectProbes(image, look.ratio, scope.theme(), probes);
        // The widget's own shadow below the body: dark and translucent.
        const QColor shadow = at(image, 200 * look.ratio, 334 * look.ratio);
        EXPECT_GT(shadow.alpha(), 5);
        EXPECT_LT(shadow.alpha(), 80);
        EXPECT_LT(shadow.red(), 40);
    }
}

TEST(WindowSkeletonPaint, CacheFollowsThemeSizeAndState)
{
    WindowSkeleton window;
    window.resize(window.sizeHint());
    EXPECT_COLOUR(at(render(window), 60, 200), QColor(Qt::white));
    {
        LookScope dark({true, 1.0});
        EXPECT_COLOUR(at(render(window), 60, 200), QColor(0x18, 0x18, 0x1b));
    }
    window.setEnabled(false);
    EXPECT_COLOUR(at(render(window), 60, 200), withAlpha(Qt::white, 0.45));
    window.setEnabled(true);
    // Laid out smaller the artwork is cut; larger leaves transparent space at the right.
    window.resize(300, 200);
    EXPECT_EQ(render(window).size(), QSize(300, 200));
    EXPECT_COLOUR(at(render(window), 60, 190), QColor(Qt::white));
    window.resize(500, 400);
    EXPECT_EQ(at(render(window), 450, 200).alpha(), 0);
    EXPECT_COLOUR(at(render(window), 60, 200), QColor(Qt::white));
}
