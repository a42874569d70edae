// The scene file format: colour tokens, glyph tables, font styles, alignments, the file reader
// on damaged input, and the vector drawing's document.
#include "tutorial/engine/MotionGraphic.h"
#include "tutorial/engine/SceneFile.h"
#include "tutorial/engine/SceneFormat.h"
#include "tutorial/engine/SceneVectorDrawing.h"
#include "widget2/ThemeControl.h"

#include <QJsonDocument>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

using JuxWidget2::SemanticTheme;
using JuxWidget2::ThemeControl;

QJsonObject object(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(alpha);
    return color;
}

const SemanticTheme& theme(ThemeControl::ColorThemeMode mode)
{
    return ThemeControl::instance()->colorTheme(mode);
}

} // namespace

TEST(SceneColors, TokensTakeTheThemeColourWithTheStoredAlphaUnlessSoft)
{
    struct Case
    {
        const char* paint;
        ThemeControl::ColorThemeMode mode;
        QColor expected;
    };
    const SemanticTheme& light = theme(ThemeControl::Light);
    const SemanticTheme& dark = theme(ThemeControl::Dark);
    const Case cases[] = {
        {R"({"color": [1, 1, 1, 0.94], "token": "surface/floating-translucent"})", ThemeControl::Dark,
         withAlpha(dark.surface, 0.94)},
        {R"({"color": [0.016, 0.522, 0.969, 0.4], "token": "accent/accent-soft"})", ThemeControl::Light,
         light.accentSubtle},
        {R"({"color": [0.1, 0.1, 0.1, 1], "token": "success/success-soft"})", ThemeControl::Dark, dark.successSubtle},
        {R"({"color": [0, 0, 0, 0.5], "token": "foreground/foreground"})", ThemeControl::Dark,
         withAlpha(dark.textPrimary, 0.5)},
        {R"({"color": [0, 0, 0, 1], "token": "foreground/muted"})", ThemeControl::Light, light.textSecondary},
        {R"({"color": [0, 0, 0, 1], "token": "surface/surface-secondary"})", ThemeControl::Dark, dark.surfaceHover},
        {R"({"color": [0, 0, 0, 1], "token": "surface/surface-tertiary"})", ThemeControl::Dark, dark.surfacePressed},
        {R"({"color": [0, 0, 0, 1], "token": "surface/surface-quaternary"})", ThemeControl::Dark, dark.surfaceActive},
        {R"({"color": [0, 0, 0, 1], "token": "divider"})", ThemeControl::Dark, dark.border},
        {R"({"color": [0, 0, 0, 1], "token": "danger/danger"})", ThemeControl::Dark, dark.danger},
        {R"({"color": [0, 0, 0, 1], "token": "accent/accent-foreground"})", ThemeControl::Dark, dark.accentForeground},
        {R"({"color": [1, 1, 1, 1], "token": "surface/transparent"})", ThemeControl::Light, QColor(Qt::transparent)},
        {R"({"color": [1, 0, 0, 1], "token": "annotation/arrow-red"})", ThemeControl::Dark, QColor(255, 0, 0)},
        {R"({"color": [1, 0, 0, 1], "token": "annotation/arrow-red"})", ThemeControl::Light, QColor(255, 0, 0)},
        {R"({"color": [0, 1, 0, 0.5]})", ThemeControl::Light, QColor::fromRgbF(0, 1, 0, 0.5)},
        {R"({"color": [0, 1]})", ThemeControl::Light, QColor::fromRgbF(0, 1, 0, 0)},
        {R"({"color": "red", "token": 5})", ThemeControl::Light, QColor::fromRgbF(0, 0, 0, 0)},
        {"{}", ThemeControl::Light, QColor(Qt::transparent)},
    };
    for (const Case& c : cases) {
        const QColor got = SceneFormat::resolveColor(object(c.paint), theme(c.mode));
        EXPECT_EQ(got.rgba(), c.expected.rgba()) << c.paint << " mode " << c.mode;
    }
}

TEST(SceneGlyphs, NamesAndTextValuesMapToTheirCodePoints)
{
    const std::pair<const char*, ushort> names[] = {
        {"IconTable", 0xE674}, {"IconMagnifier", 0xE848}, {"IconText", 0xF307}, {"IconMosaic", 0xE60F},
        {"IconNothing", 0},    {"icontable", 0},          {"", 0},
    };
    for (const auto& c : names) {
        EXPECT_EQ(MotionGraphic::iconForName(QString::fromUtf8(c.first)).unicode(), c.second) << c.first;
    }
    const std::pair<QString, ushort> texts[] = {
        {QStringLiteral("..."), 0xE65C}, {QString(QChar(0x2713)), 0xE6C9}, {QStringLiteral("B"), 0xE62C},
        {QStringLiteral("I"), 0xE610},   {QString(2, QChar(0x2713)), 0},  {QStringLiteral("Bold"), 0},
        {QStringLiteral("...."), 0},     {QString(), 0},
    };
    for (const auto& c : texts) {
        EXPECT_EQ(MotionGraphic::iconForText(c.first).unicode(), c.second) << c.first.toStdString();
    }
}

TEST(SceneFontStyles, FirstMatchingWordGivesTheWeightAndItalicIsIndependent)
{
    const struct
    {
        const char* style;
        int weight;
        bool italic;
    } cases[] = {
        {"Semi Bold Italic", QFont::DemiBold, true}, {"Semi Bold", QFont::DemiBold, false},
        {"Bold", QFont::Bold, false},                {"Medium", QFont::Medium, false},
        {"Regular", QFont::Normal, false},           {"Italic", QFont::Normal, true},
        {"bold italic", QFont::Normal, false},       {"", QFont::Normal, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SceneFormat::fontWeight(QString::fromUtf8(c.style)), c.weight) << c.style;
        EXPECT_EQ(SceneFormat::isItalic(QString::fromUtf8(c.style)), c.italic) << c.style;
    }
}

TEST(SceneAlignments, UnknownValuesGiveLeftAndTop)
{
    const struct
    {
        const char* align;
        const char* vertical;
        int expected;
    } cases[] = {
        {"CENTER", "CENTER", Qt::AlignHCenter | Qt::AlignVCenter},
        {"RIGHT", "BOTTOM", Qt::AlignRight | Qt::AlignBottom},
        {"LEFT", "TOP", Qt::AlignLeft | Qt::AlignTop},
        {"JUSTIFIED", "", Qt::AlignLeft | Qt::AlignTop},
        {"center", "bottom", Qt::AlignLeft | Qt::AlignTop},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SceneFormat::alignment(QString::fromUtf8(c.align), QString::fromUtf8(c.vertical)), c.expected)
            << c.align << " " << c.vertical;
    }
}

TEST(SceneFileReader, DamagedFilesReadWhatTheyCan)
{
    const struct
    {
        const char* name;
        const char* json;
        bool valid;
        int nodes;
        QVector<int> firstLayers;
    } cases[] = {
        {"top level array", R"([{"nodes": [{}], "frames": [{}]}])", false, 0, {}},
        {"not json", "{nodes", false, 0, {}},
        {"nodes missing", R"({"frames": [{"layers": [0]}]})", false, 0, {-1}},
        {"frames of another type", R"({"nodes": [{}], "frames": {"layers": [0]}})", false, 1, {}},
        {"layers outside the table", R"({"nodes": [{}, {}], "frames": [{"layers": [1, -1, 2, 0.5, "0", 1e30]}]})",
         true, 2, {1, -1, -1, -1, -1, -1}},
        {"frame of another type", R"({"nodes": [{}], "frames": [7]})", true, 1, {}},
    };
    for (const auto& c : cases) {
        const SceneFile scene = SceneFile::parse(QByteArray(c.json));
        EXPECT_EQ(scene.valid, c.valid) << c.name;
        EXPECT_EQ(scene.nodes.size(), c.nodes) << c.name;
        EXPECT_EQ(scene.frames.isEmpty() ? QVector<int>() : scene.frames.first().layers, c.firstLayers) << c.name;
    }
}

TEST(SceneFileReader, FrameTimingAndLayerLookup)
{
    const SceneFile scene = SceneFile::parse(QByteArray(R"({
        "sourceDuration": 6,
        "nodes": [{"name": "Toolbar"}, {"name": "Cursor"}, {"name": "Toolbar"}],
        "frames": [
            {"hold": 300, "transition": 250.7, "easing": "LINEAR", "layers": [0, 1], "times": [0, 0.5, 6]},
            {"hold": -5, "transition": "x", "layers": [1]},
            {"hold": 1e300, "layers": [1, 2]}
        ]})"));
    ASSERT_TRUE(scene.valid);
    EXPECT_EQ(scene.sourceDuration, 6.0);
    EXPECT_EQ(scene.frames.at(0).hold, 300);
    EXPECT_EQ(scene.frames.at(0).transition, 250);
    EXPECT_EQ(scene.frames.at(0).easing, QStringLiteral("LINEAR"));
    EXPECT_EQ(scene.frames.at(0).times, QVector<double>({0, 0.5, 6}));
    EXPECT_EQ(scene.frames.at(1).hold, 0);
    EXPECT_EQ(scene.frames.at(1).transition, 0);
    EXPECT_GT(scene.frames.at(2).hold, 0);
    EXPECT_EQ(scene.layerSources(QStringLiteral("Toolbar")), QVector<int>({0, -1, 2}));
    EXPECT_EQ(scene.layerSources(QStringLiteral("Missing")), QVector<int>({-1, -1, -1}));
}

TEST(SceneVectorDocument, UnparsablePathDataIsLeftOutAndValuesAreEscaped)
{
    const QJsonObject node = object(R"({
        "fillPaths": [
            {"data": "M0 0 L10 0 L10 10 Z", "windingRule": "EVENODD"},
            {"data": "\"/><script>alert(1)</script><path d=\""},
            {"data": "M 0 0 L & 5"},
            {"data": 12}
        ],
        "strokePaths": [{"data": "M1 1 L2 2", "windingRule": "NONE"}]
    })");
    const QByteArray document = SceneVectorDrawing::document(node, QColor(255, 0, 0, 128), QColor(0, 0, 255),
                                                             QSizeF(42, 42.5));
    QXmlStreamReader reader(document);
    QStringList paths;
    QString viewBox;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (reader.name() == QLatin1String("svg")) {
            viewBox = reader.attributes().value(QLatin1String("viewBox")).toString();
            EXPECT_EQ(reader.namespaceUri(), QLatin1String("http://www.w3.org/2000/svg"));
        } else {
            const QXmlStreamAttributes a = reader.attributes();
            paths << (reader.name().toString() + QLatin1Char(' ') + a.value(QLatin1String("fill")) + QLatin1Char(' ') +
                      a.value(QLatin1String("fill-opacity")) + QLatin1Char(' ') + a.value(QLatin1String("fill-rule")));
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_EQ(viewBox, QStringLiteral("-16 -16 42 42.5"));
    EXPECT_EQ(paths, QStringList({QStringLiteral("path #ff0000 0.501961 evenodd"),
                                  QStringLiteral("path #0000ff 1 nonzero")}));
}
