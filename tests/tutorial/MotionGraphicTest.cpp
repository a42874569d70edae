// The vector scene renderer on small fixture scenes: preparation (cloning, texts, layout growth),
// pairing, tween painting, rings, colours and bounds, checked by pixels where they show.
#include "tutorial/engine/MotionGraphic.h"
#include "widget2/ThemeControl.h"

#include <QFontMetricsF>
#include <QImage>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTranslator>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using JuxWidget2::ThemeControl;

// A layer that paints into an image at one unit per pixel and records the style nodes it drew.
class Layer : public MotionGraphic
{
public:
    Layer(const char* nodes, const QVector<int>& sources, bool wrapText = false)
        : MotionGraphic(QJsonDocument::fromJson(QByteArray(nodes)).array(), sources, nullptr, wrapText)
    {
    }

    using MotionGraphic::color;
    using MotionGraphic::hideNodes;
    using MotionGraphic::onThemeChanged;

    // scale: device pixels per unit, as a scene drawn at a pixel ratio the widget does not know.
    QImage render(QSize size = QSize(), double scale = 1.0)
    {
        if (!size.isValid()) {
            size = logicalSize().toSize();
        }
        QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.scale(scale, scale);
        drawn.clear();
        paintGraphic(painter);
        return image;
    }

    QFont designFont(int pixelSize) const
    {
        QFont f = font();
        f.setPixelSize(pixelSize);
        f.setWeight(QFont::Normal);
        return f;
    }

    QHash<QString, MotionGraphicNode> drawn;

protected:
    bool paintCustomNode(QPainter&, const MotionGraphicNode& node, const QRectF&) override
    {
        drawn.insert(node.name, node);
        return false;
    }
};

// Captures warnings while alive.
class WarningLog
{
public:
    WarningLog() { s_lines.clear(), m_previous = qInstallMessageHandler(&WarningLog::handle); }
    ~WarningLog() { qInstallMessageHandler(m_previous); }
    int count(const char* part) const
    {
        int n = 0;
        for (const QString& line : s_lines) {
            n += line.contains(QLatin1String(part)) ? 1 : 0;
        }
        return n;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message) { s_lines << message; }
    static QStringList s_lines;
    QtMessageHandler m_previous;
};
QStringList WarningLog::s_lines;

QRgb pixel(const QImage& image, int x, int y)
{
    return image.pixel(x, y);
}

} // namespace

// ---- pairing and frame selection ----

TEST(MotionGraphicPairing, ChildrenPairByNameAndUnmatchedOnesFade)
{
    Layer layer(R"([
        {"name": "L", "type": "FRAME", "rect": [0, 0, 30, 10], "matrix": [1, 0, 0, 1], "opacity": 1, "children": [2, 3]},
        {"name": "L", "type": "FRAME", "rect": [0, 0, 30, 10], "matrix": [1, 0, 0, 1], "opacity": 1, "children": [4, 5]},
        {"name": "P", "rect": [0, 0, 10, 10], "matrix": [1, 0, 0, 1], "opacity": 1, "fill": {"color": [1, 0, 0, 1]}},
        {"name": "Q", "rect": [10, 0, 10, 10], "matrix": [1, 0, 0, 1], "opacity": 1, "fill": {"color": [0, 1, 0, 1]}},
        {"name": "Q", "rect": [10, 0, 10, 10], "matrix": [1, 0, 0, 1], "opacity": 1, "fill": {"color": [0, 1, 0, 1]}},
        {"name": "R", "rect": [20, 0, 10, 10], "matrix": [1, 0, 0, 1], "opacity": 1, "fill": {"color": [0, 0, 1, 1]}}
    ])", {0, 1});
    layer.setFrame(0, 1, 0.25);
    const QImage image = layer.render();
    // P fades out (0.75), Q stays whole, R fades in (0.25).
    EXPECT_NEAR(qAlpha(pixel(image, 5, 5)), 0.75 * 255, 2);
    EXPECT_EQ(qAlpha(pixel(image, 15, 5)), 255);
    EXPECT_NEAR(qAlpha(pixel(image, 25, 5)), 0.25 * 255, 2);
    EXPECT_EQ(qRed(pixel(image, 5, 5)), qAlpha(pixel(image, 5, 5)));
    EXPECT_EQ(qBlue(pixel(image, 25, 5)), qAlpha(pixel(image, 25, 5)));
}

TEST(MotionGraphicFrames, SameRootShowsUnchangedAndAbsentLayerFades)
{
    const char* nodes = R"([
        {"name": "L", "rect": [0, 0, 10, 10], "matrix": [1, 0, 0, 1], "opacity": 0.8, "fill": {"color": [0, 0, 0, 1]}}
    ])";
    Layer shared(nodes, {0, 0});
    shared.setFrame(0, 1, 0.4);
    EXPECT_NEAR(qAlpha(pixel(shared.render(), 5, 5)), 0.8 * 255, 1);

    struct Case
    {
        QVector<int> sources;
        double expected;
    };
    for (const Case& c : {Case{{-1, 0}, 0.4 * 0.8}, Case{{0, -1}, 0.6 * 0.8}}) {
        Layer layer(nodes, c.sources);
        layer.setFrame(0, 1, 0.4);
        EXPECT_NEAR(qAlpha(pixel(layer.render(QSize(10, 10)), 5, 5)), c.expected * 255, 2) << ::testing::PrintToString(c.sources);
    }
}

TEST(MotionGraphicFrames, OnlyRealChangesRedraw)
{
    Layer layer(R"([{"name": "L", "rect": [0, 0, 10, 10], "matrix": [1, 0, 0, 1], "opacity": 1},
                    {"name": "L", "rect": [0, 0, 20, 10], "matrix": [1, 0, 0, 1], "opacity": 1}])",
                {0, 1});
    QSignalSpy artwork(&layer, &SceneGraphic::sigArtworkChanged);
    layer.setFrame(0, 1, 0.5);
    layer.setFrame(0, 1, 0.5);
    EXPECT_EQ(artwork.count(), 1);
    layer.setFrame(0, 0, 0.7); // same node on both sides: progress forced to 0
    layer.setFrame(0, 0, 0.2);
    EXPECT_EQ(artwork.count(), 2);
    layer.setFrame(5, -1, 0.0); // out of range: nothing shown
    EXPECT_EQ(artwork.count(), 3);
    layer.setElapsed(250); // no ring in this layer
    EXPECT_EQ(artwork.count(), 3);
}

// ---- geometry and style of the tween ----

TEST(MotionGraphicTween, InvisibleSideLendsNoGeometryAndStyleSwitchesAtHalf)
{
    Layer layer(R"([
        {"name": "L", "rect": [0, 0, 60, 10], "matrix": [1, 0, 0, 1], "opacity": 1, "children": [2]},
        {"name": "L", "rect": [0, 0, 60, 10], "matrix": [1, 0, 0, 1], "opacity": 1, "children": [3]},
        {"name": "X", "type": "RECTANGLE", "rect": [0, 0, 10, 10], "matrix": [1, 0, 0, 1], "opacity": 0,
         "fill": {"color": [0, 0, 0, 1]}},
        {"name": "X", "type": "ELLIPSE", "rect": [40, 0, 10, 10], "matrix": [1, 0, 0, 1], "opacity": 1,
         "fill": {"color": [0, 0, 0, 1]}}
    ])", {0, 1});
    layer.setFrame(0, 1, 0.5);
    const QImage image = layer.render();
    EXPECT_EQ(qAlpha(pixel(image, 5, 5)), 0);
    EXPECT_EQ(qAlpha(pixel(image, 25, 5)), 0);
    EXPECT_NEAR(qAlpha(pixel(image, 45, 5)), 0.5 * 255, 2);

    const struct
    {
        double t;
        const char* type;
    } cases[] = {{0.49, "RECTANGLE"}, {0.5, "ELLIPSE"}};
    Layer visible(R"([
        {"name": "L", "rect": [0, 0, 60, 10], "matrix": [1, 0, 0, 1], "opacity": 1, "children": [2]},
        {"name": "L", "rect": [0, 0, 60, 10], "matrix": [1, 0, 0, 1], "opacity": 1, "children": [3]},
        {"name": "X", "type": "RECTANGLE", "rect": [0, 0, 10, 10], "matrix": [1, 0, 0, 1], "opacity": 1},
        {"name": "X", "type": "ELLIPSE", "rect": [40, 0, 10, 10], "matrix": [1, 0, 0, 1], "opacity": 1}
    ])", {0, 1});
    for (const auto& c : cases) {
        visible.setFrame(0, 1, c.t);
        visible.render();
        EXPECT_EQ(visible.drawn.value(QStringLiteral("X")).type, QLatin1String(c.type)) << c.t;
    }
}

TEST(MotionGraphicTween, ThickStrokeOnASmallEllipseIsASolidDot)
{
    Layer layer(R"([
        {"name": "L", "rect": [0, 0, 30, 30], "matrix": [1, 0, 0, 1], "opacity": 1, "children": [1]},
        {"name": "Dot", "type": "ELLIPSE", "rect": [10, 10, 8, 8], "matrix": [1, 0, 0, 1], "opacity": 1,
         "strokeWidth": 10, "stroke": {"color": [1, 0, 0, 1]}, "fill": null}
    ])", {0});
    const QImage image = layer.render();
    EXPECT_EQ(pixel(image, 14, 14), qRgba(255, 0, 0, 255));
    EXPECT_EQ(pixel(image, 11, 14), qRgba(255, 0, 0, 255));
    // A pen 10 wide around the ellipse would reach 5 units beyond its edge.
    EXPECT_LT(qAlpha(pixel(image, 14, 8)), 30);
    EXPECT_LT(qAlpha(pixel(image, 6, 14)), 30);
}

TEST(MotionGraphicTween, HiddenNamesSkipTheirSubtree)
{
    Layer layer(R"([
        {"name": "L", "rect": [0, 0, 20, 10], "matrix": [1, 0, 0, 1], "opacity": 1, "children": [1, 3]},
        {"name": "Group", "rect": [0, 0, 10, 10], "matrix": [1, 0, 0, 1], "opacity": 1, "children": [2]},
        {"name": "Inner", "rect": [0, 0, 10, 10], "matrix": [1, 0, 0, 1], "opacity": 1, "fill": {"color": [0, 0, 0, 1]}},
        {"name": "Other", "rect": [10, 0, 10, 10], "matrix": [1, 0, 0, 1], "opacity": 1, "fill": {"color": [0, 0, 0, 1]}}
    ])", {0});
    layer.hideNodes({QStringLiteral("Group")});
    const QImage image = layer.render();
    EXPECT_EQ(qAlpha(pixel(image, 5, 5)), 0);
    EXPECT_EQ(qAlpha(pixel(image, 15, 5)), 255);
}

TEST(MotionGraphicTween, OneMultiplyNodeMakesTheLayerMultiply)
{
    const struct
    {
        const char* blend;
        QPainter::CompositionMode mode;
    } cases[] = {{"multiply", QPainter::CompositionMode_Multiply}, {"normal", QPainter::CompositionMode_SourceOver}};
    for (const auto& c : cases) {
        const QString nodes = QStringLiteral(R"([
            {"name": "L", "rect": [0, 0, 10, 10], "matrix": [1, 0, 0, 1], "opacity": 1, "children": [1, 2]},
            {"name": "A", "rect": [0, 0, 5, 5], "matrix": [1, 0, 0, 1], "opacity": 1},
            {"name": "B", "rect": [0, 0, 5, 5], "matrix": [1, 0, 0, 1], "opacity": 1, "blend": "%1"}
        ])").arg(QLatin1String(c.blend));
        Layer layer(nodes.toUtf8().constData(), {-1, 0});
        EXPECT_EQ(layer.compositionMode(), c.mode) << c.blend;
    }
}

TEST(MotionGraphicTween, LoadingRingTurnsAQuarterIn250Milliseconds)
{
    Layer layer(R"([
        {"name": "L", "rect": [0, 0, 40, 40], "matrix": [1, 0, 0, 1], "opacity": 1, "children": [1]},
        {"name": "Ring", "type": "ELLIPSE", "rect": [0, 0, 40, 40], "matrix": [1, 0, 0, 1], "opacity": 1,
         "fill": {"color": [0, 0, 0, 1]}, "arc": {"startingAngle": 0, "endingAngle": 4.5553, "innerRadius": 0.72},
         "rotationPeriod": 1000}
    ])", {0});
    const QImage start = layer.render();
    QSignalSpy artwork(&layer, &SceneGraphic::sigArtworkChanged);
    layer.setElapsed(250);
    layer.setElapsed(250);
    EXPECT_EQ(artwork.count(), 1);
    const QImage turned = layer.render();
    const QImage expected = start.transformed(QTransform().rotate(90));
    ASSERT_EQ(turned.size(), expected.size());
    int differing = 0;
    int changed = 0;
    for (int y = 0; y < turned.height(); ++y) {
        for (int x = 0; x < turned.width(); ++x) {
            differing += std::abs(qAlpha(turned.pixel(x, y)) - qAlpha(expected.pixel(x, y))) > 40 ? 1 : 0;
            changed += std::abs(qAlpha(turned.pixel(x, y)) - qAlpha(start.pixel(x, y))) > 40 ? 1 : 0;
        }
    }
    EXPECT_LE(differing, 4);
    EXPECT_GT(changed, 100);
}

// ---- texts and layout growth ----

TEST(MotionGraphicLayout, WideTextPushesItsRightSiblingParentAndBackground)
{
    const QString text = QStringLiteral("Capture and share");
    const QString nodes = QStringLiteral(R"([
        {"name": "Root", "rect": [0, 0, 90, 20], "matrix": [1, 0, 0, 1], "opacity": 1, "children": [1, 2, 3]},
        {"name": "Background", "type": "RECTANGLE", "rect": [0, 0, 52, 20], "matrix": [1, 0, 0, 1], "opacity": 1},
        {"name": "Label", "type": "TEXT", "rect": [1, 2, 50, 16], "matrix": [1, 0, 0, 1], "opacity": 1,
         "text": {"value": "%1", "size": 12, "font": {"style": "Regular"}}},
        {"name": "Right", "rect": [60, 2, 20, 16], "matrix": [1, 0, 0, 1], "opacity": 1}
    ])").arg(text);
    Layer layer(nodes.toUtf8().constData(), {0});
    const double needed = QFontMetricsF(layer.designFont(12)).horizontalAdvance(text);
    ASSERT_GT(needed + 1, 50.0) << "the fixture text must not fit its box";
    const double growth = needed + 1 - 50;

    EXPECT_DOUBLE_EQ(layer.nodeBounds(QStringLiteral("Label"), 0).width(), needed + 1);
    EXPECT_DOUBLE_EQ(layer.nodeBounds(QStringLiteral("Right"), 0).left(), 60 + growth);
    EXPECT_DOUBLE_EQ(layer.nodeBounds(QStringLiteral("Right"), 0).width(), 20.0);
    EXPECT_DOUBLE_EQ(layer.logicalSize().width(), 90 + growth);
    EXPECT_DOUBLE_EQ(layer.nodeBounds(QStringLiteral("Background"), 0).width(), 52 + growth);
    EXPECT_DOUBLE_EQ(layer.logicalSize().height(), 20.0);
}

TEST(MotionGraphicLayout, WordLayoutKeepsTheWidthAndGrowsDownwards)
{
    const char* nodes = R"([
        {"name": "Root", "rect": [0, 0, 60, 40], "matrix": [1, 0, 0, 1], "opacity": 1, "children": [1, 2]},
        {"name": "Label", "type": "TEXT", "rect": [0, 0, 50, 20], "matrix": [1, 0, 0, 1], "opacity": 1,
         "text": {"value": "one two six ten", "size": 12}},
        {"name": "Below", "rect": [0, 22, 50, 10], "matrix": [1, 0, 0, 1], "opacity": 1}
    ])";
    Layer words(nodes, {0}, true);
    const QRectF label = words.nodeBounds(QStringLiteral("Label"), 0);
    EXPECT_DOUBLE_EQ(label.width(), 50.0);
    EXPECT_GT(label.height(), 20.0);
    const double growth = label.height() - 20;
    EXPECT_DOUBLE_EQ(words.nodeBounds(QStringLiteral("Below"), 0).top(), 22 + growth);
    EXPECT_DOUBLE_EQ(words.logicalSize().height(), 40 + growth);

    Layer lines(nodes, {0}, false);
    EXPECT_GT(lines.nodeBounds(QStringLiteral("Label"), 0).width(), 50.0);
    EXPECT_DOUBLE_EQ(lines.nodeBounds(QStringLiteral("Label"), 0).height(), 20.0);
}

TEST(MotionGraphicLayout, FitShrinksToTheLargestFittingSizeAndNotBelowOne)
{
    const struct
    {
        const char* name;
        QString value;
        double width;
    } cases[] = {
        {"shrinks", QStringLiteral("Translate the selection"), 80.0},
        {"already fits", QStringLiteral("Hi"), 80.0},
        {"never fits", QStringLiteral("Translate the selection"), 2.0},
        {"very long", QString(100000, QLatin1Char('w')), 80.0},
    };
    for (const auto& c : cases) {
        const QString nodes = QStringLiteral(R"([
            {"name": "Root", "rect": [0, 0, 100, 40], "matrix": [1, 0, 0, 1], "opacity": 1, "children": [1]},
            {"name": "Label", "type": "TEXT", "rect": [0, 0, %2, 30], "matrix": [1, 0, 0, 1], "opacity": 1,
             "text": {"value": "%1", "size": 24, "fit": true}}
        ])").arg(c.value).arg(c.width);
        Layer layer(nodes.toUtf8().constData(), {0});
        layer.render();
        const int size = layer.drawn.value(QStringLiteral("Label")).font.pixelSize();
        const QString shown = layer.drawn.value(QStringLiteral("Label")).text;
        auto fits = [&](int pixels) {
            const QFontMetricsF metrics(layer.designFont(pixels));
            return metrics.height() <= 30 && metrics.horizontalAdvance(shown) + 1 <= c.width;
        };
        EXPECT_GE(size, 1) << c.name;
        EXPECT_LE(size, 24) << c.name;
        if (size > 1) {
            EXPECT_TRUE(fits(size)) << c.name;
        }
        if (size < 24) {
            EXPECT_FALSE(fits(size + 1)) << c.name;
        }
    }
}

TEST(MotionGraphicLayout, VeryLongTextsAreCutWithOneWarning)
{
    const QString nodes = QStringLiteral(R"([
        {"name": "Root", "rect": [0, 0, 100, 40], "matrix": [1, 0, 0, 1], "opacity": 1, "children": [1, 2]},
        {"name": "Long", "type": "TEXT", "rect": [0, 0, 50, 20], "matrix": [1, 0, 0, 1], "opacity": 1,
         "strokeWidth": 1, "stroke": {"color": [1, 0, 0, 1]}, "text": {"value": "%1", "size": 12}},
        {"name": "Longer", "type": "TEXT", "rect": [0, 20, 50, 20], "matrix": [1, 0, 0, 1], "opacity": 1,
         "text": {"value": "%2", "size": 12}}
    ])").arg(QStringLiteral("word ").repeated(20000), QString(MotionSceneTree::kMaxTextLength + 1, QLatin1Char('x')));
    WarningLog log;
    Layer layer(nodes.toUtf8().constData(), {0});
    layer.render(QSize(100, 40));
    EXPECT_EQ(log.count("[MotionSceneTree::prepareText]"), 1);
    EXPECT_EQ(layer.drawn.value(QStringLiteral("Long")).text, QStringLiteral("word ").repeated(200));
    EXPECT_EQ(layer.drawn.value(QStringLiteral("Longer")).text.size(), MotionSceneTree::kMaxTextLength);
    EXPECT_FALSE(layer.drawn.value(QStringLiteral("Long")).textPath.isEmpty());
}

TEST(MotionGraphicLayout, IconTextsAreNotTranslatedOrMeasured)
{
    Layer layer(R"([
        {"name": "Root", "rect": [0, 0, 20, 20], "matrix": [1, 0, 0, 1], "opacity": 1, "children": [1]},
        {"name": "More", "type": "TEXT", "rect": [0, 0, 4, 4], "matrix": [1, 0, 0, 1], "opacity": 1,
         "text": {"value": "...", "size": 12}}
    ])", {0});
    layer.render();
    const MotionGraphicNode more = layer.drawn.value(QStringLiteral("More"));
    EXPECT_EQ(more.icon.unicode(), 0xE65C);
    EXPECT_TRUE(more.text.isEmpty());
    EXPECT_EQ(more.layoutRect, QRectF(0, 0, 4, 4));
}

// ---- bounds ----

TEST(MotionGraphicBounds, BoxesInTheRootsUnitsPerFrame)
{
    Layer layer(R"([
        {"name": "Root", "rect": [100, 100, 50, 50], "matrix": [1, 0, 0, 1], "opacity": 1, "children": [2]},
        {"name": "Root", "rect": [100, 100, 50, 50], "matrix": [1, 0, 0, 1], "opacity": 1, "children": [2, 4]},
        {"name": "Group", "rect": [10, 5, 30, 30], "matrix": [1, 0, 0, 1], "opacity": 1, "children": [3]},
        {"name": "Anchor", "rect": [4, 6, 8, 2], "matrix": [0, 1, -1, 0], "opacity": 1},
        {"name": "Late", "rect": [1, 1, 2, 2], "matrix": [1, 0, 0, 1], "opacity": 1}
    ])", {0, 1});
    EXPECT_EQ(layer.nodeBounds(QStringLiteral("Anchor"), 0), QRectF(10 + 4 - 2, 5 + 6, 2, 8));
    EXPECT_EQ(layer.nodeBounds(QStringLiteral("Root"), 0), QRectF(0, 0, 50, 50));
    EXPECT_TRUE(layer.nodeBounds(QStringLiteral("Late"), 0).isEmpty());
    EXPECT_EQ(layer.nodeBounds(QStringLiteral("Late"), 1), QRectF(1, 1, 2, 2));
    EXPECT_TRUE(layer.nodeBounds(QStringLiteral("Late"), 2).isEmpty());
    EXPECT_TRUE(layer.nodeBounds(QStringLiteral("Missing"), 1).isEmpty());
}

// ---- theme ----

TEST(MotionGraphicTheme, SwitchRecoloursTokensAndKeepsFixedColours)
{
    ThemeControl* control = ThemeControl::instance();
    const ThemeControl::ColorThemeMode before = control->currentThemeMode();
    control->setThemeMode(ThemeControl::Light);
    Layer layer(R"([
        {"name": "Root", "rect": [0, 0, 20, 10], "matrix": [1, 0, 0, 1], "opacity": 1, "children": [1, 2, 3]},
        {"name": "Card", "rect": [0, 0, 10, 10], "matrix": [1, 0, 0, 1], "opacity": 1,
         "fill": {"color": [1, 1, 1, 1], "token": "surface/surface"}},
        {"name": "Arrow", "rect": [10, 0, 10, 10], "matrix": [1, 0, 0, 1], "opacity": 1,
         "fill": {"color": [0.9, 0.1, 0.1, 1], "token": "annotation/arrow-red"}},
        {"name": "Shape", "type": "VECTOR", "rect": [0, 0, 20, 10], "matrix": [1, 0, 0, 1], "opacity": 1,
         "fill": {"color": [0, 0, 0, 1], "token": "foreground/foreground"},
         "fillPaths": [{"data": "M0 8 L20 8 L20 10 L0 10 Z", "windingRule": "NONZERO"}]}
    ])", {0});
    const QImage light = layer.render();
    control->setThemeMode(ThemeControl::Dark);
    const QImage dark = layer.render();
    control->setThemeMode(before);

    const auto& lightTheme = control->colorTheme(ThemeControl::Light);
    const auto& darkTheme = control->colorTheme(ThemeControl::Dark);
    EXPECT_EQ(pixel(light, 5, 3), lightTheme.surface.rgba());
    EXPECT_EQ(pixel(dark, 5, 3), darkTheme.surface.rgba());
    EXPECT_EQ(pixel(light, 15, 3), QColor::fromRgbF(0.9, 0.1, 0.1).rgba());
    EXPECT_EQ(pixel(dark, 15, 3), pixel(light, 15, 3));
    EXPECT_EQ(pixel(light, 5, 9), lightTheme.textPrimary.rgba());
    EXPECT_EQ(pixel(dark, 5, 9), darkTheme.textPrimary.rgba());
}

// ---- damaged scenes ----

TEST(MotionGraphicDamage, CyclesAndBadIndicesDropOnlyTheOffendingChild)
{
    const struct
    {
        const char* name;
        const char* nodes;
        int cycleWarnings;
    } cases[] = {
        {"two-node cycle", R"([
            {"name": "A", "rect": [0, 0, 20, 20], "matrix": [1, 0, 0, 1], "opacity": 1, "children": [1]},
            {"name": "B", "rect": [0, 0, 20, 20], "matrix": [1, 0, 0, 1], "opacity": 1, "children": [0, 2]},
            {"name": "C", "rect": [5, 5, 5, 5], "matrix": [1, 0, 0, 1], "opacity": 1, "fill": {"color": [0, 0, 0, 0.5]}}
        ])", 1},
        {"lists itself", R"([
            {"name": "A", "rect": [0, 0, 20, 20], "matrix": [1, 0, 0, 1], "opacity": 1, "children": [0, 1]},
            {"name": "B", "rect": [0, 0, 20, 20], "matrix": [1, 0, 0, 1], "opacity": 1, "children": [2]},
            {"name": "C", "rect": [5, 5, 5, 5], "matrix": [1, 0, 0, 1], "opacity": 1, "fill": {"color": [0, 0, 0, 0.5]}}
        ])", 1},
        {"indices outside the table", R"([
            {"name": "A", "rect": [0, 0, 20, 20], "matrix": [1, 0, 0, 1], "opacity": 1, "children": [-1, 9, 1, "1", 0.5]},
            {"name": "B", "rect": [0, 0, 20, 20], "matrix": [1, 0, 0, 1], "opacity": 1, "children": [2]},
            {"name": "C", "rect": [5, 5, 5, 5], "matrix": [1, 0, 0, 1], "opacity": 1, "fill": {"color": [0, 0, 0, 0.5]}}
        ])", 0},
    };
    for (const auto& c : cases) {
        WarningLog log;
        Layer layer(c.nodes, {0});
        EXPECT_EQ(log.count("[MotionSceneTree::cloneNode]"), c.cycleWarnings) << c.name;
        EXPECT_EQ(log.count("ancestor"), c.cycleWarnings) << c.name;
        EXPECT_EQ(layer.nodeBounds(QStringLiteral("C"), 0), QRectF(5, 5, 5, 5)) << c.name;
        // Half-transparent: one copy of C, not a pile of copies from an unrolled cycle.
        EXPECT_NEAR(qAlpha(pixel(layer.render(), 7, 7)), 128, 1) << c.name;
    }
}

TEST(MotionGraphicDamage, DeepNestingIsCutWithOneWarning)
{
    QJsonArray nodes;
    const int depth = MotionSceneTree::kMaxDepth + 20;
    for (int i = 0; i < depth; ++i) {
        QJsonObject node{{"name", QStringLiteral("N%1").arg(i)}, {"rect", QJsonArray{0, 0, 4, 4}},
                         {"matrix", QJsonArray{1, 0, 0, 1}}, {"opacity", 1}};
        if (i + 1 < depth) {
            node.insert(QStringLiteral("children"), QJsonArray{i + 1});
        }
        nodes.append(node);
    }
    WarningLog log;
    MotionGraphic layer(nodes, {0});
    EXPECT_EQ(log.count("[MotionSceneTree::cloneNode]"), 1);
    EXPECT_FALSE(layer.nodeBounds(QStringLiteral("N%1").arg(MotionSceneTree::kMaxDepth - 1), 0).isEmpty());
    EXPECT_TRUE(layer.nodeBounds(QStringLiteral("N%1").arg(depth - 1), 0).isEmpty());
}

TEST(MotionGraphicDamage, AbsurdVectorBoxIsSkippedWithOneWarning)
{
    Layer layer(R"([
        {"name": "Root", "rect": [0, 0, 20, 20], "matrix": [1, 0, 0, 1], "opacity": 1, "children": [1, 2]},
        {"name": "Huge", "type": "VECTOR", "rect": [0, 0, 1e9, 1e9], "matrix": [1, 0, 0, 1], "opacity": 1,
         "fill": {"color": [0, 0, 0, 1]}, "fillPaths": [{"data": "M0 0 L10 0 L10 10 Z"}]},
        {"name": "Small", "type": "VECTOR", "rect": [10, 10, 10, 10], "matrix": [1, 0, 0, 1], "opacity": 1,
         "fill": {"color": [0, 0, 1, 1]}, "fillPaths": [{"data": "M0 0 L10 0 L10 10 L0 10 Z"}]}
    ])", {0});
    WarningLog log;
    const QImage first = layer.render(QSize(20, 20));
    layer.setFrame(0, 0, 0.0);
    layer.render(QSize(20, 20));
    EXPECT_EQ(log.count("[MotionGraphic::paintVector]"), 1);
    EXPECT_EQ(pixel(first, 15, 15), qRgba(0, 0, 255, 255));
    EXPECT_EQ(qAlpha(pixel(first, 5, 5)), 0);
}

// ---- caches and re-preparation ----

TEST(MotionGraphicCaches, VectorDrawingIsRenderedOncePerPixelSizeAndAgainAfterATheme)
{
    Layer layer(R"([
        {"name": "Root", "rect": [0, 0, 20, 20], "matrix": [1, 0, 0, 1], "opacity": 1, "children": [2]},
        {"name": "Root", "rect": [0, 0, 20, 20], "matrix": [1, 0, 0, 1], "opacity": 1, "children": [2]},
        {"name": "Shape", "type": "VECTOR", "rect": [0, 0, 20, 20], "matrix": [1, 0, 0, 1], "opacity": 1,
         "fill": {"color": [0, 0, 0, 1], "token": "foreground/foreground"},
         "fillPaths": [{"data": "M0 0 L20 0 L20 20 Z"}]}
    ])", {0, 1});
    // The hook sees the node before it is drawn: the drawing made by the paint before.
    auto cacheAfterPaint = [&layer](double t) {
        layer.setFrame(0, 1, t);
        layer.render();
        layer.render();
        return layer.drawn.value(QStringLiteral("Shape")).vectorCache.cacheKey();
    };
    // Below 0.5 the hook sees the first frame's node, from 0.5 the second's; each keeps its own.
    const qint64 first = cacheAfterPaint(0.2);
    EXPECT_NE(first, QPixmap().cacheKey());
    EXPECT_EQ(cacheAfterPaint(0.3), first);
    const qint64 second = cacheAfterPaint(0.7);
    EXPECT_EQ(cacheAfterPaint(0.8), second);
    layer.onThemeChanged();
    EXPECT_NE(cacheAfterPaint(0.3), first);
}

// The drawing is rendered at the painter's own scale, so its diagonal edge is as fine as a direct
// fill at that scale (a drawing rendered at one pixel per unit and stretched shows steps).
TEST(MotionGraphicCaches, VectorDrawingIsRenderedAtThePaintersScale)
{
    Layer layer(R"([
        {"name": "Root", "rect": [0, 0, 24, 24], "matrix": [1, 0, 0, 1], "opacity": 1, "children": [1]},
        {"name": "Shape", "type": "VECTOR", "rect": [2, 2, 20, 20], "matrix": [1, 0, 0, 1], "opacity": 1,
         "fill": {"color": [0, 0, 1, 1]}, "fillPaths": [{"data": "M0 0 L20 0 L20 20 Z"}]}
    ])", {0});
    for (double scale : {1.0, 1.5, 2.0, 3.0}) {
        layer.render(QSize(24, 24), scale);
        const QImage image = layer.render(QSize(24, 24), scale);
        const QSizeF padded = QSizeF(20, 20) + QSizeF(32, 32);
        EXPECT_EQ(layer.drawn.value(QStringLiteral("Shape")).vectorCache.size(), (padded * scale).toSize()) << scale;

        QImage direct(image.size(), QImage::Format_ARGB32_Premultiplied);
        direct.fill(Qt::transparent);
        QPainter painter(&direct);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.scale(scale, scale);
        painter.translate(2, 2);
        QPainterPath triangle;
        triangle.moveTo(0, 0);
        triangle.lineTo(20, 0);
        triangle.lineTo(20, 20);
        triangle.closeSubpath();
        painter.fillPath(triangle, QColor(0, 0, 255));
        painter.end();
        int worst = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                worst = std::max(worst, std::abs(qAlpha(image.pixel(x, y)) - qAlpha(direct.pixel(x, y))));
            }
        }
        EXPECT_LE(worst, 8) << scale;
    }
}

TEST(MotionGraphicCaches, FontChangeMeasuresAgainAndKeepsTheSelectedFrames)
{
    Layer layer(R"([
        {"name": "Root", "rect": [0, 0, 20, 20], "matrix": [1, 0, 0, 1], "opacity": 1, "children": [2]},
        {"name": "Root", "rect": [0, 0, 20, 20], "matrix": [1, 0, 0, 1], "opacity": 1, "children": [3]},
        {"name": "Label", "type": "TEXT", "rect": [0, 0, 10, 20], "matrix": [1, 0, 0, 1], "opacity": 1,
         "text": {"value": "Pin to screen", "size": 12}},
        {"name": "Other", "type": "TEXT", "rect": [0, 0, 10, 20], "matrix": [1, 0, 0, 1], "opacity": 1,
         "text": {"value": "Pin", "size": 12}}
    ])", {0, 1});
    layer.setFrame(1, 0, 0.3);
    const double before = layer.nodeBounds(QStringLiteral("Label"), 0).width();
    QSignalSpy sizeHint(&layer, &SceneGraphic::sigSizeHintChanged);
    QFont wider = layer.font();
    wider.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    layer.setFont(wider);
    EXPECT_GT(layer.nodeBounds(QStringLiteral("Label"), 0).width(), before);
    EXPECT_GE(sizeHint.count(), 1);
    layer.render();
    // Still the tween from frame 1 to frame 0: both texts are drawn, each half the time.
    EXPECT_TRUE(layer.drawn.contains(QStringLiteral("Other")));
    layer.setFrame(1, 0, 0.3);
    layer.render();
    EXPECT_TRUE(layer.drawn.contains(QStringLiteral("Other")));
}

namespace {

// Translates one source text of one context, as a loaded translation file would.
class OneTextTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QLatin1String(context) == QLatin1String("MotionGraphic") && QLatin1String(source) == QLatin1String("Share")) {
            return QStringLiteral("Share with everyone nearby");
        }
        return QString();
    }
};

} // namespace

TEST(MotionGraphicCaches, LanguageChangeTranslatesAndMeasuresAgain)
{
    Layer layer(R"([
        {"name": "Root", "rect": [0, 0, 60, 20], "matrix": [1, 0, 0, 1], "opacity": 1, "children": [1]},
        {"name": "Label", "type": "TEXT", "rect": [0, 0, 60, 20], "matrix": [1, 0, 0, 1], "opacity": 1,
         "text": {"value": "Share", "size": 12}}
    ])", {0});
    layer.render();
    EXPECT_EQ(layer.drawn.value(QStringLiteral("Label")).text, QStringLiteral("Share"));
    EXPECT_DOUBLE_EQ(layer.logicalSize().width(), 60.0);

    OneTextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::sendPostedEvents(&layer, QEvent::LanguageChange);
    layer.render();
    const QString translated = layer.drawn.value(QStringLiteral("Label")).text;
    const double width = layer.logicalSize().width();
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(&layer, QEvent::LanguageChange);

    EXPECT_EQ(translated, QStringLiteral("Share with everyone nearby"));
    EXPECT_DOUBLE_EQ(width, QFontMetricsF(layer.designFont(12)).horizontalAdvance(translated) + 1);
}
