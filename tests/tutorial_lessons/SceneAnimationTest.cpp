// The scene base: scene coordinates in wider widgets and at other ratios, the restart
// cross-fade with its two snapshots (taken once, hidden graphics left out, composition modes
// kept), the re-entry guard and the size hint.
#include "tutorial/lessons/SceneAnimation.h"
#include "LessonTestSupport.h"
#include "PieceTestSupport.h"
#include "tutorial/engine/SceneCrossfade.h"
#include "tutorial/engine/SceneGraphic.h"
#include "tutorial/lessons/MotionSequence.h"

#include <QSignalSpy>

#include <functional>

#include <gtest/gtest.h>

using namespace piecetest;
using lessontest::differingPixels;
using lessontest::onPage;

namespace {

// A flat square of one colour.
class Square : public SceneGraphic
{
public:
    Square(const QColor& colour, QWidget* parent) : SceneGraphic(parent), m_colour(colour) {}
    QSizeF logicalSize() const override { return QSizeF(40, 40); }

protected:
    void paintGraphic(QPainter& painter) override { painter.fillRect(QRectF(0, 0, 40, 40), m_colour); }

private:
    QColor m_colour;
};

// 1000 ms; a red square slides right; a grey square multiplies onto the scene; a green square
// is never shown. Records the times it is asked to lay out.
class Lesson : public SceneAnimation
{
public:
    explicit Lesson(int length = 1000, int reset = 180) : m_reset(reset)
    {
        m_moving = new Square(Qt::red, this);
        m_multiply = new Square(QColor(128, 128, 128), this);
        m_multiply->setCompositionMode(QPainter::CompositionMode_Multiply);
        m_hidden = new Square(Qt::green, this);
        m_hidden->hide();
        setTimeline(length, {0}, {QStringLiteral("Only")});
        refreshScene();
        resize(sizeHint());
        times.clear();
    }

    using SceneAnimation::placeWidget;
    using SceneAnimation::refreshScene;
    using SceneAnimation::scenePosition;

    SceneCrossfade* fade() const { return findChild<SceneCrossfade*>(); }

    QVector<double> times;
    bool resizeInFrame = false;

protected:
    void applySceneFrame(double ms) override
    {
        times << ms;
        placeWidget(m_moving, QRectF(20 + ms / 10, 20, 40, 40));
        placeWidget(m_multiply, QRectF(300, 200, 40, 40));
        placeWidget(m_hidden, QRectF(0, 300, 40, 40));
        if (resizeInFrame) {
            resize(width() + 1, height());
        }
    }
    int resetDuration() const override { return m_reset; }

private:
    Square* m_moving;
    Square* m_multiply;
    Square* m_hidden;
    int m_reset;
};

// A blue band stretched far past the scene on both sides and below.
class Band : public SceneGraphic
{
public:
    static constexpr QRectF kPlace{-1e5, 120, 2e5, 1e5};
    explicit Band(QWidget* parent) : SceneGraphic(parent) {}
    QSizeF logicalSize() const override { return kPlace.size(); }

protected:
    void paintGraphic(QPainter& painter) override { painter.fillRect(QRectF(QPointF(), kPlace.size()), Qt::blue); }
};

// The first lesson with the band over it.
class StretchedLesson : public Lesson
{
public:
    StretchedLesson()
    {
        m_band = new Band(this);
        refreshScene();
    }

protected:
    void applySceneFrame(double ms) override
    {
        Lesson::applySceneFrame(ms);
        if (m_band != nullptr) {
            placeWidget(m_band, Band::kPlace);
        }
    }

private:
    Band* m_band = nullptr;
};

} // namespace

TEST(SceneAnimationCoordinates, SceneIsCentredAndScaled)
{
    const struct
    {
        double ratio;
        int width;
        QPointF point;
        QPoint expected;
    } cases[] = {
        {1.0, 436, {0, 0}, {0, 0}},         {1.0, 536, {0, 0}, {50, 0}}, // half the extra width
        {1.0, 537, {10, 10}, {61, 10}},                                  // 60.5 rounds away from zero
        {2.0, 1000, {10.25, 3}, {85, 6}},                                // 20.5 + 64
        {1.5, 700, {1, 1}, {25, 2}},                                     // 1.5 + 23 and 1.5 round up
        {2.0, 872, {-5, -1.25}, {-10, -3}},                              // -2.5 rounds away from zero too
    };
    for (const auto& c : cases) {
        LookScope look({false, c.ratio});
        Lesson lesson;
        lesson.resize(c.width, 400);
        EXPECT_EQ(lesson.scenePosition(c.point), c.expected) << c.ratio << " " << c.width;
    }
}

TEST(SceneAnimationCoordinates, PlacedSizesScaleAndRoundPerDimension)
{
    LookScope look({false, 1.5});
    Lesson lesson;
    lesson.resize(654, 594);
    QWidget child(&lesson);
    lesson.placeWidget(&child, QRectF(10, 20, 23, 23.4));
    EXPECT_EQ(child.geometry(), QRect(15, 30, 35, 35)); // 34.5 → 35, 35.1 → 35
    lesson.placeWidget(nullptr, QRectF(0, 0, 1, 1));    // ignored
}

TEST(SceneAnimationSize, HintIsTheSceneTimesTheRatio)
{
    for (double ratio : {1.0, 1.5, 2.0, 3.0}) {
        LookScope look({false, ratio});
        Lesson lesson;
        EXPECT_EQ(lesson.sizeHint(), QSizeF(436 * ratio, 396 * ratio).toSize()) << ratio;
        EXPECT_EQ(lesson.minimumSizeHint(), lesson.sizeHint()) << ratio;
        EXPECT_EQ(lesson.minimumSize(), lesson.sizeHint()) << ratio;
    }
}

TEST(SceneAnimationSize, AVastSceneAsksForAPageOfBoundedSize)
{
    // A scene of 50,000 units a side would make every snapshot 10 GB.
    class Vast : public Lesson
    {
    protected:
        QSizeF sceneSize() const override { return QSizeF(5e4, 5e4); }
    };
    Vast lesson;
    lesson.refreshScene();
    EXPECT_EQ(lesson.sizeHint(), QSize(4096, 4096));
    EXPECT_EQ(lesson.minimumSize(), QSize(4096, 4096));
}

TEST(SceneAnimationCrossfade, SnapshotsAreTakenOnceAndFadeIntoTheFirstFrame)
{
    QWidget page; // a child of a shown page gets its resize events at once
    page.resize(800, 500);
    Lesson& lesson = *new Lesson;
    lesson.setParent(&page);
    page.show();
    SceneCrossfade* fade = lesson.fade();
    ASSERT_NE(fade, nullptr);
    const struct
    {
        int seek;
        QVector<double> laidOut; // applySceneFrame calls of this seek
        bool shown;
        double progress;
    } steps[] = {
        {500, {500}, false, 0},
        {819, {819}, false, 0},
        {820, {0, 820}, true, 0},                        // window entered: both snapshots, B alone
        {910, {}, true, MotionSequence::easeInOut(0.5)}, // only the layer changes
        {1000, {}, true, 1},
        {100, {100}, false, 1}, // loop back: hidden, frames kept
        {500, {500}, false, 1},
        {900, {}, true, MotionSequence::easeInOut(80.0 / 180)}, // no new snapshots
    };
    for (const auto& s : steps) {
        lesson.times.clear();
        lesson.seek(s.seek);
        EXPECT_EQ(lesson.times, s.laidOut) << s.seek;
        EXPECT_EQ(fade->isVisible() || !fade->isHidden(), s.shown) << s.seek;
        if (s.shown) {
            EXPECT_NEAR(fade->progress(), s.progress, 1e-9) << s.seek;
            EXPECT_EQ(fade->geometry(), lesson.rect()) << s.seek;
        }
    }
    // A resize inside the window takes fresh snapshots at the new size at once.
    lesson.times.clear();
    lesson.resize(lesson.width() + 20, lesson.height());
    EXPECT_EQ(lesson.times, (QVector<double>{0, 820}));
    EXPECT_EQ(fade->geometry(), lesson.rect());
    // Outside it, a resize or a refresh only drops them; the next frame in the window retakes them.
    lesson.seek(500);
    lesson.resize(lesson.width() - 20, lesson.height());
    EXPECT_FALSE(fade->hasFrames());
    lesson.times.clear();
    lesson.seek(950);
    EXPECT_EQ(lesson.times, (QVector<double>{0, 820}));
    lesson.seek(500);
    lesson.refreshScene();
    EXPECT_FALSE(fade->hasFrames());
}

TEST(SceneAnimationCrossfade, ShortTimelinesAndTinyResetsAvoidTheWindow)
{
    // Shorter than the reset: every frame is laid out.
    Lesson shortLesson(100, 180);
    for (int t : {0, 50, 100}) {
        shortLesson.times.clear();
        shortLesson.seek(t);
        EXPECT_EQ(shortLesson.times, QVector<double>{double(t)}) << t;
        EXPECT_TRUE(shortLesson.fade()->isHidden()) << t;
    }
    // A reset of 0 counts as 1 ms: the window is the last millisecond.
    Lesson zero(1000, 0);
    zero.seek(998);
    EXPECT_TRUE(zero.fade()->isHidden());
    zero.times.clear();
    zero.seek(999);
    EXPECT_EQ(zero.times, (QVector<double>{0, 999}));
    EXPECT_FALSE(zero.fade()->isHidden());
}

TEST(SceneAnimationCrossfade, TheEndLooksLikeTheStartWithoutHiddenPiecesAndWithBlendModes)
{
    Lesson lesson;
    lesson.seek(0);
    const QImage start = onPage(lesson);
    lesson.seek(1000);
    const QImage end = onPage(lesson);
    // The multiplied square darkens the backdrop the same way in the snapshot.
    const QPoint grey = lesson.scenePosition(QPointF(320, 220));
    EXPECT_COLOUR(end.pixelColor(grey), start.pixelColor(grey));
    // Only the backdrop's antialiased corner pixels, drawn twice, may differ a little.
    EXPECT_EQ(differingPixels(start, end, 16), 0);

    // At the window's start the picture is B alone: the square at 82 + 20 units, no green square.
    lesson.seek(820);
    const QImage b = onPage(lesson);
    const QPoint red = lesson.scenePosition(QPointF(20 + 82 + 20, 40));
    EXPECT_COLOUR(b.pixelColor(red), QColor(Qt::red));
    const QPoint green = lesson.scenePosition(QPointF(20, 320));
    EXPECT_NE(b.pixelColor(green), QColor(Qt::green));
}

TEST(SceneAnimationCrossfade, AGraphicStretchedFarPastTheSceneIsSnapshottedWhereItShows)
{
    // A layer of the band's whole size would take 80 GB: its snapshot is the part in sight.
    StretchedLesson lesson;
    lesson.seek(820);
    ASSERT_FALSE(lesson.fade()->isHidden());
    const QImage b = onPage(lesson);
    EXPECT_COLOUR(b.pixelColor(lesson.scenePosition(QPointF(200, 150))), QColor(Qt::blue));
    EXPECT_COLOUR(b.pixelColor(lesson.scenePosition(QPointF(2, 390))), QColor(Qt::blue));
    EXPECT_NE(b.pixelColor(lesson.scenePosition(QPointF(200, 100))), QColor(Qt::blue));
}

TEST(SceneAnimationGuard, AFrameThatResizesTheWidgetIsNotReentered)
{
    Lesson lesson;
    lesson.resizeInFrame = true;
    for (int t : {100, 200}) {
        lesson.times.clear();
        lesson.seek(t);
        EXPECT_EQ(lesson.times, QVector<double>{double(t)}) << t;
    }
}

TEST(SceneAnimationRefresh, RefreshAppliesTheCurrentFrameAndAnnouncesTheSize)
{
    Lesson lesson;
    lesson.seek(300);
    QSignalSpy sizes(&lesson, &AnimationWidget::sigSizeHintChanged);
    lesson.times.clear();
    lesson.refreshScene();
    EXPECT_EQ(lesson.times, QVector<double>{300});
    EXPECT_EQ(sizes.count(), 1);
}

TEST(SceneAnimationRefresh, EnabledAndThemeChangesDropSnapshotsAndRefreshLater)
{
    const struct
    {
        const char* name;
        std::function<void(Lesson&)> change;
    } cases[] = {
        {"disabled", [](Lesson& lesson) { lesson.setEnabled(false); }},
        {"theme",
         [](Lesson&) { JuxWidget2::ThemeControl::instance()->setThemeMode(JuxWidget2::ThemeControl::Dark); }},
    };
    for (const auto& c : cases) {
        Lesson lesson;
        lesson.seek(900);
        ASSERT_TRUE(lesson.fade()->hasFrames()) << c.name;
        lesson.times.clear();
        c.change(lesson);
        EXPECT_FALSE(lesson.fade()->hasFrames()) << c.name;
        EXPECT_TRUE(lesson.times.isEmpty()) << c.name << ": refreshed at once";
        QCoreApplication::processEvents();
        EXPECT_EQ(lesson.times, (QVector<double>{0, 820}))
            << c.name << ": fresh snapshots from the event loop";
        JuxWidget2::ThemeControl::instance()->setThemeMode(JuxWidget2::ThemeControl::Light);
        QCoreApplication::processEvents();
    }
}

TEST(SceneAnimationRefresh, FontAndLanguageChangesRefreshAtOnce)
{
    Lesson lesson;
    lesson.seek(300);
    lesson.times.clear();
    QFont font = lesson.font();
    font.setPixelSize(30);
    lesson.setFont(font);
    EXPECT_EQ(lesson.times, QVector<double>{300});
    lesson.times.clear();
    QEvent language(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&lesson, &language);
    EXPECT_EQ(lesson.times, QVector<double>{300});
}
