// A feature of the account's service used while nobody is signed in: the request fails with
// "Sign in to use this feature" before anything is sent, the program asks whether to sign in, and Return on
// that question opens the sign-in window.
#include "VelmoCopy.h"
#include "support/ChildProcess.h"
#include "support/LoopbackHttpServer.h"
#include "support/OtherProgramsClipboard.h"
#include "support/WindowManagerSession.h"
#include "support/X11Stacking.h"

#include <QTest>

#include <gtest/gtest.h>

namespace SignInOfferProgramX11Test {

using appx11::VelmoCopy;
using velmo::test::runChild;

// The ids of the shown windows whose name is exactly `name`.
QStringList windowsNamed(const QString& name)
{
    const QString out = runChild(QStringLiteral("xdotool"),
                                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                  QStringLiteral("^%1$").arg(name)})
                            .out;
    return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

struct Feature
{
    const char* name;
    const char* script; // what starts it, as a hotkey or the overlay's button would
};

class SignInOffer : public ::testing::TestWithParam<Feature>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning());
        ASSERT_TRUE(server.isListening());
        ASSERT_TRUE(velmo.ok());
        velmo.setEnv(QStringLiteral("VELMO_API_ROOT"), QStringLiteral("http://127.0.0.1:%1").arg(server.port()));
        ASSERT_TRUE(velmo.start());
        ASSERT_TRUE(velmo.waitRunning());
    }
    void TearDown() override { velmo.quitAndReadLog(); }

    VelmoCopy velmo;
    velmo::test::LoopbackHttpServer server;
};

TEST_P(SignInOffer, AFailureForWantOfASignInOffersTheSignInWindow)
{
    const Feature& feature = GetParam();
    ASSERT_TRUE(velmo::test::copyTextAsAnotherProgram(QStringLiteral("Good morning")));
    const velmo::test::ChildResult sent = velmo.second({QStringLiteral("-r"), QLatin1String(feature.script)});
    ASSERT_EQ(sent.exitCode, 0) << qPrintable(sent.err);

    QStringList question;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !(question = windowsNamed(QStringLiteral("Sign in to continue"))).isEmpty(); },
                                30000))
        << feature.name << " asks nothing\n" << qPrintable(velmo.quitAndReadLog().right(3000));
    EXPECT_EQ(question.size(), 1);
    EXPECT_TRUE(windowsNamed(QStringLiteral("Sign in")).isEmpty());

    // The question has the focus and "Sign in" is its default button.
    runChild(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), question.first()});
    runChild(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--window"), question.first(),
                                         QStringLiteral("Return")});
    // Above every other window: the recognition windows stay on top of others. The desktop ball
    // and its row (untitled, so named after the program) come up after a delayed start and stay
    // above everything by design.
    const auto signInOnTop = [] {
        const QList<velmo::test::ManagedWindow> stacking = velmo::test::managedWindowsBottomToTop();
        for (int i = stacking.size() - 1; i >= 0; --i) {
            if (stacking[i].viewable && stacking[i].name != QLatin1String("Velmo")) {
                return stacking[i].name == QLatin1String("Sign in");
            }
        }
        return false;
    };
    const auto shownStacking = [] {
        QStringList names;
        for (const velmo::test::ManagedWindow& w : velmo::test::managedWindowsBottomToTop()) {
            if (w.viewable) {
                names << w.name;
            }
        }
        return names.join(QLatin1String(" < "));
    };
    EXPECT_TRUE(QTest::qWaitFor(signInOnTop, 15000))
        << feature.name << " opens no sign-in window on top; shown, bottom to top: " << qPrintable(shownStacking());
    EXPECT_TRUE(windowsNamed(QStringLiteral("Sign in to continue")).isEmpty());
    EXPECT_EQ(server.requestCount(), 0) << "nothing goes out without a signed-in user";
}

INSTANTIATE_TEST_SUITE_P(Features, SignInOffer,
                         ::testing::Values(
                             Feature{"Tables", "velmo.directScreenShot(velmo.genRect(300, 300, 400, 240), ShotAction.OcrTable)"},
                             Feature{"Formulas",
                                     "velmo.directScreenShot(velmo.genRect(300, 300, 400, 240), ShotAction.LatexRecognition)"},
                             Feature{"Translation", "velmo.translateClipboard()"}),
                         [](const ::testing::TestParamInfo<Feature>& info) { return std::string(info.param.name); });

} // namespace SignInOfferProgramX11Test
