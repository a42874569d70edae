// Colours written as CSS text.
#include "base/CssColor.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

struct ColorCase
{
    const char* text;
    int red, green, blue;
    float alpha; // -1: does not parse
};

void PrintTo(const ColorCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class CssColorTable : public ::testing::TestWithParam<ColorCase>
{
};

TEST_P(CssColorTable, ParsesToChannelsAndAlpha)
{
    const ColorCase& c = GetParam();
    const CssColor color = ParseCssColor(QString::fromUtf8(c.text));
    EXPECT_NEAR(color.alpha, c.alpha, 1e-6);
    EXPECT_EQ(color.isValid(), c.alpha >= 0);
    EXPECT_EQ(int(color.red), c.red);
    EXPECT_EQ(int(color.green), c.green);
    EXPECT_EQ(int(color.blue), c.blue);
}

const float kInvalid = -1.0f;

INSTANTIATE_TEST_SUITE_P(
    Keywords, CssColorTable,
    ::testing::Values(ColorCase{"red", 255, 0, 0, 1}, ColorCase{"RED", 255, 0, 0, 1},
                      ColorCase{" r e d ", 255, 0, 0, 1}, ColorCase{"transparent", 0, 0, 0, 0},
                      ColorCase{"aliceblue", 240, 248, 255, 1}, ColorCase{"yellowgreen", 154, 205, 50, 1},
                      ColorCase{"grey", 128, 128, 128, 1}, ColorCase{"DarkSlateGray", 47, 79, 79, 1},
                      // Later additions to the keyword list and other white space are not read.
                      ColorCase{"rebeccapurple", 0, 0, 0, kInvalid}, ColorCase{"\tred", 0, 0, 0, kInvalid},
                      ColorCase{"", 0, 0, 0, kInvalid}, ColorCase{"cmyk(1,2,3,4)", 0, 0, 0, kInvalid}));

INSTANTIATE_TEST_SUITE_P(
    Hex, CssColorTable,
    ::testing::Values(ColorCase{"#ABC", 170, 187, 204, 1}, ColorCase{"#102030", 16, 32, 48, 1},
                      ColorCase{"#10203080", 16, 32, 48, 128.0f / 255},
                      ColorCase{"#ffffff00", 255, 255, 255, 0}, ColorCase{"#12345", 0, 0, 0, kInvalid},
                      ColorCase{"#", 0, 0, 0, kInvalid}, ColorCase{"#ggg", 0, 0, 0, 1},
                      ColorCase{"#-12", 0, 0, 0, kInvalid}, ColorCase{"# a b c", 170, 187, 204, 1}));

INSTANTIATE_TEST_SUITE_P(
    Rgb, CssColorTable,
    ::testing::Values(ColorCase{"rgb(300, -5, 50%)", 255, 0, 128, 1}, ColorCase{"rgb(1,2,3)", 1, 2, 3, 1},
                      ColorCase{"RGB(1, 2, 3)", 1, 2, 3, 1}, ColorCase{"rgb(12.5,2,3)", 0, 2, 3, 1},
                      ColorCase{"rgba(0,0,0,0.5)", 0, 0, 0, 0.5f},
                      ColorCase{"rgba(0,0,0,128)", 0, 0, 0, 128.0f / 255},
                      ColorCase{"rgba(0,0,0,50%)", 0, 0, 0, 0.5f}, ColorCase{"rgba(0,0,0,-3)", 0, 0, 0, 0},
                      ColorCase{"rgba(0,0,0,400)", 0, 0, 0, 1}, ColorCase{"rgb(1,,3)", 1, 0, 3, 1},
                      ColorCase{"rgb(1,2)", 0, 0, 0, kInvalid}, ColorCase{"rgb(1,2,3,4)", 0, 0, 0, kInvalid},
                      ColorCase{"rgba(1,2,3)", 0, 0, 0, kInvalid},
                      ColorCase{"rgb(1,2,3)x", 0, 0, 0, kInvalid},
                      ColorCase{"rgb(1,2,3", 0, 0, 0, kInvalid}));

INSTANTIATE_TEST_SUITE_P(Hsl, CssColorTable,
                         ::testing::Values(ColorCase{"hsl(120, 100%, 50%)", 0, 255, 0, 1},
                                           ColorCase{"hsl(-120, 100%, 50%)", 0, 0, 255, 1},
                                           ColorCase{"hsl(480, 100%, 50%)", 0, 255, 0, 1},
                                           ColorCase{"hsl(0, 1, 0.5)", 255, 0, 0, 1},
                                           ColorCase{"hsl(0, 0%, 100%)", 255, 255, 255, 1},
                                           ColorCase{"hsl(0, 100%, 75%)", 255, 128, 128, 1},
                                           ColorCase{"hsla(240, 100%, 50%, 25%)", 0, 0, 255, 0.25f},
                                           ColorCase{"hsl(1,2)", 0, 0, 0, kInvalid},
                                           ColorCase{"hsla(1,2,3)", 0, 0, 0, kInvalid}));

// Qt reads "nan" and "inf" as numbers; not-a-number counts as 0 instead of becoming an
// undefined channel or an alpha that makes the colour invalid.
INSTANTIATE_TEST_SUITE_P(NotANumber, CssColorTable,
                         ::testing::Values(ColorCase{"rgb(nan%, 10, inf%)", 0, 10, 255, 1},
                                           ColorCase{"rgba(1, 2, 3, nan)", 1, 2, 3, 0},
                                           ColorCase{"rgba(1, 2, 3, nan%)", 1, 2, 3, 0},
                                           ColorCase{"hsl(120, nan, 50%)", 128, 128, 128, 1},
                                           ColorCase{"hsla(nan, 100%, 50%, inf)", 0, 0, 0, 1}));

TEST(CssColor, UnitValuesAbove1AreOnTheByteScale)
{
    // Saturation 100/255 and lightness 50/255, worked out by hand for hue 0.
    const CssColor c = ParseCssColor("hsl(0, 100, 50)");
    const float s = 100.0f / 255, l = 50.0f / 255;
    const float m2 = l * (s + 1), m1 = 2 * l - m2;
    EXPECT_EQ(c.red, uint8_t(std::lround(m2 * 255)));
    EXPECT_EQ(c.green, uint8_t(std::lround(m1 * 255)));
    EXPECT_EQ(c.blue, uint8_t(std::lround(m1 * 255)));
}

} // namespace
