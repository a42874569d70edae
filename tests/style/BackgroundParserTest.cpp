#include "style/BackgroundParser.h"

#include <gtest/gtest.h>

namespace {

struct Rejection
{
    QString css;
    QString message;
};

void PrintTo(const Rejection& r, std::ostream* os)
{
    *os << r.css.left(80).toStdString();
}

QString image(const QString& layer)
{
    return QStringLiteral("background-image: ") + layer;
}

QString stops(int count, const QString& stop)
{
    QStringList list;
    for (int i = 0; i < count; ++i) {
        list << stop;
    }
    return list.join(QStringLiteral(", "));
}

BackgroundSpec parsed(const QString& css)
{
    BackgroundSpec spec;
    QString error = QStringLiteral("stale");
    EXPECT_TRUE(parseBackground(css, &spec, &error))
        << css.left(120).toStdString() << " -> " << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    return spec;
}

class BackgroundRejections : public ::testing::TestWithParam<Rejection>
{
};

} // namespace

TEST_P(BackgroundRejections, ExactMessage)
{
    BackgroundSpec spec;
    spec.sizes.append(BackgroundSize{});
    QString error;
    EXPECT_FALSE(parseBackground(GetParam().css, &spec, &error));
    EXPECT_EQ(error, GetParam().message);
    EXPECT_EQ(spec.sizes.size(), 1); // left as it was
}

INSTANTIATE_TEST_SUITE_P(
    Messages, BackgroundRejections,
    ::testing::Values(
        Rejection{image(QStringLiteral("linear-gradient(red, blue)")) + QString(262144, QLatin1Char(' ')),
                  QStringLiteral("Background CSS exceeds the 262144 character limit")},
        Rejection{image(QStringLiteral("linear-gradient(red, blue))")),
                  QStringLiteral("Unbalanced parentheses in background CSS")},
        Rejection{image(QStringLiteral("linear-gradient(red, blue")),
                  QStringLiteral("Unbalanced parentheses in background CSS")},
        Rejection{QStringLiteral("linear-gradient(red, blue)"),
                  QStringLiteral("Invalid CSS declaration: linear-gradient(red, blue)")},
        Rejection{QStringLiteral(": red"), QStringLiteral("Invalid CSS declaration: : red")},
        Rejection{QStringLiteral("color: red"), QStringLiteral("Missing background-image declaration")},
        Rejection{QStringLiteral("background-image:  ;"),
                  QStringLiteral("Missing background-image declaration")},
        Rejection{image(stops(65, QStringLiteral("linear-gradient(red, blue)"))),
                  QStringLiteral("Background exceeds the 64 layer limit")},
        Rejection{image(QStringLiteral("none")), QStringLiteral("Invalid background image function: none")},
        Rejection{image(QStringLiteral("linear-gradient(red, blue) !important")),
                  QStringLiteral("Invalid background image function: linear-gradient(red, blue) !important")},
        Rejection{image(QStringLiteral("url(a.png)")), QStringLiteral("Unsupported background image: url")},
        Rejection{image(QStringLiteral("Repeating-Radial-Gradient(red, blue)")),
                  QStringLiteral("Unsupported background image: repeating-radial-gradient")},
        Rejection{image(QStringLiteral("linear-gradient(red)")),
                  QStringLiteral("A gradient requires between 2 and 256 color stops")},
        Rejection{image(QStringLiteral("linear-gradient(to right, red)")),
                  QStringLiteral("A gradient requires between 2 and 256 color stops")},
        Rejection{
            image(QStringLiteral("linear-gradient(") + stops(257, QStringLiteral("red")) + QLatin1Char(')')),
            QStringLiteral("A gradient requires between 2 and 256 color stops")},
        Rejection{image(QStringLiteral("linear-gradient(") + stops(129, QStringLiteral("red 1px 2px")) +
                        QLatin1Char(')')),
                  QStringLiteral("A gradient supports at most 256 color stops")},
        Rejection{image(QStringLiteral("linear-gradient(0, red, blue)")),
                  QStringLiteral("Unsupported linear gradient direction: 0")},
        Rejection{image(QStringLiteral("linear-gradient(#12345, red, blue)")),
                  QStringLiteral("Unsupported linear gradient direction: #12345")},
        Rejection{image(QStringLiteral("linear-gradient(to middle, red, blue)")),
                  QStringLiteral("Unsupported linear gradient direction: to middle")},
        Rejection{image(QStringLiteral("linear-gradient(red, #12345)")),
                  QStringLiteral("Unsupported color: #12345")},
        Rejection{image(QStringLiteral("radial-gradient(, red, blue)")),
                  QStringLiteral("Empty radial gradient prelude")},
        Rejection{image(QStringLiteral("radial-gradient(at center, red, blue)")),
                  QStringLiteral("Only circle radial gradients are supported")},
        Rejection{image(QStringLiteral("radial-gradient(ellipse, red, blue)")),
                  QStringLiteral("Only circle radial gradients are supported")},
        Rejection{image(QStringLiteral("radial-gradient(circle 40% at left 25%, red, blue)")),
                  QStringLiteral("Unsupported radial gradient center: left 25%")},
        Rejection{image(QStringLiteral("radial-gradient(circle closest-side, red, blue)")),
                  QStringLiteral("Unsupported radial gradient size: circle closest-side")},
        Rejection{image(QStringLiteral("radial-gradient(circle -5px, red, blue)")),
                  QStringLiteral("Unsupported radial gradient size: circle -5px")},
        Rejection{image(QStringLiteral("radial-gradient(circle 1px 2px, red, blue)")),
                  QStringLiteral("Unsupported radial gradient size: circle 1px 2px")},
        Rejection{image(QStringLiteral("conic-gradient(from 45, red, blue)")),
                  QStringLiteral("Unsupported conic gradient angle: 45")},
        Rejection{image(QStringLiteral("conic-gradient(from at 10px, red, blue)")),
                  QStringLiteral("Unsupported conic gradient angle: ")},
        Rejection{image(QStringLiteral("conic-gradient(to right, red, blue)")),
                  QStringLiteral("Unsupported conic gradient prelude: to right")},
        Rejection{image(QStringLiteral("conic-gradient(at left left, red, blue)")),
                  QStringLiteral("Unsupported conic gradient center: left left")},
        Rejection{image(QStringLiteral("linear-gradient(red,  , blue)")), QStringLiteral("Missing color")},
        Rejection{image(QStringLiteral("linear-gradient(red, rgb(1, 2 blue)")),
                  QStringLiteral("Unbalanced parentheses in background CSS")},
        Rejection{image(QStringLiteral("linear-gradient(red, red10%)")),
                  QStringLiteral("A color stop position must be separated by whitespace")},
        Rejection{image(QStringLiteral("linear-gradient(red, red 10% 20% 30%)")),
                  QStringLiteral("A color stop accepts at most two positions")},
        Rejection{image(QStringLiteral("linear-gradient(red, red calc(50%-12px))")),
                  QStringLiteral("Unsupported color stop position: calc(50%-12px)")},
        Rejection{image(QStringLiteral("linear-gradient(red, red 10deg)")),
                  QStringLiteral("Unsupported color stop position: 10deg")},
        Rejection{image(QStringLiteral("conic-gradient(red, red 10px)")),
                  QStringLiteral("Unsupported color stop position: 10px")},
        Rejection{image(QStringLiteral("linear-gradient(red, rgb(255, 0, 0, 0.5))")),
                  QStringLiteral("Unsupported color: rgb(255, 0, 0, 0.5)")},
        Rejection{image(QStringLiteral("linear-gradient(red, hsl(120, 100, 50))")),
                  QStringLiteral("Unsupported color: hsl(120, 100, 50)")},
        Rejection{image(QStringLiteral("linear-gradient(red, notacolour)")),
                  QStringLiteral("Unsupported color: notacolour")},
        Rejection{image(QStringLiteral("linear-gradient(red, -)")), QStringLiteral("Unsupported color: -")},
        Rejection{image(QStringLiteral("linear-gradient(red, 50%, blue)")),
                  QStringLiteral("A color stop must begin with a color: 50%")},
        Rejection{image(QStringLiteral("linear-gradient(red, blue)")) +
                      QStringLiteral("; background-size: cover"),
                  QStringLiteral("Unsupported background-size: cover")},
        Rejection{image(QStringLiteral("linear-gradient(red, blue)")) +
                      QStringLiteral("; background-size: 1px 2px 3px"),
                  QStringLiteral("Unsupported background-size: 1px 2px 3px")},
        Rejection{image(QStringLiteral("linear-gradient(red, blue)")) +
                      QStringLiteral("; background-size: calc(50% + 1px)"),
                  QStringLiteral("Unsupported background-size: calc(50% + 1px)")},
        Rejection{image(QStringLiteral("linear-gradient(red, blue)")) +
                      QStringLiteral("; background-size: -10px"),
                  QStringLiteral("Negative background-size is not supported: -10px")}));

TEST(BackgroundParse, LinearBasics)
{
    const BackgroundSpec a = parsed(image(QStringLiteral("linear-gradient(red, blue)")));
    ASSERT_EQ(a.layers.size(), 1);
    const BackgroundLayer& l = a.layers.first();
    EXPECT_EQ(l.kind, GradientLinear);
    EXPECT_DOUBLE_EQ(l.angle, 180);
    EXPECT_EQ(l.corner, CornerNone);
    ASSERT_EQ(l.stops.size(), 2);
    EXPECT_EQ(l.stops[0].color, QColor(Qt::red));
    EXPECT_EQ(l.stops[1].color, QColor(Qt::blue));
    EXPECT_EQ(l.stops[0].position.unit, UnitAuto);
    EXPECT_TRUE(a.sizes.isEmpty());

    const BackgroundSpec b =
        parsed(QStringLiteral("BACKGROUND-IMAGE : LINEAR-GRADIENT( TO RIGHT , red , blue );"));
    EXPECT_DOUBLE_EQ(b.layers.first().angle, 90);

    const BackgroundSpec later = parsed(image(QStringLiteral("linear-gradient(red, blue); ")) +
                                        image(QStringLiteral("linear-gradient(green, white)")));
    EXPECT_EQ(later.layers.first().stops.first().color, QColor(0, 128, 0)); // CSS green
}

TEST(BackgroundParse, AnglesAndCorners)
{
    const struct
    {
        const char* prelude;
        double angle;
        int corner;
    } cases[] = {{"0deg", 0, CornerNone},
                 {"-0.25turn", -90, CornerNone},
                 {"45 deg", 45, CornerNone},
                 {"100grad", 90, CornerNone},
                 {"3.14159265358979rad", 180, CornerNone},
                 {"to left", 270, CornerNone},
                 {"to top", 0, CornerNone},
                 {"to right top", 180, CornerTopRight},
                 {"to bottom right", 180, CornerBottomRight},
                 {"to LEFT  bottom", 180, CornerBottomLeft},
                 {"to top left", 180, CornerTopLeft},
                 {"720deg", 720, CornerNone}};
    for (const auto& c : cases) {
        const BackgroundSpec s =
            parsed(image(QStringLiteral("linear-gradient(%1, red, blue)").arg(QLatin1String(c.prelude))));
        ASSERT_EQ(s.layers.size(), 1) << c.prelude;
        EXPECT_NEAR(s.layers.first().angle, c.angle, 1e-9) << c.prelude;
        EXPECT_EQ(s.layers.first().corner, c.corner) << c.prelude;
    }
}

TEST(BackgroundParse, LimitsAccepted)
{
    const QString big = image(QStringLiteral("linear-gradient(red, blue)"));
    EXPECT_EQ(parsed(big + QString(262144 - big.size(), QLatin1Char(' '))).layers.size(), 1);
    EXPECT_EQ(parsed(image(stops(64, QStringLiteral("linear-gradient(red, blue)")))).layers.size(), 64);
    EXPECT_EQ(parsed(image(QStringLiteral("linear-gradient(") + stops(256, QStringLiteral("red")) +
                           QLatin1Char(')')))
                  .layers.first()
                  .stops.size(),
              256);
    EXPECT_EQ(parsed(image(QStringLiteral("linear-gradient(to left, ") + stops(256, QStringLiteral("red")) +
                           QLatin1Char(')')))
                  .layers.first()
                  .stops.size(),
              256);
    EXPECT_EQ(parsed(image(QStringLiteral("linear-gradient(") + stops(128, QStringLiteral("red 1px 2px")) +
                           QLatin1Char(')')))
                  .layers.first()
                  .stops.size(),
              256);
}

TEST(BackgroundParse, RadialAndConicPreludes)
{
    const BackgroundLayer circle =
        parsed(image(QStringLiteral("radial-gradient(circle at center, red, blue)"))).layers[0];
    EXPECT_EQ(circle.kind, GradientRadial);
    EXPECT_EQ(circle.radius.unit, UnitAuto);
    EXPECT_EQ(circle.centerX.unit, UnitPercent);
    EXPECT_DOUBLE_EQ(circle.centerX.value, 50);

    const BackgroundLayer sized =
        parsed(image(QStringLiteral("radial-gradient(Circle 40px at right, red, blue)"))).layers[0];
    EXPECT_EQ(sized.radius.unit, UnitPx);
    EXPECT_DOUBLE_EQ(sized.radius.value, 40);
    // "right 10px" is keyword plus length: not accepted as a pair, so check a valid pair instead.
    const BackgroundLayer pair =
        parsed(image(QStringLiteral("radial-gradient(circle 10% at 20px 30%, red, blue)"))).layers[0];
    EXPECT_DOUBLE_EQ(pair.centerX.value, 20);
    EXPECT_EQ(pair.centerX.unit, UnitPx);
    EXPECT_DOUBLE_EQ(pair.centerY.value, 30);
    EXPECT_EQ(pair.centerY.unit, UnitPercent);

    const BackgroundLayer keywords =
        parsed(image(QStringLiteral("radial-gradient(circle at bottom center, red, blue)"))).layers[0];
    EXPECT_DOUBLE_EQ(keywords.centerX.value, 50);
    EXPECT_DOUBLE_EQ(keywords.centerY.value, 100);
    const BackgroundLayer centreFirst =
        parsed(image(QStringLiteral("conic-gradient(at center 10px, red, blue)"))).layers[0];
    EXPECT_DOUBLE_EQ(centreFirst.centerX.value, 50);
    EXPECT_DOUBLE_EQ(centreFirst.centerY.value, 10);

    const BackgroundLayer conic =
        parsed(image(QStringLiteral("conic-gradient(at 25% 75%, red 0deg, blue 90deg)"))).layers[0];
    EXPECT_EQ(conic.kind, GradientConic);
    EXPECT_DOUBLE_EQ(conic.angle, 0);
    EXPECT_DOUBLE_EQ(conic.centerX.value, 25);
    EXPECT_DOUBLE_EQ(conic.centerY.value, 75);
    EXPECT_EQ(conic.stops[1].position.unit, UnitDegrees);
    EXPECT_DOUBLE_EQ(conic.stops[1].position.value, 90);
    EXPECT_DOUBLE_EQ(parsed(image(QStringLiteral("conic-gradient(from 0, red, blue)"))).layers[0].angle, 0);
    EXPECT_DOUBLE_EQ(parsed(image(QStringLiteral("conic-gradient(from 0.5turn at left top, red, blue 50%)")))
                         .layers[0]
                         .angle,
                     180);
}

TEST(BackgroundParse, StopsAndColours)
{
    const BackgroundLayer two = parsed(image(QStringLiteral("linear-gradient(red 10% 20%, blue)"))).layers[0];
    ASSERT_EQ(two.stops.size(), 3);
    EXPECT_DOUBLE_EQ(two.stops[0].position.value, 10);
    EXPECT_DOUBLE_EQ(two.stops[1].position.value, 20);
    EXPECT_EQ(two.stops[1].color, QColor(Qt::red));

    const BackgroundLayer calc =
        parsed(image(QStringLiteral("linear-gradient(red calc(50% - 12px), blue calc(10px + 5px))")))
            .layers[0];
    EXPECT_EQ(calc.stops[0].position.unit, UnitPercent);
    EXPECT_DOUBLE_EQ(calc.stops[0].position.value, 50);
    EXPECT_DOUBLE_EQ(calc.stops[0].position.offset, -12);
    EXPECT_DOUBLE_EQ(calc.stops[1].position.value, 0);
    EXPECT_DOUBLE_EQ(calc.stops[1].position.offset, 15);

    const BackgroundLayer colours =
        parsed(image(QStringLiteral(
                   "linear-gradient(#11223344, #abc, #abcd, rgba(100%, 0, 0, 50%), hsl(120, 100%, 50%), "
                   "hsla(-0.5turn, 100%, 50%, 0.25), TRANSPARENT, rgb(300, -2, 127.5), SteelBlue)")))
            .layers[0];
    ASSERT_EQ(colours.stops.size(), 9);
    EXPECT_EQ(colours.stops[0].color, QColor(0x11, 0x22, 0x33, 0x44));
    EXPECT_EQ(colours.stops[1].color, QColor(0xaa, 0xbb, 0xcc));
    EXPECT_EQ(colours.stops[2].color, QColor(0xaa, 0xbb, 0xcc, 0xdd));
    EXPECT_EQ(colours.stops[3].color.red(), 255);
    EXPECT_NEAR(colours.stops[3].color.alphaF(), 0.5, 0.01);
    EXPECT_EQ(colours.stops[4].color.toRgb(), QColor(0, 255, 0));
    EXPECT_EQ(colours.stops[5].color.toRgb().rgb(), QColor(0, 255, 255).rgb());
    EXPECT_NEAR(colours.stops[5].color.alphaF(), 0.25, 0.01);
    EXPECT_EQ(colours.stops[6].color, QColor(0, 0, 0, 0));
    EXPECT_EQ(colours.stops[7].color.red(), 255);
    EXPECT_EQ(colours.stops[7].color.green(), 0);
    EXPECT_EQ(colours.stops[8].color, QColor(QStringLiteral("steelblue")));

    const BackgroundLayer conic =
        parsed(image(QStringLiteral("conic-gradient(red 0, blue 25%, green 0.5turn)"))).layers[0];
    EXPECT_EQ(conic.stops[0].position.unit, UnitDegrees);
    EXPECT_EQ(conic.stops[1].position.unit, UnitPercent);
    EXPECT_DOUBLE_EQ(conic.stops[2].position.value, 180);
}

TEST(BackgroundParse, Sizes)
{
    const BackgroundSpec s =
        parsed(image(QStringLiteral("linear-gradient(red, blue), linear-gradient(red, blue)")) +
               QStringLiteral("; background-size: 50% auto, 10px"));
    ASSERT_EQ(s.sizes.size(), 2);
    EXPECT_EQ(s.sizes[0].width.unit, UnitPercent);
    EXPECT_EQ(s.sizes[0].height.unit, UnitAuto);
    EXPECT_EQ(s.sizes[1].width.unit, UnitPx);
    EXPECT_DOUBLE_EQ(s.sizes[1].width.value, 10);
    EXPECT_EQ(s.sizes[1].height.unit, UnitAuto);
    EXPECT_EQ(
        parsed(image(QStringLiteral("linear-gradient(red, blue)")) + QStringLiteral("; background-size: 0"))
            .sizes[0]
            .width.unit,
        UnitPx);
}

TEST(BackgroundParse, NullOutputAndErrorPointer)
{
    QString error = QStringLiteral("kept");
    EXPECT_FALSE(parseBackground(image(QStringLiteral("linear-gradient(red, blue)")), nullptr, &error));
    EXPECT_EQ(error, QStringLiteral("kept"));
    BackgroundSpec spec;
    EXPECT_TRUE(parseBackground(image(QStringLiteral("linear-gradient(red, blue)")), &spec, nullptr));
    EXPECT_FALSE(parseBackground(QStringLiteral("x"), &spec, nullptr));
}
