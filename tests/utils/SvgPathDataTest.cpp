#include "utils/SvgPathData.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

QString num(double v)
{
    return QString::number(qRound(v * 1000) / 1000.0);
}

// "M10,10 L20,20 C.. Z"-like summary: M for a move, L for a line, C for the end of a curve.
QString describe(const QPainterPath& path)
{
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            parts << QStringLiteral("M") + num(e.x) + QLatin1Char(',') + num(e.y);
            break;
        case QPainterPath::LineToElement:
            parts << QStringLiteral("L") + num(e.x) + QLatin1Char(',') + num(e.y);
            break;
        case QPainterPath::CurveToElement: {
            const auto c2 = path.elementAt(i + 1);
            const auto end = path.elementAt(i + 2);
            parts << QStringLiteral("C") + num(e.x) + QLatin1Char(',') + num(e.y) + QLatin1Char(' ') +
                         num(c2.x) + QLatin1Char(',') + num(c2.y) + QLatin1Char(' ') + num(end.x) +
                         QLatin1Char(',') + num(end.y);
            i += 2;
            break;
        }
        default:
            break;
        }
    }
    return parts.join(QLatin1Char(' '));
}

struct Parsed
{
    bool ok;
    QPainterPath path;
};

Parsed parse(const QString& text)
{
    Parsed p;
    p.ok = ParsePathDataFast(QStringRef(&text), p.path);
    return p;
}

} // namespace

TEST(SvgPath, CommandsTable)
{
    const struct
    {
        const char* data;
        bool ok;
        const char* elements;
    } cases[] = {
        {"", true, ""},
        {"   ", true, ""},
        {"M10 10 20 20", true, "M10,10 L20,20"},
        {"m10 10 20 20", true, "M10,10 L30,30"},
        {"M1,2L3,4", true, "M1,2 L3,4"},
        {"M0 0 H5 V7 h-1 v-2", true, "M0,0 L5,0 L5,7 L4,7 L4,5"},
        {"M0 0 L10 0 L10 10 Z", true, "M0,0 L10,0 L10,10 L0,0"},
        {"M5 5 l5 0 z l1 1", true, "M5,5 L10,5 L5,5 M5,5 L6,6"}, // after z the pen is back at the start
        {"M0 0 C1 2 3 4 5 6", true, "M0,0 C1,2 3,4 5,6"},
        {"M0 0 c1 2 3 4 5 6 s1 1 2 2", true, "M0,0 C1,2 3,4 5,6 C7,8 6,7 7,8"},
        {"M0 0 S1 1 2 2", true, "M0,0 C0,0 1,1 2,2"}, // S first: current point as first control
        {"M0 0 Q5 5 10 0 T20 0", true,
         "M0,0 C3.333,3.333 6.667,3.333 10,0 C13.333,-3.333 16.667,-3.333 20,0"},
        {"M0 0 T10 0", true, "M0,0 C0,0 3.333,0 10,0"}, // T first: control at the current point
        {"M1-2", true, "M1,-2"},                        // a sign starts the next number
        {"M.5.5", true, "M0.5,0.5"},                    // a second point starts the next number
        {"M1e1 2E-1", true, "M10,0.2"},
        {"M1e400 0", true, "M0,0"}, // does not fit a float
        {"M 1 2 X", true, "M1,2"},  // a letter without numbers does nothing
        {"M 1 2 X 3", false, "M1,2"},
        {"M 1 2 3", false, "M1,2"}, // a lone value left over
        {"L", true, ""},
        {"M0 0 A0 5 0 0 1 10 10 L20 0", true, "M0,0 L20,0"}, // zero radius: no arc, pen moves on
        {"M0 0 A0 5 0 0 1 10 10 l20 0", true, "M0,0 L30,10"},
    };
    for (const auto& c : cases) {
        const Parsed p = parse(QString::fromUtf8(c.data));
        EXPECT_EQ(p.ok, c.ok) << c.data;
        EXPECT_EQ(describe(p.path), QString::fromUtf8(c.elements)) << c.data;
    }
}

TEST(SvgPath, ArcsBecomeCubicCurves)
{
    // A half circle of radius 5 from (0, 0) to (10, 0), clockwise on screen: through (5, 5)?
    const Parsed half = parse(QStringLiteral("M0 0 A5 5 0 0 1 10 0"));
    ASSERT_TRUE(half.ok);
    EXPECT_EQ(half.path.elementCount(), 1 + 2 * 3); // two quarter segments
    EXPECT_NEAR(half.path.currentPosition().x(), 10, 1e-9);
    EXPECT_NEAR(half.path.currentPosition().y(), 0, 1e-9);
    const QPointF middle = half.path.pointAtPercent(0.5);
    EXPECT_NEAR(middle.x(), 5, 0.05);
    EXPECT_NEAR(std::abs(middle.y()), 5, 0.05);

    // The sweep flag picks the side.
    const Parsed other = parse(QStringLiteral("M0 0 A5 5 0 0 0 10 0"));
    EXPECT_NEAR(other.path.pointAtPercent(0.5).y(), -middle.y(), 0.05);

    // Flags need no separator; a radius too small is scaled up to reach the end point.
    const Parsed packed = parse(QStringLiteral("M0 0a5 5 0 1010 10"));
    ASSERT_TRUE(packed.ok);
    EXPECT_NEAR(packed.path.currentPosition().x(), 10, 1e-9);
    EXPECT_NEAR(packed.path.currentPosition().y(), 10, 1e-9);
    const Parsed small = parse(QStringLiteral("M0 0 A1 1 0 0 1 10 0"));
    EXPECT_NEAR(std::abs(small.path.pointAtPercent(0.5).y()), 5, 0.05);

    // A flag position holding anything else leaves the arc short of values.
    EXPECT_FALSE(parse(QStringLiteral("M0 0 A5 5 0 2 1 10 0")).ok);
}

TEST(SvgPath, LongNumbersSplitAt255Characters)
{
    // 255 digits and 45 digits: two values, one move (both too large for a float, so 0).
    const Parsed ones = parse(QStringLiteral("M") + QString(300, QLatin1Char('1')));
    EXPECT_TRUE(ones.ok);
    EXPECT_EQ(describe(ones.path), QStringLiteral("M0,0"));
    // 255 zeros end the first number; "12" is the second.
    const Parsed split = parse(QStringLiteral("M") + QString(255, QLatin1Char('0')) + QStringLiteral("12"));
    EXPECT_TRUE(split.ok);
    EXPECT_EQ(describe(split.path), QStringLiteral("M0,12"));
}

TEST(SvgPath, TooManyElementsStopsWithFault)
{
    QString data = QStringLiteral("M0 0");
    for (int i = 0; i < 33000; ++i) {
        data += QStringLiteral(" L%1 1").arg(i % 2);
    }
    const Parsed p = parse(data);
    EXPECT_FALSE(p.ok);
    EXPECT_EQ(p.path.elementCount(), 0x7fff + 1);
}

TEST(SvgPath, AppendsToTheGivenPath)
{
    QPainterPath path;
    path.moveTo(100, 100);
    path.lineTo(110, 100);
    const QString glyph = QStringLiteral(
        "M7 15.0006L2.75732 10.758L4.17154 9.34375L7 12.1722L9.8284 9.34375L11.2426 10.758L7 15.0006Z");
    ASSERT_TRUE(ParsePathDataFast(QStringRef(&glyph), path));
    EXPECT_EQ(path.elementAt(1).x, 110);
    EXPECT_EQ(path.elementAt(2).type, QPainterPath::MoveToElement);
    const QRectF glyphBounds = parse(glyph).path.boundingRect();
    EXPECT_NEAR(glyphBounds.left(), 2.75732, 1e-5);
    EXPECT_NEAR(glyphBounds.bottom(), 15.0006, 1e-5);
    EXPECT_NEAR(glyphBounds.right(), 11.2426, 1e-5);
    EXPECT_EQ(path.elementCount(), 2 + parse(glyph).path.elementCount());
}
