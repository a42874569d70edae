// The sign-in page in a window at its own pixel ratio (as the settings window lays itself out
// below its screen's), in each shipped language: the word between the sign-in choices sits in the
// middle of its two rules, the code link's text follows the ratio with the room it asks for, and
// so does the social sign-in page's headline.
#include "SignInFixture.h"

#include "auth/pages/LoginWidget.h"
#include "auth/pages/SignInWidget.h"
#include "auth/pages/SignInWithWidget.h"
#include "style/PixelRatio.h"
#include "support/ScopedCatalogue.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <memory>

using namespace JuxAuth;
using namespace signin_test;
using velmo::test::HttpRequest;
using velmo::test::HttpResponse;

namespace {

// A window at `ratio` holding the sign-in page as the account page does.
class RatioWindow
{
public:
    explicit RatioWindow(double ratio)
    {
        m_window.setProperty(kOwnPixelRatioProperty, ratio);
        m_login = new LoginWidget(&m_window);
        m_window.show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    SignInWidget* page() const { return qobject_cast<SignInWidget*>(m_login->currentPage()); }
    SignInWithWidget* socialPage() const { return qobject_cast<SignInWithWidget*>(m_login->currentPage()); }

private:
    QWidget m_window;
    LoginWidget* m_login = nullptr;
};

// The columns of `label` in which its text leaves ink, in its parent's coordinates.
QPair<int, int> inkColumns(QLabel* label)
{
    const QImage drawn = label->grab().toImage();
    const QRgb ground = drawn.pixel(0, 0);
    int left = drawn.width();
    int right = -1;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixel(x, y) != ground) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    return {label->x() + left, label->x() + right};
}

// The heights of the runs of rows in which the label's text leaves ink, top to bottom: one for
// each line of text.
QList<int> inkLineHeights(QLabel* label)
{
    const QImage drawn = label->grab().toImage();
    const QRgb ground = drawn.pixel(0, 0);
    QList<int> heights;
    int run = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < drawn.width() && !ink; ++x) {
            ink = drawn.pixel(x, y) != ground;
        }
        if (ink) {
            ++run;
        } else if (run > 0) {
            heights << run;
            run = 0;
        }
    }
    if (run > 0) {
        heights << run;
    }
    return heights;
}

struct LookCase
{
    const char* name;
    double ratio;
    const char* language; // null: English
};

void PrintTo(const LookCase& c, std::ostream* out)
{
    *out << c.name;
}

class SignInPageLook : public SignInPages, public ::testing::WithParamInterface<LookCase>
{
};

TEST_P(SignInPageLook, OrSitsInTheMiddleOfItsRules)
{
    const LookCase& c = GetParam();
    const velmo::test::ScopedCatalogue catalogue(c.language);
    ASSERT_TRUE(catalogue.ok());
    RatioWindow window(c.ratio);
    SignInWidget* page = window.page();
    ASSERT_NE(page, nullptr);
    auto* word = page->findChild<QLabel*>(QStringLiteral("lblOR"));
    auto* leftRule = page->findChild<QFrame*>(QStringLiteral("line_2"));
    auto* rightRule = page->findChild<QFrame*>(QStringLiteral("line"));
    ASSERT_TRUE(word && leftRule && rightRule);
    ASSERT_TRUE(waitFor([&] { return word->isVisible() && word->width() > 0 && leftRule->width() > 0; }));

    const auto [inkLeft, inkRight] = inkColumns(word);
    ASSERT_LE(inkLeft, inkRight) << "no text drawn";
    const int gapLeft = inkLeft - leftRule->geometry().right();
    const int gapRight = rightRule->geometry().left() - inkRight;
    EXPECT_GT(gapLeft, 0);
    EXPECT_NEAR(gapLeft, gapRight, 2) << "ink " << inkLeft << ".." << inkRight << ", rules end at "
                                      << leftRule->geometry().right() << " and start at "
                                      << rightRule->geometry().left();
    // The two rules as long as each other, at the height of the word's middle.
    EXPECT_NEAR(leftRule->width(), rightRule->width(), 1);
    EXPECT_NEAR(leftRule->geometry().center().y(), word->geometry().center().y(), 1);
    EXPECT_EQ(leftRule->geometry().center().y(), rightRule->geometry().center().y());
}

TEST_P(SignInPageLook, CodeLinkFollowsTheRatio)
{
    const LookCase& c = GetParam();
    const velmo::test::ScopedCatalogue catalogue(c.language);
    ASSERT_TRUE(catalogue.ok());
    QSize base;
    {
        RatioWindow plain(1.0);
        ASSERT_NE(plain.page(), nullptr);
        base = plain.page()->sendCodeLabel()->sizeHint();
    }
    RatioWindow window(c.ratio);
    ASSERT_NE(window.page(), nullptr);
    QLabel* link = window.page()->sendCodeLabel();
    const QSize hint = link->sizeHint();
    EXPECT_NEAR(double(hint.width()) / base.width(), c.ratio, 0.15 * c.ratio);
    EXPECT_NEAR(double(hint.height()) / base.height(), c.ratio, 0.15 * c.ratio);
    EXPECT_GE(link->width(), hint.width());
    EXPECT_GE(link->height(), hint.height());
}

// Signing in from the browser, the page's headline above the hint grows with the page's ratio.
TEST_P(SignInPageLook, SocialHeadlineFollowsTheRatio)
{
    const LookCase& c = GetParam();
    const velmo::test::ScopedCatalogue catalogue(c.language);
    ASSERT_TRUE(catalogue.ok());
    m_server.on(kSocialNewPath, [](const HttpRequest&) {
        return HttpResponse::json({{"sid", "soc-1"}, {"url", "https://id.example.com/auth"}});
    });
    m_server.on(kSocialCheckPath, [](const HttpRequest&) { return HttpResponse::json({{"state", 0}}); });
    // The ink of each line of the hint label once it shows the headline and the browser's links.
    const auto lines = [](double ratio) {
        RatioWindow window(ratio);
        emit window.page()->sigSignInWith(QStringLiteral("Google"));
        SignInWithWidget* social = window.socialPage();
        QList<int> heights;
        if (!social || !waitFor([&] { return social->tipsLabel()->text().contains(QLatin1String("OpenManally")); }))
            return heights;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return inkLineHeights(social->tipsLabel());
    };
    const QList<int> base = lines(1.0);
    const QList<int> scaled = lines(c.ratio);
    ASSERT_FALSE(base.isEmpty());
    ASSERT_FALSE(scaled.isEmpty());
    EXPECT_NEAR(double(scaled.first()) / base.first(), c.ratio, 0.15 * c.ratio)
        << "headline " << base.first() << " pixels high at ratio 1, " << scaled.first() << " at " << c.ratio;
}

INSTANTIATE_TEST_SUITE_P(RatiosAndLanguages, SignInPageLook,
                         ::testing::Values(LookCase{"en_ratio_1", 1.0, nullptr}, LookCase{"en_ratio_1_5", 1.5, nullptr},
                                           LookCase{"en_ratio_2", 2.0, nullptr}, LookCase{"de_ratio_1", 1.0, "de-de"},
                                           LookCase{"de_ratio_1_5", 1.5, "de-de"}, LookCase{"de_ratio_2", 2.0, "de-de"},
                                           LookCase{"zh_ratio_1", 1.0, "zh-cn"}, LookCase{"zh_ratio_1_5", 1.5, "zh-cn"},
                                           LookCase{"zh_ratio_2", 2.0, "zh-cn"}),
                         [](const ::testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

} // namespace
