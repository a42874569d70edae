// Every top-level window and dialog the program opens (the window catalogue's windows), opened
// while a stay-on-top pin covers the middle of the screen, stands above that pin and inside the
// screen's work area, frame and all, was mapped inside it, and has the keyboard (unless the
// catalogue says why it leaves it where it was): on a small screen (1024x600), a common one
// (1920x1080) and a large one at twice the density (3840x2160, Xft.dpi 192) under openbox, and
// on one without a window manager. Each window on each screen is a case of its own, on an X
// server of the case's own.
#include "CatalogVelmo.h"
#include "CatalogX11Support.h"
#include "support/X11WindowTools.h"

#include <QTest>

#include <gtest/gtest.h>

namespace WindowsAbovePinsX11Test {

using namespace catalogx11;
using velmo::test::CatalogKind;
using velmo::test::CatalogSteps;

struct Screen
{
    const char* name;
    QSize size;
    int dpi;
    bool windowManager;
};

const Screen kScreens[] = {
    {"Small", {1024, 600}, 96, true},
    {"Common", {1920, 1080}, 96, true},
    {"LargeRatio2", {3840, 2160}, 192, true},
    {"NoWindowManager", {1280, 800}, 96, false},
};

struct Case
{
    std::string window;
    Screen screen;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.window << " on " << c.screen.name;
}

std::vector<Case> cases()
{
    std::vector<Case> all;
    for (const CatalogEntry& entry : velmo::test::programWindowCatalog()) {
        if (entry.kind != CatalogKind::Window && entry.kind != CatalogKind::Dialog) {
            continue;
        }
        for (const Screen& screen : kScreens) {
            // The desktop bar shows from the start, before the pin: without a window manager the
            // pin made after it stands above it, as the later of two windows that stay on top.
            if (entry.standing && !screen.windowManager) {
                continue;
            }
            all.push_back({entry.name.toStdString(), screen});
        }
    }
    return all;
}

class WindowAbovePins : public ::testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        const Screen& screen = GetParam().screen;
        QString error;
        ASSERT_TRUE(mDesk.start(screen.size, screen.dpi, screen.windowManager, &error)) << qPrintable(error);
        mEntry = velmo::test::findCatalogEntry(QString::fromStdString(GetParam().window));
        ASSERT_NE(mEntry, nullptr);
        VELMO_SKIP_CATALOG_WITHOUT_IMPORTS(needsOf(*mEntry));
        mVelmo = std::make_unique<appx11::CatalogVelmo>(needsOf(*mEntry));
        ASSERT_TRUE(mVelmo->start(&error)) << qPrintable(error);
    }
    void TearDown() override
    {
        tellWhatItSawOnFailure(mVelmo.get());
        mVelmo.reset();
    }

    OwnDesk mDesk;
    const CatalogEntry* mEntry = nullptr;
    std::unique_ptr<appx11::CatalogVelmo> mVelmo;
};

TEST_P(WindowAbovePins, OpensAboveAStayOnTopPinInsideTheWorkArea)
{
    CatalogSteps steps(*mVelmo);
    const QRect screen = CatalogSteps::screen();
    ASSERT_EQ(screen.size(), GetParam().screen.size);
    // A picture half the screen's size, pinned: it stands in the middle and stays on top.
    steps.script(QStringLiteral("velmo.pinFromFiles(['%1'])")
                     .arg(steps.picture(QStringLiteral("cover.png"), screen.size() / 2)));
    const std::optional<ShownWindow> pin = steps.waitWindow(isPin);
    ASSERT_TRUE(pin) << qPrintable(steps.widgets().lastTree());
    const QRect pinPlace = framePlace(*pin);
    ASSERT_TRUE(pinPlace.contains(screen.center())) << rectText(pinPlace);

    ASSERT_TRUE(steps.open(*mEntry)) << qPrintable(steps.error());
    std::optional<ShownWindow> window;
    // Where the window manager and the window's own fitting leave it.
    const QRect place = velmo::test::waitForStillPlace(
        [&] {
            window = steps.windowOf(*mEntry);
            return window ? framePlace(*window) : QRect();
        },
        500, 20000);
    ASSERT_TRUE(window && place.isValid()) << qPrintable(names(shownWindows(steps.widgets())));
    const QRect area = workArea();
    EXPECT_TRUE(area.contains(place)) << "at " << rectText(place) << ", the work area " << rectText(area);
    // Inside it already where the program mapped it: the window manager's placement only hid a
    // window placed off the screen, and no window manager, or another, leaves it there.
    const QRect mapped = steps.widgets().lastMappedAt(*window);
    EXPECT_TRUE(mapped.isValid()) << "no map recorded of "
                                  << velmo::test::describeWindow(*window).toStdString();
    EXPECT_TRUE(!mapped.isValid() || area.contains(mapped))
        << "mapped at " << rectText(mapped) << ", the work area " << rectText(area);
    // With the frame it has now, the place it was mapped at lies inside the area too: a window
    // sized to the area and fitted only once framed is mapped with its title bar off the screen.
    const QMargins frame(window->rect.left() - place.left(), window->rect.top() - place.top(),
                         place.right() - window->rect.right(), place.bottom() - window->rect.bottom());
    EXPECT_TRUE(!mapped.isValid() || area.contains(mapped.marginsAdded(frame)))
        << "mapped at " << rectText(mapped) << " with a frame of " << frame.left() << "," << frame.top()
        << "," << frame.right() << "," << frame.bottom() << ", the work area " << rectText(area);
    // A dialog is mapped where it stays, at the size it keeps, its frame's room kept: one that
    // moves or grows once framed jumps before the user's eyes, and a resize then can carry a place
    // the toolkit has not caught up with. (A window may grow later with what it shows: a
    // recognition's result.)
    if (mEntry->kind == CatalogKind::Dialog && mapped.isValid()) {
        EXPECT_EQ(rectText(mapped), rectText(window->rect)) << "mapped, and where it stands now";
    }
    // Placed by the program: where a window manager places it is its own choice (the screen's
    // corner under openbox beside a pin), and without one it stays at the screen's corner.
    EXPECT_TRUE(asksForPlace(*window)) << velmo::test::describeWindow(*window).toStdString()
                                       << " was left to the window manager to place";
    // So was every other window the program mapped on the way: bars, panels, notices.
    for (const velmo::test::WindowShow& show : steps.widgets().windowShows()) {
        EXPECT_TRUE(!show.mappedAt.isValid() || area.contains(show.mappedAt))
            << velmo::test::describeWindow(show.window).toStdString() << " mapped at "
            << rectText(show.mappedAt);
    }
    // Nothing of it left blocked by a question box that has closed: it would drop every click.
    EXPECT_TRUE(window->staleBlocked.isEmpty()) << velmo::test::describeWindow(*window).toStdString() << ": "
                                                << qPrintable(window->staleBlocked.join(' '));
    // Opened for the user's input, it has the keyboard: a window manager gives it, and without
    // one the program takes it itself. One that is not leaves the keys where they were.
    const auto keyboardInIt = [&] {
        const std::optional<ShownWindow> now = steps.windowOf(*mEntry);
        return now && keyboardIn(now->id) && now->active;
    };
    if (mEntry->leavesKeyboard.isEmpty()) {
        const bool keys = QTest::qWaitFor(keyboardInIt, 10000);
        EXPECT_TRUE(keys) << velmo::test::describeWindow(*window).toStdString()
                          << " opened without the keyboard\n"
                          << whatItSaw(*mVelmo);
    } else {
        steps.settle();
        EXPECT_FALSE(keyboardInIt()) << velmo::test::describeWindow(*window).toStdString()
                                     << " took the keyboard, though " << mEntry->leavesKeyboard.toStdString();
    }
    if (window->id == pin->id) {
        return;
    }
    // Above the pin once the program has handled its showing and its activation (which raises
    // the pins again), and still there after another answer.
    const bool above = QTest::qWaitFor([&] { return stackingOf(*window) > stackingOf(*pin); }, 10000);
    steps.settle();
    EXPECT_TRUE(above && stackingOf(*window) > stackingOf(*pin))
        << velmo::test::describeWindow(*window).toStdString() << " stands below the pin";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, WindowAbovePins, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name = info.param.window + "_" + info.param.screen.name;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

} // namespace WindowsAbovePinsX11Test
