#include "widget2/TaskCompletion.h"

#include "ScreenRatio.h"
#include "TestAnimations.h"

#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using JuxWidget2::TaskCompletion;

namespace TaskCompletionTestHelpers {

// A shown row whose transitions animate.
struct ShownRow
{
    ShownRow()
    {
        row.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&row));
    }
    TaskCompletion row{QStringLiteral("Pin a screenshot")};
};

} // namespace TaskCompletionTestHelpers

using TaskCompletionTestHelpers::ShownRow;

TEST(TaskCompletion, TransitionTimelines)
{
    ScreenRatio ratio;
    const struct
    {
        const char* what;
        TaskCompletion::State from;
        double startPosition;
        TaskCompletion::State to;
        int duration;
        double keyAt; // < 0: no key value
    } cases[] = {
        {"half way to completed", TaskCompletion::State::Incomplete, 0.5, TaskCompletion::State::Completed, 680,
         360.0 / 680.0},
        {"full completion", TaskCompletion::State::Incomplete, 0.0, TaskCompletion::State::Completed, 1040, 720.0 / 1040.0},
        {"celebrating to completed", TaskCompletion::State::Celebrating, 1.0, TaskCompletion::State::Completed, 320, -1},
        {"to celebrating", TaskCompletion::State::Incomplete, 0.0, TaskCompletion::State::Celebrating, 720, -1},
        {"backwards", TaskCompletion::State::Completed, 2.0, TaskCompletion::State::Incomplete, 100, -1},
    };
    for (const auto& c : cases) {
        ShownRow shown;
        TaskCompletion& row = shown.row;
        row.setState(c.from, false);
        row.setProperty("visualPosition", c.startPosition);
        row.setState(c.to, true);
        QPropertyAnimation* animation = row.animationForTest();
        EXPECT_EQ(animation->state(), QAbstractAnimation::Running) << c.what;
        EXPECT_EQ(animation->duration(), c.duration) << c.what;
        EXPECT_DOUBLE_EQ(animation->startValue().toDouble(), c.startPosition) << c.what;
        const QVariantAnimation::KeyValues keys = animation->keyValues();
        if (c.keyAt >= 0) {
            bool found = false;
            for (const auto& key : keys) {
                if (qFuzzyCompare(key.first, c.keyAt) && qFuzzyCompare(key.second.toDouble(), 1.0)) {
                    found = true;
                }
            }
            EXPECT_TRUE(found) << c.what;
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return animation->state() == QAbstractAnimation::Stopped; }, 3000))
            << c.what;
        EXPECT_DOUBLE_EQ(row.visualPositionForTest(), c.to == TaskCompletion::State::Completed     ? 2.0
                                                      : c.to == TaskCompletion::State::Celebrating ? 1.0
                                                                                            : 0.0)
            << c.what;
    }
}

TEST(TaskCompletion, PausedStartWaitsForResume)
{
    ScreenRatio ratio;
    ShownRow shown;
    TaskCompletion& row = shown.row;
    row.setTransitionPaused(true);
    row.setState(TaskCompletion::State::Completed, true);
    EXPECT_EQ(row.animationForTest()->state(), QAbstractAnimation::Paused);
    QTest::qWait(80);
    EXPECT_DOUBLE_EQ(row.visualPositionForTest(), 0.0);
    row.setTransitionPaused(false);
    EXPECT_EQ(row.animationForTest()->state(), QAbstractAnimation::Running);
    EXPECT_TRUE(QTest::qWaitFor([&] { return row.visualPositionForTest() == 2.0; }, 3000));
}

TEST(TaskCompletion, HiddenDisabledOrStillRowsJumpToTheEnd)
{
    ScreenRatio ratio;
    TaskCompletion hidden(QStringLiteral("t"));
    QSignalSpy changed(&hidden, &TaskCompletion::sigStateChanged);
    hidden.setState(TaskCompletion::State::Completed);
    EXPECT_DOUBLE_EQ(hidden.visualPositionForTest(), 2.0);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(hidden.accessibleDescription(), QStringLiteral("Completed"));
    {
        NoAnimations still;
        ShownRow shown;
        shown.row.setState(TaskCompletion::State::Completed, true);
        EXPECT_DOUBLE_EQ(shown.row.visualPositionForTest(), 2.0);
    }
    ShownRow disabled;
    disabled.row.setEnabled(false);
    disabled.row.setState(TaskCompletion::State::Completed, true);
    EXPECT_DOUBLE_EQ(disabled.row.visualPositionForTest(), 2.0);
    // Same state, not animated: snaps to that state's position.
    disabled.row.setProperty("visualPosition", 1.3);
    changed.clear();
    disabled.row.setState(TaskCompletion::State::Completed, false);
    EXPECT_DOUBLE_EQ(disabled.row.visualPositionForTest(), 2.0);
}

TEST(TaskCompletion, StatusTextFollowsThePosition)
{
    const struct
    {
        double position;
        TaskCompletion::State state;
        const char* text;
    } cases[] = {
        {0.0, TaskCompletion::State::Incomplete, "To do"},      {0.36, TaskCompletion::State::Completed, "To do"},
        {0.37, TaskCompletion::State::Completed, "Great move"}, {1.0, TaskCompletion::State::Celebrating, "Great move"},
        {1.0, TaskCompletion::State::Completed, "Completed"},   {1.5, TaskCompletion::State::Incomplete, "Completed"},
    };
    for (const auto& c : cases) {
        TaskCompletion row(QStringLiteral("t"), c.state);
        row.setProperty("visualPosition", c.position);
        EXPECT_EQ(row.displayedStatusTextForTest(), QString::fromLatin1(c.text)) << c.position;
    }
}

TEST(TaskCompletion, HeightFollowsTheTextAndNeverDropsBelowTheMinimum)
{
    ScreenRatio ratio;
    TaskCompletion empty;
    EXPECT_EQ(empty.minimumSizeHint(), QSize(300, 56));
    EXPECT_GE(empty.heightForWidth(300), 56);
    TaskCompletion lines(QStringLiteral("one\ntwo\nthree\nfour"));
    EXPECT_GT(lines.heightForWidth(300), empty.heightForWidth(300));
    TaskCompletion word(QString(400, QLatin1Char('x')));
    EXPECT_GT(word.heightForWidth(300), empty.heightForWidth(300)) << "a long word breaks anywhere";
    EXPECT_GE(word.width(), 300);
    EXPECT_FALSE(paintedOnly(lines).isNull());
}
