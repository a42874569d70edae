// The long-screenshot pieces: the scrolling table that only moves its rendered layer, its compact
// thumbnail, the scroll mouse, and the selection tool bar with its label and press highlight.
#include "PieceTestSupport.h"
#include "tutorial/pieces/ScrollMouse.h"
#include "tutorial/pieces/ScrollingTable.h"
#include "tutorial/pieces/SelectionToolbar.h"
#include "tutorial/pieces/TutorialColors.h"

#include <QFontMetricsF>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace piecetest;

TEST(ScrollingTableScroll, OffsetMovesTheLayerWithoutRenderingItAgain)
{
    LookScope scope({false, 1.0});
    // The whole table in a widget as high as the table, as the reference.
    ScrollingTable whole(false);
    whole.resize(292, 660);
    const QImage reference = render(whole);

    ScrollingTable table(false);
    table.setScrollOffset(-440);
    const QImage scrolled = shown(table);
    EXPECT_EQ(table.layerRenders(), 1);
    const QRect inner(4, 4, 284, 212);
    EXPECT_EQ(scrolled.copy(inner), reference.copy(inner.translated(0, 440))) << "the last 220 units";
    table.setScrollOffset(-200);
    render(table);
    EXPECT_EQ(table.layerRenders(), 1);
}

TEST(ScrollingTableCompact, FrameAndFillFollowTheActualSize)
{
    using namespace TutorialColors;
    LookScope scope({false, 1.0});
    const JuxWidget2::SemanticTheme& t = currentTheme();
    ScrollingTable thumbnail(true);
    EXPECT_EQ(thumbnail.logicalSize(), QSizeF(76, 214));
    for (const int height : {40, 214}) {
        SCOPED_TRACE(height);
        thumbnail.resize(76, height);
        const QImage image = render(thumbnail);
        EXPECT_COLOUR(at(image, 1, height / 2), success(t));
        EXPECT_COLOUR(at(image, 38, height - 1), success(t)) << "the frame closes at the bottom";
        EXPECT_COLOUR(at(image, 3.5, height / 2), surface(t)) << "sheet under the thumbnail";
    }
}

TEST(ScrollingTableTheme, TableMouseAndFramesFollowTheTheme)
{
    using namespace TutorialColors;
    ScrollingTable table(false);
    ScrollMouse mouse;
    {
        LookScope light({false, 1.0});
        shown(table);
        shown(mouse);
    }
    LookScope dark({true, 1.0});
    QCoreApplication::processEvents();
    const QImage tableImage = shown(table);
    const QImage mouseImage = shown(mouse);
    EXPECT_EQ(table.layerRenders(), 2);
    EXPECT_COLOUR(at(tableImage, 1, 100), accent(dark.theme()));
    EXPECT_COLOUR(at(tableImage, 60, 50), surface(dark.theme())) << "the sheet's white becomes the surface";
    EXPECT_COLOUR(at(mouseImage, 14, 40), surface(dark.theme())) << "mouse body";
}

TEST(ScrollMouseWheel, WheelMovesWithItsPosition)
{
    using namespace TutorialColors;
    LookScope scope({false, 1.0});
    const JuxWidget2::SemanticTheme& t = currentTheme();
    ScrollMouse mouse;
    QSignalSpy artwork(&mouse, &SceneGraphic::sigArtworkChanged);
    mouse.setWheelPosition(17);
    EXPECT_EQ(artwork.count(), 0);
    EXPECT_COLOUR(at(shown(mouse), 21, 21.5), accent(t));
    mouse.setWheelPosition(30);
    const QImage moved = shown(mouse);
    EXPECT_COLOUR(at(moved, 21, 34.5), accent(t));
    EXPECT_NE(at(moved, 21, 21.5), accent(t));
}

TEST(SelectionToolbarMetrics, LabelWidensTheBarAndMovesTheButtonRight)
{
    LookScope scope({false, 1.0});
    SelectionToolbar bar(QChar(0xE607));
    EXPECT_EQ(bar.logicalSize(), QSizeF(156, 40));
    EXPECT_EQ(bar.actionCenter(), QPointF(78, 20));
    QSignalSpy size(&bar, &SceneGraphic::sigSizeHintChanged);
    bar.setCompact(true);
    EXPECT_EQ(bar.logicalSize(), QSizeF(132, 40));
    EXPECT_EQ(bar.actionCenter(), QPointF(66, 20));

    const QString label(20, QLatin1Char('W'));
    bar.setLabel(label);
    bar.setLabel(label);
    EXPECT_EQ(size.count(), 2);
    const double width = bar.logicalSize().width();
    EXPECT_GT(width, 156) << "a label wider than 88 units";
    EXPECT_EQ(bar.actionCenter(), QPointF(width - 26, 20));
    bar.setLabel(QStringLiteral("292 x 660"));
    EXPECT_EQ(bar.logicalSize().width(), 156) << "a short label keeps the minimum even when compact";
    bar.setLabel(QString());
    EXPECT_EQ(bar.logicalSize(), QSizeF(132, 40));
}

TEST(SelectionToolbarPaint, PressLaysTheAccentOverTheButton)
{
    using namespace TutorialColors;
    LookScope scope({false, 1.0});
    const JuxWidget2::SemanticTheme& t = currentTheme();
    SelectionToolbar bar(QChar(0xE607));
    const QPointF corner(78 - 18, 20 - 14); // inside the button, away from the glyph
    const QColor button = over(accentSoft(t), surface(t));
    struct Case
    {
        double pressed;
        QColor expected;
    };
    const Case cases[] = {{0.0, button}, {1.0, over(withAlpha(accent(t), 0.15), button)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressed);
        bar.setPressed(c.pressed);
        EXPECT_COLOUR(at(shown(bar), corner.x(), corner.y()), c.expected);
    }
}
