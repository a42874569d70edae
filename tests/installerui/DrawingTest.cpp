// The drawing layer linked directly: the path-text parser, icons, text boxes and their caches,
// and the surfaces' size bound.
#include "draw/DrawContext.h"
#include "draw/IconGlyph.h"
#include "draw/PagePainter.h"
#include "draw/PathGeometryCache.h"
#include "draw/PathText.h"
#include "draw/SceneElement.h"
#include "draw/Surface.h"
#include "draw/TextRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

using namespace juxui;

namespace {

// A parse written compactly: "M10,20 L30,40 E" (E = end open, Z = end closed, C with six).
std::string describe(const std::vector<PathSegment>& segments)
{
    std::string text;
    for (const PathSegment& s : segments) {
        static const char* names[] = {"M", "L", "C", "E", "Z"};
        text += names[s.kind];
        const int count = s.kind == PathSegment::Curve ? 6 : s.kind <= PathSegment::Line ? 2 : 0;
        for (int i = 0; i < count; ++i) {
            char number[32];
            std::snprintf(number, sizeof number, "%s%g", i ? "," : "", static_cast<double>(s.points[i]));
            text += number;
        }
        text += ' ';
    }
    return text;
}

uint32_t pixelAt(cairo_surface_t* surface, int x, int y)
{
    cairo_surface_flush(surface);
    const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFFu;
}

} // namespace

TEST(PathText, ParsesTheSubsetAndSkipsWhatItDoesNotKnow)
{
    struct Case
    {
        const char16_t* text;
        const char* parsed;
    };
    const Case cases[] = {
        {u"M 0 0 L 10 0", "M0,0 L10,0 E "},
        {u"M 10 20 30 40", "M10,20 L30,40 E "},
        {u"M0 0 C 1 2 3 4 5 6 7 8 9 10 11 12", "M0,0 C1,2,3,4,5,6 C7,8,9,10,11,12 E "},
        {u"M 0 0 L 5 5 z", "M0,0 L5,5 Z "},
        {u"M 0 0 L 5 5 Z M 1 1", "M0,0 L5,5 Z M1,1 E "},
        {u"M 0 0 l 5 5", "M0,0 E "},
        {u"M 5.2e-01,1.5e-05 L-3+4", "M0.52,1.5e-05 L-3,4 E "},
        {u"M 0 0 L 4", "M0,0 L4,0 E "},
        {u"", ""},
        {u"L 3 4", "L3,4 "},
        {u"M 1 2 H 5 V 6 Q 7 8 L 9 9", "M1,2 L9,9 E "},
        {u"M 0 0 L x y L 2 2", "M0,0 L0,0 L2,2 E "},
        // Not finite once rounded to float: the segment is dropped, the shape goes on.
        {u"M 0 0 L 1e308 5 L 2 2", "M0,0 L2,2 E "},
        {u"M 0 0 L nan 5 L inf 1 L 3 3", "M0,0 L3,3 E "},
        {u"M 1e39 0 L 2 2", "L2,2 "},
        {u"M 0 0 L 1 1 # 2 2", "M0,0 L1,1 L0,2 L2,0 E "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(describe(PathText::parse(c.text)), c.parsed) << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text));
    }
    EXPECT_TRUE(PathText::parse(nullptr).empty());
}

TEST(PathText, NumberReaderAlwaysMovesOnAndStopsAtTheEnd)
{
    struct Case
    {
        const char16_t* text;
        float value;
        size_t consumed;
    };
    const Case cases[] = {{u" ,12.5x", 12.5f, 6}, {u"x", 0, 1}, {u"", 0, 0}, {u"-.5", -0.5f, 3}, {u"1e", 1, 1}};
    for (const Case& c : cases) {
        const char16_t* cursor = c.text;
        EXPECT_EQ(PathText::readNumber(cursor), c.value);
        EXPECT_EQ(static_cast<size_t>(cursor - c.text), c.consumed);
    }
}

TEST(PathGeometry, EachTextIsParsedOnce)
{
    const char16_t text[] = u"M 1 1 L 2 2 Z";
    const std::vector<PathSegment>& first = PathGeometryCache::geometry(text);
    const size_t entries = PathGeometryCache::size();
    const std::u16string copy(text);
    EXPECT_EQ(&PathGeometryCache::geometry(copy.c_str()), &first);
    EXPECT_EQ(PathGeometryCache::size(), entries);
}

TEST(IconGlyph, StrokesInsideItsBoxAndRestoresTheTransform)
{
    Surface surface;
    ASSERT_TRUE(surface.ensure(40, 40));
    DrawContext context(surface.handle(), 2.0f);
    context.clear(0xFFFFFFFF);
    cairo_matrix_t before;
    cairo_get_matrix(context.cairo(), &before);
    // The minus: a horizontal stroke from (5, 10) to (15, 10) of a 20 box, at scale 2.
    DrawIconGlyph(context, IconMinus, 0, 0, 20, 0xFF000000);
    cairo_matrix_t after;
    cairo_get_matrix(context.cairo(), &after);
    EXPECT_EQ(0, std::memcmp(&before, &after, sizeof before));
    EXPECT_EQ(pixelAt(surface.handle(), 20, 19), 0u);
    EXPECT_EQ(pixelAt(surface.handle(), 11, 19), 0u);
    EXPECT_EQ(pixelAt(surface.handle(), 8, 19), 0xFFFFFFu);
    EXPECT_EQ(pixelAt(surface.handle(), 32, 19), 0xFFFFFFu);
    EXPECT_EQ(pixelAt(surface.handle(), 20, 25), 0xFFFFFFu);
}

TEST(Surface, RefusesEmptyAndOversizedBuffers)
{
    struct Case
    {
        int width;
        int height;
        bool made;
    };
    const Case cases[] = {{1, 1, true},     {4000, 4000, true}, {4001, 4000, false},
                          {0, 10, false},   {10, -1, false},    {2147483647, 2147483647, false}};
    for (const Case& c : cases) {
        Surface surface;
        EXPECT_EQ(surface.ensure(c.width, c.height), c.made) << c.width << "x" << c.height;
        EXPECT_EQ(surface.handle() != nullptr, c.made);
    }
}

TEST(TextBox, FitShrinksInAtMostSevenAttempts)
{
    TextRenderer& texts = TextRenderer::instance();
    const auto fits = texts.layoutBox(u"Short", 300, 40, 20, false, 0, true);
    EXPECT_FLOAT_EQ(fits.size, 20.0f);
    const auto never = texts.layoutBox(std::u16string(2000, u'W'), 100, 20, 20, false, 0, true);
    EXPECT_NEAR(never.size, 20 * std::pow(0.94f, 6), 1e-3);
    // Without fit the size stays whatever the height.
    EXPECT_FLOAT_EQ(texts.layoutBox(std::u16string(2000, u'W'), 100, 20, 20, false, 0, false).size, 20.0f);
}

TEST(TextBox, MarkupCharactersAreDrawnLiterally)
{
    TextRenderer& texts = TextRenderer::instance();
    const float plain = texts.measureText(u"x", 14);
    EXPECT_GT(texts.measureText(u"<b>x</b>", 14), plain + 10);
    EXPECT_GT(texts.measureText(u"&amp;", 14), texts.measureText(u"&", 14) + 10);
}

TEST(TextBox, OverflowIsReportedBeyondThreeQuartersOfAUnit)
{
    TextRenderer& texts = TextRenderer::instance();
    Surface surface;
    ASSERT_TRUE(surface.ensure(100, 100));
    DrawContext context(surface.handle(), 1.0f);
    const std::u16string word = u"Overflowing";
    const auto natural = texts.layoutBox(word, 1000, 100, 14, false, 0, false);
    struct Case
    {
        float widthShort;
        bool reported;
    };
    for (const Case& c : {Case {0.0f, false}, Case {0.7f, false}, Case {-5.0f, false}}) {
        texts.beginStillRendering();
        texts.drawBox(context, word, 0, 0, natural.width - c.widthShort, 100, 14, 0xFF000000, false, 0, false);
        EXPECT_EQ(!texts.endStillRendering().empty(), c.reported) << c.widthShort;
    }
    // Too low for its one line.
    texts.beginStillRendering();
    texts.drawBox(context, word, 0, 0, 1000, natural.height - 0.8f, 14, 0xFF000000, false, 0, false);
    EXPECT_EQ(texts.endStillRendering().size(), 1u);
}

TEST(TextBox, CachesHoldTheirBoundsAndReuseEntries)
{
    TextRenderer& texts = TextRenderer::instance();
    texts.releaseCaches();
    const size_t made = texts.layoutsMade();
    texts.measureText(u"Same", 12);
    texts.measureText(u"Same", 12);
    EXPECT_EQ(texts.layoutsMade(), made + 1);
    for (int i = 1; i < 256; ++i) {
        texts.measureText(u"w" + std::u16string(static_cast<size_t>(i), u'i'), 12);
    }
    EXPECT_EQ(texts.measureCacheSize(), 256u);
    texts.measureText(u"one more", 12);
    EXPECT_EQ(texts.measureCacheSize(), 1u);
    for (int i = 0; i < 513; ++i) {
        texts.layoutBox(u"t", 10.0f + i, 20, 12, false, 0, false);
    }
    EXPECT_EQ(texts.layoutCacheSize(), 1u);
}

TEST(PagePainter, UninstallTitleOnlyOnUninstallPages)
{
    for (int page = -1; page <= 11; ++page) {
        const bool uninstall = page == 5 || page == 6 || page == 7 || page == 9;
        EXPECT_EQ(std::u16string(PagePainter::titleKey(page)), uninstall ? u"UninstallTitle" : u"SetupTitle") << page;
    }
}

TEST(Scenes, EachIllustrationHasItsElements)
{
    struct Case
    {
        const Scene& scene;
        size_t elements;
    };
    const Case cases[] = {{LogoMark(), 5},          {WelcomeScene(), 58},      {CompleteScene(), 40},
                          {InstallingScene(), 30},  {UninstallingScene(), 26}, {UninstalledScene(), 25},
                          {CleanupScene(), 26}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.scene.size(), c.elements);
        for (const SceneElement& e : c.scene) {
            if (e.kind == ScenePath) {
                EXPECT_FALSE(PathGeometryCache::geometry(e.path).empty());
            }
        }
    }
}

TEST(Scenes, LogoMarkSquareLandsWhereTheCardsExpectIt)
{
    // At (58, 176) and scale 0.5 the white square spans (60.0625, 178.0625)-(103.5625, 221.5625).
    Surface surface;
    ASSERT_TRUE(surface.ensure(120, 240));
    DrawContext context(surface.handle(), 1.0f);
    context.clear(0xFF000000);
    cairo_matrix_t before;
    cairo_get_matrix(context.cairo(), &before);
    DrawScene(context, LogoMark(), 58, 176, 0.5f);
    cairo_matrix_t after;
    cairo_get_matrix(context.cairo(), &after);
    EXPECT_EQ(0, std::memcmp(&before, &after, sizeof before));
    struct Probe
    {
        int x, y;
        bool white;
    };
    for (const Probe& p : {Probe {61, 200, true}, Probe {59, 200, false}, Probe {102, 200, true},
                           Probe {104, 200, false}, Probe {80, 179, true}, Probe {80, 177, false},
                           Probe {80, 222, false}, Probe {80, 220, true}}) {
        EXPECT_EQ(pixelAt(surface.handle(), p.x, p.y) == 0xFFFFFFu, p.white) << p.x << "," << p.y;
    }
}

TEST(Scenes, OddKindsDrawAsRoundedRectanglesAndStrokeOnlyOutlines)
{
    Surface surface;
    ASSERT_TRUE(surface.ensure(40, 40));
    DrawContext context(surface.handle(), 1.0f);
    context.clear(0xFFFFFFFF);
    SceneElement odd;
    odd.kind = 7;
    odd.dx = 2;
    odd.dy = 2;
    odd.width = 10;
    odd.height = 10;
    odd.fill = 0xFF000000;
    SceneElement outline = odd;
    outline.kind = SceneEllipse;
    outline.dx = 20;
    outline.fill = 0;
    outline.stroke = 0xFF000000;
    outline.strokeWidth = 2;
    outline.shadowOpacity = 0;
    DrawScene(context, Scene {odd, outline}, 0, 0, 1);
    EXPECT_EQ(pixelAt(surface.handle(), 7, 7), 0u);
    EXPECT_EQ(pixelAt(surface.handle(), 25, 7), 0xFFFFFFu); // inside the ring
    EXPECT_EQ(pixelAt(surface.handle(), 20, 7), 0u);         // on the ring
}

TEST(Scenes, KeptLayersLookLikeDirectDrawing)
{
    // Layers are used on screen; still renderings draw directly. Both must give the same pixels
    // (nothing cut at the layer's edge, nothing shifted), at odd scales and offsets too.
    struct Case
    {
        const Scene& scene;
        float scale;
        float x;
    };
    for (const Case& c : {Case {WelcomeScene(), 1.0f, 0}, Case {CompleteScene(), 2.0f, 0},
                          Case {CleanupScene(), 1.25f, 0}, Case {LogoMark(), 1.5f, 57.3f}}) {
        Surface layered;
        Surface direct;
        const int w = static_cast<int>(720 * c.scale);
        const int h = static_cast<int>(480 * c.scale);
        ASSERT_TRUE(layered.ensure(w, h));
        ASSERT_TRUE(direct.ensure(w, h));
        for (int pass = 0; pass < 2; ++pass) {
            DrawContext context(pass ? direct.handle() : layered.handle(), c.scale);
            context.clear(0xFFF6F2E9);
            if (pass) {
                TextRenderer::instance().beginStillRendering();
            }
            DrawScene(context, c.scene, c.x, 11, 1);
            DrawScene(context, c.scene, c.x, 11, 1);
            if (pass) {
                TextRenderer::instance().endStillRendering();
            }
        }
        cairo_surface_flush(layered.handle());
        cairo_surface_flush(direct.handle());
        int worst = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const uint32_t a = pixelAt(layered.handle(), x, y);
                const uint32_t b = pixelAt(direct.handle(), x, y);
                for (int shift : {0, 8, 16}) {
                    worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)));
                }
            }
        }
        // The faint shadow rings (alpha 1 to 3 of 255) lose a little in the layer's 8-bit
        // premultiplied storage; a cut or shifted shape would differ by far more.
        EXPECT_LE(worst, 12) << c.scale;
    }
}
