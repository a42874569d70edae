// The sign-in tabs and the code field in the widgets demo on a real X server: clicks and keys
// from xdotool, clipboard and primary selection from xclip.
#include "support/PointerSeen.h"
#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"
#include "support/WindowManagerSession.h"
#include "support/X11WindowTools.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using velmo::test::runChild;

namespace {

void xdotool(const QStringList& args)
{
    runChild(QStringLiteral("xdotool"), args, QProcessEnvironment::systemEnvironment(), 10000);
}

void clickAt(const QPoint& global, int button = 1)
{
    // Away first: the widget there hears the pointer come.
    EXPECT_TRUE(velmo::test::movePointerTo(QPoint(1, 1)));
    EXPECT_TRUE(velmo::test::movePointerTo(global)) << global.x() << "," << global.y();
    xdotool({QStringLiteral("click"), QString::number(button)});
}

void key(const QString& name)
{
    xdotool({QStringLiteral("key"), name});
}

// The demo's sign-in page as another program, its lines read as they come. The deadlines only
// bound a wait: a sanitized build on a busy machine takes seconds to show its first window.
constexpr int kDeadlineMs = 30000;

class SignInDemo
{
public:
    SignInDemo()
    {
        process.start(velmo::test::TestEnvironment::binDir() + QStringLiteral("/velmo_widgets_demo"),
                      {QStringLiteral("--signin"), QStringLiteral("--print-geometry")});
        process.waitForStarted(5000);
    }
    ~SignInDemo()
    {
        process.kill();
        process.waitForFinished(5000);
    }
    // Reads what arrived; true once a line equal to `line` was printed (since the last clear).
    bool waitFor(const QString& line, int timeoutMs = kDeadlineMs)
    {
        return QTest::qWaitFor(
            [&] {
                read();
                return lines.contains(line);
            },
            timeoutMs);
    }
    void read()
    {
        while (process.canReadLine()) {
            lines << QString::fromUtf8(process.readLine()).trimmed();
        }
    }
    QStringList linesStartingWith(const QString& prefix)
    {
        read();
        return lines.filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(prefix)));
    }
    QRect geometryOf(const QString& name)
    {
        const QString prefix = QStringLiteral("geometry ") + name + QLatin1Char(' ');
        QStringList found;
        if (!QTest::qWaitFor([&] { return !(found = linesStartingWith(prefix)).isEmpty(); }, kDeadlineMs)) {
            return {};
        }
        const QStringList parts = found.value(0).split(QLatin1Char(' '));
        if (parts.size() != 6) {
            return {};
        }
        return QRect(parts[2].toInt(), parts[3].toInt(), parts[4].toInt(), parts[5].toInt());
    }
    QString log() { return lines.join(QLatin1Char('\n')); }

    QProcess process;
    QStringList lines;
};

// Owns an X selection with a text while it lives, as a user's copy would.
class SelectionOwner
{
public:
    SelectionOwner(const char* selection, const QByteArray& text)
    {
        const QByteArray name = QByteArray(selection).toUpper();
        const quint32 before = velmo::test::selectionOwner(name.constData());
        xclip.start(QStringLiteral("xclip"), {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                                              QString::fromLatin1(selection), QStringLiteral("-i")});
        xclip.waitForStarted(5000);
        xclip.write(text);
        xclip.closeWriteChannel();
        // xclip takes the selection once it has read the text.
        const bool owned = QTest::qWaitFor(
            [&] {
                const quint32 now = velmo::test::selectionOwner(name.constData());
                return now != 0 && now != before;
            },
            15000);
        EXPECT_TRUE(owned) << "xclip did not take the " << selection;
    }
    ~SelectionOwner()
    {
        xclip.kill();
        xclip.waitForFinished(5000);
    }
    QProcess xclip;
};

QColor screenPixel(const QPoint& global)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, global.x(), global.y(), 1, 1)
        .toImage()
        .pixelColor(0, 0);
}

class AuthSignInX11 : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { velmo::test::WindowManagerSession::shared(); }
    void SetUp() override { ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning()); }
};

} // namespace

TEST_F(AuthSignInX11, ClickOnTheSecondTabGlidesThereAndSignalsOnce)
{
    SignInDemo demo;
    const QRect first = demo.geometryOf(QStringLiteral("segment0"));
    const QRect second = demo.geometryOf(QStringLiteral("segment1"));
    ASSERT_TRUE(first.isValid() && second.isValid()) << demo.log().toStdString();
    // A point of each tab beside its text, where the slider shows.
    const QPoint firstProbe(first.left() + 6, first.center().y());
    const QPoint secondProbe(second.left() + 6, second.center().y());
    const QColor slider = screenPixel(firstProbe);
    const QColor track = screenPixel(secondProbe);
    ASSERT_NE(slider, track);

    clickAt(second.center());
    ASSERT_TRUE(demo.waitFor(QStringLiteral("currentIndexChanged(1)"))) << demo.log().toStdString();
    // The slider ends under the second tab and has left the first.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return screenPixel(secondProbe) == slider && screenPixel(firstProbe) == track; }, kDeadlineMs));

    clickAt(second.center());
    // The click on the first tab is taken after it: a signal of the second click shows before.
    clickAt(first.center());
    ASSERT_TRUE(demo.waitFor(QStringLiteral("currentIndexChanged(0)"))) << demo.log().toStdString();
    EXPECT_EQ(demo.linesStartingWith(QStringLiteral("currentIndexChanged")),
              (QStringList{QStringLiteral("currentIndexChanged(1)"), QStringLiteral("currentIndexChanged(0)")}))
        << demo.log().toStdString();
}

TEST_F(AuthSignInX11, EveryPasteOfTheCodeFieldKeepsOnlyDigits)
{
    SignInDemo demo;
    const QRect field = demo.geometryOf(QStringLiteral("codeField"));
    ASSERT_TRUE(field.isValid()) << demo.log().toStdString();
    clickAt(field.center());

    {
        SelectionOwner clipboard("clipboard", "12-34 56 789");
        key(QStringLiteral("ctrl+v"));
        EXPECT_TRUE(demo.waitFor(QStringLiteral("code 123456"))) << demo.log().toStdString();
    }
    {
        SelectionOwner clipboard("clipboard", "abc");
        key(QStringLiteral("ctrl+v"));
        key(QStringLiteral("shift+Insert"));
    }
    {
        // Taken after the two above: what they changed shows before it.
        SelectionOwner clipboard("clipboard", "\xef\xbc\x98\xef\xbc\x97 65");
        key(QStringLiteral("shift+Insert"));
        EXPECT_TRUE(demo.waitFor(QStringLiteral("code 8765"))) << demo.log().toStdString();
        EXPECT_EQ(demo.linesStartingWith(QStringLiteral("code ")),
                  (QStringList{QStringLiteral("code 123456"), QStringLiteral("code 8765")}));
    }
    {
        SelectionOwner primary("primary", "code: 24 68 10");
        clickAt(field.center(), 2);
        EXPECT_TRUE(demo.waitFor(QStringLiteral("code 246810"))) << demo.log().toStdString();
    }
    {
        SelectionOwner primary("primary", "no digits here");
        clickAt(field.center(), 2);
        QTest::qWait(500);
        EXPECT_EQ(demo.linesStartingWith(QStringLiteral("code ")).constLast(), QStringLiteral("code 246810"));
    }
}
