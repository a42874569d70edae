// The user's marks in the real program: the tool bar's record button asks before it leaves them
// behind and the shot with its marks is in the history whatever the answer; the previous-area
// key's move is undone by Ctrl+Z and taken back by the next-area key; the refresh button takes the
// screens again under the marks and the shot drawn on stays in the history; a QR code's card asks
// before its copy or its link ends the shot.
#include "VelmoX11Session.h"

#include "support/QrCodeImage.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QTest>

namespace KeepMarksX11Test {

using namespace shotx11;

// The area drawn on and the rectangle drawn in it (Shift+1), on a plain grey desktop.
const QRect kArea(QPoint(400, 200), QPoint(899, 549));
const QRect kMark(QPoint(480, 260), QPoint(700, 400));
// An earlier shot's area.
const QRect kEarlier(QPoint(100, 100), QPoint(299, 249));

bool reddish(const QColor& c)
{
    return c.red() > c.green() + 80 && c.red() > c.blue() + 80;
}

// A desktop of one colour, and whether a picture shows it beside the mark.
QImage desktopOf(QSize size, const QColor& colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

bool showsBesideTheMark(const QImage& picture, const QColor& colour)
{
    const QColor c = picture.pixelColor(picture.width() - 20, picture.height() - 20);
    const int off = std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue());
    return off < 30;
}

// Red pixels of the picture along the mark's top edge, at the place it has inside the area.
bool holdsTheMark(const QImage& picture)
{
    const int y = kMark.top() - kArea.top();
    int red = 0;
    for (int x = kMark.left() - kArea.left() + 10; x < kMark.right() - kArea.left() - 10; ++x) {
        for (int dy = -3; dy <= 3; ++dy) {
            if (picture.rect().contains(x, y + dy) && reddish(picture.pixelColor(x, y + dy))) {
                ++red;
                break;
            }
        }
    }
    return red > (kMark.width() - 20) / 2;
}

class KeepMarks : public ProgramOnOwnServer
{
protected:
    void SetUp() override
    {
        ProgramOnOwnServer::SetUp();
        QImage grey(rootSize(input.conn(), input.root()), QImage::Format_RGB32);
        grey.fill(QColor(128, 128, 128));
        setRootPicture(input.conn(), input.root(), grey);
    }
    void TearDown() override { setRootPicture(input.conn(), input.root(), QImage()); }

    // The overlay over the area with a rectangle drawn and the tool put down again.
    void shotWithMark()
    {
        shotAndSelect(kArea.topLeft(), kArea.bottomRight());
        chord(keysym::kShiftL, keysym::digit(1));
        drag(kMark.topLeft(), kMark.bottomRight());
        settle();
        // The first Escape lets go of the rectangle, the second puts the tool down.
        press(keysym::kEscape);
        press(keysym::kEscape);
    }
    // The question the overlay asks, once it shows; nothing when none came.
    std::optional<velmo::test::ShownWindow> question()
    {
        return velmo.shown().waitWindow(
            [](const velmo::test::ShownWindow& w) { return w.exposed && w.title == "Leave the Screenshot"; });
    }
    void keepPicture(const velmo::test::ShownWindow& window, const QString& name)
    {
        if (qEnvironmentVariable("VELMO_CHECK_WINDOWS_PICTURES") != QLatin1String("all")) {
            return;
        }
        const QString folder = velmo::test::TestEnvironment::binDir() + QStringLiteral("/../test-pictures");
        QDir().mkpath(folder);
        rootImage(input.conn(), input.root(), window.frame.isEmpty() ? window.rect : window.frame)
            .save(folder + QLatin1Char('/') + name);
    }
};

TEST_F(KeepMarks, TheRecordButtonAsksFirstAndTheShotWithItsMarksStaysInTheHistory)
{
    shotWithMark();
    ASSERT_TRUE(clickButton(QStringLiteral("ScreenShotWindow"), QStringLiteral("Record Screen")));
    auto asked = question();
    ASSERT_TRUE(asked) << qPrintable(velmo.shown().lastTree()) << qPrintable(velmo.log().right(3000));
    keepPicture(*asked, QStringLiteral("leave-the-screenshot.png"));
    // No: the overlay stays with its mark.
    ASSERT_TRUE(clickButton(QStringLiteral("JuxMsgBox"), QStringLiteral("No")));
    ASSERT_TRUE(velmo.shown().waitGone(QStringLiteral("Leave the Screenshot")));
    EXPECT_TRUE(fullScreenWindowMapped(input.conn(), input.root()));
    const QImage kept = rootImage(input.conn(), input.root()).copy(kArea);
    EXPECT_TRUE(holdsTheMark(kept)) << "the overlay still shows the mark";

    // Yes: the recording frame comes, the overlay goes. A question asked again at once is a
    // repeated key's, which the program refuses for 200 ms: the second click comes at a person's pace.
    QTest::qWait(300);
    ASSERT_TRUE(clickButton(QStringLiteral("ScreenShotWindow"), QStringLiteral("Record Screen")));
    ASSERT_TRUE(question()) << qPrintable(velmo.shown().lastTree());
    ASSERT_TRUE(clickButton(QStringLiteral("JuxMsgBox"), QStringLiteral("Yes")));
    EXPECT_TRUE(overlayGone());
    EXPECT_TRUE(velmo.shown()
                    .waitWindow([](const velmo::test::ShownWindow& w) {
                        return w.exposed && w.className == QLatin1String("ScreenRecordWindow");
                    })
                    .has_value())
        << qPrintable(velmo.shown().lastTree());
    ASSERT_TRUE(clickButton(QStringLiteral("ScreenRecordWindow"), QStringLiteral("Close")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !velmo.shown()
                                                   .waitWindow([](const velmo::test::ShownWindow& w) {
                                                       return w.exposed && w.className == QLatin1String("ScreenRecordWindow");
                                                   }, 0)
                                                   .has_value(); }, 15000));

    // The next overlay's previous screenshot is the shot with its mark.
    openOverlay(QStringLiteral("Edit"), QPoint(20, 20));
    press(keysym::kComma);
    const QImage copied = copyWithCtrlC();
    ASSERT_EQ(copied.size(), kArea.size());
    EXPECT_TRUE(holdsTheMark(copied));
}

TEST_F(KeepMarks, ThePreviousAreaKeyIsUndoneAndTheNextAreaKeyComesBack)
{
    // An earlier shot leaves its area in the area history.
    openOverlay(QStringLiteral("Copy"), QPoint(20, 20));
    drag(kEarlier.topLeft(), kEarlier.bottomRight());
    ASSERT_TRUE(overlayGone());
    struct Case
    {
        const char* name;
        quint32 modifier;
        quint32 key;
    };
    for (const Case c : {Case{"Ctrl+Z", keysym::kControlL, keysym::letter('z')},
                         Case{"Shift+R", keysym::kShiftL, keysym::letter('r')}}) {
        SCOPED_TRACE(c.name);
        shotWithMark();
        // R, where a text was meant: the earlier area; then the way back.
        press(keysym::letter('r'));
        chord(c.modifier, c.key);
        const QImage copied = copyWithCtrlC();
        EXPECT_EQ(copied.size(), kArea.size()) << "the area drawn on";
        EXPECT_TRUE(holdsTheMark(copied)) << "with its mark";
        ASSERT_TRUE(overlayGone());
    }
}

TEST_F(KeepMarks, TheRefreshButtonKeepsTheMarksAndTheShotDrawnOnStaysInTheHistory)
{
    const QColor grey(128, 128, 128);
    const QColor blue(40, 90, 200);
    shotWithMark();
    // The desktop changes under the overlay; the refresh takes it again.
    setRootPicture(input.conn(), input.root(), desktopOf(rootSize(input.conn(), input.root()), blue));
    ASSERT_TRUE(clickButton(QStringLiteral("ScreenShotWindow"),
                            QStringLiteral("Refresh screenshot (hold to refresh continuously)")));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return fullScreenWindowMapped(input.conn(), input.root()) &&
                   showsBesideTheMark(rootImage(input.conn(), input.root()).copy(kArea), blue);
        },
        15000))
        << "the overlay did not come back over the new desktop " << qPrintable(velmo.log().right(3000));
    EXPECT_FALSE(velmo.shown().waitWindow(
        [](const velmo::test::ShownWindow& w) { return w.exposed && w.title == "Leave the Screenshot"; }, 0))
        << "a refresh asks nothing";
    // The marks stay on the new screens.
    const QImage refreshed = copyWithCtrlC();
    ASSERT_EQ(refreshed.size(), kArea.size());
    EXPECT_TRUE(holdsTheMark(refreshed));
    EXPECT_TRUE(showsBesideTheMark(refreshed, blue));

    // Two screenshots back: the one drawn on, with its mark and its desktop.
    openOverlay(QStringLiteral("Edit"), QPoint(20, 20));
    press(keysym::kComma);
    press(keysym::kComma);
    const QImage first = copyWithCtrlC();
    ASSERT_EQ(first.size(), kArea.size());
    EXPECT_TRUE(holdsTheMark(first));
    EXPECT_TRUE(showsBesideTheMark(first, grey)) << "the shot drawn on is not in the history";
}

TEST_F(KeepMarks, AQrCodesCardAsksBeforeItsCopyOrItsLinkEndsTheShot)
{
    const QString link = QStringLiteral("https://velmo.example/card");
    // A code beside the mark: 25 modules of 3 pixels in a quiet zone of 4 modules.
    const QPoint quietZone(760, 420);
    const QPoint code = quietZone + QPoint(12 + 37, 12 + 37);
    QImage desktop = desktopOf(rootSize(input.conn(), input.root()), QColor(128, 128, 128));
    velmo::test::paintQrCode(desktop, link, quietZone, 3);
    setRootPicture(input.conn(), input.root(), desktop);
    shotWithMark();
    clearClipboard();
    struct Case
    {
        const char* button;
        const char* answer;
    };
    for (const Case c : {Case{"Copy text", "No"}, Case{"Open link", "Yes"}}) {
        SCOPED_TRACE(c.button);
        // A question asked again at once is a repeated key's, which the program refuses for
        // 200 ms: the next click comes at a person's pace.
        QTest::qWait(300);
        // The pointer rests on the code: its card opens.
        input.moveTo(code);
        input.sync();
        ASSERT_TRUE(clickButton(QStringLiteral("ScreenShotWindow"), QString::fromLatin1(c.button)));
        const auto asked = question();
        ASSERT_TRUE(asked) << qPrintable(velmo.shown().lastTree()) << qPrintable(velmo.log().right(3000));
        if (QLatin1String(c.answer) == QLatin1String("Yes")) {
            keepPicture(*asked, QStringLiteral("leave-the-screenshot-for-a-link.png"));
        }
        ASSERT_TRUE(clickButton(QStringLiteral("JuxMsgBox"), QString::fromLatin1(c.answer)));
        ASSERT_TRUE(velmo.shown().waitGone(QStringLiteral("Leave the Screenshot")));
    }
    // No kept the overlay and copied nothing; Yes opened the link and ended the shot.
    EXPECT_NE(clipboardText(), link);
    EXPECT_TRUE(overlayGone());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return velmo::test::TestEnvironment::openedAddresses().contains(link); }, 10000))
        << qPrintable(velmo::test::TestEnvironment::openedAddresses().join(QLatin1Char(' ')));

    // The next overlay's previous screenshot is the shot with its mark.
    openOverlay(QStringLiteral("Edit"), QPoint(20, 20));
    press(keysym::kComma);
    const QImage copied = copyWithCtrlC();
    ASSERT_EQ(copied.size(), kArea.size());
    EXPECT_TRUE(holdsTheMark(copied));
}

} // namespace KeepMarksX11Test
