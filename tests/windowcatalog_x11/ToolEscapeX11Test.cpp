// Escape puts a drawing tool down before it closes anything, on every canvas alike: with the pen
// chosen and a stroke drawn, the first Escape leaves the window open with no question and the pen
// no longer chosen; the next Escape asks whether to close (the pin, the overlay, the image edit
// window holding the stroke).
#include "CatalogVelmo.h"
#include "CatalogX11Support.h"
#include "support/WindowManagerSession.h"

#include <gtest/gtest.h>

namespace ToolEscapeX11Test {

using namespace catalogx11;
using velmo::test::CatalogSteps;
using velmo::test::ShownWidget;

struct Canvas
{
    const char* name;
    const char* entry; // the catalogue's state that shows the canvas's tool bar
};

void PrintTo(const Canvas& c, std::ostream* out)
{
    *out << c.name;
}

class ToolEscape : public ::testing::TestWithParam<Canvas>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning())
            << qPrintable(velmo::test::WindowManagerSession::shared().error());
        QString error;
        ASSERT_TRUE(mVelmo.start(&error)) << qPrintable(error);
    }
    void TearDown() override { tellWhatItSawOnFailure(&mVelmo); }

    appx11::CatalogVelmo mVelmo{velmo::test::NeedNothing};
};

bool isQuestion(const ShownWindow& w)
{
    return w.className == QLatin1String("JuxMsgBox");
}

TEST_P(ToolEscape, TheFirstEscapePutsThePenDownTheNextAsks)
{
    CatalogSteps steps(mVelmo);
    velmo::test::ProgramWidgets& widgets = steps.widgets();
    const CatalogEntry* canvas = velmo::test::findCatalogEntry(QLatin1String(GetParam().entry));
    ASSERT_NE(canvas, nullptr);
    ASSERT_TRUE(steps.open(*canvas)) << qPrintable(steps.error());
    const std::optional<ShownWindow> window = steps.windowOf(*canvas);
    ASSERT_TRUE(window);
    ASSERT_TRUE(steps.clickNamed(QStringLiteral("Pencil"))) << qPrintable(steps.error());
    const auto penChosen = [&] {
        const std::optional<QList<ShownWidget>> all = widgets.read();
        return all && std::any_of(all->begin(), all->end(), [](const ShownWidget& w) {
                   return w.name == QLatin1String("Pencil") && w.role == QLatin1String("CheckBox") && w.has("checked");
               });
    };
    ASSERT_TRUE(penChosen()) << qPrintable(widgets.lastTree());
    const QRect r = window->rect;
    steps.drag(r.center() - QPoint(r.width() / 8, r.height() / 8), r.center() + QPoint(r.width() / 8, r.height() / 8));
    ASSERT_TRUE(widgets.waitActiveWindow(window->className));

    steps.key(QStringLiteral("Escape"));
    EXPECT_FALSE(penChosen()) << "the pen is still chosen";
    const QList<ShownWindow> shown = shownWindows(widgets);
    EXPECT_TRUE(std::none_of(shown.begin(), shown.end(), isQuestion)) << "asked at the first Escape";
    EXPECT_TRUE(steps.windowOf(*canvas)) << "closed at the first Escape";

    steps.key(QStringLiteral("Escape"));
    EXPECT_TRUE(steps.waitWindow(isQuestion, 10000)) << "the next Escape asks nothing: "
                                                      << qPrintable(names(shownWindows(widgets)));
}

INSTANTIATE_TEST_SUITE_P(Canvases, ToolEscape,
                         ::testing::Values(Canvas{"Pin", "pin.image.bar"}, Canvas{"Overlay", "overlay"},
                                           Canvas{"ImageEdit", "imageEdit"}),
                         [](const ::testing::TestParamInfo<Canvas>& info) { return std::string(info.param.name); });

} // namespace ToolEscapeX11Test
