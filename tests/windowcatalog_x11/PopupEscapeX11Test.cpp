// Escape closes the innermost thing open and nothing else, for every popup the program opens
// (the window catalogue's popups, window by window): opened as a user opens it, the popup stands
// above the stay-on-top pins and inside the work area; Escape closes it alone, asks nothing and
// leaves every other window as it was. A popup the program holds behind a widget on the screen,
// or shows, that the catalogue does not list fails the window's case: the list must reach it.
#include "CatalogVelmo.h"
#include "CatalogX11Support.h"
#include "support/WindowManagerSession.h"

#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

namespace PopupEscapeX11Test {

using namespace catalogx11;
using velmo::test::CatalogKind;
using velmo::test::CatalogSteps;
using velmo::test::ShownWidget;
using velmo::test::WindowShow;

// Every window the program opens by itself, with what the catalogue lists below it: each is
// looked at for popups the catalogue does not list, also one that lists none.
std::vector<std::string> popupHosts()
{
    std::vector<std::string> hosts;
    for (const CatalogEntry& entry : velmo::test::programWindowCatalog()) {
        if (entry.parent.isEmpty()) {
            hosts.push_back(entry.name.toStdString());
        }
    }
    return hosts;
}

// What counts as the windows of the moment: no tool tips and no row of the desktop bar's ball,
// which come and go with the pointer, and no toasts, which go by their own clock (one a tool
// showed may go while its popup is looked at).
QList<ShownWindow> steadyWindows(velmo::test::ProgramWidgets& widgets)
{
    const QList<ShownWindow> shown = shownWindows(widgets);
    const bool ball = std::any_of(shown.begin(), shown.end(),
                                  [](const ShownWindow& w) { return w.className == QLatin1String("ToolBall"); });
    QList<ShownWindow> steady;
    for (const ShownWindow& w : shown) {
        if ((w.type != QLatin1String("ToolTip") || w.popup) && w.className != QLatin1String("JuxToastsMessage") &&
            !(ball && w.className == QLatin1String("ToolBallMenu"))) {
            steady << w;
        }
    }
    return steady;
}

bool sameWindow(const ShownWindow& a, const ShownWindow& b)
{
    return a.id ? a.id == b.id : (a.className == b.className && a.rect == b.rect);
}

bool contains(const QList<ShownWindow>& list, const ShownWindow& w)
{
    return std::any_of(list.begin(), list.end(), [&](const ShownWindow& o) { return sameWindow(o, w); });
}

int lastShow(velmo::test::ProgramWidgets& widgets)
{
    const QList<WindowShow> shows = widgets.windowShows();
    return shows.isEmpty() ? 0 : shows.last().seq;
}

class PopupEscape : public ::testing::TestWithParam<std::string>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning())
            << qPrintable(velmo::test::WindowManagerSession::shared().error());
        mHost = velmo::test::findCatalogEntry(QString::fromStdString(GetParam()));
        ASSERT_NE(mHost, nullptr);
        VELMO_SKIP_CATALOG_WITHOUT_IMPORTS(needsOf(*mHost));
        mVelmo = std::make_unique<appx11::CatalogVelmo>(needsOf(*mHost));
        QString error;
        ASSERT_TRUE(mVelmo->start(&error)) << qPrintable(error);
    }
    void TearDown() override
    {
        tellWhatItSawOnFailure(mVelmo.get());
        mVelmo.reset();
    }

    // A stay-on-top pin in the screen's top left corner, out of the way of the window's controls:
    // every popup must stand above it.
    void pinInTheCorner(CatalogSteps& steps)
    {
        steps.script(QStringLiteral("velmo.pinFromFiles(['%1'])")
                         .arg(steps.picture(QStringLiteral("corner.png"), QSize(160, 120))));
        const std::optional<ShownWindow> pin = steps.waitWindow(isPin);
        ASSERT_TRUE(pin) << qPrintable(steps.widgets().lastTree());
        steps.drag(pin->rect.center(), QPoint(110, 90));
        ASSERT_TRUE(steps.waitWindow([](const ShownWindow& w) {
            return isPin(w) && w.rect.center().x() < 300;
        })) << qPrintable(names(shownWindows(steps.widgets())));
    }

    const CatalogEntry* mHost = nullptr;
    std::unique_ptr<appx11::CatalogVelmo> mVelmo;
};

TEST_P(PopupEscape, EveryPopupClosesAloneOnEscapeAboveThePins)
{
    CatalogSteps steps(*mVelmo);
    velmo::test::ProgramWidgets& widgets = steps.widgets();
    const bool hostIsPin = mHost->name.startsWith(QLatin1String("pin."));
    if (!hostIsPin) {
        pinInTheCorner(steps);
    }
    const QRect area = workArea();
    QSet<QString> unlisted;
    int checked = 0;
    int states = 0;
    const QList<const CatalogEntry*> below = velmo::test::catalogEntriesBelow(mHost->name);
    const int listed = int(std::count_if(
        below.begin(), below.end(), [](const CatalogEntry* e) { return e->kind == CatalogKind::Popup; }));
    // What the window offers when it has just opened.
    ASSERT_TRUE(steps.open(*mHost)) << qPrintable(steps.error());
    for (const ShownWindow& w : velmo::test::unlistedPopups(widgets.popups())) {
        unlisted << velmo::test::describeWindow(w);
    }
    for (const CatalogEntry* popup : velmo::test::catalogEntriesBelow(mHost->name)) {
        SCOPED_TRACE(popup->name.toStdString());
        if (popup->kind == CatalogKind::State) {
            // A state of the window (a tool chosen, a page shown) offers popups of its own.
            if (!steps.open(*popup)) {
                ADD_FAILURE() << "state not reached: " << qPrintable(steps.error());
                steps.closeAll();
                continue;
            }
            ++states;
            for (const ShownWindow& w : velmo::test::unlistedPopups(widgets.popups())) {
                unlisted << velmo::test::describeWindow(w);
            }
            if (popup->dropDownLists >= 0) {
                const std::optional<QList<ShownWidget>> all = widgets.read();
                const std::optional<ShownWindow> page = steps.windowOf(*popup);
                const int lists = all && page
                                      ? int(std::count_if(all->begin(), all->end(),
                                                          [&](const ShownWidget& w) {
                                                              return w.role == QLatin1String("ComboBox") &&
                                                                     w.window == page->title &&
                                                                     w.windowClass == page->className &&
                                                                     !w.has("disabled");
                                                          }))
                                      : -1;
                EXPECT_EQ(lists, popup->dropDownLists) << "drop-down lists on the page";
            }
            continue;
        }
        if (popup->kind != CatalogKind::Popup) {
            continue;
        }
        // What shows before the popup opens is what Escape must leave: a window the popup hides
        // while it shows (the overlay's bar under its shadow preview) comes back with it.
        const CatalogEntry* parent = velmo::test::findCatalogEntry(popup->parent);
        if (!parent || !steps.open(*parent)) {
            ADD_FAILURE() << "its window not opened: " << qPrintable(steps.error());
            steps.closeAll();
            continue;
        }
        steps.settle();
        const QList<ShownWindow> before = steadyWindows(widgets);
        if (!steps.open(*popup)) {
            ADD_FAILURE() << "not opened: " << qPrintable(steps.error());
            steps.closeAll();
            continue;
        }
        const std::optional<ShownWindow> shown = steps.windowOf(*popup);
        if (!shown) {
            ADD_FAILURE() << "gone before it was looked at";
            steps.closeAll();
            continue;
        }
        ++checked;
        // Nothing of it left blocked by a question box that has closed: it would drop every click.
        EXPECT_TRUE(shown->staleBlocked.isEmpty()) << qPrintable(velmo::test::describeWindow(*shown)) << ": "
                                                   << qPrintable(shown->staleBlocked.join(' '));
        // What the state the popup opened from offers, and what the program showed, the list must
        // know of.
        for (const ShownWindow& w : velmo::test::unlistedPopups(widgets.popups())) {
            if (w.rootClass == shown->rootClass) {
                unlisted << velmo::test::describeWindow(w);
            }
        }
        // Every entry of the open menu that opens a submenu is one the list names.
        if (const std::optional<QList<ShownWidget>> all = widgets.read()) {
            for (const ShownWidget& item : *all) {
                if (item.role != QLatin1String("MenuItem") || !item.has("hasPopup") ||
                    item.windowId != shown->id || !shown->id) {
                    continue;
                }
                const QList<const CatalogEntry*> subs = velmo::test::catalogEntriesBelow(popup->name);
                if (std::none_of(subs.begin(), subs.end(),
                                 [&](const CatalogEntry* e) { return e->viaItem == item.name; })) {
                    unlisted << QStringLiteral("the submenu '%1' of %2").arg(item.name, popup->name);
                }
            }
        }
        const QList<ShownWindow> opened = steadyWindows(widgets);
        if (shown->id && !shown->embedded) {
            const QRect place = framePlace(*shown);
            EXPECT_TRUE(area.contains(place))
                << "at " << rectText(place) << " outside the work area " << rectText(area);
            // No window manager places a popup: it is mapped where it is to stand.
            EXPECT_EQ(rectText(widgets.lastMappedAt(*shown)), rectText(shown->rect))
                << "mapped elsewhere than where it stands";
            // Once the window manager has taken it (a panel that is a window of its own) and the
            // program has handled its showing.
            for (const ShownWindow& pin : opened) {
                if (isPin(pin)) {
                    (void)QTest::qWaitFor([&] { return stackingOf(*shown) > stackingOf(pin); }, 10000);
                    EXPECT_GT(stackingOf(*shown), stackingOf(pin))
                        << "below the pin at " << rectText(pin.rect);
                }
            }
        }
        const int seq = lastShow(widgets);
        steps.key(QStringLiteral("Escape"));
        const bool closed = QTest::qWaitFor([&] { return !steps.windowOf(*popup); }, 10000);
        EXPECT_TRUE(closed) << "Escape left it open";
        steps.markClosed(*popup);
        steps.settle();
        const QList<ShownWindow> after = steadyWindows(widgets);
        QList<ShownWindow> gone;
        for (const ShownWindow& w : before) {
            if (!sameWindow(w, *shown) && !contains(after, w)) {
                gone << w;
            }
        }
        QList<ShownWindow> came;
        for (const ShownWindow& w : after) {
            if (!contains(before, w)) {
                came << w;
            }
        }
        // A question asked since the Escape, also one already answered or gone.
        for (const WindowShow& show : widgets.windowShows()) {
            if (show.seq > seq && show.window.className == QLatin1String("JuxMsgBox") &&
                !contains(came, show.window)) {
                came << show.window;
            }
        }
        EXPECT_TRUE(gone.isEmpty()) << "closed with it: " << qPrintable(names(gone));
        EXPECT_TRUE(came.isEmpty()) << "came with Escape: " << qPrintable(names(came));
        if (!gone.isEmpty() || !came.isEmpty() || !closed) {
            steps.closeAll();
        }
    }
    // Every popup of this window the program ever showed here.
    (void)widgets.read();
    for (const WindowShow& show : widgets.windowShows()) {
        if (show.window.popup && !velmo::test::catalogEntryFor(show.window)) {
            unlisted << velmo::test::describeWindow(show.window);
        }
    }
    EXPECT_EQ(checked, listed);
    EXPECT_TRUE(unlisted.isEmpty()) << "popups the catalogue does not list:\n  "
                                    << qPrintable(
                                           QStringList(unlisted.values()).join(QStringLiteral("\n  ")));
    std::cout << "[ catalogue ] " << mHost->name.toStdString() << ": " << checked
              << " popups closed alone by Escape, the window and " << states << " states of it looked through"
              << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Windows, PopupEscape, ::testing::ValuesIn(popupHosts()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

} // namespace PopupEscapeX11Test
