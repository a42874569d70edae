// Every dialog of the program window catalogue, closed the way the window manager closes it,
// leaves the windows below it working: the same steps open it again (the settings window took no
// more clicks once its colour picker had closed that way). One ctest entry per dialog.
#include "CatalogVelmo.h"
#include "CatalogX11Support.h"
#include "support/ChildProcess.h"
#include "support/WindowManagerSession.h"

#include <QTest>

#include <gtest/gtest.h>

namespace ReopenX11Test {

using namespace catalogx11;
using velmo::test::CatalogKind;
using velmo::test::CatalogSteps;

std::vector<std::string> dialogs()
{
    std::vector<std::string> names;
    for (const CatalogEntry& entry : velmo::test::programWindowCatalog()) {
        if (entry.kind == CatalogKind::Dialog) {
            names.push_back(entry.name.toStdString());
        }
    }
    return names;
}

class Reopen : public ::testing::TestWithParam<std::string>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning())
            << qPrintable(velmo::test::WindowManagerSession::shared().error());
        mEntry = velmo::test::findCatalogEntry(QString::fromStdString(GetParam()));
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

TEST_P(Reopen, ADialogClosedByTheWindowManagerOpensAgain)
{
    CatalogSteps steps(*mVelmo);
    ASSERT_TRUE(steps.open(*mEntry)) << qPrintable(steps.error());
    const std::optional<ShownWindow> dialog = steps.windowOf(*mEntry);
    ASSERT_TRUE(dialog) << qPrintable(steps.widgets().lastTree());
    // The window manager's close of the dialog alone; what lies below it stays open.
    velmo::test::runChild(QStringLiteral("wmctrl"),
                          {QStringLiteral("-i"), QStringLiteral("-c"), QString::number(dialog->id)});
    const auto gone = [&] {
        if (!steps.widgets().read()) {
            return false;
        }
        const QList<ShownWindow> shown = shownWindows(steps.widgets());
        return std::none_of(shown.begin(), shown.end(),
                            [&](const ShownWindow& w) { return w.id == dialog->id; });
    };
    ASSERT_TRUE(QTest::qWaitFor(gone, 15000))
        << "the dialog stayed: " << qPrintable(names(shownWindows(steps.widgets())));
    steps.markClosed(*mEntry);
    EXPECT_TRUE(steps.open(*mEntry)) << "once closed it did not open again: " << qPrintable(steps.error());
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Reopen, ::testing::ValuesIn(dialogs()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(uchar(c)); },
                                 '_');
                             return name;
                         });

} // namespace ReopenX11Test
