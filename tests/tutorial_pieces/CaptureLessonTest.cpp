// The screenshot lesson at chosen moments: where the selection, the pointer, the ripples and the
// prompt are and how visible they are, the widget's size, and the capture shortcut.
#include "PieceTestSupport.h"
#include "tutorial/lessons/CaptureRecognitionAnimation.h"
#include "tutorial/pieces/CaptureSelectionOverlay.h"
#include "tutorial/pieces/ClickRipple.h"
#include "tutorial/pieces/DemoCursor.h"
#include "tutorial/pieces/ShortcutPrompt.h"
#include "tutorial/pieces/WindowSkeleton.h"
#include "widget2/BaseWindow.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace piecetest;

namespace {

double outCubic(double p)
{
    return 1 - std::pow(1 - p, 3);
}

double rippleDiameter(double elapsed)
{
    return 12 + 44 * outCubic(elapsed / 600);
}

struct Moment
{
    const char* name;
    int time;
    QRectF selection; // stage units
    double mask;
    double frame;
    std::optional<QPointF> cursor; // stage units, when exactly known
    double cursorOpacity;
    double promptOpacity;
    double promptTop;
    QPointF firstRipple;  // diameter, opacity
    QPointF secondRipple; // diameter, opacity
};

const QRectF kStart(404, 350, 2, 2);
const QRectF kSnap(342, 78, 32, 32);
const QRectF kWindow(164, 176, 202, 102);
const QPointF kCorner(404.5, 350.5);
const QPointF kSnapPoint(358.5, 94.5);
const QPointF kClick(315.5, 227.5);
const QPointF kNoRipple(12, 0);

const double kFade = outCubic(50.0 / 160); // 950 ms, inside the first segment

const Moment kMoments[] = {
    {"start", 0, kStart, 0, 0, kCorner, 0, 1, 334, kNoRipple, kNoRipple},
    {"prompt fading", 950, kStart, kFade, 0, kCorner, kFade, 1 - kFade, 334 - 4 * kFade, kNoRipple,
     kNoRipple},
    {"capture mode", 1100, kStart, 1, 0, kCorner, 1, 0, 330, kNoRipple, kNoRipple},
    {"snapping", 1225, kSnap, 1, 0.5, kSnapPoint, 1, 0, 330, kNoRipple, kNoRipple},
    {"snapped", 1500, kSnap, 1, 1, kSnapPoint, 1, 0, 330, kNoRipple, kNoRipple},
    {"pointer gliding", 2000, kSnap, 1, 1, std::nullopt, 1, 0, 330, kNoRipple, kNoRipple},
    {"region found", 2400, kWindow, 1, 1, kClick, 1, 0, 334, kNoRipple, kNoRipple},
    {"first click", 2760, kWindow, 1, 1, kClick, 1, 0, 334, {rippleDiameter(40), 0.9}, kNoRipple},
    {"second click",
     3000,
     kWindow,
     1,
     1,
     kClick,
     1,
     0,
     334,
     {rippleDiameter(280), 0.9 * (1 - 120.0 / 440)},
     {rippleDiameter(60), 0.9}},
    {"copied", 4000, kWindow, 0, 0, kClick, 0, 0, 334, kNoRipple, kNoRipple},
    {"loop end", 4880, kStart, 0, 0, kCorner, 0, 1, 334, kNoRipple, kNoRipple},
};

// The lesson and its pieces, found by their types in creation order.
struct Lesson
{
    explicit Lesson(double widthUnits = 0)
    {
        const double r = lesson.sizeHint().width() / 436.0;
        lesson.resize(widthUnits > 0 ? QSize(qRound(widthUnits * r), lesson.sizeHint().height())
                                     : lesson.sizeHint());
        overlay = lesson.findChild<CaptureSelectionOverlay*>();
        cursor = lesson.findChild<DemoCursor*>();
        prompt = lesson.findChild<ShortcutPrompt*>();
        window = lesson.findChild<WindowSkeleton*>();
        ripples = lesson.findChildren<ClickRipple*>();
    }
    double promptOpacity() const
    {
        return qobject_cast<QGraphicsOpacityEffect*>(prompt->graphicsEffect())->opacity();
    }

    CaptureRecognitionAnimation lesson;
    CaptureSelectionOverlay* overlay = nullptr;
    DemoCursor* cursor = nullptr;
    ShortcutPrompt* prompt = nullptr;
    WindowSkeleton* window = nullptr;
    QList<ClickRipple*> ripples;
};

} // namespace

TEST(CaptureLessonTimeline, FourStepsOverOneLoop)
{
    Lesson l;
    EXPECT_EQ(l.lesson.duration(), 4880);
    EXPECT_EQ(l.lesson.stepNames(), (QStringList{"Shortcut", "Recognize", "Double-click", "Copied"}));
    const int starts[] = {0, 1060, 2340, 3500};
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(l.lesson.stepStartTime(s), starts[s - 1]);
    }
    EXPECT_EQ(l.lesson.accessibleName(), QStringLiteral("Capture recognition"));
    EXPECT_EQ(l.lesson.captureShortcut(), QKeySequence(Qt::CTRL | Qt::Key_1));
    ASSERT_TRUE(l.overlay && l.cursor && l.prompt && l.window);
    ASSERT_EQ(l.ripples.size(), 2);
    EXPECT_EQ(l.cursor->type(), DemoCursor::Capture);
}

TEST(CaptureLessonFrames, PiecesAtChosenMoments)
{
    for (const double r : {1.0, 2.0}) {
        LookScope scope({false, r});
        // A stage 100 units wider than the scene centres it 50 units in.
        for (const double width : {436.0, 536.0}) {
            Lesson l(width);
            const double x0 = (width - 436) / 2;
            for (const Moment& m : kMoments) {
                SCOPED_TRACE(m.name);
                SCOPED_TRACE(QStringLiteral("ratio %1 width %2").arg(r).arg(width).toStdString());
                l.lesson.seek(m.time);
                const QRectF sel = l.overlay->selection();
                const QRectF want = m.selection.translated(x0, 0);
                EXPECT_NEAR(sel.x(), want.x(), 1e-6);
                EXPECT_NEAR(sel.y(), want.y(), 1e-6);
                EXPECT_NEAR(sel.width(), want.width(), 1e-6);
                EXPECT_NEAR(sel.height(), want.height(), 1e-6);
                EXPECT_NEAR(l.overlay->maskOpacity(), m.mask, 1e-3);
                EXPECT_NEAR(l.overlay->selectionOpacity(), m.frame, 1e-3);
                EXPECT_EQ(l.overlay->geometry(), l.lesson.rect());

                EXPECT_NEAR(l.cursor->opacity(), m.cursorOpacity, 1e-3);
                if (m.cursor) {
                    EXPECT_EQ(l.cursor->pos(), QPoint(qRound((m.cursor->x() - 11.5 + x0) * r),
                                                      qRound((m.cursor->y() - 11.5) * r)));
                } else {
                    // Between the snap point and the click point.
                    const double cx = l.cursor->x() / r + 11.5 - x0;
                    EXPECT_GT(cx, kClick.x());
                    EXPECT_LT(cx, kSnapPoint.x());
                }
                EXPECT_EQ(l.cursor->size(), QSize(qRound(23 * r), qRound(23 * r)));

                EXPECT_NEAR(l.promptOpacity(), m.promptOpacity, 1e-3);
                EXPECT_NEAR(l.prompt->y(), m.promptTop * r - l.prompt->shadowMargin(), 0.51);
                EXPECT_NEAR(l.prompt->x(), (l.lesson.width() - l.prompt->width()) / 2.0, 0.51);

                EXPECT_EQ(l.window->pos(), QPoint(qRound((x0 + 10.5) * r), qRound(16.5 * r)));
                const QPoint ripplePlace(qRound((x0 + 283.5) * r), qRound(195.5 * r));
                const QPointF ripples[] = {m.firstRipple, m.secondRipple};
                for (int i = 0; i < 2; ++i) {
                    SCOPED_TRACE(i);
                    EXPECT_EQ(l.ripples[i]->pos(), ripplePlace);
                    EXPECT_NEAR(l.ripples[i]->diameter(), ripples[i].x(), 1e-6);
                    EXPECT_NEAR(l.ripples[i]->opacity(), ripples[i].y(), 1e-6);
                }
            }
        }
    }
}

TEST(CaptureLessonPaint, BackgroundDimmingAndPromptInEveryLook)
{
    for (const Look& look : kLooks) {
        SCOPED_TRACE(lookName(look));
        LookScope scope(look);
        const double r = look.ratio;
        Lesson l;
        const QColor background = scope.theme().backgroundSecondary;
        l.lesson.seek(0);
        const QImage start = render(l.lesson);
        EXPECT_COLOUR(at(start, 8 * r, 388 * r), background);
        EXPECT_EQ(at(start, 0.3, 0.3).alpha(), 0); // rounded corner
        l.lesson.seek(3000);
        EXPECT_COLOUR(at(render(l.lesson), 8 * r, 388 * r), over(QColor(0, 0, 0, 120), background));
        // The prompt's card, centred at the bottom: shown at the start, gone once the capture is
        // copied, when nothing else covers that place either.
        const QPointF card(218 * r - l.prompt->contentSizeHint().width() / 2.0 + 4 * r,
                           334 * r + l.prompt->contentSizeHint().height() / 2.0);
        l.lesson.seek(4000);
        const QImage copied = render(l.lesson);
        const QColor cardColour =
            over(withAlpha(scope.theme().surface, 0.94), at(copied, card.x(), card.y()));
        EXPECT_COLOUR(at(start, card.x(), card.y()), cardColour);
    }
}

TEST(CaptureLessonShortcut, ChangesSignalOnceAndReLayTheLesson)
{
    Lesson l;
    QSignalSpy changed(&l.lesson, &CaptureRecognitionAnimation::sigCaptureShortcutChanged);
    QSignalSpy resized(&l.lesson, &CaptureRecognitionAnimation::sigSizeHintChanged);
    l.lesson.setCaptureShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(resized.count(), 0);

    const QKeySequence longer(QStringLiteral("Ctrl+Alt+Shift+F12, Ctrl+Alt+Shift+F11, Ctrl+Alt+Shift+F10"));
    l.lesson.setCaptureShortcut(longer);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QKeySequence>(), longer);
    EXPECT_EQ(l.lesson.captureShortcut(), longer);
    EXPECT_GE(resized.count(), 1);

    // Past 396 units of card the lesson grows with it.
    const double r = l.lesson.sizeHint().height() / 396.0;
    const QSize content = l.prompt->contentSizeHint();
    ASSERT_GT(content.width(), 396 * r);
    EXPECT_EQ(l.lesson.sizeHint().width(), qRound(content.width() + 40 * r));
    EXPECT_EQ(l.lesson.minimumSizeHint(), l.lesson.sizeHint());
    EXPECT_EQ(l.lesson.minimumSize(), l.lesson.sizeHint());
}

TEST(CaptureLessonGeometry, SizeFollowsTheRatio)
{
    for (const double r : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(r);
        LookScope scope({false, r});
        Lesson l;
        const CaptureRecognitionAnimation& lesson = l.lesson;
        // The card stands 354 units down and may reach below the 396-unit scene.
        const int cardBottom = qRound(354 * r + l.prompt->contentSizeHint().height());
        EXPECT_EQ(lesson.sizeHint(), QSize(qRound(436 * r), std::max(qRound(396 * r), cardBottom)));
        EXPECT_EQ(lesson.sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
        EXPECT_EQ(lesson.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    }
}

namespace {

// Marks every text of the lesson's classes, so a retranslation shows.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        const QByteArray c(context);
        if (c == "CaptureRecognitionAnimation" || c == "ShortcutKeycap") {
            return QStringLiteral("~") + QString::fromUtf8(source);
        }
        return QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

TEST(CaptureLessonTexts, LanguageChangeRetranslatesStepsAndPrompt)
{
    Lesson l;
    QSignalSpy steps(&l.lesson, &CaptureRecognitionAnimation::sigStepsChanged);
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::processEvents();
    EXPECT_EQ(l.lesson.stepNames(), (QStringList{"~Shortcut", "~Recognize", "~Double-click", "~Copied"}));
    EXPECT_EQ(l.lesson.accessibleName(), QStringLiteral("~Capture recognition"));
    EXPECT_GE(steps.count(), 1);
    QStringList labels;
    for (QLabel* label : l.prompt->findChildren<QLabel*>()) {
        labels << label->text();
    }
    EXPECT_EQ(labels, (QStringList{"~Press", "~to capture"}));
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    EXPECT_EQ(l.lesson.stepNames(), (QStringList{"Shortcut", "Recognize", "Double-click", "Copied"}));
}

TEST(CaptureLessonGeometry, PixelRatioChangeReLaysTheLessonOut)
{
    LookScope scope({false, 1.0});
    // Ratio changes reach the widgets through their window.
    JuxWidget2::BaseWindow window;
    auto* lesson = new CaptureRecognitionAnimation(&window);
    lesson->resize(lesson->sizeHint());
    lesson->seek(1500);
    auto* cursor = lesson->findChild<DemoCursor*>();
    QSignalSpy resized(lesson, &CaptureRecognitionAnimation::sigSizeHintChanged);
    LookScope doubled({false, 2.0});
    EXPECT_GE(resized.count(), 1);
    EXPECT_EQ(lesson->sizeHint(), QSize(872, 792));
    EXPECT_EQ(lesson->minimumSize(), QSize(872, 792));
    EXPECT_EQ(cursor->size(), QSize(46, 46));
    EXPECT_EQ(lesson->findChild<WindowSkeleton*>()->size(), QSize(830, 714));
    EXPECT_EQ(lesson->findChild<ClickRipple*>()->size(), QSize(128, 128));
    lesson->resize(lesson->sizeHint());
    EXPECT_EQ(cursor->pos(), QPoint(qRound((358.5 - 11.5) * 2), qRound((94.5 - 11.5) * 2)));
}
