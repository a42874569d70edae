// The lesson page's parts: footer texts and styles, the shortcut hint's request protocol, the two
// switch rows against counting host callables, and the lesson view's shortcut and switch rows.
#include "TourFixture.h"
#include "tutorial/FeatureInfo.h"
#include "tutorial/FloatingBallPreference.h"
#include "tutorial/LessonFooter.h"
#include "tutorial/LessonView.h"
#include "tutorial/ShortcutHint.h"
#include "tutorial/StartupPreference.h"
#include "tutorial/StepProgress.h"
#include "tutorial/lessons/CaptureRecognitionAnimation.h"
#include "tutorial/lessons/ClipboardPinAnimation.h"
#include "widget2/PushButton.h"
#include "widget2/ShortcutInput.h"
#include "widget2/SwitchToggle.h"
#include "widget2/TaskCompletion.h"

#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace JuxTutorial;
using tourtest::TourFixture;

template <typename T> T* child(QWidget* parent, const char* name)
{
    return parent->findChild<T*>(QString::fromLatin1(name));
}

TEST(LessonFooter, TextsAndStylesFollowPlaceAndTask)
{
    FeatureInfo next;
    next.title = QStringLiteral("Long screenshot");
    next.icon = QChar(0xE600);
    struct Case
    {
        const char* what;
        bool lesson; // setLesson called at all
        int index;
        bool hasNext;
        bool back;
        bool done;
        const char* position;
        const char* caption;
        const char* nextName;
        const char* continueText;
        bool filled;
    };
    const Case cases[] = {
        {"never given a lesson", false, 0, false, false, false, "Lesson 1 of 1", "Last lesson",
         "Ready to use Velmo", "Skip and finish", false},
        {"first lesson", true, 0, true, false, false, "Lesson 1 of 11", "Up next", "Long screenshot",
         "Skip this step", false},
        {"first lesson done", true, 0, true, false, true, "Lesson 1 of 11", "Up next", "Long screenshot",
         "Enter next step", true},
        {"last lesson done", true, 10, false, true, true, "Lesson 11 of 11", "Last lesson",
         "Ready to use Velmo", "Finish", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LessonFooter footer;
        if (c.lesson) {
            footer.setLesson(c.index, 11, c.hasNext ? &next : nullptr, c.back);
        }
        footer.setTaskCompleted(c.done);
        auto* cont = child<JuxWidget2::PushButton>(&footer, "lessonContinue");
        EXPECT_EQ(child<QLabel>(&footer, "lessonPosition")->text(), QString::fromLatin1(c.position));
        EXPECT_EQ(child<QLabel>(&footer, "nextLessonTitle")->text(), QString::fromLatin1(c.nextName));
        const QList<QLabel*> labels = footer.findChildren<QLabel*>();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                                [&](QLabel* l) { return l->text() == QString::fromLatin1(c.caption); }));
        EXPECT_EQ(cont->text(), QString::fromLatin1(c.continueText));
        EXPECT_EQ(cont->appearance() == JuxWidget2::PushButton::Appearance::Filled, c.filled);
        EXPECT_EQ(cont->horizontalPadding(), c.filled ? 12.0 : 0.0);
        EXPECT_EQ(child<JuxWidget2::PushButton>(&footer, "lessonBack")->isVisibleTo(&footer), c.back);
    }
}

TEST(LessonFooter, TheNextLessonsIconSquareFadesWhenDisabled)
{
    LessonFooter footer;
    footer.resize(400, footer.sizeHint().height());
    footer.setAttribute(Qt::WA_NoSystemBackground);
    auto squareAlpha = [&footer]() {
        QImage image(footer.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        footer.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        const QWidget* card = footer.findChild<QLabel*>(QStringLiteral("nextLessonTitle"))->parentWidget();
        // Inside the square, left of the glyph.
        return qAlpha(image.pixel(card->x() + 4, card->y() + 20));
    };
    footer.layout()->activate();
    const int enabled = squareAlpha();
    footer.setEnabled(false);
    const int disabled = squareAlpha();
    ASSERT_GT(enabled, 0) << "the square is painted";
    EXPECT_NEAR(double(disabled) / enabled, 0.45, 0.08);
}

TEST(LessonFooter, ButtonsReportTheirClicks)
{
    LessonFooter footer;
    QSignalSpy cont(&footer, &LessonFooter::sigContinueRequested);
    QSignalSpy back(&footer, &LessonFooter::sigBackRequested);
    child<JuxWidget2::PushButton>(&footer, "lessonContinue")->click();
    EXPECT_EQ(cont.count(), 1);
    EXPECT_EQ(back.count(), 0);
    child<JuxWidget2::PushButton>(&footer, "lessonBack")->click();
    EXPECT_EQ(back.count(), 1);
}

// Drives the hint as the field would after the user typed a sequence.
void recordOn(ShortcutHint& hint, const QKeySequence& sequence)
{
    auto* field = child<JuxWidget2::ShortcutInput>(&hint, "shortcutInput");
    emit field->sigKeySequenceEdited(sequence);
}

TEST(ShortcutHint, ANewHintIsIdleAndEmpty)
{
    ShortcutHint hint;
    EXPECT_EQ(hint.label(), QStringLiteral("SCREENSHOT SHORTCUT"));
    EXPECT_TRUE(hint.keySequence().isEmpty());
    EXPECT_EQ(child<JuxWidget2::PushButton>(&hint, "shortcutAction")->text(), QStringLiteral("Set shortcut"));
    EXPECT_TRUE(child<QLabel>(&hint, "shortcutStatus")->text().isEmpty());
    EXPECT_EQ(hint.state(), ShortcutHint::Idle);
}

TEST(ShortcutHint, RequestIdsGrowAndAnswersAreTakenOnlyForThePendingOne)
{
    using R = ShortcutHint::SettingResult;
    const QKeySequence old(QStringLiteral("Ctrl+Alt+A"));
    const QKeySequence fresh(QStringLiteral("Ctrl+Shift+X"));
    struct Case
    {
        const char* what;
        qulonglong answerId; // 0 stands for "the pending id"
        R result;
        QString message;
        ShortcutHint::State state;
        QKeySequence shown;
        const char* status;
        bool conflictMark;
    };
    const Case cases[] = {
        {"saved", 0, R::Saved, QString(), ShortcutHint::Saved, fresh, "Shortcut updated", false},
        {"conflict", 0, R::Conflict, QString(), ShortcutHint::Conflict, old, "Shortcut already in use", true},
        {"error with message", 0, R::Error, QStringLiteral("Taken by the system"), ShortcutHint::Error, old,
         "Taken by the system", true},
        {"stale id", 77, R::Saved, QString(), ShortcutHint::Pending, old, "Saving shortcut...", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShortcutHint hint;
        hint.setKeySequence(old);
        QList<qulonglong> ids;
        QList<int> states;
        QObject::connect(&hint, &ShortcutHint::sigShortcutRequested,
                         [&](const QKeySequence&, qulonglong id) { ids << id; });
        QObject::connect(&hint, &ShortcutHint::sigStateChanged, [&](ShortcutHint::State s) { states << s; });
        recordOn(hint, QKeySequence(QStringLiteral("F9")));
        hint.cancelListening();
        recordOn(hint, fresh);
        EXPECT_EQ(ids, (QList<qulonglong>{1, 2})) << "a cancelled request still used its id";
        EXPECT_EQ(states, (QList<int>{ShortcutHint::Pending, ShortcutHint::Idle, ShortcutHint::Pending}));

        hint.setSettingResult(1, R::Saved, QString());
        EXPECT_EQ(hint.state(), ShortcutHint::Pending) << "the cancelled request's late answer";
        hint.setSettingResult(c.answerId ? c.answerId : 2, c.result, c.message);
        EXPECT_EQ(hint.state(), c.state);
        EXPECT_EQ(hint.keySequence(), c.shown);
        EXPECT_EQ(child<JuxWidget2::ShortcutInput>(&hint, "shortcutInput")->keySequence(), c.shown);
        EXPECT_EQ(child<QLabel>(&hint, "shortcutStatus")->text(), QString::fromLatin1(c.status));
        EXPECT_EQ(child<JuxWidget2::ShortcutInput>(&hint, "shortcutInput")->hasConflict(), c.conflictMark);

        if (c.answerId == 0) {
            hint.setSettingResult(2, R::Error, QString());
            EXPECT_EQ(hint.state(), c.state) << "a second answer is ignored";
        }
    }
}

TEST(ShortcutHint, HidingWhilePendingDropsTheLateAnswer)
{
    ShortcutHint hint;
    hint.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hint));
    recordOn(hint, QKeySequence(QStringLiteral("F7")));
    hint.hide();
    EXPECT_EQ(hint.state(), ShortcutHint::Idle);
    hint.setSettingResult(1, ShortcutHint::SettingResult::Saved, QString());
    EXPECT_EQ(hint.state(), ShortcutHint::Idle);
    EXPECT_TRUE(hint.keySequence().isEmpty());
}

TEST(ShortcutHint, FurtherShortcutsGetKeyCapsAndEmptyOnesAreDropped)
{
    ShortcutHint hint;
    hint.setKeySequences(
        {QKeySequence(QStringLiteral("Ctrl+1")), QKeySequence(), QKeySequence(QStringLiteral("F1"))});
    EXPECT_EQ(hint.keySequence(), QKeySequence(QStringLiteral("Ctrl+1")));
    EXPECT_EQ(hint.keySequences().size(), 2);
    EXPECT_NE(hint.findChild<QWidget*>(QStringLiteral("shortcutKeycap1")), nullptr);
    EXPECT_EQ(hint.findChild<QWidget*>(QStringLiteral("shortcutKeycap2")), nullptr);
    hint.setKeySequence(QKeySequence(QStringLiteral("Ctrl+2")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(hint.findChild<QWidget*>(QStringLiteral("shortcutKeycap1")), nullptr);
}

TEST(ShortcutHint, TurningEditingOffHidesTheActionAndEndsACapture)
{
    ShortcutHint hint;
    hint.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hint));
    auto* action = child<JuxWidget2::PushButton>(&hint, "shortcutAction");
    action->click();
    EXPECT_EQ(hint.state(), ShortcutHint::Listening);
    EXPECT_EQ(action->text(), QStringLiteral("Cancel"));
    QTest::keyClick(child<JuxWidget2::ShortcutInput>(&hint, "shortcutInput"), Qt::Key_Escape);
    EXPECT_EQ(hint.state(), ShortcutHint::Idle) << "Escape cancels";
    action->click();
    hint.setEditingEnabled(false);
    EXPECT_EQ(hint.state(), ShortcutHint::Idle);
    EXPECT_FALSE(action->isVisibleTo(&hint));
}

class TutorialPreferences : public TourFixture
{
};

TEST_F(TutorialPreferences, FloatingBallSwitchGoesToTheHostAndReportsTheOutcome)
{
    struct Case
    {
        const char* what;
        bool accept;
        bool confirm;
        bool saved;
        bool switchAfter;
    };
    const Case cases[] = {
        {"host takes it", true, true, true, false},
        {"host refuses", false, false, false, true},
        {"host says yes but keeps the ball", true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ball = {};
        ball.accept = c.accept;
        ball.confirm = c.confirm;
        FloatingBallPreference row;
        auto* toggle = child<JuxWidget2::SwitchToggle>(&row, "floatingBallToggle");
        ASSERT_TRUE(toggle->isChecked());
        QSignalSpy changed(&row, &FloatingBallPreference::sigChanged);
        toggle->setChecked(false);
        EXPECT_EQ(ball.setCalls, 1);
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(changed.at(0).at(0).toBool(), false);
        EXPECT_EQ(changed.at(0).at(1).toBool(), c.saved);
        EXPECT_EQ(toggle->isChecked(), c.switchAfter);
        EXPECT_EQ(child<QLabel>(&row, "floatingBallSettingError")->isVisibleTo(&row), !c.saved);
        row.refresh();
        EXPECT_EQ(changed.count(), 1) << "refresh never reports";
    }
}

TEST_F(TutorialPreferences, WithoutCallbacksTheSwitchesAreOffLimits)
{
    registerFloatingBallCallbacks({}, {});
    registerStartupCallbacks({}, {});
    FloatingBallPreference ballRow;
    auto* toggle = child<JuxWidget2::SwitchToggle>(&ballRow, "floatingBallToggle");
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_FALSE(toggle->isEnabled());
    StartupPreference startupRow;
    EXPECT_FALSE(startupRow.isEnabled());
    EXPECT_FALSE(startupRow.apply());
    startupRow.commit();
    EXPECT_FALSE(startupRow.isCommitted());
}

TEST_F(TutorialPreferences, ClickingTheTitleFlipsTheEnabledSwitch)
{
    FloatingBallPreference row;
    row.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
    QLabel* title = nullptr;
    for (QLabel* label : row.findChildren<QLabel*>()) {
        if (label->text() == QStringLiteral("Show the desktop floating ball")) {
            title = label;
        }
    }
    ASSERT_NE(title, nullptr);
    QTest::mouseClick(title, Qt::LeftButton);
    EXPECT_EQ(ball.setCalls, 1);
    EXPECT_FALSE(ball.value);
    registerFloatingBallCallbacks([] { return true; }, {});
    row.refresh();
    QTest::mouseClick(title, Qt::LeftButton);
    EXPECT_EQ(ball.setCalls, 1) << "disabled switch";
}

TEST_F(TutorialPreferences, StartupRowSavesOnceAndHidesAfterCommit)
{
    StartupPreference row;
    auto* toggle = child<JuxWidget2::SwitchToggle>(&row, "startupToggle");
    EXPECT_TRUE(toggle->isChecked()) << "on by default";
    EXPECT_TRUE(row.apply());
    EXPECT_TRUE(row.apply());
    EXPECT_EQ(startup.setCalls, 1) << "the same value is sent once";
    row.commit();
    EXPECT_EQ(startup.setCalls, 1) << "on was already saved";
    EXPECT_TRUE(row.isHidden());
    row.commit();
    EXPECT_EQ(startup.setCalls, 1);
    row.reset();
    EXPECT_FALSE(row.isHidden());
    EXPECT_TRUE(toggle->isChecked());

    toggle->setChecked(false);
    row.commit();
    EXPECT_FALSE(row.isHidden()) << "a row switched off is never committed";
    EXPECT_TRUE(row.apply());
    EXPECT_EQ(startup.setCalls, 2);
    EXPECT_FALSE(startup.value);
}

TEST_F(TutorialPreferences, AFailedStartupSaveIsTriedAgain)
{
    startup.accept = false;
    StartupPreference row;
    EXPECT_FALSE(row.apply());
    row.commit();
    EXPECT_FALSE(row.isCommitted());
    EXPECT_EQ(startup.setCalls, 2);
    startup.accept = true;
    row.commit();
    EXPECT_TRUE(row.isCommitted());
    EXPECT_EQ(startup.setCalls, 3);
}

class LessonPage : public TourFixture
{
protected:
    FeatureInfo record(Feature feature) const
    {
        for (const FeatureInfo& info : GetAllFeatureInfo()) {
            if (info.feature == feature) {
                return info;
            }
        }
        return {};
    }
};

TEST_F(LessonPage, ShortcutHintShowsOnlyForPromptedFeaturesWithAShortcut)
{
    struct Case
    {
        Feature feature;
        bool hint;
        bool ballRow;
    };
    const Case cases[] = {{Screenshot, true, false},
                          {LongScreenshot, false, false},
                          {GlobalMouse, false, false},
                          {FloatingBall, false, true}};
    LessonView view;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.feature));
        const FeatureInfo info = record(c.feature);
        view.setLesson(info, 0, 11, nullptr, false);
        EXPECT_EQ(child<ShortcutHint>(&view, "")->isVisibleTo(&view), c.hint);
        EXPECT_EQ(child<FloatingBallPreference>(&view, "floatingBallPreference")->isVisibleTo(&view),
                  c.ballRow);
        EXPECT_EQ(child<QLabel>(&view, "lessonTitle")->text(), info.subtitle);
    }
}

TEST_F(LessonPage, AHostShortcutChangeReachesTheHintOnRefresh)
{
    LessonView view;
    view.setLesson(record(Screenshot), 0, 11, nullptr, false);
    auto* hint = view.findChild<ShortcutHint*>();
    EXPECT_EQ(hint->keySequence(), QKeySequence(QStringLiteral("Ctrl+Alt+A")));
    shortcuts[int(Screenshot)] = QKeySequence(QStringLiteral("Ctrl+Shift+S"));
    view.refreshShortcuts();
    EXPECT_EQ(hint->keySequence(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
}

TEST_F(LessonPage, TheClipboardPinLessonsKeyCapFollowsTheHostsShortcut)
{
    for (Feature feature : {PinToScreen, TextPin, ColorPin}) {
        SCOPED_TRACE(int(feature));
        shortcuts[int(feature)] = QKeySequence(QStringLiteral("Ctrl+2"));
        LessonView view;
        view.setLesson(record(feature), 0, 11, nullptr, false);
        auto* lesson = view.findChild<ClipboardPinAnimation*>();
        ASSERT_NE(lesson, nullptr);
        EXPECT_EQ(lesson->shortcut(), QKeySequence(QStringLiteral("Ctrl+2")));
        shortcuts[int(feature)] = QKeySequence(QStringLiteral("Ctrl+Shift+F2"));
        view.refreshShortcuts();
        EXPECT_EQ(lesson->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F2")));
    }
}

TEST_F(LessonPage, TheStepStripFitsTheDemonstrationPanel)
{
    // The floating ball's last step name is the widest of the tour's strips.
    for (Feature feature : {FloatingBall, LongScreenshot, RecordKeysAndMouse}) {
        SCOPED_TRACE(int(feature));
        LessonView view;
        view.setLesson(record(feature), 0, 11, nullptr, false);
        view.resize(view.minimumSizeHint().expandedTo(view.minimumSize()));
        view.show();
        QCoreApplication::processEvents();
        auto* strip = view.findChild<StepProgress*>();
        ASSERT_NE(strip, nullptr);
        EXPECT_GE(strip->width(), strip->sizeHint().width());
        EXPECT_LE(strip->geometry().right(), strip->parentWidget()->width() - 1);
    }
}

TEST_F(LessonPage, ARecordedShortcutGoesToTheHostAndItsAnswerToTheHint)
{
    struct Case
    {
        bool accept;
        ShortcutHint::State state;
        QKeySequence shown;
    };
    const Case cases[] = {{true, ShortcutHint::Saved, QKeySequence(QStringLiteral("Ctrl+F1"))},
                          {false, ShortcutHint::Error, QKeySequence(QStringLiteral("Ctrl+Alt+A"))}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.accept);
        acceptShortcuts = c.accept;
        shortcuts[int(Screenshot)] = QKeySequence(QStringLiteral("Ctrl+Alt+A"));
        LessonView view;
        view.setLesson(record(Screenshot), 0, 11, nullptr, false);
        auto* hint = view.findChild<ShortcutHint*>();
        hint->setEditingEnabled(true);
        recordOn(*hint, QKeySequence(QStringLiteral("Ctrl+F1")));
        EXPECT_EQ(hint->state(), c.state);
        EXPECT_EQ(hint->keySequence(), c.shown);
        EXPECT_EQ(shortcuts.value(int(Screenshot)), c.shown);
    }
}

TEST_F(LessonPage, TheSameLessonAgainKeepsTheTaskMark)
{
    LessonView view;
    const FeatureInfo info = record(Shapes);
    view.setLesson(info, 3, 11, nullptr, true);
    view.setTaskCompleted(true, false);
    view.setLesson(info, 3, 11, nullptr, true);
    EXPECT_EQ(child<JuxWidget2::PushButton>(&view, "lessonContinue")->text(), QStringLiteral("Finish"));
    view.setLesson(record(Screenshot), 0, 11, nullptr, false);
    EXPECT_EQ(view.findChild<JuxWidget2::TaskCompletion*>()->state(),
              JuxWidget2::TaskCompletion::State::Incomplete);
}

TEST_F(LessonPage, TheScreenshotLessonPlaysItsDemonstrationWithTheHostsShortcut)
{
    LessonView view;
    view.setLesson(record(Screenshot), 0, 11, nullptr, false);
    auto* capture = qobject_cast<CaptureRecognitionAnimation*>(view.animation());
    ASSERT_NE(capture, nullptr);
    EXPECT_EQ(capture->objectName(), QStringLiteral("lessonAnimation"));
    EXPECT_EQ(capture->captureShortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+A")));
    auto* strip = child<StepProgress>(&view, "animationProgress");
    EXPECT_EQ(strip->stepLabels(), capture->stepNames());
    EXPECT_EQ(strip->stepCount(), 4);
    EXPECT_TRUE(capture->isPlaying());

    capture->jumpToStep(3);
    EXPECT_EQ(strip->step(), 3) << "the strip follows the demonstration";
    emit strip->sigStepRequested(2);
    EXPECT_EQ(capture->currentStep(), 2) << "a click on the strip moves the demonstration";

    shortcuts[int(Screenshot)] = QKeySequence(QStringLiteral("F1"));
    view.refreshShortcuts();
    EXPECT_EQ(capture->captureShortcut(), QKeySequence(QStringLiteral("F1")));

    view.setLesson(record(Screenshot), 0, 11, nullptr, false);
    EXPECT_EQ(view.animation(), capture) << "the same lesson keeps its demonstration";
    view.setLesson(record(WindowPin), 1, 11, nullptr, true);
    EXPECT_EQ(view.animation(), nullptr);
    EXPECT_FALSE(strip->isVisibleTo(&view)) << "no demonstration, no strip";
}

} // namespace
