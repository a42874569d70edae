// Answers far larger than any service sends, met by the real program against a loopback service:
// a 40 MB error for a password sign-in, a 60 MB translation and a translation that never ends.
// Each ends at once in an error that says what happened, shown where the user looks (found in the
// program's accessibility tree), and the program answers a second start all the while.
#include "AccessibleTree.h"
#include "AccountSeed.h"
#include "ProgramWindows.h"
#include "VelmoCopy.h"
#include "support/ChildProcess.h"
#include "support/LoopbackHttpServer.h"
#include "support/OtherProgramsClipboard.h"
#include "support/PeakMemory.h"
#include "support/ReturningUser.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace OutsideTextProgramTest {

using appx11::AccessibleObject;
using appx11::AccessibleTree;
using appx11::VelmoCopy;
using appx11::xdotool;
using velmo::test::HttpRequest;
using velmo::test::HttpResponse;
namespace Role = appx11::AccessibleRole;

constexpr const char* kPasswordPath = "/auth3/login/password";
// The program asks the AI translation first; both text endpoints answer the same.
constexpr const char* kTranslatePaths[] = {"/api2/ai/translate/text", "/api2/tr/translate/text"};
constexpr int kSignInErrorBytes = 40 * 1000 * 1000;
constexpr int kTranslationBytes = 60 * 1000 * 1000;

// How much of an oversized answer the program had taken when it dropped it, and the whole size
// the answer announced: the reply's line saying so in the program's log.
struct Dropped
{
    qint64 received = -1;
    qint64 total = -1;
};

Dropped droppedReply(const QString& log)
{
    static const QRegularExpression line(QStringLiteral(
        R"(\[JuxNetworkReply::dropIfOversized\] body above the limit .*received=(\d+) total=(-?\d+))"));
    const QRegularExpressionMatch m = line.match(log);
    if (!m.hasMatch()) {
        return {};
    }
    return {m.captured(1).toLongLong(), m.captured(2).toLongLong()};
}

void clickAt(const QRect& place)
{
    xdotool({QStringLiteral("mousemove"), QString::number(place.center().x()),
             QString::number(place.center().y()), QStringLiteral("click"), QStringLiteral("1")});
}

// A returning user's copy of the program whose accessibility tree the test reads, with the
// services on loopback.
class OutsideTextProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_bus.isReady()) << m_bus.error().toStdString();
        ASSERT_TRUE(m_server.isListening());
        ASSERT_TRUE(m_velmo.ok());
        velmo::test::seedReturningUser(m_velmo.programDir());
        m_velmo.setEnv(QStringLiteral("VELMO_API_ROOT"), m_server.url(QString()));
    }

    void TearDown() override
    {
        m_tree.reset();
        m_velmo.quitAndReadLog();
    }

    void start()
    {
        m_bus.prepare(m_velmo);
        ASSERT_TRUE(m_velmo.start());
        ASSERT_TRUE(m_velmo.waitRunning()) << m_velmo.log().toStdString();
        m_tree = std::make_unique<AccessibleTree>(m_bus.address(), m_velmo.primary().processId());
    }

    // A second start that hands the program a script, watched without blocking the test (the
    // loopback server serves from the test's own thread); true once the program ran it.
    bool answersASecondStart(const QString& mark)
    {
        std::unique_ptr<QProcess> second =
            m_velmo.launch({QStringLiteral("-r"), QStringLiteral("console.warn('%1')").arg(mark)});
        return QTest::qWaitFor([&] { return second->state() == QProcess::NotRunning; }, 15000) &&
               second->exitCode() == 0 && m_velmo.waitLog(mark, 15000);
    }

    std::string shown()
    {
        return m_tree ? m_tree->shownNames().join(QStringLiteral(" | ")).toStdString() : "";
    }

    appx11::AccessibilityBus m_bus;
    velmo::test::LoopbackHttpServer m_server;
    VelmoCopy m_velmo;
    std::unique_ptr<AccessibleTree> m_tree;
};

TEST_F(OutsideTextProgram, A40MegabyteSignInErrorEndsAtOnceInAClearError)
{
    m_server.on(kPasswordPath, [](const HttpRequest&) {
        return HttpResponse::raw(200, "{\"error\":\"" + QByteArray(kSignInErrorBytes, 'A') + "\"}",
                                 "application/json");
    });
    ASSERT_NO_FATAL_FAILURE(start());
    m_velmo.second({QStringLiteral("-r"), QStringLiteral("velmo.openConfigurationWindow()")});
    const std::optional<AccessibleObject> account = m_tree->waitForPrefix(QStringLiteral("Account"));
    ASSERT_TRUE(account) << shown();
    clickAt(account->place);
    const std::optional<AccessibleObject> passwordTab =
        m_tree->waitFor(QStringLiteral("Password"), Role::kLabel);
    ASSERT_TRUE(passwordTab) << shown();
    clickAt(passwordTab->place);
    // Named by its label ("Email" where the account is an international one).
    const std::optional<AccessibleObject> accountField =
        m_tree->waitFor(QStringLiteral("Email"), Role::kText);
    ASSERT_TRUE(accountField) << shown();
    clickAt(accountField->place);
    xdotool({QStringLiteral("type"), QStringLiteral("a@b.cn")});
    // The field carries its label's name.
    std::optional<AccessibleObject> field;
    (void)QTest::qWaitFor(
        [&] {
            for (const AccessibleObject& object : m_tree->find(QStringLiteral("Password"))) {
                if (object.name == QLatin1String("Password") && object.role != Role::kLabel) {
                    field = object;
                }
            }
            return field.has_value();
        },
        15000);
    ASSERT_TRUE(field) << shown();
    clickAt(field->place);
    xdotool({QStringLiteral("type"), QStringLiteral("Secret123")});
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});

    ASSERT_TRUE(m_server.waitForRequests(1, 15000, kPasswordPath)) << m_velmo.log().toStdString();
    EXPECT_TRUE(answersASecondStart(QStringLiteral("answered-during-sign-in")));
    const std::optional<AccessibleObject> error = m_tree->waitFor(
        QStringLiteral("The service's answer was larger than 256 KB and was not read."), Role::kLabel);
    EXPECT_TRUE(error) << shown();
    // Dropped as soon as its size was known, not read to its end first.
    const Dropped dropped = droppedReply(m_velmo.log());
    EXPECT_GE(dropped.received, 0) << m_velmo.log().right(3000).toStdString();
    EXPECT_LT(dropped.received, kSignInErrorBytes / 2) << "of " << dropped.total;
    EXPECT_TRUE(answersASecondStart(QStringLiteral("answered-after-sign-in")));
}

TEST_F(OutsideTextProgram, A60MegabyteTranslationEndsAtOnceInAClearError)
{
    for (const char* path : kTranslatePaths) {
        m_server.on(path, [](const HttpRequest&) {
            return HttpResponse::raw(200,
                                     "{\"translatedText\":\"" + QByteArray(kTranslationBytes, 'T') + "\"}",
                                     "application/json");
        });
    }
    ASSERT_TRUE(appx11::seedSession(m_velmo, QStringLiteral("tok-outside-access"),
                                    QStringLiteral("tok-outside-refresh")));
    ASSERT_NO_FATAL_FAILURE(start());
    // Served by another program: this one waits on the program's answer and would not serve the
    // program's read of its clipboard.
    ASSERT_TRUE(velmo::test::copyTextAsAnotherProgram(QStringLiteral("Bonjour tout le monde")));
    m_velmo.second({QStringLiteral("-r"), QStringLiteral("velmo.translateClipboard()")});

    // The translation's own request, not the start's sign-in ones.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return m_server.requestCount(kTranslatePaths[0]) + m_server.requestCount(kTranslatePaths[1]) > 0;
        },
        20000))
        << m_velmo.log().toStdString();
    EXPECT_TRUE(answersASecondStart(QStringLiteral("answered-during-translation")));
    const std::optional<AccessibleObject> error = m_tree->waitFor(
        QStringLiteral("Translation failed: The service's answer was larger than 4 MB and was not read."),
        Role::kLabel);
    EXPECT_TRUE(error) << shown();
    // Dropped as soon as its size was known, not read to its end first.
    const Dropped dropped = droppedReply(m_velmo.log());
    EXPECT_GE(dropped.received, 0) << m_velmo.log().right(3000).toStdString();
    EXPECT_LT(dropped.received, kTranslationBytes / 2) << "of " << dropped.total;
    EXPECT_TRUE(answersASecondStart(QStringLiteral("answered-after-translation")));
}

// The answer comes as fast as loopback goes and never ends: each time the connection is let go at
// once and the program's memory stays where it was.
TEST_F(OutsideTextProgram, AnEndlessTranslationIsLetGoAndTheMemoryStays)
{
    for (const char* path : kTranslatePaths) {
        m_server.on(path, [](const HttpRequest&) { return HttpResponse::endless(); });
    }
    ASSERT_TRUE(appx11::seedSession(m_velmo, QStringLiteral("tok-endless-access"),
                                    QStringLiteral("tok-endless-refresh")));
    ASSERT_NO_FATAL_FAILURE(start());
    const qint64 pid = m_velmo.primary().processId();
    ASSERT_TRUE(velmo::test::copyTextAsAnotherProgram(QStringLiteral("Bonjour tout le monde")));
    // Where the answer was let go varied from run to run: ten rounds.
    for (int round = 1; round <= 10; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(velmo::test::PeakMemory::resetPeak(pid));
        const qint64 residentBefore = velmo::test::PeakMemory::residentKb(pid);
        m_velmo.second({QStringLiteral("-r"), QStringLiteral("velmo.translateClipboard()")});
        ASSERT_TRUE(m_server.waitForStreams(round, 20000)) << m_velmo.log().toStdString();
        EXPECT_TRUE(m_server.waitForStreamsClosed(20000));
        EXPECT_LE(m_server.streams().last().bytesSent,
                  (qint64(4) << 20) + velmo::test::LoopbackHttpServer::kStreamReadSlack);
        EXPECT_LT(velmo::test::PeakMemory::peakKb(pid) - residentBefore, 200 * 1024);
        const std::optional<AccessibleObject> error = m_tree->waitFor(
            QStringLiteral("Translation failed: The service's answer was larger than 4 MB and was not read."),
            Role::kLabel);
        EXPECT_TRUE(error) << shown();
    }
    EXPECT_TRUE(answersASecondStart(QStringLiteral("answered-after-endless-translation")));
}

} // namespace OutsideTextProgramTest
