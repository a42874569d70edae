// The onboarding window's page host: scroll bars only where the page does not fit, page switches
// that keep switched-out pages alive, and the surface colour around a page.
#include "tutorial/TutorialViewport.h"
#include "PieceTestSupport.h"
#include "widget2/ScrollBar.h"

#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace piecetest;
using JuxTutorial::TutorialViewport;

namespace {

JuxWidget2::ScrollBar* themedBar(TutorialViewport& viewport, Qt::Orientation orientation)
{
    for (auto* bar : viewport.findChildren<JuxWidget2::ScrollBar*>()) {
        if (bar->orientation() == orientation) {
            return bar;
        }
    }
    return nullptr;
}

} // namespace

TEST(TutorialViewportBars, ShownOnlyWhereThePageDoesNotFit)
{
    struct Case
    {
        const char* name;
        QSize pageMinimum;
        bool horizontal;
        bool vertical;
    };
    // The viewport is 300 x 200 logical pixels; a bar is 22 thick.
    const Case cases[] = {
        {"fits", {200, 100}, false, false},
        {"exactly fits", {300, 200}, false, false},
        {"10 wider", {310, 100}, true, false},
        {"10 wider, then too tall for the bar", {310, 190}, true, true},
        {"taller", {200, 250}, false, true},
        {"taller, then too wide for the bar", {290, 250}, true, true},
        {"both", {400, 400}, true, true},
    };
    for (const double r : {1.0, 2.0}) {
        LookScope scope({false, r});
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(r);
            auto* page = new QWidget;
            page->setMinimumSize(c.pageMinimum * r);
            TutorialViewport viewport(page);
            viewport.resize(QSize(300, 200) * r);
            viewport.show();
            QCoreApplication::processEvents();
            EXPECT_EQ(themedBar(viewport, Qt::Horizontal)->isVisible(), c.horizontal);
            EXPECT_EQ(themedBar(viewport, Qt::Vertical)->isVisible(), c.vertical);
            EXPECT_EQ(viewport.sizeHint(), page->sizeHint());
        }
    }
}

TEST(TutorialViewportPages, SwitchingKeepsPagesAndStartsAtTheTop)
{
    auto* first = new QWidget;
    first->setMinimumSize(300, 800);
    auto* second = new QWidget;
    second->setMinimumSize(300, 900);
    TutorialViewport viewport(first);
    viewport.resize(300, 200);
    viewport.show();
    QCoreApplication::processEvents();
    QScrollBar* native = viewport.findChild<QScrollArea*>()->verticalScrollBar();
    JuxWidget2::ScrollBar* themed = themedBar(viewport, Qt::Vertical);

    // Each bar follows the other.
    native->setValue(120);
    EXPECT_EQ(themed->value(), 120);
    themed->setValue(150);
    EXPECT_EQ(native->value(), 150);

    viewport.setWidget(first);
    EXPECT_EQ(native->value(), 150);
    viewport.setWidget(nullptr);
    EXPECT_EQ(viewport.widget(), first);
    EXPECT_EQ(native->value(), 150);

    viewport.setWidget(second);
    EXPECT_EQ(viewport.widget(), second);
    EXPECT_EQ(native->value(), 0);
    EXPECT_EQ(first->parentWidget(), &viewport);
    EXPECT_TRUE(first->isHidden());
    EXPECT_TRUE(second->isVisible());

    native->setValue(80);
    viewport.setWidget(first);
    EXPECT_EQ(viewport.widget(), first);
    EXPECT_EQ(native->value(), 0);
    EXPECT_TRUE(second->isHidden());
    EXPECT_EQ(second->parentWidget(), &viewport);
}

TEST(TutorialViewportTheme, AreaAroundAPageTakesTheSurfaceColour)
{
    for (const Look& look : kLooks) {
        SCOPED_TRACE(lookName(look));
        auto* page = new QWidget;
        page->setMaximumSize(50, 50);
        TutorialViewport viewport(page);
        viewport.resize(300, 200);
        LookScope scope(look);
        EXPECT_EQ(viewport.palette().color(QPalette::Active, QPalette::Window), scope.theme().surface);
        EXPECT_EQ(viewport.palette().color(QPalette::Inactive, QPalette::Base), scope.theme().surface);
        QImage image(viewport.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        viewport.render(&image);
        EXPECT_COLOUR(at(image, 250, 150), scope.theme().surface);
    }
}
