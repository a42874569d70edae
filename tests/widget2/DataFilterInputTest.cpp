#include "widget2/DataFilterInput.h"
#include "widget2/IconButton.h"
#include "widget2/SingleRowInput.h"

#include "InputTestSupport.h"
#include "ScreenRatio.h"

#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using JuxWidget2::DataFilterInput;
using widget2test::ActiveHost;
using widget2test::AnimationSwitch;

namespace {

struct FilterHost
{
    FilterHost()
    {
        filter = new DataFilterInput(&host.window);
        filter->show();
        filter->setFocus();
        editor = filter->input()->editor();
    }
    ActiveHost host;
    DataFilterInput* filter;
    QLineEdit* editor;
};

void sendInputMethod(QWidget* editor, const QString& preedit, const QString& commit)
{
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    QApplication::sendEvent(editor, &event);
}

QStringList filterReports(const QSignalSpy& spy)
{
    QStringList out;
    for (const auto& args : spy) {
        out << args.at(0).toString();
    }
    return out;
}

} // namespace

TEST(DataFilterInput, ReportsOncePausedAfterTheLastKeystroke)
{
    FilterHost f;
    QSignalSpy spy(f.filter, &DataFilterInput::sigTextChanged);
    QTest::keyClicks(f.editor, QStringLiteral("abc"));
    QElapsedTimer sinceLast;
    sinceLast.start();
    // Within the 150 ms pause a report waits for; a loaded machine's late look proves nothing.
    QTest::qWait(100);
    if (sinceLast.elapsed() < 140) {
        EXPECT_EQ(spy.count(), 0) << "no report before the pause";
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.count() == 1; }, 2000));
    EXPECT_GE(sinceLast.elapsed(), 150);
    // Past the 150 ms pause a second report would wait for.
    QTest::qWait(200);
    EXPECT_EQ(filterReports(spy), QStringList({"abc"}));
}

TEST(DataFilterInput, SameTextIsNeverReportedTwice)
{
    FilterHost f;
    QSignalSpy spy(f.filter, &DataFilterInput::sigTextChanged);
    QTest::keyClick(f.editor, Qt::Key_A);
    QTest::keyClick(f.editor, Qt::Key_Backspace);
    // Past the 150 ms pause after which a report of the empty text would come.
    QTest::qWait(300);
    EXPECT_EQ(spy.count(), 0) << "the empty text was the last report";
    f.filter->setText(QStringLiteral("x"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.count() == 1; }, 2000));
    f.filter->setText(QStringLiteral("y"));
    f.filter->setText(QStringLiteral("x"));
    // Past the 150 ms pause after which a report of the same "x" would come.
    QTest::qWait(300);
    EXPECT_EQ(filterReports(spy), QStringList({"x"}));
}

TEST(DataFilterInput, CompositionHoldsTheReport)
{
    FilterHost f;
    QSignalSpy spy(f.filter, &DataFilterInput::sigTextChanged);
    QTest::keyClicks(f.editor, QStringLiteral("a"));
    sendInputMethod(f.editor, QStringLiteral("ni"), QString());
    // Past the 150 ms pause after which the "a" would be reported, were the composition not
    // holding it.
    QTest::qWait(300);
    EXPECT_EQ(spy.count(), 0);
    sendInputMethod(f.editor, QString(), QStringLiteral("你"));
    QElapsedTimer sinceCommit;
    sinceCommit.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.count() == 1; }, 2000));
    EXPECT_GE(sinceCommit.elapsed(), 140);
    EXPECT_EQ(filterReports(spy), QStringList({QStringLiteral("a你")}));
}

TEST(DataFilterInput, EscapeAndTheClearButtonReportAtOnce)
{
    FilterHost f;
    QSignalSpy spy(f.filter, &DataFilterInput::sigTextChanged);
    f.filter->setText(QStringLiteral("abc"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.count() == 1; }, 2000));
    QTest::keyClick(f.editor, Qt::Key_Escape);
    EXPECT_EQ(filterReports(spy), QStringList({"abc", ""}));
    EXPECT_TRUE(f.editor->hasFocus());
    QTest::keyClick(f.editor, Qt::Key_Escape);
    EXPECT_EQ(spy.count(), 2) << "nothing new to report";

    f.filter->setText(QStringLiteral("def"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.count() == 3; }, 2000));
    f.filter->clearButton()->click();
    EXPECT_EQ(filterReports(spy), QStringList({"abc", "", "def", ""}));
    EXPECT_TRUE(f.filter->text().isEmpty());

    f.filter->setText(QStringLiteral("g"));
    sendInputMethod(f.editor, QStringLiteral("ni"), QString());
    QTest::keyClick(f.editor, Qt::Key_Escape);
    EXPECT_EQ(f.filter->text(), QStringLiteral("g")) << "Escape during composition belongs to the input method";
    EXPECT_EQ(spy.count(), 4);
}

TEST(DataFilterInput, ClearButtonShowsExactlyWhileThereIsText)
{
    ScreenRatio ratio(1.0);
    FilterHost f;
    auto* button = f.filter->clearButton();
    EXPECT_TRUE(button->isHidden());
    EXPECT_EQ(f.filter->input()->geometry().right() + 1, f.filter->width() - 4);
    f.filter->setText(QStringLiteral("a"));
    EXPECT_FALSE(button->isHidden());
    EXPECT_EQ(f.filter->input()->geometry().right() + 1, button->geometry().left());
    f.filter->setText(QString());
    EXPECT_TRUE(button->isHidden());
}

TEST(DataFilterInput, HoverAndFocusJumpWithoutAnimations)
{
    AnimationSwitch animations(false);
    FilterHost f;
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(f.filter, &enter);
    EXPECT_EQ(f.filter->hoverProgress(), 1.0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.filter->focusProgress() == 1.0; }, 1000));
    f.filter->setEnabled(false);
    EXPECT_EQ(f.filter->focusProgress(), 0.0);
    EXPECT_EQ(f.filter->hoverProgress(), 0.0);
}
