// A window holding work that closing would throw away (the catalogue's windows with work: the
// overlay with a mark drawn, the image edit window with a mark drawn, the save window of a shot
// that exists nowhere else, the table window with a cell edited, the playback of a recording
// not exported) asks before each way a user closes it: Escape, its title bar's close
// button, the window manager's close. "No" (or "Cancel") keeps the window and its work. Each window and way of
// closing is a case of its own.
#include "CatalogVelmo.h"
#include "CatalogX11Support.h"
#include "support/WindowManagerSession.h"

#include <QTest>

#include <iostream>

#include <gtest/gtest.h>

namespace CloseAsksX11Test {

using namespace catalogx11;
using velmo::test::CatalogSteps;
using velmo::test::ClosePath;
using velmo::test::ProgramWidgets;
using velmo::test::ShownWidget;

struct Case
{
    std::string window;
    ClosePath path;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.window << " by " << closePathName(c.path);
}

std::vector<Case> cases()
{
    std::vector<Case> all;
    for (const CatalogEntry& entry : velmo::test::programWindowCatalog()) {
        if (!entry.addWork) {
            continue;
        }
        for (ClosePath path : entry.closePaths) {
            all.push_back({entry.name.toStdString(), path});
        }
    }
    return all;
}

bool isQuestion(const ShownWindow& w)
{
    return w.className == QLatin1String("JuxMsgBox") && w.exposed;
}

class CloseAsks : public ::testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning())
            << qPrintable(velmo::test::WindowManagerSession::shared().error());
        mEntry = velmo::test::findCatalogEntry(QString::fromStdString(GetParam().window));
        ASSERT_NE(mEntry, nullptr);
        VELMO_SKIP_CATALOG_WITHOUT_IMPORTS(needsOf(*mEntry));
        mVelmo = std::make_unique<appx11::CatalogVelmo>(needsOf(*mEntry));
        QString error;
        ASSERT_TRUE(mVelmo->start(&error)) << qPrintable(error);
    }
    void TearDown() override
    {
        tellWhatItSawOnFailure(mVelmo.get());
        mVelmo.reset();
    }

    const CatalogEntry* mEntry = nullptr;
    std::unique_ptr<appx11::CatalogVelmo> mVelmo;
};

TEST_P(CloseAsks, EachWayOfClosingAsksAndNoKeepsTheWork)
{
    CatalogSteps steps(*mVelmo);
    velmo::test::ProgramWidgets& widgets = steps.widgets();
    ASSERT_TRUE(steps.open(*mEntry)) << qPrintable(steps.error());
    ASSERT_TRUE(mEntry->addWork(steps)) << qPrintable(steps.error());
    std::optional<ShownWindow> window = steps.waitWindowOf(*mEntry);
    ASSERT_TRUE(window);
    // The keys go to the window: its own (or its view's) once it has them.
    ASSERT_TRUE(widgets.waitActiveWindow(window->className)) << qPrintable(names(shownWindows(widgets)));
    const auto undoShown = [&] {
        return widgets
            .waitFor(
                [](const ShownWidget& w) {
                    return w.name == QLatin1String("Undo") && !w.has("disabled") && w.exposed;
                },
                2000)
            .has_value();
    };
    const bool markedBefore = undoShown();

    ASSERT_TRUE(closeAsUser(steps, *mEntry, *window, GetParam().path)) << qPrintable(widgets.lastTree());
    const std::optional<ShownWindow> question = steps.waitWindow(isQuestion, 10000);
    ASSERT_TRUE(question) << "closed without a question: " << qPrintable(names(shownWindows(widgets)));
    // The answer that keeps the window ("No", "Cancel").
    ASSERT_TRUE(steps.clickWidget([](const ShownWidget& w) {
        return w.objectName == QLatin1String("btnClose") && w.windowClass == QLatin1String("JuxMsgBox") &&
               ProgramWidgets::clickable(w);
    })) << qPrintable(widgets.lastTree());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            (void)widgets.read();
            const QList<ShownWindow> shown = shownWindows(widgets);
            return std::none_of(shown.begin(), shown.end(), isQuestion);
        },
        10000));
    // The window and its work stay.
    EXPECT_TRUE(steps.windowOf(*mEntry)) << "gone after No: " << qPrintable(names(shownWindows(widgets)));
    if (markedBefore) {
        EXPECT_TRUE(undoShown()) << "the mark went";
    }
}

INSTANTIATE_TEST_SUITE_P(WindowsWithWork, CloseAsks, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name = info.param.window + "_" + closePathName(info.param.path);
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

} // namespace CloseAsksX11Test
