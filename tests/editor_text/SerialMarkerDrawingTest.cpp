#include "editor/items/serial/SerialMarkerDrawing.h"

#include "base/GlobalSettings.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct FormatCase
{
    int number;
    int format;
    const char* utf8;
};

class FormatSerialIndex : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(FormatSerialIndex, WritesTheNumberInItsFormat)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(SerialMarkerDrawing::formatSerialIndex(c.number, c.format), QString::fromUtf8(c.utf8))
        << c.number << " in format " << c.format;
}

INSTANTIATE_TEST_SUITE_P(
    Formats, FormatSerialIndex,
    ::testing::Values(FormatCase{0, 0, "0"}, FormatCase{-3, 0, "-3"}, FormatCase{42, 0, "42"}, FormatCase{7, 9, "7"},
                      FormatCase{0, 1, ""}, FormatCase{4, 1, "IV"}, FormatCase{1994, 1, "MCMXCIV"},
                      FormatCase{4000, 1, "MMMM"}, FormatCase{0, 2, ""}, FormatCase{-1, 2, "-1"},
                      FormatCase{1, 2, "a"}, FormatCase{26, 2, "z"}, FormatCase{27, 2, "aa"}, FormatCase{52, 2, "az"},
                      FormatCase{53, 2, "ba"}, FormatCase{702, 2, "zz"}, FormatCase{703, 2, "aaa"},
                      FormatCase{28, 3, "AB"}, FormatCase{0, 4, "零"}, FormatCase{10010, 4, "一万零一十"},
                      // Beyond the number dialog's range a map gets decimal digits, never millions of letters.
                      FormatCase{2000000000, 1, "2000000000"}, FormatCase{1000000, 2, "1000000"}));

struct ChineseCase
{
    unsigned number;
    const char* utf8;
};

class ChineseNumeral : public ::testing::TestWithParam<ChineseCase>
{
};

TEST_P(ChineseNumeral, ReadsAsWritten)
{
    EXPECT_EQ(SerialMarkerDrawing::chineseNumeral(GetParam().number), QString::fromUtf8(GetParam().utf8))
        << GetParam().number;
}

INSTANTIATE_TEST_SUITE_P(Numbers, ChineseNumeral,
                         ::testing::Values(ChineseCase{0, "零"}, ChineseCase{1, "一"}, ChineseCase{10, "十"},
                                           ChineseCase{11, "十一"}, ChineseCase{12, "十二"}, ChineseCase{20, "二十"},
                                           ChineseCase{110, "一百一十"}, ChineseCase{1001, "一千零一"},
                                           ChineseCase{1010, "一千零一十"}, ChineseCase{1100, "一千一百"},
                                           ChineseCase{10001, "一万零一"}, ChineseCase{10010, "一万零一十"},
                                           ChineseCase{100000, "十万"}, ChineseCase{100001, "十万零一"},
                                           ChineseCase{1010000, "一百零一万"}, ChineseCase{100000001, "一亿零一"},
                                           ChineseCase{4294967295u, "四十二亿九千四百九十六万七千二百九十五"}));

TEST(SerialTypeName, FiveNamesAndDecimalForTheRest)
{
    EXPECT_EQ(SerialMarkerDrawing::serialTypeName(1), QStringLiteral("I.II.III"));
    EXPECT_EQ(SerialMarkerDrawing::serialTypeName(4), QString::fromUtf8("一.二."));
    EXPECT_EQ(SerialMarkerDrawing::serialTypeName(4).size(), 4);
    EXPECT_EQ(SerialMarkerDrawing::serialTypeName(17), QStringLiteral("1.2.3"));
}

class BuildMarkerPath : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GlobalSettings::instance().mark.serialTextSizeLevel = 1;
        GlobalSettings::instance().mark.serialArrowSizeLevel = 1;
    }
    QFont font{QStringLiteral("DejaVu Sans")};
    QRectF textRect;
};

TEST_F(BuildMarkerPath, OutlineAloneWithSeparatePointerAndTextBoxIsItsBounds)
{
    const double s = 10;
    const double r = s * std::sqrt(2.0);
    for (int style : {0, 4, 5}) {
        QPainterPath pointer;
        const QPainterPath outline = SerialMarkerDrawing::buildMarkerPath(
            s, QStringLiteral("3"), QPointF(0, 0), QPointF(100, 0), &textRect, &font, 12, false, &pointer, style);
        EXPECT_EQ(textRect, outline.boundingRect()) << style;
        EXPECT_FALSE(pointer.isEmpty()) << style;
        EXPECT_LE(outline.boundingRect().right(), r + 0.01) << style;
    }
}

TEST_F(BuildMarkerPath, PointerKinds)
{
    const double s = 10;
    const double r = s * std::sqrt(2.0);
    QPainterPath pointer;
    SerialMarkerDrawing::buildMarkerPath(s, QStringLiteral("1"), {}, QPointF(0.1, 0), &textRect, &font, 12, false,
                                         &pointer, 0);
    EXPECT_TRUE(pointer.isEmpty());
    SerialMarkerDrawing::buildMarkerPath(s, QStringLiteral("1"), {}, QPointF(0.2, 0), &textRect, &font, 12, false,
                                         &pointer, 0);
    EXPECT_FALSE(pointer.isEmpty()); // a tiny pulled-out triangle
    SerialMarkerDrawing::buildMarkerPath(s, QStringLiteral("1"), {}, QPointF(100, 0), &textRect, &font, 12, false,
                                         &pointer, 0);
    const double w = 0.4 * s;
    // It starts 1.5 w outside the badge; its round cap reaches half a width back.
    EXPECT_NEAR(pointer.boundingRect().left(), r + 1.5 * w - w / 2, 0.5);
    const QPainterPath merged = SerialMarkerDrawing::buildMarkerPath(s, QStringLiteral("1"), {}, QPointF(100, 0),
                                                                     &textRect, &font, 12, false, nullptr, 0);
    EXPECT_NEAR(merged.boundingRect().right(), 100, 1.0);
}

TEST_F(BuildMarkerPath, FontSearchStaysWithinOneTo200Pixels)
{
    SerialMarkerDrawing::buildMarkerPath(500, QStringLiteral("1"), {}, {}, &textRect, &font, 12, false, nullptr, 0);
    EXPECT_EQ(font.pixelSize(), 200);
    SerialMarkerDrawing::buildMarkerPath(0.01, QStringLiteral("1"), {}, {}, &textRect, &font, 12, false, nullptr, 0);
    EXPECT_EQ(font.pixelSize(), 1);
}

TEST_F(BuildMarkerPath, AHugeNumberFromAMapIsWrittenShort)
{
    const QString text = SerialMarkerDrawing::formatSerialIndex(2000000000, 1);
    SerialMarkerDrawing::buildMarkerPath(20, text, {}, {}, &textRect, &font, 12, false, nullptr, 1);
    EXPECT_LT(text.size(), 12);
}

TEST(PaintMarker, StylesChooseTheirColours)
{
    const double s = 20;
    QFont font(QStringLiteral("DejaVu Sans"));
    QRectF box;
    auto render = [&](int style, const QString& mode) {
        QImage image(80, 80, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(40, 40);
        const QPainterPath path = SerialMarkerDrawing::buildMarkerPath(s, QString(), {}, {}, &box, &font, 12, false,
                                                                       nullptr, style);
        SerialMarkerDrawing::paintMarker(s, &painter, path, Qt::blue, style, QString(), box, font, mode, Qt::green,
                                         QPainterPath());
        return image;
    };
    // Filled disc: blue in the middle; ring style: the marker colour on the ring, white inside.
    EXPECT_EQ(render(0, QStringLiteral("auto")).pixelColor(40, 40), QColor(Qt::blue));
    const QImage ring = render(2, QStringLiteral("color"));
    EXPECT_EQ(ring.pixelColor(40, 40), QColor(Qt::white));
    EXPECT_EQ(ring.pixelColor(40 + int(s * std::sqrt(2.0)), 40), QColor(Qt::blue));
    // Style 1 with the colour mode: a green ring around the blue disc.
    const QImage accent = render(1, QStringLiteral("color"));
    EXPECT_EQ(accent.pixelColor(40, 40), QColor(Qt::blue));
    EXPECT_EQ(accent.pixelColor(40 + int(s * std::sqrt(2.0)), 40), QColor(Qt::green));
    // Style 3 draws no outline.
    EXPECT_EQ(render(3, QStringLiteral("auto")).pixelColor(40, 40), QColor(Qt::white));
}

TEST(PaintMarker, EmptyMarkerPathPaintsNothingNotEvenThePointer)
{
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QPainterPath pointer;
    pointer.addRect(0, 0, 40, 40);
    SerialMarkerDrawing::paintMarker(10, &painter, QPainterPath(), Qt::red, 0, QStringLiteral("1"), QRectF(), QFont(),
                                     QString(), QColor(), pointer);
    painter.end();
    EXPECT_EQ(image.pixelColor(20, 20), QColor(Qt::white));
}

} // namespace
