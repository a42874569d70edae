// Key caps and the shortcut prompt: what a cap reads and how wide it is, which changes re-measure,
// and the prompt's texts, gesture cap, opacity and card size.
#include "tutorial/pieces/ShortcutPrompt.h"
#include "PieceTestSupport.h"
#include "tutorial/pieces/ShortcutKeycap.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace piecetest;

namespace {

double effectOpacity(ShortcutPrompt& prompt)
{
    return qobject_cast<QGraphicsOpacityEffect*>(prompt.graphicsEffect())->opacity();
}

QList<ShortcutKeycap*> caps(ShortcutPrompt& prompt)
{
    return prompt.findChildren<ShortcutKeycap*>();
}

} // namespace

TEST(ShortcutKeycapText, ReadsTheSequenceTheTextOrNotSet)
{
    struct Case
    {
        const char* name;
        QKeySequence sequence;
        QString text;
        QString accessible;
    };
    const Case cases[] = {
        {"empty", QKeySequence(), QString(), QStringLiteral("Not set")},
        {"sequence", QKeySequence(Qt::CTRL | Qt::Key_1), QString(), QStringLiteral("Ctrl + 1")},
        {"text wins", QKeySequence(Qt::CTRL | Qt::Key_1), QStringLiteral("Double-click"),
         QStringLiteral("Double-click")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShortcutKeycap cap;
        cap.setKeySequence(c.sequence);
        cap.setText(c.text);
        EXPECT_EQ(cap.accessibleName(), c.accessible);
    }
}

TEST(ShortcutKeycapSize, NeverBelowItsMinimumAndFixedToTheHint)
{
    for (const double r : {1.0, 2.0}) {
        SCOPED_TRACE(r);
        LookScope scope({false, r});
        ShortcutKeycap cap;
        cap.setKeySequence(QKeySequence(Qt::Key_A));
        EXPECT_GE(cap.sizeHint().width(), std::floor(78 * r));
        EXPECT_GE(cap.sizeHint().height(), std::floor(28 * r));
        EXPECT_EQ(cap.size(), cap.sizeHint());
        const int narrow = cap.width();
        cap.setKeySequence(QKeySequence(QStringLiteral("Ctrl+Alt+Shift+F12, Ctrl+Alt+Shift+F11")));
        EXPECT_GT(cap.width(), narrow);
        EXPECT_EQ(cap.size(), cap.sizeHint());
        cap.setKeySequence(QKeySequence(Qt::Key_A));
        cap.setMinimumLogicalWidth(-5);
        EXPECT_LT(cap.width(), narrow);
        EXPECT_EQ(cap.maximumSize(), cap.sizeHint());
    }
}

TEST(ShortcutKeycapSignals, OnlyRealChangesReMeasure)
{
    ShortcutKeycap cap;
    cap.setKeySequence(QKeySequence(Qt::CTRL | Qt::Key_1));
    QSignalSpy spy(&cap, &ShortcutKeycap::sigSizeHintChanged);
    struct Case
    {
        const char* name;
        std::function<void()> change;
        int emitted;
    };
    const Case cases[] = {
        {"same sequence", [&] { cap.setKeySequence(QKeySequence(Qt::CTRL | Qt::Key_1)); }, 0},
        {"text", [&] { cap.setText(QStringLiteral("Drag")); }, 1},
        {"same text", [&] { cap.setText(QStringLiteral("Drag")); }, 0},
        {"same sequence clears the text", [&] { cap.setKeySequence(QKeySequence(Qt::CTRL | Qt::Key_1)); }, 1},
        {"highlight", [&] { cap.setHighlight(0.5); }, 0},
        {"minimum width", [&] { cap.setMinimumLogicalWidth(54); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spy.clear();
        c.change();
        EXPECT_EQ(spy.count(), c.emitted);
    }
    EXPECT_EQ(cap.text(), QString());
    cap.setHighlight(3);
    EXPECT_EQ(cap.highlight(), 1.0);
    cap.setHighlight(-1);
    EXPECT_EQ(cap.highlight(), 0.0);
}

TEST(ShortcutKeycapPaint, HighlightTintsTheCapInEveryLook)
{
    for (const Look& look : kLooks) {
        SCOPED_TRACE(lookName(look));
        LookScope scope(look);
        ShortcutKeycap cap;
        cap.setText(QStringLiteral("."));
        const QPointF inside(4 * look.ratio, cap.height() / 2.0);
        EXPECT_COLOUR(at(render(cap), inside.x(), inside.y()), scope.theme().surfaceHover);
        cap.setHighlight(1);
        EXPECT_COLOUR(at(render(cap), inside.x(), inside.y()),
                      over(scope.theme().accentSubtle, scope.theme().surfaceHover));
    }
}

TEST(ShortcutPromptLayout, TextsCapsAndCardSize)
{
    for (const double r : {1.0, 2.0}) {
        SCOPED_TRACE(r);
        LookScope scope({false, r});
        ShortcutPrompt prompt;
        prompt.setKeySequence(QKeySequence(Qt::CTRL | Qt::Key_1));
        EXPECT_EQ(prompt.keySequence(), QKeySequence(Qt::CTRL | Qt::Key_1));
        const int margin = qRound(14 * r);
        EXPECT_EQ(prompt.shadowMargin(), margin);
        EXPECT_EQ(prompt.contentSizeHint(), prompt.sizeHint() - QSize(2 * margin, 2 * margin));

        QSignalSpy resized(&prompt, &ShortcutPrompt::sigSizeHintChanged);
        const int bare = prompt.sizeHint().width();
        prompt.setText(QStringLiteral("Press"), QString());
        EXPECT_GE(resized.count(), 1);
        const auto labels = prompt.findChildren<QLabel*>();
        int shown = 0;
        for (QLabel* label : labels) {
            shown += label->isVisibleTo(&prompt) ? 1 : 0;
        }
        EXPECT_EQ(shown, 1);
        const int withPrefix = prompt.sizeHint().width();
        EXPECT_GT(withPrefix, bare);
        prompt.setText(QStringLiteral("Press"), QStringLiteral("to capture"));
        EXPECT_GT(prompt.sizeHint().width(), withPrefix);

        ASSERT_EQ(caps(prompt).size(), 1);
        ShortcutKeycap* key = caps(prompt).at(0);
        prompt.setKeyHighlight(0.5, 0.7); // no gesture cap yet: only the key cap changes
        EXPECT_EQ(key->highlight(), 0.5);

        prompt.setGestureText(QStringLiteral("Double-click"));
        ASSERT_EQ(caps(prompt).size(), 2);
        ShortcutKeycap* gesture = caps(prompt).at(1);
        EXPECT_GE(gesture->width(), std::floor(110 * r));
        EXPECT_TRUE(gesture->isVisibleTo(&prompt));
        prompt.setKeyHighlight(2, 0.25);
        EXPECT_EQ(key->highlight(), 1.0);
        EXPECT_EQ(gesture->highlight(), 0.25);
        prompt.setGestureText(QString());
        EXPECT_FALSE(gesture->isVisibleTo(&prompt));
        EXPECT_EQ(caps(prompt).size(), 2);
    }
}

TEST(ShortcutPromptOpacity, ClampedAndReducedWhileDisabled)
{
    struct Case
    {
        double given;
        bool enabled;
        double effect;
    };
    const Case cases[] = {{1.0, true, 1.0},  {0.4, true, 0.4},   {3.0, true, 1.0},
                          {-1.0, true, 0.0}, {1.0, false, 0.45}, {0.5, false, 0.225}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        ShortcutPrompt prompt;
        prompt.setEnabled(c.enabled);
        prompt.setOpacity(c.given);
        EXPECT_NEAR(effectOpacity(prompt), c.effect, 1e-9);
    }
    // A prompt disabled after its opacity was set fades as well.
    ShortcutPrompt prompt;
    prompt.setOpacity(1.0);
    prompt.setEnabled(false);
    EXPECT_NEAR(effectOpacity(prompt), 0.45, 1e-9);
}
