// The more-tools panel offscreen: which buttons it holds, its grid, where it opens against the
// screen's edges, and the order of what it reports.
#include "DesktopBarTestSupport.h"

#include "desktopbar/ToolBallMenuItem.h"
#include "desktopbar/ToolBallMorePanel.h"
#include "widget/JuxFlatButton.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace desktopbartest;

namespace {

class BarMorePanel : public ::testing::Test
{
protected:
    ScopedLocalStore store;
    ToolBallMorePanel panel{nullptr, nullptr};
};

TEST_F(BarMorePanel, ShowsTheListedButtonsOnceInListOrder)
{
    panel.setActions(catalogue({QStringLiteral("pin"), QStringLiteral("ocr"), QStringLiteral("gif")}),
                     QStringLiteral("ocr,, pin,ocr,unknown"));
    QStringList keys;
    for (const ToolBallMenuItem* item : panel.items()) {
        keys << item->action().key;
        EXPECT_FALSE(item->listMode());
    }
    EXPECT_EQ(keys, (QStringList{QStringLiteral("ocr"), QStringLiteral("pin")}));
}

struct GridCase
{
    int buttons;
    int rows;
    int columns;
};

class MorePanelGrid : public BarMorePanel, public ::testing::WithParamInterface<GridCase>
{
};

TEST_P(MorePanelGrid, LaysOutFourColumnsAndNeverNarrowerThanAdjust)
{
    const GridCase& c = GetParam();
    QStringList keys;
    for (int i = 0; i < c.buttons; ++i) {
        keys << QStringLiteral("k%1").arg(i);
    }
    panel.setActions(catalogue(keys), keys.join(QLatin1Char(',')));
    const double r = panel.pixelRatio();
    const int M = panel.shadowSize();
    const int P = scaled(6, r);
    const int B = scaled(31, r);
    const int S = scaled(4, r);
    const int G = scaled(1, r);
    const int H = scaled(32, r);
    const int O = scaled(8, r);
    const int adjust = panel.customizeButton()->sizeHint().width();
    const int rowWidth = S * (c.columns - 1) + B * c.columns;
    const int grid = c.rows > 0 ? S * (c.rows - 1) + B * c.rows : 0;
    const int contentWidth = 2 * P + qMax(rowWidth, adjust);
    const int contentHeight = 2 * P + (grid > 0 ? grid + G : 0) + H - O;
    EXPECT_EQ(panel.size(), QSize(contentWidth + 2 * M, contentHeight + 2 * M)) << c.buttons;
    if (c.buttons > 0) {
        const ToolBallMenuItem* last = panel.items().last();
        const int i = c.buttons - 1;
        EXPECT_EQ(last->geometry(), QRect(M + P + (B + S) * (i % 4), M + P + (B + S) * (i / 4), B, B));
    }
    // Adjust sits at the bottom right, its top O above the end of the grid's gap.
    EXPECT_EQ(panel.customizeButton()->geometry(),
              QRect(M + contentWidth - adjust - P, M + P + grid + (grid > 0 ? G : 0) - O, adjust, H));
}

INSTANTIATE_TEST_SUITE_P(Counts, MorePanelGrid,
                         ::testing::Values(GridCase{0, 0, 1}, GridCase{1, 1, 1}, GridCase{4, 1, 4}, GridCase{5, 2, 4},
                                           GridCase{9, 3, 4}));

TEST_F(BarMorePanel, OpensBelowTheAnchorAndPushedInsideTheScreen)
{
    panel.setActions(catalogue({QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("a,b"));
    const QRect a = availableArea();
    const QRect avoid(300, 100, 200, 40);
    panel.showAt(QPoint(400, 150), avoid);
    EXPECT_EQ(panel.x(), 400 - panel.width() / 2);
    EXPECT_EQ(panel.y() + panel.shadowSize(), 150);
    panel.hidePanel();
    panel.showAt(QPoint(a.right() - 5, 150), avoid);
    EXPECT_EQ(panel.geometry().right() + 1, a.right());
    panel.hidePanel();
}

TEST_F(BarMorePanel, OpensAboveTheAvoidedRowWhenThereIsNoRoomBelow)
{
    panel.setActions(catalogue({QStringLiteral("a")}), QStringLiteral("a"));
    const QRect a = availableArea();
    const QRect avoid(300, a.bottom() - 60, 200, 40);
    panel.showAt(QPoint(400, avoid.bottom() + 5), avoid);
    const int bodyBottom = panel.geometry().bottom() - panel.shadowSize();
    EXPECT_EQ(bodyBottom + 1, avoid.top() - scaled(4, panel.pixelRatio()));
    panel.hidePanel();
}

TEST_F(BarMorePanel, AButtonReportsItsActionThenThePanelHides)
{
    panel.setActions(catalogue({QStringLiteral("ocr")}), QStringLiteral("ocr"));
    panel.showAt(QPoint(300, 300), QRect());
    QStringList order;
    QObject::connect(&panel, &ToolBallMorePanel::sigActionTriggered,
                     [&order](const QString& key, const QString&) { order << QStringLiteral("action ") + key; });
    QObject::connect(&panel, &ToolBallMorePanel::sigPanelHidden, [&order] { order << QStringLiteral("hidden"); });
    QTest::mouseClick(panel.items().first(), Qt::LeftButton);
    EXPECT_EQ(order, (QStringList{QStringLiteral("action ocr"), QStringLiteral("hidden")}));
    EXPECT_FALSE(panel.isVisible());
}

TEST_F(BarMorePanel, AdjustHidesThePanelBeforeAskingForTheCustomisation)
{
    panel.setActions(catalogue({QStringLiteral("ocr")}), QStringLiteral("ocr"));
    panel.showAt(QPoint(300, 300), QRect());
    QStringList order;
    QObject::connect(&panel, &ToolBallMorePanel::sigCustomizeClicked, [&order] { order << QStringLiteral("customize"); });
    QObject::connect(&panel, &ToolBallMorePanel::sigPanelHidden, [&order] { order << QStringLiteral("hidden"); });
    QTest::mouseClick(panel.customizeButton(), Qt::LeftButton);
    EXPECT_EQ(order, (QStringList{QStringLiteral("hidden"), QStringLiteral("customize")}));
    panel.hidePanel();
    EXPECT_EQ(order.size(), 2); // hiding a hidden panel reports nothing
}

TEST_F(BarMorePanel, LeavingAndComingBackWithin100MillisecondsKeepsItOpen)
{
    panel.setActions(catalogue({QStringLiteral("ocr")}), QStringLiteral("ocr"));
    panel.showAt(QPoint(300, 300), QRect());
    sendEnter(&panel);
    sendLeave(&panel);
    QTest::qWait(40);
    sendEnter(&panel);
    QTest::qWait(150);
    EXPECT_TRUE(panel.isShown());
    sendLeave(&panel);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel.isShown(); }, 1000));
}

} // namespace
