// The line tools, the eraser, the spotlight and the loupe in the real program: keys and strokes
// through XTest, the result read back from the X11 clipboard with xclip.
#include "VelmoX11Session.h"

#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <cstdlib>
#include <vector>

namespace {

using namespace shotx11;

using keysym::kAltL;
using keysym::kComma;
using keysym::kControlL;
using keysym::kDelete;
using keysym::kEscape;
using keysym::kShiftL;
// The tools' keys with Shift: arrow, eraser, spotlight.
constexpr quint32 kArrowKey = keysym::digit(3);
constexpr quint32 kEraserKey = keysym::digit(9);
constexpr quint32 kSpotlightKey = keysym::digit(0);

// The selection every case uses; pixels of the copy are screen points less its corner.
constexpr QPoint kSelFrom(300, 300);
constexpr QPoint kSelTo(700, 700);

QPoint inCopy(QPoint screen)
{
    return screen - kSelFrom;
}

class LineTools : public ProgramOnOwnServer
{
protected:
    void SetUp() override
    {
        writeSettings(velmo.configDir(), settings());
        ProgramOnOwnServer::SetUp();
    }
    virtual QJsonObject settings() const { return {}; }

    // Opens the overlay as the screenshot command does and selects the test's area.
    void shotAndSelect() { ProgramOnOwnServer::shotAndSelect(kSelFrom, kSelTo); }
    QImage copied()
    {
        const QImage image = copyWithCtrlC();
        EXPECT_TRUE(overlayGone());
        return image;
    }
};

// The arrow's colour at the middle of its shaft with each tool keeping its own colour.
class ArrowOwnColour : public LineTools
{
protected:
    QJsonObject settings() const override { return {{"Mark.UseTheSameColorForAllTools", false}}; }
};

void expectArrowAtMidpoint(const QImage& copy, const QImage& desktop, QColor colour, bool undone)
{
    const QPoint middle(500, 450);
    ASSERT_FALSE(copy.isNull());
    const QColor expected = undone ? desktop.pixelColor(middle) : colour;
    EXPECT_EQ(copy.pixelColor(inCopy(middle)), expected) << (undone ? "undone" : "drawn");
}

TEST_F(LineTools, TheArrowMidpointHasTheSharedColourAndTheBackgroundOnceUndone)
{
    const QImage desktop = desktopPicture(QSize(1920, 1080));
    setRootPicture(input.conn(), input.root(), desktop);
    for (bool undo : {false, true}) {
        shotAndSelect();
        chord(kShiftL, kArrowKey);
        stroke(QPoint(350, 450), QPoint(650, 450));
        if (undo) {
            chord(kControlL, keysym::letter('z'));
        }
        expectArrowAtMidpoint(copied(), desktop, QColor(216, 74, 47), undo);
    }
}

TEST_F(ArrowOwnColour, TheMidpointHasTheArrowsOwnColour)
{
    setRootPicture(input.conn(), input.root(), desktopPicture(QSize(1920, 1080)));
    shotAndSelect();
    chord(kShiftL, kArrowKey);
    stroke(QPoint(350, 450), QPoint(650, 450));
    expectArrowAtMidpoint(copied(), QImage(), QColor(255, 15, 0), false);
}

TEST_F(LineTools, AnEraserStrokeShowsTheScreenBelowTheFirstArrowButNotBelowTheSecond)
{
    const QImage desktop = desktopPicture(QSize(1920, 1080));
    setRootPicture(input.conn(), input.root(), desktop);
    shotAndSelect();
    chord(kShiftL, kArrowKey);
    stroke(QPoint(350, 500), QPoint(650, 500));
    chord(kShiftL, kEraserKey);
    stroke(QPoint(450, 350), QPoint(450, 650));
    chord(kShiftL, kArrowKey);
    stroke(QPoint(350, 600), QPoint(650, 600));
    const QImage copy = copied();
    ASSERT_FALSE(copy.isNull());
    const QColor arrow(216, 74, 47);
    struct Probe
    {
        const char* where;
        QPoint screen;
        bool arrowShown;
    };
    const Probe probes[] = {
        {"first arrow under the stroke", QPoint(450, 500), false},
        {"first arrow beside the stroke", QPoint(400, 500), true},
        {"second arrow over the stroke", QPoint(450, 600), true},
        {"second arrow beside the stroke", QPoint(400, 600), true},
    };
    for (const Probe& p : probes) {
        const QColor expected = p.arrowShown ? arrow : desktop.pixelColor(p.screen);
        EXPECT_EQ(copy.pixelColor(inCopy(p.screen)), expected) << p.where;
    }
}

TEST_F(LineTools, ASpotlightGreysTheOutsideOfAWhiteScreenUntilItIsDeleted)
{
    QImage white(1920, 1080, QImage::Format_RGB32);
    white.fill(Qt::white);
    setRootPicture(input.conn(), input.root(), white);
    const QPoint inside(475, 475);
    const QPoint outside(650, 650);
    for (bool deleted : {false, true}) {
        shotAndSelect();
        chord(kShiftL, kSpotlightKey);
        stroke(QPoint(400, 400), QPoint(550, 550));
        if (deleted) {
            press(kDelete);
        }
        const QImage copy = copied();
        ASSERT_FALSE(copy.isNull());
        EXPECT_EQ(copy.pixelColor(inCopy(inside)), QColor(Qt::white)) << "deleted " << deleted;
        const QColor out = copy.pixelColor(inCopy(outside));
        if (deleted) {
            EXPECT_EQ(out, QColor(Qt::white));
        } else {
            EXPECT_TRUE(out.red() == 76 || out.red() == 77) << out.red();
            EXPECT_EQ(out.red(), out.green());
            EXPECT_EQ(out.red(), out.blue());
        }
    }
}

TEST_F(LineTools, AFreeHandEraserFromTheHistoryStillHidesAfterTheModeChanged)
{
    const QImage desktop = desktopPicture(QSize(1920, 1080));
    setRootPicture(input.conn(), input.root(), desktop);
    const QPoint crossing(450, 500);
    const QPoint beside(400, 500);
    shotAndSelect();
    chord(kShiftL, kArrowKey);
    stroke(QPoint(350, 500), QPoint(650, 500));
    chord(kShiftL, kEraserKey);
    stroke(QPoint(450, 350), QPoint(450, 650));
    const QImage first = copied();
    ASSERT_FALSE(first.isNull());
    ASSERT_EQ(first.pixelColor(inCopy(crossing)), desktop.pixelColor(crossing));

    // The eraser tool now draws rectangles.
    velmo.kill();
    writeSettings(velmo.configDir(), {{"MarkBar.Eraser.PathMode", 2}});
    ASSERT_TRUE(velmo.start());
    input.moveTo(QPoint(20, 20));
    input.sync();
    velmo.script(QStringLiteral("velmo.screenShotAndEdit()"));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return fullScreenWindowMapped(input.conn(), input.root()); }, 15000));
    ASSERT_TRUE(velmo.shown().waitActiveWindow(QStringLiteral("ScreenShotWindow")))
        << qPrintable(velmo.shown().lastTree());
    press(kComma); // the previous screenshot, with its annotations
    const QImage again = copied();
    ASSERT_FALSE(again.isNull()) << qPrintable(velmo.log().right(3000));
    ASSERT_EQ(again.size(), first.size());
    EXPECT_EQ(again.pixelColor(inCopy(crossing)), desktop.pixelColor(crossing)) << "the stroke still erases";
    EXPECT_EQ(again.pixelColor(inCopy(beside)), QColor(216, 74, 47)) << "the arrow came back";
}

// The loupe beside the cursor before anything is selected, shown from the start ("Always show"
// auxiliary lines; by default it waits for Alt or the pointer inside a selection).
class Loupe : public LineTools
{
protected:
    QJsonObject settings() const override
    {
        // Escape closes without asking first.
        return {{"Screenshot.ShowAuxiliaryTiming", 2}, {"Screenshot.ConfirmOnCloseByKey", false}};
    }
    void openAt(QPoint pointer, bool thenMove = true)
    {
        input.moveTo(pointer);
        input.sync();
        velmo.script(QStringLiteral("velmo.screenShotAndEdit()"));
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return fullScreenWindowMapped(input.conn(), input.root()); }, 15000))
            << qPrintable(velmo.log().right(4000));
        ASSERT_TRUE(velmo.shown().waitActiveWindow(QStringLiteral("ScreenShotWindow")))
            << qPrintable(velmo.shown().lastTree());
        if (thenMove) {
            // A move makes the loupe follow the pointer as a user's hand would.
            input.moveTo(pointer + QPoint(1, 1));
            input.moveTo(pointer);
            input.sync();
        }
        settle();
    }
    // The mapped override-redirect windows smaller than the screen: the loupe is a tool tip.
    std::vector<QRect> smallPopups()
    {
        std::vector<QRect> found;
        xcb_connection_t* conn = input.conn();
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(conn, xcb_query_tree(conn, input.root()), nullptr);
        if (!tree) {
            return found;
        }
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            xcb_get_window_attributes_reply_t* attrs =
                xcb_get_window_attributes_reply(conn, xcb_get_window_attributes(conn, children[i]), nullptr);
            xcb_get_geometry_reply_t* geo =
                xcb_get_geometry_reply(conn, xcb_get_geometry(conn, children[i]), nullptr);
            if (attrs && geo && attrs->map_state == XCB_MAP_STATE_VIEWABLE && attrs->override_redirect &&
                geo->width >= 60 && geo->height >= 60 && geo->width < 1920) {
                found.emplace_back(geo->x, geo->y, geo->width, geo->height);
            }
            free(attrs);
            free(geo);
        }
        free(tree);
        return found;
    }
};

TEST_F(Loupe, CCopiesTheColourTextAndAltCTheCoordinatesUnderTheCursor)
{
    const QImage desktop = desktopPicture(QSize(1920, 1080));
    setRootPicture(input.conn(), input.root(), desktop);
    const QPoint pointer(1000, 500);

    // A hotkey pressed with the hand off the mouse opens the overlay under a pointer that never moves.
    for (const bool moved : {false, true}) {
        openAt(pointer, moved);
        clearClipboard();
        sendKey(keysym::letter('c'));
        ASSERT_TRUE(overlayGone());
        // The copy may land on the clipboard a moment after the overlay went.
        EXPECT_TRUE(QTest::qWaitFor([] { return !clipboardText().trimmed().isEmpty(); }, 5000));
        const QColor colour = desktop.pixelColor(pointer);
        EXPECT_EQ(clipboardText().trimmed(),
                  QStringLiteral("rgb(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue()))
            << (moved ? "after a move" : "still pointer");
    }

    openAt(pointer);
    clearClipboard();
    QTest::qWait(300); // an Alt right after the overlay opened would count as the opening hotkey's
    sendChord(kAltL, keysym::letter('c'));
    ASSERT_TRUE(overlayGone());
    EXPECT_TRUE(QTest::qWaitFor([] { return !clipboardText().trimmed().isEmpty(); }, 5000));
    const QRegularExpressionMatch point =
        QRegularExpression(QStringLiteral("^\\(\\s*(\\d+)\\s*,\\s*(\\d+)\\s*\\)$"))
            .match(clipboardText().trimmed());
    ASSERT_TRUE(point.hasMatch()) << qPrintable(clipboardText());
    EXPECT_EQ(QPoint(point.captured(1).toInt(), point.captured(2).toInt()), pointer);
}

TEST_F(Loupe, SitsBelowRightOfTheCursorAndAboveLeftInTheBottomRightCorner)
{
    struct Case
    {
        const char* where;
        QPoint pointer;
        bool aboveLeft;
    };
    const Case cases[] = {
        {"middle", QPoint(900, 500), false},
        {"bottom-right corner", QPoint(1900, 1065), true},
    };
    for (const Case& c : cases) {
        openAt(c.pointer);
        std::vector<QRect> popups;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                popups = smallPopups();
                return popups.size() == 1;
            },
            5000))
            << c.where << ": " << popups.size() << " small windows";
        const QRect loupe = popups.front();
        if (c.aboveLeft) {
            EXPECT_LT(loupe.right(), c.pointer.x()) << c.where;
            EXPECT_LT(loupe.bottom(), c.pointer.y()) << c.where;
        } else {
            EXPECT_GT(loupe.left(), c.pointer.x()) << c.where;
            EXPECT_GT(loupe.top(), c.pointer.y()) << c.where;
        }
        sendKey(kEscape); // ends the shot
        ASSERT_TRUE(overlayGone()) << c.where;
    }
}

// The loupe follows the pointer inside a selection, and keeps off the work of a tool: while the
// arrow tool hovers and draws it is not shown, also once Alt (held and let go) or the setting
// "Always show" has switched the auxiliary lines on.
class LoupeWhileAnnotating : public Loupe
{
protected:
    QJsonObject settings() const override
    {
        return {{"Screenshot.ConfirmOnCloseByKey", false},
                {"Screenshot.ShowAuxiliaryTiming", alwaysShow ? 2 : 1}};
    }
    // The loupe's windows once the program has handled the pointer at `at`.
    std::vector<QRect> popupsWithPointerAt(QPoint at)
    {
        input.moveTo(at + QPoint(1, 1));
        input.moveTo(at);
        input.sync();
        settle();
        return smallPopups();
    }
    // A stroke of the arrow tool from `from`, the loupe never shown on the way.
    void drawWithoutLoupe(QPoint from, const char* what)
    {
        input.moveTo(from);
        input.button(1, true);
        input.sync();
        for (int i = 1; i <= 10; ++i) {
            EXPECT_TRUE(popupsWithPointerAt(from + QPoint(10 * i, 5 * i)).empty()) << what << ", step " << i;
        }
        input.button(1, false);
        input.sync();
        waitReleased(from + QPoint(100, 50));
    }
    // The arrow tool hovers and draws, with Alt held and after it, the loupe never shown.
    void annotateWithoutLoupe()
    {
        chord(kShiftL, kArrowKey);
        EXPECT_TRUE(popupsWithPointerAt(QPoint(460, 460)).empty()) << "hovering with the arrow tool";
        drawWithoutLoupe(QPoint(460, 460), "drawing");
        // Alt alone (a drag with it held is the window manager's) switches the auxiliary lines.
        input.key(kAltL, true);
        input.sync();
        EXPECT_TRUE(popupsWithPointerAt(QPoint(400, 560)).empty()) << "hovering with Alt held";
        input.key(kAltL, false);
        input.sync();
        EXPECT_TRUE(popupsWithPointerAt(QPoint(420, 620)).empty()) << "hovering after Alt";
        drawWithoutLoupe(QPoint(420, 620), "drawing after Alt");
    }
    bool alwaysShow = false;
};

class LoupeWhileAnnotatingAlwaysShown : public LoupeWhileAnnotating
{
protected:
    LoupeWhileAnnotatingAlwaysShown() { alwaysShow = true; }
};

TEST_F(LoupeWhileAnnotating, FollowsThePointerInTheSelectionAndKeepsOffATool)
{
    shotAndSelect();
    EXPECT_EQ(popupsWithPointerAt(QPoint(450, 450)).size(), 1u) << "in the selection, no tool";
    annotateWithoutLoupe();
}

TEST_F(LoupeWhileAnnotatingAlwaysShown, KeepsOffATool)
{
    shotAndSelect();
    annotateWithoutLoupe();
}

} // namespace
