// The annotation scene layers on small scene fixtures: the drawn path (sampling, progress, dot,
// head, lines that collapse or never complete), the tool bar's label centring and the
// magnifier's lens and its snapshot of the document.
#include "PieceTestSupport.h"
#include "tutorial/pieces/AnnotationDocument.h"
#include "tutorial/pieces/AnnotationMagnifier.h"
#include "tutorial/pieces/AnnotationPath.h"
#include "tutorial/pieces/AnnotationToolbar.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace piecetest;

namespace {

QJsonArray nodesOf(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).array();
}

// A path layer: node 0 the root (120 × 30), node 1 the centre line, node 2 an optional head.
QJsonArray pathNodes(const QString& line, const QString& head = QString(), const char* token = "")
{
    QJsonArray nodes;
    QJsonArray children{1};
    if (!head.isEmpty()) {
        children.append(2);
    }
    nodes.append(QJsonObject{{"name", "Annotation Arrow"},
                             {"type", "FRAME"},
                             {"rect", QJsonArray{0, 0, 120, 30}},
                             {"children", children}});
    const QJsonObject stroke{{"color", QJsonArray{1, 0, 0, 1}}, {"token", token}};
    nodes.append(QJsonObject{{"name", "Path / Line"},
                             {"type", "VECTOR"},
                             {"rect", QJsonArray{0, 0, 120, 30}},
                             {"centerPaths", QJsonArray{QJsonObject{{"data", line}}}},
                             {"strokeWidth", 4},
                             {"stroke", stroke}});
    nodes.append(QJsonObject{{"name", "Path / Arrow Head"},
                             {"type", "VECTOR"},
                             {"rect", QJsonArray{0, 0, 120, 30}},
                             {"fillPaths", QJsonArray{QJsonObject{{"data", head}}}},
                             {"fill", stroke}});
    return nodes;
}

bool isRed(const QImage& image, double x, double y)
{
    const QColor c = at(image, x, y);
    return c.alpha() > 200 && c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

QImage drawn(AnnotationPath& path, double progress, bool started)
{
    path.setDrawProgress(progress, started);
    return shown(path);
}

} // namespace

TEST(AnnotationPathLayer, SamplesTheLineFourTimesPerUnitAndFindsPointsAlongIt)
{
    const struct
    {
        const char* name;
        QString line;
        QString head;
        int points;
        QPointF start, middle, end;
    } cases[] = {
        {"80 units", "M10 15 L90 15", "", 321, {10, 15}, {50, 15}, {90, 15}},
        {"short line keeps 32 steps", "M10 15 L12 15", "", 33, {10, 15}, {11, 15}, {12, 15}},
        {"head extends the line to its tip",
         "M10 15 L90 15",
         "M100 15 L90 9 L90 21 Z",
         361,
         {10, 15},
         {55, 15},
         {100, 15}},
        {"two pieces joined", "M10 5 L50 5 M50 25 L90 25", "", 0, {10, 5}, {}, {90, 25}},
        {"unparsable data", "M10 15 L", "", 0, {0, 0}, {0, 0}, {0, 0}},
        {"zero-length line merges into one point", "M10 15 L10 15", "", 1, {0, 0}, {0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnnotationPath path(pathNodes(c.line, c.head), {0});
        if (c.points > 0) {
            EXPECT_EQ(path.points().size(), c.points);
        }
        EXPECT_EQ(path.pathPoint(-1), c.start);
        EXPECT_EQ(path.pathPoint(0), c.start);
        EXPECT_EQ(path.pathPoint(1), c.end);
        EXPECT_EQ(path.pathPoint(7), c.end);
        if (!c.middle.isNull()) {
            EXPECT_LE(QLineF(path.pathPoint(0.5), c.middle).length(), 0.01);
        }
        EXPECT_EQ(path.startPhase(), 0);
    }
}

TEST(AnnotationPathLayer, ProgressShowsTheDotThenTheGrowingLine)
{
    LookScope look({false, 1.0});
    AnnotationPath path(pathNodes("M10 15 L90 15"), {0});
    const struct
    {
        double progress;
        bool started;
        bool atStart, atMiddle, atEnd;
    } cases[] = {
        {0.0, true, true, false, false},   {-2.0, true, true, false, false},
        {0.5, true, true, true, false},    {1.0, true, true, true, true},
        {5.0, true, true, true, true},     {0.5, false, false, false, false},
        {1.0, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.progress << (c.started ? " started" : " not started"));
        const QImage image = drawn(path, c.progress, c.started);
        EXPECT_EQ(isRed(image, 10, 15), c.atStart);
        EXPECT_EQ(isRed(image, 45, 15), c.atMiddle);
        EXPECT_EQ(isRed(image, 88, 15), c.atEnd);
        if (!c.started) {
            EXPECT_TRUE(isBlank(image));
        }
    }
    // The dot is round and as wide as the stroke: nothing of it beyond 2 units from the start.
    const QImage dot = drawn(path, 0.0, true);
    EXPECT_FALSE(isRed(dot, 13.5, 15));
    EXPECT_FALSE(isRed(dot, 11.8, 16.8));
}

TEST(AnnotationPathLayer, SameProgressTwiceInvalidatesOnce)
{
    AnnotationPath path(pathNodes("M10 15 L90 15"), {0});
    QSignalSpy changed(&path, &SceneGraphic::sigArtworkChanged);
    path.setDrawProgress(0.3, true);
    path.setDrawProgress(0.3, true);
    EXPECT_EQ(changed.count(), 1);
    path.setDrawProgress(0.3, false);
    EXPECT_EQ(changed.count(), 2);
    path.setDrawProgress(-1, false);
    path.setDrawProgress(-5, false);
    EXPECT_EQ(changed.count(), 3);
}

TEST(AnnotationPathLayer, ArrowHeadRidesTheTipAndGrowsOverTheFirstTwentyUnits)
{
    LookScope look({false, 1.0});
    AnnotationPath path(pathNodes("M10 15 L90 15", "M100 15 L90 9 L90 21 Z"), {0});
    // Line 90 units long with the head's tip at 100; the head is 10 long and 12 wide.
    const struct
    {
        double progress;
        QPointF inside; // a point of the head at full size behind the tip
        bool headThere;
    } cases[] = {
        {1.0, {92, 18.5}, true},
        {0.5, {47, 18.5}, true},    // tip at 55: the whole head moved along
        {1.0, {47, 18.5}, false},   // and gone from there at the end
        {0.05, {7.5, 18.5}, false}, // 4.5 units drawn: the head at 0.225 of its size
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        EXPECT_EQ(isRed(drawn(path, c.progress, true), c.inside.x(), c.inside.y()), c.headThere);
    }
    EXPECT_TRUE(isRed(drawn(path, 0.05, true), 13.5, 15)) << "the small head still sits at the tip";
}

TEST(AnnotationPathLayer, HeadOverALineCollapsedToOnePointIsNotDrawn)
{
    // A zero-length centre line under a head: every sample merges into one point, so there is
    // no segment for the head's direction; painting must not read a second point.
    LookScope look({false, 1.0});
    AnnotationPath path(pathNodes("M10 15 L10 15", "M10 15 L0 9 L0 21 Z"), {0});
    ASSERT_EQ(path.points().size(), 1);
    for (double progress : {0.0, 0.5, 1.0}) {
        const QImage image = drawn(path, progress, true);
        EXPECT_FALSE(isRed(image, 4, 16)) << progress;
    }
}

TEST(AnnotationPathLayer, LineNeverCompleteInAnyPhaseHasNoGeometry)
{
    LookScope look({false, 1.0});
    const QJsonArray nodes = nodesOf(R"([
        {"name":"Pencil Stroke","type":"FRAME","rect":[0,0,120,30],"children":[2,3]},
        {"name":"Pencil Stroke","type":"FRAME","rect":[0,0,120,30],"children":[2,4]},
        {"name":"Path / Start Dot","type":"ELLIPSE","rect":[8,13,4,4],"fill":{"color":[1,0,0,1]}},
        {"name":"Path / Line","type":"VECTOR","opacity":0,"centerPaths":[{"data":"M10 15 L90 15"}],
         "strokeWidth":4,"stroke":{"color":[1,0,0,1]}},
        {"name":"Path / Line","type":"VECTOR","opacity":0,"centerPaths":[{"data":"M10 15 L90 15"}],
         "strokeWidth":4,"stroke":{"color":[1,0,0,1]}}])");
    AnnotationPath path(nodes, {-1, 0, 1});
    EXPECT_EQ(path.startPhase(), 1);
    EXPECT_EQ(path.endPhase(), -1);
    EXPECT_TRUE(path.points().isEmpty());
    EXPECT_EQ(path.pathPoint(0.5), QPointF(0, 0));
    path.setFrame(1, 1, 0);
    // The start dot is a "Path /" node too: the renderer never draws it.
    EXPECT_TRUE(isBlank(drawn(path, 1.0, true)));
}

TEST(AnnotationPathLayer, StrokeColourFollowsTheTheme)
{
    for (const bool dark : {false, true}) {
        LookScope look({dark, 1.0});
        AnnotationPath path(pathNodes("M10 15 L90 15", QString(), "accent/accent"), {0});
        const QImage image = drawn(path, 1.0, true);
        EXPECT_TRUE(near(at(image, 50, 15), look.theme().accent, 4)) << (dark ? "dark" : "light");
    }
}

TEST(AnnotationToolbarLayer, LabelsAreCentredInTheFreeBandOfTheirParent)
{
    const struct
    {
        const char* name;
        QJsonArray siblings; // rects of boxes beside the label
        QJsonArray label;
        const char* value;
        QJsonArray expected;
    } cases[] = {
        {"alone: the parent's full height", {}, {10, 0, 50, 10}, "Solid", {10, 0, 50, 40}},
        {"a box beside it has no effect",
         {QJsonArray{0, 0, 8, 40}},
         {10, 0, 50, 10},
         "Solid",
         {10, 0, 50, 40}},
        {"inside a field: the field's band",
         {QJsonArray{60, 6, 60, 28}},
         {66, 10, 48, 10},
         "16",
         {66, 6, 48, 28}},
        {"below a box: the band under it",
         {QJsonArray{150, 0, 40, 10}},
         {150, 20, 40, 10},
         "Fill",
         {150, 10, 40, 30}},
        {"above a box: the band over it",
         {QJsonArray{150, 30, 40, 10}},
         {150, 0, 40, 10},
         "Fill",
         {150, 0, 40, 30}},
        {"an icon glyph keeps its height", {}, {130, 2, 16, 16}, "B", {130, 12, 16, 16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QJsonArray nodes;
        QJsonArray children;
        for (const QJsonValue& sibling : c.siblings) {
            children.append(nodes.size() + 1);
            nodes.append(QJsonObject{{"name", "Box"}, {"type", "RECTANGLE"}, {"rect", sibling}});
        }
        children.append(nodes.size() + 1);
        nodes.append(QJsonObject{{"name", "Label"},
                                 {"type", "TEXT"},
                                 {"rect", c.label},
                                 {"text", QJsonObject{{"value", c.value}, {"vertical", "TOP"}}}});
        nodes.prepend(QJsonObject{{"name", "Secondary Toolbar"},
                                  {"type", "FRAME"},
                                  {"rect", QJsonArray{0, 350, 200, 40}},
                                  {"children", children}});
        const QJsonArray centred = AnnotationToolbar::centredTexts(nodes, {0, 0});
        const QJsonObject label = centred.at(centred.size() - 1).toObject();
        EXPECT_EQ(label.value("rect").toArray(), c.expected);
        EXPECT_EQ(label.value("text").toObject().value("vertical").toString(), QStringLiteral("CENTER"));
        EXPECT_EQ(nodes.last().toObject().value("rect").toArray(), c.label)
            << "the given table is left alone";
    }
}

TEST(AnnotationToolbarLayer, ChildrenListingTheirAncestorsEndTheWalk)
{
    const QJsonArray nodes = nodesOf(R"([
        {"opacity":1,"matrix":[1,0,0,1],"name":"Secondary Toolbar","type":"FRAME","rect":[0,0,100,40],"children":[1,2,0]},
        {"opacity":1,"matrix":[1,0,0,1],"name":"Group","type":"FRAME","rect":[0,0,100,40],"children":[0,1,2]},
        {"opacity":1,"matrix":[1,0,0,1],"name":"Label","type":"TEXT","rect":[4,0,40,10],"fill":{"color":[0,0,0,1]},"text":{"value":"Line"}}])");
    const QJsonArray centred = AnnotationToolbar::centredTexts(nodes, {0, 1, -1, 7});
    EXPECT_EQ(centred.at(2).toObject().value("rect").toArray(), (QJsonArray{4, 0, 40, 40}));
    AnnotationToolbar toolbar(nodes, {0});
    EXPECT_FALSE(isBlank(shown(toolbar)));
}

namespace {

const char* const kDocument = R"([
    {"opacity":1,"matrix":[1,0,0,1],"name":"Approval Detail","type":"FRAME","rect":[0,0,200,100],"fill":{"token":"surface/surface","color":[1,1,1,1]},
     "children":[1]},
    {"opacity":1,"matrix":[1,0,0,1],"name":"Status / Badge","type":"RECTANGLE","rect":[120,30,72,28],"fill":{"color":[0,0.6,0,1]}}])";

const char* const kMagnifier = R"([
    {"opacity":1,"matrix":[1,0,0,1],"name":"Annotation Magnifier","type":"FRAME","rect":[0,0,300,150],"children":[1,2]},
    {"opacity":1,"matrix":[1,0,0,1],"name":"Lens / Surface","type":"ELLIPSE","rect":[20,20,240,108],"stroke":{"color":[1,0,0,1]},"strokeWidth":2},
    {"opacity":1,"matrix":[1,0,0,1],"name":"Lens / Label","type":"TEXT","rect":[20,20,240,108],"fill":{"color":[0,0,1,1]},
     "text":{"value":"Approved","size":20,"align":"CENTER","vertical":"CENTER"}}])";

} // namespace

TEST(AnnotationMagnifierLayer, LensShowsTheBadgeFromASnapshotRetakenAfterTheDocumentChanges)
{
    LookScope look({false, 1.0});
    AnnotationDocument document(nodesOf(kDocument), {0});
    document.resize(document.sizeHint());
    AnnotationMagnifier magnifier(nodesOf(kMagnifier), {0}, &document);
    EXPECT_TRUE(magnifier.snapshot().isNull());
    QImage lens = shown(magnifier);
    ASSERT_FALSE(magnifier.snapshot().isNull());
    // Three times enlarged: the lens centre shows the badge's centre, its left edge the margin
    // of 4 units beside the badge.
    EXPECT_TRUE(near(at(lens, 140, 74), QColor(0, 153, 0), 4));
    EXPECT_TRUE(near(at(lens, 26, 74), look.theme().surface, 4));

    {
        LookScope dark({true, 1.0});
        EXPECT_TRUE(magnifier.snapshot().isNull()) << "the document's new artwork drops the snapshot";
        lens = shown(magnifier);
        EXPECT_TRUE(near(at(lens, 26, 74), dark.theme().surface, 4));
        EXPECT_FALSE(near(
            dark.theme().surface,
            JuxWidget2::ThemeControl::instance()->colorTheme(JuxWidget2::ThemeControl::Light).surface, 4));
    }
}

TEST(AnnotationMagnifierLayer, WithoutADocumentTheLensIsDrawnAsSceneAndTheLabelStaysHidden)
{
    LookScope look({false, 1.0});
    auto document = std::make_unique<AnnotationDocument>(nodesOf(kDocument), QVector<int>{0});
    AnnotationMagnifier orphan(nodesOf(kMagnifier), {0}, nullptr);
    AnnotationMagnifier magnifier(nodesOf(kMagnifier), {0}, document.get());
    shown(magnifier);
    document.reset();
    for (AnnotationMagnifier* m : {&orphan, &magnifier}) {
        const QImage lens = shown(*m);
        EXPECT_EQ(at(lens, 140, 74).alpha(), 0) << "no badge and no label in the lens";
        EXPECT_TRUE(isRed(lens, 21, 74)) << "the lens outline is the node's own stroke";
    }
}
