// Rendered layers against the colours CSS defines for the same description (the geometry of
// CSS Images 3/4, stops mixed in premultiplied sRGB as browsers do), pixel by pixel.
#include "style/BackgroundParser.h"
#include "style/GradientRenderer.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace velmo::style;

namespace {

struct CssStop
{
    QColor color;
    double position; // along the gradient: pixels, or degrees for conic
};

// What a browser shows at a position of a gradient line with the given stops.
QColor cssColorAt(const QVector<CssStop>& stops, double x)
{
    if (x <= stops.first().position) {
        return stops.first().color;
    }
    for (int i = 0; i + 1 < stops.size(); ++i) {
        if (x < stops[i + 1].position) {
            const double t = (x - stops[i].position) / (stops[i + 1].position - stops[i].position);
            return interpolatePremultiplied(stops[i].color, stops[i + 1].color, t);
        }
    }
    return stops.last().color;
}

QImage render(const QString& css, QSize size, double scale = 1.0)
{
    BackgroundSpec spec;
    QString error;
    EXPECT_TRUE(parseBackground(css, &spec, &error)) << error.toStdString();
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    const QRectF rect(QPointF(0, 0), QSizeF(size));
    paintLayers(&painter, rect, spec, QSizeF(scale, scale), rect);
    return image;
}

int distance(const QColor& a, const QColor& b)
{
    return qMax(qMax(qAbs(a.red() - b.red()), qAbs(a.green() - b.green())),
                qMax(qAbs(a.blue() - b.blue()), qAbs(a.alpha() - b.alpha())));
}

// Compares every pixel centre with the CSS colour; colours are compared unpremultiplied.
void expectLikeCss(const QImage& image, const std::function<QColor(double, double)>& css, int tolerance,
                   const char* what)
{
    int worst = 0;
    QPoint where;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor got = QColor::fromRgba(qUnpremultiply(image.pixel(x, y)));
            const int d = distance(got, css(x + 0.5, y + 0.5));
            if (d > worst) {
                worst = d;
                where = QPoint(x, y);
            }
        }
    }
    EXPECT_LE(worst, tolerance) << what << " worst at " << where.x() << "," << where.y();
}

// The CSS gradient line of a linear gradient: angle in degrees (0 up, clockwise).
double linearPosition(double angle, double w, double h, double x, double y, double* length)
{
    const double a = angle * M_PI / 180;
    const double dx = std::sin(a);
    const double dy = -std::cos(a);
    *length = std::abs(w * dx) + std::abs(h * dy);
    return (x - w / 2) * dx + (y - h / 2) * dy + *length / 2;
}

} // namespace

TEST(GradientLikeCss, LinearAngles)
{
    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    for (double angle : {180.0, 90.0, 45.0, 200.0, -30.0}) {
        const QImage image = render(
            QStringLiteral("background-image: linear-gradient(%1deg, red, blue)").arg(angle), QSize(100, 50));
        expectLikeCss(
            image,
            [&](double x, double y) {
                double length = 0;
                const double p = linearPosition(angle, 100, 50, x, y, &length);
                return cssColorAt({{red, 0}, {blue, length}}, p);
            },
            3, "angle");
    }
    double length = 0;
    linearPosition(45, 200, 100, 0, 0, &length);
    EXPECT_NEAR(length, 212.13, 0.01);
}

TEST(GradientLikeCss, CornerReachesTheCornerExactly)
{
    // "to top right" on 200 x 100: red exactly at the bottom-left corner, blue at the top-right.
    const QImage image =
        render(QStringLiteral("background-image: linear-gradient(to top right, red, blue)"), QSize(200, 100));
    const double angle = std::atan2(100.0, 200.0) * 180 / M_PI; // direction (100, -200)
    expectLikeCss(
        image,
        [&](double x, double y) {
            double length = 0;
            const double p = linearPosition(angle, 200, 100, x, y, &length);
            return cssColorAt({{QColor(255, 0, 0), 0}, {QColor(0, 0, 255), length}}, p);
        },
        3, "corner");
    EXPECT_LE(distance(QColor::fromRgba(image.pixel(0, 99)), QColor(255, 0, 0)), 4);
    EXPECT_LE(distance(QColor::fromRgba(image.pixel(199, 0)), QColor(0, 0, 255)), 4);
}

TEST(GradientLikeCss, StopFixUpAndHardEdges)
{
    const QVector<ResolvedStop> spread = resolveStops({{Qt::red, {}}, {Qt::green, {}}, {Qt::blue, {}}}, 100);
    EXPECT_DOUBLE_EQ(spread[1].position, 50);
    EXPECT_DOUBLE_EQ(spread[2].position, 100);
    const QVector<ResolvedStop> raised = resolveStops(
        {{Qt::red, {20, UnitPercent, 0}}, {Qt::green, {}}, {Qt::blue, {10, UnitPercent, 0}}}, 100);
    EXPECT_DOUBLE_EQ(raised[0].position, 20);
    EXPECT_DOUBLE_EQ(raised[1].position, 20);
    EXPECT_DOUBLE_EQ(raised[2].position, 20);

    // 'red 50%, blue 50%': a sharp change in the middle of the line.
    const QImage image = render(
        QStringLiteral("background-image: linear-gradient(to right, red 50%, blue 50%)"), QSize(100, 4));
    EXPECT_EQ(QColor::fromRgba(image.pixel(49, 1)), QColor(255, 0, 0));
    EXPECT_EQ(QColor::fromRgba(image.pixel(50, 1)), QColor(0, 0, 255));
    const QImage three =
        render(QStringLiteral("background-image: linear-gradient(to right, red 20%, green, blue 10%)"),
               QSize(100, 4));
    EXPECT_EQ(QColor::fromRgba(three.pixel(19, 1)), QColor(255, 0, 0));
    EXPECT_EQ(QColor::fromRgba(three.pixel(20, 1)), QColor(0, 0, 255));
}

TEST(GradientLikeCss, TransparentStopsMixPremultiplied)
{
    // Browsers fade red into transparent without a grey or dark fringe.
    const QImage image = render(
        QStringLiteral("background-image: linear-gradient(to right, red, transparent)"), QSize(100, 2));
    const QColor mid = QColor::fromRgba(qUnpremultiply(image.pixel(50, 0)));
    EXPECT_EQ(mid.red(), 255);
    EXPECT_EQ(mid.green(), 0);
    EXPECT_NEAR(mid.alpha(), 125, 4);
}

TEST(GradientLikeCss, RepeatingLinear)
{
    const QImage image =
        render(QStringLiteral("background-image: repeating-linear-gradient(to right, red 0px, blue 10px)"),
               QSize(60, 2));
    expectLikeCss(
        image,
        [](double x, double) {
            return cssColorAt({{QColor(255, 0, 0), 0}, {QColor(0, 0, 255), 10}}, std::fmod(x, 10.0));
        },
        14, "repeating"); // the wrap from blue back to red is antialiased over a pixel
    const QImage same = render(
        QStringLiteral("background-image: repeating-linear-gradient(red 5px, blue 5px)"), QSize(10, 10));
    EXPECT_EQ(QColor::fromRgba(same.pixel(3, 3)), QColor(0, 0, 255));
}

TEST(GradientLikeCss, Radial)
{
    const QImage image =
        render(QStringLiteral("background-image: radial-gradient(circle 50px at 60px 40px, red, blue)"),
               QSize(120, 80));
    expectLikeCss(
        image,
        [](double x, double y) {
            return cssColorAt({{QColor(255, 0, 0), 0}, {QColor(0, 0, 255), 50}}, std::hypot(x - 60, y - 40));
        },
        3, "radial");
    // Negative positions are cut at the centre with the colour found there.
    const QImage cut = render(
        QStringLiteral("background-image: radial-gradient(circle, red -20px, blue 20px)"), QSize(81, 81));
    const QColor centre = QColor::fromRgba(cut.pixel(40, 40));
    EXPECT_NEAR(centre.red(), 128, 8);
    EXPECT_NEAR(centre.blue(), 128, 8);
}

TEST(GradientLikeCss, Conic)
{
    for (double from : {0.0, 90.0}) {
        const QImage image =
            render(QStringLiteral("background-image: conic-gradient(from %1deg, red, blue)").arg(from),
                   QSize(80, 80));
        expectLikeCss(
            image,
            [&](double x, double y) {
                if (std::hypot(x - 40, y - 40) < 3) {
                    return QColor::fromRgba(image.pixel(int(x), int(y))); // the centre is a point
                }
                double a = std::atan2(x - 40, -(y - 40)) * 180 / M_PI - from; // clockwise from the start
                a = std::fmod(a + 720, 360);
                if (a > 358.5 || a < 1.5) {
                    return QColor::fromRgba(image.pixel(int(x), int(y))); // the seam
                }
                return cssColorAt({{QColor(255, 0, 0), 0}, {QColor(0, 0, 255), 360}}, a);
            },
            6, "conic");
    }
}

TEST(GradientLikeCss, LayersAndTiles)
{
    const QImage covered =
        render(QStringLiteral("background-image: linear-gradient(red, blue), linear-gradient(green, green)"),
               QSize(20, 20));
    EXPECT_LE(distance(QColor::fromRgba(covered.pixel(10, 0)), QColor(255, 0, 0)), 8);

    const QImage tiled = render(QStringLiteral("background-image: linear-gradient(to right, red, blue); "
                                               "background-size: 10px 10px"),
                                QSize(100, 40));
    expectLikeCss(
        tiled,
        [](double x, double) {
            return cssColorAt({{QColor(255, 0, 0), 0}, {QColor(0, 0, 255), 10}}, std::fmod(x, 10.0));
        },
        3, "tiles");

    const QImage big = render(QStringLiteral("background-image: linear-gradient(to right, red, blue); "
                                             "background-size: 5000px 5000px"),
                              QSize(100, 20));
    expectLikeCss(
        big,
        [](double x, double) {
            return cssColorAt({{QColor(255, 0, 0), 0}, {QColor(0, 0, 255), 5000}}, x);
        },
        3, "big tile");

    const QImage none =
        render(QStringLiteral("background-image: linear-gradient(red, blue); background-size: 0 10px"),
               QSize(20, 20));
    EXPECT_EQ(qAlpha(none.pixel(10, 10)), 0);
}

TEST(GradientLikeCss, SharpAtDeviceScale)
{
    const QImage image = render(
        QStringLiteral("background-image: linear-gradient(to right, red 50%, blue 50%)"), QSize(20, 2), 2.0);
    EXPECT_EQ(QColor::fromRgba(image.pixel(19, 1)), QColor(255, 0, 0));
    EXPECT_EQ(QColor::fromRgba(image.pixel(20, 1)), QColor(0, 0, 255));
}
