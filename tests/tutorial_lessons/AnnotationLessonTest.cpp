// The annotation lessons and their scene engine: names and accessible names through a language
// change, clicks derived from ripples, capture regions, cursors on the tool bar and on the
// stroke, and small scene files that are damaged or built to show one rule.
#include "LessonTestSupport.h"
#include "PieceTestSupport.h"
#include "tutorial/lessons/AnnotationAnimation.h"
#include "tutorial/lessons/ArrowAnnotationAnimation.h"
#include "tutorial/lessons/AutoMosaicAnimation.h"
#include "tutorial/lessons/BrokenLineAnnotationAnimation.h"
#include "tutorial/lessons/HighlighterAnnotationAnimation.h"
#include "tutorial/lessons/MagnifierAnnotationAnimation.h"
#include "tutorial/lessons/ManualMosaicAnimation.h"
#include "tutorial/lessons/PencilAnnotationAnimation.h"
#include "tutorial/lessons/SerialAnnotationAnimation.h"
#include "tutorial/lessons/ShapeAnnotationAnimation.h"
#include "tutorial/lessons/SpotlightAnnotationAnimation.h"
#include "tutorial/lessons/TextAnnotationAnimation.h"
#include "tutorial/pieces/AnnotationPath.h"
#include "tutorial/pieces/AnnotationToolbar.h"
#include "tutorial/pieces/ClickRipple.h"
#include "tutorial/pieces/DemoCursor.h"
#include "tutorial/pieces/SelectionToolbar.h"

#include <QFile>
#include <QLineF>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace piecetest;

namespace {

struct AnnotationCase
{
    const char* context;
    std::function<AnnotationAnimation*()> make;
    QStringList steps;
    const char* accessibleName;
    bool sensitive;
};

const AnnotationCase kAnnotationLessons[] = {
    {"ArrowAnnotationAnimation",
     [] { return new ArrowAnnotationAnimation; },
     {"Arrow", "Style", "Point", "Done"},
     "Arrow",
     false},
    {"AutoMosaicAnimation",
     [] { return new AutoMosaicAnimation; },
     {"Auto mosaic", "Detect", "Protect", "Done"},
     "Automatic mosaic",
     true},
    {"BrokenLineAnnotationAnimation",
     [] { return new BrokenLineAnnotationAnimation; },
     {"Broken line", "Style", "Connect", "Done"},
     "Broken line",
     false},
    {"HighlighterAnnotationAnimation",
     [] { return new HighlighterAnnotationAnimation; },
     {"Highlighter", "Style", "Emphasize", "Done"},
     "Highlighter",
     false},
    {"MagnifierAnnotationAnimation",
     [] { return new MagnifierAnnotationAnimation; },
     {"Magnifier", "Style", "Inspect", "Done"},
     "Magnifier",
     false},
    {"ManualMosaicAnimation",
     [] { return new ManualMosaicAnimation; },
     {"Mosaic", "Target", "Drag", "Done"},
     "Manual mosaic",
     true},
    {"PencilAnnotationAnimation",
     [] { return new PencilAnnotationAnimation; },
     {"Pencil", "Style", "Draw", "Done"},
     "Pencil",
     false},
    {"SerialAnnotationAnimation",
     [] { return new SerialAnnotationAnimation; },
     {"Serial", "Style", "Place", "Done"},
     "Serial numbers",
     false},
    {"ShapeAnnotationAnimation",
     [] { return new ShapeAnnotationAnimation; },
     {"Shape tool", "Style", "Rectangle", "Circle"},
     "Shape annotation",
     false},
    {"SpotlightAnnotationAnimation",
     [] { return new SpotlightAnnotationAnimation; },
     {"Spotlight", "Opacity", "Rectangle", "Done"},
     "Spotlight",
     false},
    {"TextAnnotationAnimation",
     [] { return new TextAnnotationAnimation; },
     {"Text", "Style", "Type", "Done"},
     "Text annotation",
     false},
};

// A lesson over any scene file, for the fixtures below.
class FixtureLesson : public AnnotationAnimation
{
public:
    explicit FixtureLesson(const QString& path, const QVector<int>& steps = {0},
                           const QStringList& names = {QStringLiteral("One")})
        : AnnotationAnimation(path, steps, names)
    {
    }
};

QStringList g_messages;

void collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_messages << message;
}

// Collects the warnings logged while it lives.
class WarningLog
{
public:
    WarningLog()
    {
        g_messages.clear();
        m_previous = qInstallMessageHandler(collect);
    }
    ~WarningLog() { qInstallMessageHandler(m_previous); }
    bool contains(const QString& text) const
    {
        for (const QString& message : qAsConst(g_messages)) {
            if (message.contains(text)) {
                return true;
            }
        }
        return false;
    }

private:
    QtMessageHandler m_previous;
};

QString writeScene(const QTemporaryDir& dir, const QByteArray& json)
{
    const QString path = dir.filePath(QStringLiteral("scene.json"));
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(json);
    return path;
}

QPointF centreOf(const QWidget* widget)
{
    return QRectF(widget->geometry()).center();
}

template <typename T> QList<T*> childrenOf(QWidget& lesson)
{
    return lesson.findChildren<T*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

TEST(AnnotationLessons, AccessibleNameAndStepsFollowTheLanguage)
{
    for (const AnnotationCase& c : kAnnotationLessons) {
        SCOPED_TRACE(c.context);
        std::unique_ptr<AnnotationAnimation> lesson(c.make());
        lesson->resize(lesson->sizeHint());
        EXPECT_EQ(lesson->accessibleName(), QLatin1String(c.accessibleName));
        for (int step = 1; step <= 4; ++step) {
            EXPECT_EQ(lesson->stepName(step), c.steps.at(step - 1));
        }
        lesson->seek(lesson->stepStartTime(3) + 30);
        lessontest::MarkingTranslator translator({c.context});
        QCoreApplication::installTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(lesson->accessibleName(), QStringLiteral("~") + QLatin1String(c.accessibleName));
        EXPECT_EQ(lesson->stepName(4), QStringLiteral("~") + c.steps.at(3));
        EXPECT_EQ(lesson->currentTime(), lesson->stepStartTime(3) + 30);
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(lesson->accessibleName(), QLatin1String(c.accessibleName));
    }
}

TEST(AnnotationLessons, CaptureRegionHasSideMarginsUnlessTheDocumentIsSensitive)
{
    for (const AnnotationCase& c : kAnnotationLessons) {
        SCOPED_TRACE(c.context);
        std::unique_ptr<AnnotationAnimation> lesson(c.make());
        const QRectF capture = lesson->captureRegion();
        EXPECT_DOUBLE_EQ(capture.x(), c.sensitive ? 72.0 : 34.0);
        EXPECT_DOUBLE_EQ(capture.width(), c.sensitive ? 292.0 : 368.0);
        EXPECT_DOUBLE_EQ(capture.top(), 58.0);
        // The border layer is drawn by the overlay, never as a graphic of its own.
        EXPECT_EQ(lesson->findChild<QWidget*>(QStringLiteral("Capture Region Border / Foreground")), nullptr);
    }
}

TEST(AnnotationLessons, ToolClickLandsOnThePrimaryToolBarsAction)
{
    for (double ratio : {1.0, 2.0}) {
        LookScope look({false, ratio});
        for (const AnnotationCase& c : kAnnotationLessons) {
            SCOPED_TRACE(std::string(c.context) + (ratio > 1 ? " ratio 2" : " ratio 1"));
            std::unique_ptr<AnnotationAnimation> lesson(c.make());
            lesson->resize(lesson->sizeHint());
            ASSERT_FALSE(lesson->sceneClicks().isEmpty());
            const AnnotationAnimation::Click& click = lesson->sceneClicks().first();
            EXPECT_EQ(click.phase, 1);
            EXPECT_GE(click.cursorLayer, 0) << "a cursor performs the click";
            // At the start of the press phase the ripple has just fired on the action button.
            lesson->seek(lesson->stepStartTime(1) + (c.sensitive ? 1020 : 1020));
            auto* toolbar = lesson->findChild<SelectionToolbar*>(QStringLiteral("Primary Toolbar"));
            ASSERT_NE(toolbar, nullptr);
            const QPointF action = QPointF(toolbar->pos()) + toolbar->actionCenter() * ratio;
            EXPECT_LE(QLineF(centreOf(click.ripple), action).length(), 1.5);
            EXPECT_GT(click.ripple->opacity(), 0.5);
        }
    }
}

TEST(AnnotationLessons, ShapeLessonClicksTheCircleButtonOfTheSecondaryToolBar)
{
    LookScope look({false, 1.0});
    ShapeAnnotationAnimation lesson;
    lesson.resize(lesson.sizeHint());
    ASSERT_EQ(lesson.sceneClicks().size(), 2);
    const AnnotationAnimation::Click& circle = lesson.sceneClicks().at(1);
    EXPECT_EQ(circle.phase, 6);
    EXPECT_NE(circle.ripple, lesson.sceneClicks().at(0).ripple) << "a second ripple widget";
    lesson.seek(3960);
    auto* toolbar = lesson.findChild<AnnotationToolbar*>(QStringLiteral("Secondary Toolbar"));
    ASSERT_NE(toolbar, nullptr);
    const QRectF button = toolbar->nodeBounds(QStringLiteral("Secondary / Circle Button"), 6);
    ASSERT_FALSE(button.isEmpty());
    EXPECT_LE(QLineF(centreOf(circle.ripple), QPointF(toolbar->pos()) + button.center()).length(), 1.5);
}

TEST(AnnotationLessons, DrawingCursorRidesTheTipOfItsStroke)
{
    LookScope look({false, 1.0});
    const struct
    {
        const char* name;
        std::function<AnnotationAnimation*()> make;
        const char* path;
        const char* cursor;
        int from;
        int to;
    } cases[] = {
        {"arrow", [] { return new ArrowAnnotationAnimation; }, "Annotation Arrow", "Demo Cursor", 2240, 3000},
        {"pencil", [] { return new PencilAnnotationAnimation; }, "Pencil Stroke", "Pencil Cursor", 2240,
         3460},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<AnnotationAnimation> lesson(c.make());
        lesson->resize(lesson->sizeHint());
        auto* path = lesson->findChild<AnnotationPath*>(QLatin1String(c.path));
        auto* cursor = lesson->findChild<QWidget*>(QLatin1String(c.cursor));
        ASSERT_NE(path, nullptr);
        ASSERT_NE(cursor, nullptr);
        ASSERT_EQ(lesson->sceneDrawings().size(), 1);
        QPointF previousTip(-1, -1);
        for (int t = c.from; t <= c.to; t += (c.to - c.from) / 4) {
            lesson->seek(t);
            // Scene-drawn cursors take their box's centre as the hot spot.
            const QPointF hotSpot = QPointF(cursor->pos()) + QPointF(11.5, 11.5);
            EXPECT_LE(QLineF(hotSpot, QPointF(path->pos()) + path->tip()).length(), 1.5) << t;
            EXPECT_NE(path->tip(), previousTip) << t;
            previousTip = path->tip();
        }
        lesson->seek(c.to + 1000);
        EXPECT_EQ(path->tip(), path->pathPoint(1.0)) << "complete once the last segment shows";
    }
}

TEST(AnnotationLessons, SerialMarkersFadeInAsTheyArePlaced)
{
    LookScope look({false, 1.0});
    SerialAnnotationAnimation lesson;
    lesson.resize(lesson.sizeHint());
    const struct
    {
        int t;
        double first;
        double third;
    } moments[] = {{2000, 0.0, 0.0}, {2160, 0.0, 0.0}, {2240, 0.5, 0.0},
                   {2400, 1.0, 0.0}, {4000, 1.0, 0.5}, {7000, 1.0, 1.0}};
    auto* first = lesson.findChild<SceneGraphic*>(QStringLiteral("Serial Marker / 1"));
    auto* third = lesson.findChild<SceneGraphic*>(QStringLiteral("Serial Marker / 3"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(third, nullptr);
    for (const auto& m : moments) {
        lesson.seek(m.t);
        EXPECT_NEAR(first->opacity(), m.first, 0.01) << m.t;
        EXPECT_NEAR(third->opacity(), m.third, 0.01) << m.t;
    }
}

TEST(AnnotationLessons, WindowArtworkStandsInOnlyWithoutADocument)
{
    LookScope look({false, 1.0});
    for (const AnnotationCase& c : kAnnotationLessons) {
        SCOPED_TRACE(c.context);
        std::unique_ptr<AnnotationAnimation> lesson(c.make());
        lesson->resize(lesson->sizeHint());
        lesson->seek(100);
        auto* artwork = lesson->findChild<QWidget*>(QStringLiteral("windowArtwork"));
        ASSERT_NE(artwork, nullptr);
        const bool noDocument = QString::fromLatin1(c.context).startsWith(QLatin1String("Shape")) ||
                                QString::fromLatin1(c.context).startsWith(QLatin1String("Spotlight"));
        EXPECT_EQ(!artwork->isHidden(), noDocument);
        if (noDocument) {
            const double offset = (lesson->width() - 436.0) / 2;
            EXPECT_EQ(artwork->geometry(), QRect(qRound(offset + 72), 58, 292, 220));
        }
    }
}

TEST(AnnotationScene, RipplesClickWhenTheyRiseOrMove)
{
    LookScope look({false, 1.0});
    // 0 → 0.62 → 0.14 in place is one click; the same 0.14 in a new place is another.
    const QByteArray scene = R"({"nodes":[
        {"name":"Ripple / Vertex","type":"ELLIPSE","rect":[100,100,52,52],"opacity":0},
        {"name":"Ripple / Vertex","type":"ELLIPSE","rect":[100,100,52,52],"opacity":0.62},
        {"name":"Ripple / Vertex","type":"ELLIPSE","rect":[100,100,52,52],"opacity":0.14},
        {"name":"Ripple / Vertex","type":"ELLIPSE","rect":[200,100,52,52],"opacity":0.14},
        {"name":"Demo Cursor","type":"FRAME","rect":[300,300,23,23],"opacity":1}],
      "frames":[{"hold":100,"transition":100,"layers":[0,4]},{"hold":100,"transition":100,"layers":[1,4]},
                {"hold":100,"transition":100,"layers":[2,4]},{"hold":100,"transition":100,"layers":[3,4]}]})";
    QTemporaryDir dir;
    FixtureLesson lesson(writeScene(dir, scene));
    lesson.resize(lesson.sizeHint());
    ASSERT_EQ(lesson.sceneClicks().size(), 2);
    EXPECT_EQ(lesson.sceneClicks().at(0).phase, 1);
    EXPECT_EQ(lesson.sceneClicks().at(1).phase, 3);
    EXPECT_EQ(lesson.clickPoint(0), QPointF(126, 126));
    EXPECT_EQ(lesson.clickPoint(1), QPointF(226, 126));
    EXPECT_EQ(childrenOf<ClickRipple>(lesson).size(), 2);
    EXPECT_EQ(lesson.sceneClicks().at(1).cursorLayer, 1);
    // The cursor stands on each click while its keyframe holds.
    auto* cursor = lesson.findChild<QWidget*>(QStringLiteral("Demo Cursor"));
    ASSERT_NE(cursor, nullptr);
    lesson.seek(650);
    const double offset = (lesson.width() - 436.0) / 2;
    EXPECT_LE(QLineF(QPointF(cursor->pos()), QPointF(offset + 226 - 11.5, 126 - 11.5)).length(), 1.0);
}

TEST(AnnotationScene, StrokeWithoutItsCursorStillGrows)
{
    // A pencil stroke beside a demo cursor: no drawing pairs them, yet the line grows in time.
    const QByteArray scene = R"({"nodes":[
        {"name":"Path / A","type":"VECTOR","rect":[0,0,100,20],"opacity":0,"centerPaths":[{"data":"M10 10 L50 10"}],
         "strokeWidth":4,"stroke":{"color":[1,0,0,1]}},
        {"name":"Path / A","type":"VECTOR","rect":[0,0,100,20],"opacity":1,"centerPaths":[{"data":"M10 10 L50 10"}],
         "strokeWidth":4,"stroke":{"color":[1,0,0,1]}},
        {"name":"Path / B","type":"VECTOR","rect":[0,0,100,20],"opacity":0,"centerPaths":[{"data":"M50 10 L90 10"}],
         "strokeWidth":4,"stroke":{"color":[1,0,0,1]}},
        {"name":"Path / B","type":"VECTOR","rect":[0,0,100,20],"opacity":1,"centerPaths":[{"data":"M50 10 L90 10"}],
         "strokeWidth":4,"stroke":{"color":[1,0,0,1]}},
        {"name":"Pencil Stroke","type":"FRAME","rect":[100,100,100,20],"children":[0,2]},
        {"name":"Pencil Stroke","type":"FRAME","rect":[100,100,100,20],"children":[1,2]},
        {"name":"Pencil Stroke","type":"FRAME","rect":[100,100,100,20],"children":[1,3]},
        {"name":"Demo Cursor","type":"FRAME","rect":[300,300,23,23]}],
      "frames":[{"hold":300,"transition":100,"layers":[4,7]},{"hold":300,"transition":100,"layers":[5,7]},
                {"hold":300,"transition":100,"layers":[6,7]}]})";
    QTemporaryDir dir;
    FixtureLesson lesson(writeScene(dir, scene));
    lesson.resize(lesson.sizeHint());
    EXPECT_TRUE(lesson.sceneDrawings().isEmpty());
    auto* path = lesson.findChild<AnnotationPath*>(QStringLiteral("Pencil Stroke"));
    auto* cursor = lesson.findChild<QWidget*>(QStringLiteral("Demo Cursor"));
    ASSERT_NE(path, nullptr);
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(path->startPhase(), 1);
    EXPECT_EQ(path->endPhase(), 2);
    // The line grows from the end of the start phase's hold to the start of the end phase.
    const struct
    {
        int t;
        QPointF tip;
    } moments[] = {{100, {10, 10}}, {650, {10, 10}}, {750, {50, 10}}, {800, {90, 10}}, {950, {90, 10}}};
    lesson.seek(0);
    const QPoint cursorAt = cursor->pos();
    for (const auto& m : moments) {
        lesson.seek(m.t);
        EXPECT_LE(QLineF(path->tip(), m.tip).length(), 0.01) << m.t;
        EXPECT_EQ(cursor->pos(), cursorAt) << "no cursor rides a stroke it does not draw";
    }
}

TEST(AnnotationScene, DamagedScenesLeaveAnEmptyOrPartialLessonWithoutCrashing)
{
    const struct
    {
        const char* name;
        QByteArray json; // empty: no file at all
        const char* warning;
        int duration;
    } cases[] = {
        {"missing file", QByteArray(), "Cannot read scene", 0},
        {"invalid JSON", "{\"nodes\": [", "Invalid scene data", 0},
        {"no frames", R"({"nodes":[{"name":"Spot"}]})", "Invalid duration", 0},
        {"frames without layers", R"({"nodes":[{"name":"Spot"}],"frames":[{"hold":100,"transition":50}]})",
         "", 150},
        {"layer absent in some frames",
         R"({"nodes":[{"name":"Spot","rect":[80,80,20,20]},{"name":"Ripple / Tool","rect":[0,0,52,52],"opacity":1}],
            "frames":[{"hold":100,"transition":50,"layers":[0]},{"hold":100,"transition":50,"layers":[1]},
                      {"hold":100,"transition":50,"layers":[0,1,-3,7.5,"x",99]}]})",
         "", 450},
        {"path never complete",
         R"({"nodes":[{"name":"Path / Dot","type":"ELLIPSE","rect":[0,0,4,4]},
                      {"name":"Path / Line","type":"VECTOR","opacity":0,"centerPaths":[{"data":"M0 0 L50 0"}]},
                      {"name":"Annotation Arrow","type":"FRAME","rect":[80,80,60,20],"children":[0,1]},
                      {"name":"Demo Cursor","type":"FRAME","rect":[10,10,23,23]},
                      {"name":"Ripple / Draw Start","rect":[80,80,52,52],"opacity":1}],
            "frames":[{"hold":100,"transition":50,"layers":[2,3]},{"hold":100,"transition":50,"layers":[2,3,4]}]})",
         "", 300},
        {"tool icon through a cycle of children",
         R"({"nodes":[{"name":"Primary Toolbar","rect":[152,294,132,40],"children":[1]},
                      {"name":"Tool","children":[2]},{"name":"Inner","children":[0,1]}],
            "frames":[{"hold":100,"transition":50,"layers":[0]}]})",
         "", 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path =
            c.json.isEmpty() ? dir.filePath(QStringLiteral("absent.json")) : writeScene(dir, c.json);
        WarningLog log;
        FixtureLesson lesson(path);
        lesson.resize(lesson.sizeHint());
        EXPECT_EQ(lesson.duration(), c.duration);
        if (*c.warning != '\0') {
            EXPECT_TRUE(log.contains(QLatin1String(c.warning))) << qPrintable(g_messages.join('\n'));
        }
        for (int t = 0; t <= c.duration; t += 25) {
            lesson.seek(t);
        }
        EXPECT_FALSE(lessontest::onPage(lesson).isNull());
    }
}

TEST(AnnotationScene, CaptureRegionGrowsAroundContentThatOutgrowsItsDesign)
{
    LookScope look({false, 1.0});
    // A label wider than its mark's box, right of centre; a document whose words wrap below its
    // design height; and the tool bar under the capture region.
    const QByteArray scene = R"({"nodes":[
        {"name":"Label","type":"TEXT","rect":[0,0,40,20],"matrix":[1,0,0,1],"opacity":1,"fill":{"color":[0,0,0,1]},
         "text":{"value":"An extraordinarily long unbreakable label for the mark","size":14}},
        {"name":"Spot","type":"FRAME","rect":[238,100,40,20],"matrix":[1,0,0,1],"opacity":1,"children":[0]},
        {"name":"Words","type":"TEXT","rect":[10,190,272,16],"matrix":[1,0,0,1],"opacity":1,"fill":{"color":[0,0,0,1]},
         "text":{"value":"Words that wrap over several lines because the card is narrow and the sentence keeps going on and on","size":14}},
        {"name":"Reading Snippet","type":"FRAME","rect":[72,58,292,220],"matrix":[1,0,0,1],"opacity":1,"children":[2]},
        {"name":"Primary Toolbar","type":"FRAME","rect":[152,294,132,40],"matrix":[1,0,0,1],"opacity":1}],
      "frames":[{"hold":300,"transition":100,"layers":[3,1,4]},{"hold":300,"transition":100,"layers":[3,1,4]}]})";
    QTemporaryDir dir;
    FixtureLesson lesson(writeScene(dir, scene));
    lesson.resize(lesson.sizeHint());
    lesson.seek(100);
    auto* mark = lesson.findChild<SceneGraphic*>(QStringLiteral("Spot"));
    auto* document = lesson.findChild<SceneGraphic*>(QStringLiteral("Reading Snippet"));
    auto* toolbar = lesson.findChild<SelectionToolbar*>(QStringLiteral("Primary Toolbar"));
    ASSERT_NE(mark, nullptr);
    ASSERT_NE(document, nullptr);
    ASSERT_NE(toolbar, nullptr);
    ASSERT_GT(mark->logicalSize().width(), 200.0);
    ASSERT_GT(document->logicalSize().height(), 222.0);

    const QRectF capture = lesson.captureRegion();
    EXPECT_GT(capture.width(), 368.0);
    EXPECT_NEAR(capture.center().x(), 218.0, 0.01) << "widened on both sides alike";
    EXPECT_NEAR(capture.height(), document->logicalSize().height(), 0.01);
    const double offset = (lesson.width() - 436.0) / 2;
    const QRectF markBox = QRectF(mark->geometry()).translated(-offset, 0);
    EXPECT_GE(markBox.left(), capture.left() - 1);
    EXPECT_LE(markBox.right(), capture.right() + 1);
    // The tool bar moves down by as much as the capture region outgrew its 222 units.
    EXPECT_NEAR(toolbar->y(), 294 + capture.height() - 222, 1.0);
    EXPECT_GE(lesson.sizeHint().height(), qRound(capture.bottom() + 116) - 1);
}
