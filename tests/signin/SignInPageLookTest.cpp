// The sign-in page in a window at its own pixel ratio (as the settings window lays itself out
// below its screen's), in each shipped language: the word between the sign-in choices sits in the
// middle of its two rules, the code link's text follows the ratio with the room it asks for, and
// so does the social sign-in page's headline. A disabled main button still stands off the page.
#include "SignInFixture.h"

#include "auth/pages/LoginWidget.h"
#include "auth/pages/SignInWidget.h"
#include "auth/pages/SignInWithWidget.h"
#include "auth/pages/StandardSignInPages.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "support/ScopedCatalogue.h"
#include "widget2/ThemeControl.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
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
    explicit RatioWindow(double ratio, const QColor& ground = QColor())
    {
        m_window.setProperty(kOwnPixelRatioProperty, ratio);
        if (ground.isValid()) {
            QPalette palette = m_window.palette();
            palette.setColor(QPalette::Window, ground);
            m_window.setPalette(palette);
            m_window.setAutoFillBackground(true);
        }
        m_login = new LoginWidget(&m_window);
        m_window.show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    SignInWidget* page() const { return qobject_cast<SignInWidget*>(m_login->currentPage()); }
    SignInWithWidget* socialPage() const { return qobject_cast<SignInWithWidget*>(m_login->currentPage()); }
    QWidget* window() { return &m_window; }
    LoginWidget* login() const { return m_login; }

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

// The main button of the sign-in and creation pages stays disabled until the fields are filled; on
// the settings page's ground its fill and outline must still show where the button is (in the light
// theme its fill was two levels off the page and it had no outline).
struct DisabledCase
{
    const char* name;
    JuxStyleTheme::ThemeMode theme;
    double ratio;
    bool creation;
};

void PrintTo(const DisabledCase& c, std::ostream* out)
{
    *out << c.name;
}

class DisabledMainButton : public SignInPages, public ::testing::WithParamInterface<DisabledCase>
{
protected:
    void SetUp() override
    {
        SignInPages::SetUp();
        registerStandardSignInPages();
        m_theme = JuxStyleTheme::instance()->mode();
        JuxStyleTheme::instance()->setThemeMode(GetParam().theme);
    }
    void TearDown() override
    {
        JuxStyleTheme::instance()->setThemeMode(m_theme);
        SignInPages::TearDown();
    }
    JuxStyleTheme::ThemeMode m_theme = JuxStyleTheme::Light;
};

TEST_P(DisabledMainButton, StandsOffThePage)
{
    const DisabledCase& c = GetParam();
    const QColor ground = JuxStyleTheme::instance()->getColor(QStringLiteral("ColorBg1"));
    RatioWindow window(c.ratio, ground);
    ASSERT_NE(window.page(), nullptr);
    if (c.creation) {
        emit window.page()->sigCreateAccount();
    }
    QPushButton* button = nullptr;
    ASSERT_TRUE(waitFor([&] {
        window.window()->resize(window.login()->width(), window.login()->sizeHint().height());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        button = nullptr;
        if (QWidget* page = window.login()->currentPage()) {
            for (QPushButton* b : page->findChildren<QPushButton*>()) {
                if (b->property("MainButton").toString() == QLatin1String("1") && b->isVisible()) {
                    button = b;
                }
            }
        }
        return button && button->width() > 0 &&
               window.window()->rect().contains(QRect(button->mapTo(window.window(), QPoint(0, 0)), button->size()));
    }));
    ASSERT_FALSE(button->isEnabled());
    const QImage drawn = window.window()->grab().toImage();
    const QRect box(button->mapTo(window.window(), QPoint(0, 0)), button->size());
    // The button's left sixth, clear of its centred text: the most it differs from the page.
    double best = 1.0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x < box.left() + box.width() / 6; ++x) {
            best = qMax(best, JuxWidget2::Internal::contrastRatio(drawn.pixelColor(x, y), ground));
        }
    }
    EXPECT_GE(best, 1.15) << "the disabled button differs from the page by a contrast of " << best;
}

INSTANTIATE_TEST_SUITE_P(
    ThemesAndPages, DisabledMainButton,
    ::testing::Values(DisabledCase{"light_sign_in", JuxStyleTheme::Light, 1.0, false},
                      DisabledCase{"light_sign_in_ratio_2", JuxStyleTheme::Light, 2.0, false},
                      DisabledCase{"light_creation", JuxStyleTheme::Light, 1.0, true},
                      DisabledCase{"dark_sign_in", JuxStyleTheme::Dark, 1.0, false},
                      DisabledCase{"dark_creation_ratio_2", JuxStyleTheme::Dark, 2.0, true}),
    [](const ::testing::TestParamInfo<DisabledCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(RatiosAndLanguages, SignInPageLook,
                         ::testing::Values(LookCase{"en_ratio_1", 1.0, nullptr}, LookCase{"en_ratio_1_5", 1.5, nullptr},
                                           LookCase{"en_ratio_2", 2.0, nullptr}, LookCase{"de_ratio_1", 1.0, "de-de"},
                                           LookCase{"de_ratio_1_5", 1.5, "de-de"}, LookCase{"de_ratio_2", 2.0, "de-de"},
                                           LookCase{"zh_ratio_1", 1.0, "zh-cn"}, LookCase{"zh_ratio_1_5", 1.5, "zh-cn"},
                                           LookCase{"zh_ratio_2", 2.0, "zh-cn"}),
                         [](const ::testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

} // namespace
