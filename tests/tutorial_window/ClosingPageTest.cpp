// The closing page: its texts, the reveal with and without animations, the text column that wraps
// a long text and the page's least size, and the two buttons reporting once per click.
#include "tutorial/ClosingPage.h"
#include "widget2/PushButton.h"
#include "widget2/ThemeControl.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

using JuxTutorial::ClosingPage;

QGraphicsOpacityEffect* revealEffect(ClosingPage& page)
{
    return page.findChild<QGraphicsOpacityEffect*>();
}

class ClosingPageReveal : public ::testing::Test
{
protected:
    void TearDown() override { JuxWidget2::ThemeControl::instance()->setAnimationEnable(true); }
};

TEST_F(ClosingPageReveal, TheCardFadesInOnlyWithAnimationsOn)
{
    struct Case
    {
        bool animations;
        bool effectRightAfterShow;
    };
    const Case cases[] = {{true, true}, {false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animations);
        JuxWidget2::ThemeControl::instance()->setAnimationEnable(c.animations);
        ClosingPage page;
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        QGraphicsOpacityEffect* effect = revealEffect(page);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->isEnabled(), c.effectRightAfterShow);
        if (c.effectRightAfterShow) {
            EXPECT_LT(effect->opacity(), 1.0);
        }
        // The reveal takes about a quarter of a second, longer on a busy machine.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !effect->isEnabled(); }, 10000))
            << "painted without the effect once revealed";
        EXPECT_DOUBLE_EQ(effect->opacity(), 1.0);
    }
}

TEST_F(ClosingPageReveal, HidingMidRevealLeavesTheCardOpaque)
{
    ClosingPage page;
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    page.hide();
    QGraphicsOpacityEffect* effect = revealEffect(page);
    EXPECT_FALSE(effect->isEnabled());
    EXPECT_DOUBLE_EQ(effect->opacity(), 1.0);
    JuxWidget2::ThemeControl::instance()->setAnimationEnable(false);
    page.show();
    EXPECT_FALSE(effect->isEnabled());
    EXPECT_DOUBLE_EQ(effect->opacity(), 1.0);
}

TEST(ClosingPage, TextsAndButtonsReportOncePerClick)
{
    ClosingPage page;
    EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("closingTitle"))->text(),
              QStringLiteral("Thank you for getting to know Velmo."));
    EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("closingWelcome"))->text(),
              QStringLiteral("Welcome to Velmo."));
    QSignalSpy start(&page, &ClosingPage::sigStartRequested);
    QSignalSpy more(&page, &ClosingPage::sigLearnMoreRequested);
    auto* startButton = page.findChild<JuxWidget2::PushButton*>(QStringLiteral("closingStart"));
    auto* moreButton = page.findChild<JuxWidget2::PushButton*>(QStringLiteral("closingLearnMore"));
    EXPECT_EQ(startButton->text(), QStringLiteral("Start using Velmo"));
    EXPECT_EQ(moreButton->text(), QStringLiteral("Learn more Velmo tips"));
    startButton->click();
    EXPECT_EQ(start.count(), 1);
    EXPECT_EQ(more.count(), 0);
    moreButton->click();
    EXPECT_EQ(more.count(), 1);
    EXPECT_EQ(start.count(), 1);
}

// A language whose description is many times longer than the English one.
class LongDescription : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QByteArray(context) == "JuxTutorial::ClosingPage" &&
            QByteArray(source).startsWith("We hope Velmo")) {
            return QString(QStringLiteral("A long translated sentence about keeping what matters. "))
                .repeated(14);
        }
        return QString();
    }
};

TEST(ClosingPage, ALongDescriptionWrapsInsideThePageAndGrowsItsHeight)
{
    ClosingPage page;
    const QSize least = page.minimumSize();
    EXPECT_GE(least.width(), 864);
    EXPECT_GE(least.height(), 614);
    auto* description = page.findChild<QLabel*>(QStringLiteral("closingDescription"));
    const int oneLine = description->minimumHeight();

    LongDescription language;
    QCoreApplication::installTranslator(&language);
    QCoreApplication::sendPostedEvents();
    const QSize grown = page.minimumSize();
    const int wrapped = description->minimumHeight();
    QCoreApplication::removeTranslator(&language);
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ(grown.width(), least.width()) << "the column wraps, the page keeps its width";
    EXPECT_GT(wrapped, 2 * oneLine);
    EXPECT_GT(grown.height(), least.height());
    EXPECT_EQ(page.minimumSize(), least) << "back to the short text";
}

} // namespace
